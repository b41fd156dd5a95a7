// AudioManager: the client's one sound front for effects, voices and music.
#pragma once

// Names, ids and bookkeeping of what is loaded and playing, the three channel volumes and
// mutes, the end-of-scene state in which new sounds are refused, and the pause and resume of
// looping effects and music. Output goes through AudioManagerAndroid. The public operations
// are static and reach the one manager object ("sys:AudioManager", kept across scene loads).
// Effects are "se/<name>.ogg" and music "bgm/<name>.ogg" in the install folder; voices come
// from the asset pipeline's voice paths. Before setupEmbeddedAudio, effect, voice and music
// operations do nothing and queries answer false.
//
// Effects: AudioManager.cpp (set-up, sweep, volumes, end of scene), AudioManagerSe.cpp;
// voices: AudioManagerVoice.cpp; music: AudioManagerBgm.cpp; the scene table: BgmList.cpp.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/sound/AudioSourceEx.h"
#include "engine/time/Routine.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"

class AudioManagerAndroid;

class AudioManager : public SingletonSceneBehaviour2<AudioManager> {
 public:
  using AudioSourceEx = AudioManagerDetail::AudioSourceEx;
  using Action = std::function<void()>;
  using Record = std::shared_ptr<AudioSourceEx>;

  struct SUSPEND_SE_DATA {
    std::string _name;
    std::string _group;
    Action _callback;
  };

  static constexpr int32_t MAX_SE = 10;
  static constexpr int32_t MAX_VOICE = 5;

  // Scene name -> music name; an entry may hold no name (the scene is silent).
  static const std::map<std::string, std::optional<std::string>>& BGM_LIST();

  // --- effects ---
  static void LoadSe(const std::string& name);
  static void UnloadSe(const std::string& name);
  bool IsLoadingEnd() const;
  static void PlaySe(const std::string& name, const std::optional<std::string>& group = {},
                     bool loop = false, Action finish = {});
  static void StopSe(const std::string& name);
  static bool IsPlaySe(const std::string& name);
  void StopSoundSeGroup(const std::optional<std::string>& group);
  static void SuspendLoopSe();
  static void ResumeLoopSe();

  // --- voices ---
  static bool PlayVoice(int32_t chara_id, int32_t voice_no,
                        const std::optional<std::string>& group = {}, bool overwrite = true,
                        Action finish = {}, int32_t costume_id = 0);
  static void StopVoiceGroup(const std::string& group);
  static bool IsPlayVoiceGroup(const std::string& group);

  // --- volumes and mutes ---
  static float GetBGM_Volume() { return _volume_bgm; }
  static float GetSE_Volume() { return _volume_se; }
  static float GetVOICE_Volume() { return _volume_voice; }
  static void SetBGM_Volume(float volume);
  static void SetSE_Volume(float volume) { _volume_se = volume; }
  static void SetVOICE_Volume(float volume) { _volume_voice = volume; }
  static bool GetBGM_Mute() { return _mute_bgm; }
  static bool GetSE_Mute() { return _mute_se; }
  static bool GetVOICE_Mute() { return _mute_voice; }
  static void SetBGM_Mute(bool mute);
  static void SetSE_Mute(bool mute) { _mute_se = mute; }
  static void SetVOICE_Mute(bool mute) { _mute_voice = mute; }

  // --- end of scene ---
  // Fades effects and voices to silence over `seconds` (0 or less: stopped in the first
  // frame), refusing new sounds until every effect has stopped.
  static void EndSence(float seconds);
  static bool IsEndScene() { return _is_end_scene; }

  // --- music ---
  static void PlayBgm(const std::string& name, float fade, bool loop);
  static void StopBgm(float fade);
  static std::optional<std::string> GetPlayBgm();
  static bool IsLoadingBgm();
  void StopSoundBgm(float fade);
  void RestartSoundBgm();
  void StartLoad_Bgm(const std::optional<std::string>& name, float fade, bool loop);
  void PlaySoundBgm(const std::string& name, float fade, bool loop);
  void LoadBGM(const std::string& name);
  void Release_Bgm(const std::string& name);
  bool IsPlaySoundBgm() const;

  // --- set-up ---
  static void Initialize();
  void Reset();
  static std::vector<std::string> GetEmbeddedAudioList();
  bool setupEmbeddedAudio();
  void setupAfterInstall();
  static std::string GetAudioFileExtension() { return ".ogg"; }
  void DebugLog();

  // The records tracked now, in order (tests and the debug view).
  const std::vector<Record>& audioSources() const { return _audio_sources; }
  bool isSetuped() const { return _isSetuped; }

  void Update() override;
  void OnDestroy() override;

 private:
  static AudioManagerAndroid& Backend();
  static void InitAudioVolume();
  static float SeLevel() { return _mute_se ? 0.0f : _volume_se; }
  static float VoiceLevel() { return _mute_voice ? 0.0f : _volume_voice; }
  static float BgmLevel() { return _mute_bgm ? 0.0f : _volume_bgm; }
  void SetVolumeSoundBgm(float level);

  void StopSeId(int32_t id);
  void RemoveRecord(const Record& record, bool release);
  bool IsTracked(const Record& record) const;
  int32_t CountType(AudioSourceEx::TYPE type) const;
  // Whether a record of the type that the test picks is playing.
  bool AnyPlaying(AudioSourceEx::TYPE type,
                  const std::function<bool(const AudioSourceEx&)>& pick) const;
  // Stops and removes every SE record the test picks, sweeping finished ones on the way.
  void SweepSe(const std::function<bool(const AudioSourceEx&)>& pick);
  void StopVoiceKey(int32_t chara_id, int32_t voice_no, bool release);
  void PlaySeRecord(const std::string& name, const std::optional<std::string>& group, bool loop,
                    Action finish);
  bool PlayVoiceRecord(int32_t chara_id, int32_t voice_no, const std::optional<std::string>& group,
                       Action finish, int32_t costume_id);

  engine::Routine VoiceStartRoutine(Record record);
  engine::Routine EndSceneRoutine(float seconds);
  engine::Routine BgmSwitchRoutine();

  // Class-wide: outlive the manager object.
  static inline bool _init_volume = false;
  static inline float _volume_bgm = 0.0f;
  static inline float _volume_se = 0.0f;
  static inline float _volume_voice = 0.0f;
  static inline bool _mute_bgm = false;
  static inline bool _mute_se = false;
  static inline bool _mute_voice = false;
  static inline bool _is_end_scene = false;
  static inline std::map<int32_t, Record> _playing_loop_se;
  static inline std::optional<std::vector<SUSPEND_SE_DATA>> _suspend_loop_se;
  static inline std::shared_ptr<AudioManagerAndroid> _audioAndroidObj;

  Record _bgm_source;
  std::vector<Record> _audio_sources;
  std::map<std::string, int32_t> _bgm_dict2;
  std::map<std::string, int32_t> _se_dict2;
  std::map<std::string, int32_t> _voice_dict2;
  bool _tables_created = false;
  bool _isSetuped = false;
  bool _end_scene_running = false;

  std::optional<std::string> _bgm_playing_name;
  std::optional<std::string> _bgm_prev_name;
  std::optional<std::string> _bgm_load_name;
  std::optional<std::string> _bgm_play;
  float _bgm_play_fade = 0.0f;
  bool _bgm_loop = true;
  bool _loading_bgm = false;
  bool _reloading_bgm = false;
  std::string _reload_prev_name;
};
