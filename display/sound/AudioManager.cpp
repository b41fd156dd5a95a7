// AudioManager set-up and reset, the per-frame sweep, volumes and mutes, record removal and
// the end-of-scene fade.
#include "display/sound/AudioManager.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "display/sound/AudioManagerAndroid.h"
#include "engine/time/DesignedWaits.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"
#include "ui/scene/FadeManager.h"

// Keeps a record for each tracked sound and passes the actual output to one shared backend,
// created on first use. Once setupEmbeddedAudio has succeeded, Update sweeps out records that have
// finished. The sweep, Reset and the end-of-scene fade all go through RemoveRecord, which untracks
// the sound, runs its finish callback and stops it. The backend, volumes and mutes are class-wide,
// while the records and id tables belong to the manager object.
AudioManagerAndroid& AudioManager::Backend() {
  if (!_audioAndroidObj) {
    _audioAndroidObj = std::make_shared<AudioManagerAndroid>();
    _audioAndroidObj->setup(nullptr);
  }
  return *_audioAndroidObj;
}

void AudioManager::Initialize() {
  // The ids in the manager's tables belong to the current backend, so they must be released there
  // before it is replaced below.
  if (AudioManager* manager = InstanceIfAny()) manager->Reset();
  InitAudioVolume();
  _audioAndroidObj = std::make_shared<AudioManagerAndroid>();
  _audioAndroidObj->setup(nullptr);
}

void AudioManager::InitAudioVolume() {
  // Saved settings are read only once, so a later Initialize keeps volumes changed since then.
  if (_init_volume) return;
  const GameLib::LocalData& local = GameLib::GameMgr::GetInstance()->Loacl_data();
  _volume_bgm = local._volume_bgm;
  _volume_se = local._volume_se;
  _volume_voice = local._volume_voice;
  _mute_bgm = local._mute_bgm;
  _mute_se = local._mute_se;
  _mute_voice = local._mute_voice;
  _init_volume = true;
}

std::vector<std::string> AudioManager::GetEmbeddedAudioList() {
  return {"bgm/bgm_1000_title", "se/se_0001", "se/se_0002", "voice/00000000"};
}

bool AudioManager::setupEmbeddedAudio() {
  _bgm_source = std::make_shared<AudioSourceEx>(AudioSourceEx::TYPE::BGM);
  _audio_sources.clear();
  _bgm_dict2.clear();
  _se_dict2.clear();
  _voice_dict2.clear();
  _tables_created = true;
  AudioManagerAndroid& backend = Backend();
  const int32_t first = backend.AddSE(Common::GetLocalInstallFilePath("se/se_0001.ogg"));
  const int32_t second = backend.AddSE(Common::GetLocalInstallFilePath("se/se_0002.ogg"));
  // Fails only when neither effect could be added. _isSetuped is then left as it was, so on a
  // first set-up Update stays idle.
  if (first == -1 && second == -1) return false;
  Common::Log("se setup End");
  _se_dict2["se_0001"] = first;
  _se_dict2["se_0002"] = second;
  _isSetuped = true;
  return true;
}

void AudioManager::setupAfterInstall() {
  LoadSe("se_0003");
  LoadSe("se_0050");
}

void AudioManager::Reset() {
  AudioManagerAndroid& backend = Backend();
  // The music is stopped before its resources are released.
  if (_bgm_source) StopSoundBgm(0.0f);
  for (const auto& [name, id] : _bgm_dict2) backend.ReleaseBGM(id);
  _bgm_dict2.clear();
  // RemoveRecord erases from _audio_sources, and finish callbacks may change it too, so the loops
  // walk a copy.
  const std::vector<Record> records = _audio_sources;
  for (const Record& r : records)
    if (r->_type == AudioSourceEx::TYPE::SE) RemoveRecord(r, false);
  for (const Record& r : records)
    if (r->_type == AudioSourceEx::TYPE::VOICE) RemoveRecord(r, true);
  _audio_sources.clear();
  for (const auto& [name, id] : _se_dict2) backend.ReleaseSE(id);
  _se_dict2.clear();
  for (const auto& [name, id] : _voice_dict2) backend.ReleaseVoice(id);
  _voice_dict2.clear();
}

void AudioManager::DebugLog() {
  Backend().DebugLog();
}

bool AudioManager::IsLoadingEnd() const {
  return Backend().isLoadCmp();
}

void AudioManager::OnDestroy() {
  // The end-of-scene routine dies with this object; its refusal of new sounds must not
  // outlive it.
  if (_end_scene_running) _is_end_scene = false;
}

void AudioManager::Update() {
  if (!_isSetuped) return;
  const AudioManagerAndroid& backend = Backend();
  for (size_t i = 0; i < _audio_sources.size(); ++i) {
    // A copy rather than a reference, because RemoveRecord erases this slot while still using the
    // record.
    const Record record = _audio_sources[i];
    if (!record->_isPlay) break;
    // The record moving into a removed one's place is looked at in the next frame.
    if (!record->IsPlaying(backend)) RemoveRecord(record, true);
  }
}

// Compares pointers, so two records of the same sound count as different.
bool AudioManager::IsTracked(const Record& record) const {
  return std::find(_audio_sources.begin(), _audio_sources.end(), record) != _audio_sources.end();
}

