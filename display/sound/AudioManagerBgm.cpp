// AudioManager music: one track at a time, switched by a routine that waits for the load,
// fades the old track out, releases it and starts the new one; stop and restart around an
// application pause.
#include <algorithm>

#include "display/sound/AudioManager.h"
#include "display/sound/AudioManagerAndroid.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"

namespace {
// Routes every play and stop request through StartLoad_Bgm, which records the wish, loads the
// track if needed and starts BgmSwitchRoutine to make the change. A request that arrives during a
// load is kept in _bgm_load_name and served when that load ends. _bgm_playing_name and
// _bgm_prev_name let a stopped track be restarted later. This constant is the shortest fade; it
// also keeps the routine's division by _bgm_play_fade away from zero.
constexpr float kMinBgmFade = 0.5f;
}  // namespace

void AudioManager::PlayBgm(const std::string& name, float fade, bool loop) {
  if (_is_end_scene) return;
  GetInstance()->StartLoad_Bgm(name, fade, loop);
}

// A stop is a switch to no name, so it shares the fade-out with a track change. Unlike PlayBgm, it
// still works once _is_end_scene is set.
void AudioManager::StopBgm(float fade) {
  GetInstance()->StartLoad_Bgm(std::nullopt, fade, true);
}

// Keeps giving the old track's name during its fade-out; StopSoundBgm clears it.
std::optional<std::string> AudioManager::GetPlayBgm() {
  return GetInstance()->_bgm_playing_name;
}

bool AudioManager::IsLoadingBgm() {
  return GetInstance()->_loading_bgm;
}

void AudioManager::StartLoad_Bgm(const std::optional<std::string>& name, float fade, bool loop) {
  if (!_tables_created) return;
  if (name == _bgm_playing_name && IsPlaySoundBgm()) return;
  // Copied before the next line overwrites it. With "a" loading and "b" requested,
  // _reload_prev_name becomes "a" and _bgm_load_name "b"; after the load the routine releases "a"
  // and starts on "b".
  const std::optional<std::string> set_aside = _bgm_load_name;
  _bgm_load_name = name;
  _bgm_play_fade = std::max(fade, kMinBgmFade);
  _bgm_loop = loop;
  if (!_loading_bgm) {
    _reloading_bgm = false;
    _bgm_play = name;
    _reload_prev_name.clear();
    if (name && !_bgm_dict2.contains(*name)) LoadBGM(*name);
    _loading_bgm = true;
    StartRoutine(BgmSwitchRoutine(), "BgmSwitch");
    return;
  }
  if (_reload_prev_name.empty()) {
    _reloading_bgm = true;
    _reload_prev_name = set_aside.value_or("");
    return;
  }
  engine::LogError("BGM load : Too many BGM load");
}

void AudioManager::LoadBGM(const std::string& name) {
  // A name that would leave "bgm/" is stored as a failed load (-1), like a missing file.
  int32_t id = -1;
  if (engine::IsBareName(name, "AudioManager.LoadBGM"))
    id = Backend().AddBGM(Common::GetLocalInstallFilePath("bgm/" + name + GetAudioFileExtension()));
  // A failed load gets an entry too, so the name is not tried again until Release_Bgm erases it.
  _bgm_dict2[name] = id;
}

void AudioManager::Release_Bgm(const std::string& name) {
  const auto it = _bgm_dict2.find(name);
  if (it == _bgm_dict2.end()) return;
  Backend().ReleaseBGM(it->second);
  _bgm_dict2.erase(it);
}

bool AudioManager::IsPlaySoundBgm() const {
  return _bgm_source && _bgm_source->_isPlay && Backend().IsBGMPlaying();
}

engine::Routine AudioManager::BgmSwitchRoutine() {
  while (!Backend().isLoadCmp()) co_await engine::NextFrame{};
  // Cleared before the reload below, because StartLoad_Bgm would otherwise take its "still
  // loading" branch and start no routine.
  _loading_bgm = false;
  if (_reloading_bgm) {
    Release_Bgm(_reload_prev_name);
    StartLoad_Bgm(_bgm_load_name, 0.0f, true);
    co_return;
  }
  const Record music = _bgm_source;
  if (const std::optional<std::string> old = _bgm_playing_name) {
    // The fade time is for a full change of 1.0: with a frame time of 0.02 and a fade of 0.5, each
    // frame takes off 0.04, so 0.8 lasts about 20 frames.
    while (music->_volume > 0.0f) {
      music->_volume -= engine::Time::deltaTime() / _bgm_play_fade;
      SetVolumeSoundBgm(music->_volume);
      co_await engine::NextFrame{};
    }
    StopSoundBgm(0.0f);
    // A track that restarts itself must stay in the table, since PlaySoundBgm below looks its id
    // up there.
    if (_bgm_dict2.contains(*old) && music->_name != _bgm_play.value_or(""))
      Release_Bgm(music->_name);
  }
  if (!_bgm_play) co_return;
  music->_volume = 0.0f;
  if (!_bgm_dict2.contains(*_bgm_play)) co_return;
  // music and _bgm_source are the same record, so the loop below starts from the level this call
  // writes into it.
  PlaySoundBgm(*_bgm_play, 0.0f, _bgm_loop);
  while (music->_volume < _volume_bgm) {
    music->_volume += engine::Time::deltaTime() / _bgm_play_fade;
    SetVolumeSoundBgm(music->_volume);
    co_await engine::NextFrame{};
  }
  // The last step can overshoot, so the exact volume is set here.
  music->_volume = _volume_bgm;
  music->_name = _bgm_load_name.value_or("");
  SetVolumeSoundBgm(music->_volume);
}

void AudioManager::PlaySoundBgm(const std::string& name, float /*fade*/, bool loop) {
  const auto it = _bgm_dict2.find(name);
  if (it == _bgm_dict2.end() || !_bgm_source) return;
  const float level = BgmLevel();
  Backend().PlayBGM(it->second, level, loop, false);
  _bgm_source->_volume = level;
  _bgm_source->_resourceId = it->second;
  _bgm_source->_isPlay = true;
  _bgm_playing_name = name;
}

void AudioManager::StopSoundBgm(float /*fade*/) {
  // Returning early keeps _bgm_prev_name when nothing plays, so a second stop does not lose the
  // track to restart.
  if (!_bgm_playing_name) return;
  Backend().StopBGM();
  _bgm_prev_name = _bgm_playing_name;
  _bgm_playing_name.reset();
  if (_bgm_source) _bgm_source->_isPlay = false;
}

// Works only while the previous track is still in _bgm_dict2; nothing is loaded here.
void AudioManager::RestartSoundBgm() {
  if (!_bgm_prev_name || !_bgm_source) return;
  const auto it = _bgm_dict2.find(*_bgm_prev_name);
  if (it == _bgm_dict2.end()) {
    Common::Log("PlaySoundBgm :not found " + *_bgm_prev_name);
    return;
  }
  const float level = BgmLevel();
  Backend().RestartBGM(it->second, level);
  _bgm_source->_volume = level;
  _bgm_source->_resourceId = it->second;
  _bgm_source->_isPlay = true;
  _bgm_playing_name = _bgm_prev_name;
}
