// The installed sound output, the SDL2_mixer one by default.
#include "engine/sound/AudioBackend.h"

#include "engine/sound/MixerAudioBackend.h"

namespace engine {
namespace {

std::shared_ptr<AudioBackend>& Installed() {
  static std::shared_ptr<AudioBackend> backend;
  return backend;
}

}  // namespace

std::shared_ptr<AudioBackend> AudioDevice::GetInstance() {
  std::shared_ptr<AudioBackend>& backend = Installed();
  if (!backend) backend = std::make_shared<MixerAudioBackend>();
  return backend;
}

void AudioDevice::Install(std::shared_ptr<AudioBackend> backend) {
  Installed() = std::move(backend);
}

}  // namespace engine