int32_t AudioManager::CountType(AudioSourceEx::TYPE type) const {
  return static_cast<int32_t>(std::count_if(_audio_sources.begin(), _audio_sources.end(),
                                            [type](const Record& r) { return r->_type == type; }));
}

bool AudioManager::AnyPlaying(AudioSourceEx::TYPE type,
                              const std::function<bool(const AudioSourceEx&)>& pick) const {
  const AudioManagerAndroid& backend = Backend();
  return std::any_of(_audio_sources.begin(), _audio_sources.end(), [&](const Record& r) {
    return r->_type == type && pick(*r) && r->IsPlaying(backend);
  });
}

// Does nothing for a record that is no longer tracked, so the finish callback is not repeated for
// one already removed. Callers must pass their own copy, not a reference into _audio_sources,
// since the record is still read after the erase.
void AudioManager::RemoveRecord(const Record& record, bool release) {
  const auto it = std::find(_audio_sources.begin(), _audio_sources.end(), record);
  if (it == _audio_sources.end()) return;
  AudioManagerAndroid& backend = Backend();
  if (record->_type == AudioSourceEx::TYPE::VOICE && release) {
    Common::Log("ReleaseVoice :" + record->_name);
    _voice_dict2.erase(record->_name);
    backend.ReleaseVoice(record->_resourceId);
  }
  // Erased before the callback runs, so a callback that plays or stops sounds finds the list
  // already up to date and cannot remove this record twice.
  _audio_sources.erase(it);
  if (record->_callbak) record->_callbak();
  switch (record->_type) {
    case AudioSourceEx::TYPE::VOICE:
      backend.StopVoice(record->_resourceId);
      break;
    case AudioSourceEx::TYPE::SE:
      StopSeId(record->_resourceId);
      break;
    case AudioSourceEx::TYPE::BGM:
      StopSoundBgm(0.0f);
      break;
    default:
      break;
  }
}

// --- volumes and mutes ---

void AudioManager::SetBGM_Volume(float volume) {
  if (volume == _volume_bgm) return;
  _volume_bgm = volume;
  // While muted the new volume is only stored, and SetBGM_Mute sends it on unmuting. Setting 0.8
  // during a mute is silent until then.
  if (!_mute_bgm) Backend().SetBGMVolume(volume);
}

void AudioManager::SetBGM_Mute(bool mute) {
  if (mute == _mute_bgm) return;
  _mute_bgm = mute;
  Backend().SetBGMVolume(mute ? 0.0f : _volume_bgm);
}

void AudioManager::SetVolumeSoundBgm(float level) {
  // Sends a level without storing it, so a later mute and unmute returns to _volume_bgm.
  if (!_mute_bgm) Backend().SetBGMVolume(level);
}

// --- end of scene ---

void AudioManager::EndSence(float seconds) {
  AudioManager* manager = GetInstance();
  manager->StartRoutine(manager->EndSceneRoutine(seconds), "EndSence");
}

// Lowers both channels in step, a frame at a time, and removes their records once the level
// reaches 0. _is_end_scene stays set until the waiting loop after the fade is done too.
engine::Routine AudioManager::EndSceneRoutine(float seconds) {
  _is_end_scene = true;
  _end_scene_running = true;
  const float start = engine::Time::time();
  for (;;) {
    // Capped at the duration, so the fraction cannot pass 1 and the level cannot fall below 0.
    const float elapsed =
        std::min(Common::ToRoundUp(engine::Time::time() - start, 4), std::max(seconds, 0.0f));
    // A duration of 0 or less ends at once: the whole fade lies in the first frame.
    const float fraction = seconds > 0.0f ? elapsed / seconds : 1.0f;
    bool all_done = true;
    for (const auto& [type, volume] : {std::pair{AudioSourceEx::TYPE::VOICE, _volume_voice},
                                       std::pair{AudioSourceEx::TYPE::SE, _volume_se}}) {
      // Linear from the channel volume to 0: with volume 0.8 and a fade of 2 seconds, the level
      // after 0.5 seconds is 0.6.
      const float level = volume + (0.0f - volume) * fraction;
      bool had = false;
      bool stopped = false;
      // A copy, because RemoveRecord changes the list during the loop.
      const std::vector<Record> snapshot = _audio_sources;
      for (const Record& r : snapshot) {
        if (r->_type != type) continue;
        had = true;
        r->_volume = level;
        if (level <= 0.0f) {
          RemoveRecord(r, true);
          stopped = true;
        }
      }
      // Only a channel that still has fading records asks for another frame. With nothing tracked,
      // the fade ends in its first pass.
      if (had && !stopped) all_done = false;
    }
    if (all_done) break;
    // The fade's frames: a scene switch waits for them by design.
    co_await engine::NextFrame{};
    engine::DesignedWaits::Mark();
  }
  while (IsPlaySe("")) {
    co_await engine::NextFrame{};
    engine::DesignedWaits::Mark();
  }
  // Both flags are cleared before the switch resumes, so anything it runs finds IsEndScene false.
  _is_end_scene = false;
  _end_scene_running = false;
  FadeManager::ResumeSwitchThisFrame();
}
