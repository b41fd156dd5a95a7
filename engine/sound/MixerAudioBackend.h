// The SDL2_mixer sound output: ogg music, effects and voices by id.
#pragma once

// Music opens at once in AddBGM (it is decoded as it plays). An effect or a voice is decoded on
// the decode thread (SampleDecoder): its Add answers an id at once (-1 for a file that is not
// there), IsLoadEnd is true once every decode asked for has ended, and playing, stopping or
// releasing an id still decoding first waits for it; a file that does not decode is logged and
// its id then acts as released. Effects and voices play on mixing channels; an id remembers the
// channel it last started on, and counts as playing while that channel still plays its sound.
// Music is one stream at a time. When the output cannot be opened (no audio device) every Add
// answers -1 and the failure is logged once.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sound/AudioBackend.h"
#include "engine/sound/SampleDecoder.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudioBackend : public AudioBackend {
 public:
  MixerAudioBackend() = default;
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void Setup(int channels) override;
  bool IsLoadEnd() const override;
  void DebugLog() override;

  int32_t AddBGM(const std::string& path) override;
  void PlayBGM(int32_t id, float volume, bool loop, bool first_start) override;
  void StopBGM() override;
  void SetBGMVolume(float volume) override;
  bool IsBGMPlaying() const override;
  void ReleaseBGM(int32_t id) override;

  int32_t AddSE(const std::string& path) override;
  void PlaySE(int32_t id, float volume, bool loop) override;
  void StopSE(int32_t id) override;
  bool IsSEPlaying(int32_t id) const override;
  void ReleaseSE(int32_t id) override;

  int32_t AddVoice(const std::string& path) override;
  void PlayVoice(int32_t id, float volume) override;
  void StopVoice(int32_t id) override;
  bool IsVoicePlaying(int32_t id) const override;
  void ReleaseVoice(int32_t id) override;

  bool isOpen() const { return _open; }
  // Cue-sheet paths that had no ogg file of their cue name, oldest first.
  const std::vector<std::string>& skippedCueSheets() const { return _skipped_cues; }

 private:
  struct Sample {
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
    std::shared_ptr<SampleDecoder::Job> decoding;  // until its decode has been taken
  };
  using Samples = std::map<int32_t, Sample>;

  bool EnsureOpen();
  std::optional<std::string> Resolve(const std::string& path);
  int32_t AddSample(Samples& samples, int32_t& next_id, const std::string& path);
  // The sample's decoded sound, waited for while it decodes; null when it did not decode.
  Mix_Chunk* Decoded(Sample& sample) const;
  void PlaySample(Samples& samples, int32_t id, float volume, int loops);
  void StopSample(Samples& samples, int32_t id);
  bool IsSamplePlaying(const Samples& samples, int32_t id) const;
  void ReleaseSample(Samples& samples, int32_t id);
  void Close();

  std::unique_ptr<SampleDecoder> _decoder;
  bool _open = false;
  bool _open_failed = false;
  int _channels = 50;
  Samples _effects;
  Samples _voices;
  int32_t _next_effect = 0;
  int32_t _next_voice = 0;
  std::map<int32_t, Mix_Music*> _music;
  int32_t _next_music = 0;
  int32_t _music_playing = -1;
  float _music_volume = 1.0f;
  std::vector<std::string> _skipped_cues;
};

}  // namespace engine
