// The audio manager's thin adapter to the device's sound output.
#pragma once

// Every call forwards to the sound output the device hands out (engine::AudioDevice), fetched
// by setup on each system reset. Music starts always loop; the manager mutes by volume 0, so
// the mute flags of the play calls are not passed on, and per-sound volume setters of effects
// and voices do nothing (a sound keeps the volume it started with). Before setup every call
// does nothing and answers false or -1.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"

namespace engine {
class AudioBackend;
}  // namespace engine

class AudioManagerAndroid {
 public:
  AudioManagerAndroid();

  // The component (the game manager's persistent one) is not used.
  void setup(engine::Component* component);
  void reset() {}
  bool isLoadCmp() const;
  void DebugLog();

  int32_t AddBGM(const std::string& path);
  void PlayBGM(int32_t id, float volume, bool loop, bool mute);
  void RestartBGM(int32_t id, float volume);
  void StopBGM();
  void SetBGMVolume(float volume);
  bool IsBGMPlaying() const;
  void ReleaseBGM(int32_t id);

  int32_t AddSE(const std::string& path);
  void PlaySE(int32_t id, float volume, bool loop, bool mute);
  void StopSE(int32_t id);
  void SetSEVolume(int32_t /*id*/, float /*volume*/) {}
  bool IsSEPlaying(int32_t id) const;
  void ReleaseSE(int32_t id);

  int32_t AddVoice(const std::string& path);
  void PlayVoice(int32_t id, float volume, bool mute);
  void StopVoice(int32_t id);
  void SetVoiceVolume(int32_t /*id*/, float /*volume*/) {}
  bool IsVoicePlaying(int32_t id) const;
  void ReleaseVoice(int32_t id);

 private:
  // Shared by every adapter.
  static inline std::shared_ptr<engine::AudioBackend> _audioAndroidObj;
};
