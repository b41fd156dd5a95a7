// The sound output interface the audio manager drives by integer ids, and the device that
// hands out the installed one.
#pragma once

// Ids are per kind (music, effect, voice), non-negative while loaded, -1 for a file that could
// not be loaded. Every call with -1 or a released id does nothing and answers false.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Opens the output with that many mixing channels for effects and voices.
  virtual void Setup(int channels) = 0;
  // True once every file handed to an Add call has finished loading.
  virtual bool IsLoadEnd() const = 0;
  virtual void DebugLog() = 0;

  virtual int32_t AddBGM(const std::string& path) = 0;
  // `first_start` is false for the start again after an application pause; both play from
  // the beginning of the track.
  virtual void PlayBGM(int32_t id, float volume, bool loop, bool first_start) = 0;
  virtual void StopBGM() = 0;
  virtual void SetBGMVolume(float volume) = 0;
  virtual bool IsBGMPlaying() const = 0;
  virtual void ReleaseBGM(int32_t id) = 0;

  virtual int32_t AddSE(const std::string& path) = 0;
  virtual void PlaySE(int32_t id, float volume, bool loop) = 0;
  virtual void StopSE(int32_t id) = 0;
  virtual bool IsSEPlaying(int32_t id) const = 0;
  virtual void ReleaseSE(int32_t id) = 0;

  virtual int32_t AddVoice(const std::string& path) = 0;
  virtual void PlayVoice(int32_t id, float volume) = 0;
  virtual void StopVoice(int32_t id) = 0;
  virtual bool IsVoicePlaying(int32_t id) const = 0;
  virtual void ReleaseVoice(int32_t id) = 0;
};

// The device's sound output: the SDL2_mixer back end unless another was installed (tests
// install a recording one).
class AudioDevice {
 public:
  static std::shared_ptr<AudioBackend> GetInstance();
  // Null goes back to the SDL2_mixer back end on the next GetInstance.
  static void Install(std::shared_ptr<AudioBackend> backend);
};

}  // namespace engine
