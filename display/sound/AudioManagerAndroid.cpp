// Forwards the audio manager's calls to the device's sound output.
#include "display/sound/AudioManagerAndroid.h"

#include "engine/sound/AudioBackend.h"
#include "foundation/common/Common.h"

namespace {
// Mixing channels asked of the output: ten effects and five voices fit with room to spare.
constexpr int kOutputChannels = 50;
}  // namespace

AudioManagerAndroid::AudioManagerAndroid() {
  Common::Log("");
}

// Stores the device's output in a static pointer shared by all instances, so one setup call serves
// every adapter. Calling it again fetches the output anew and repeats the channel set-up. The
// other forwarding calls test the pointer first, so they may run before this one.
void AudioManagerAndroid::setup(engine::Component* /*component*/) {
  _audioAndroidObj = engine::AudioDevice::GetInstance();
  _audioAndroidObj->Setup(kOutputChannels);
}

// False before setup as well as during a load, so BgmSwitchRoutine and VoiceStartRoutine, which
// poll it once a frame, keep waiting instead of starting a sound.
bool AudioManagerAndroid::isLoadCmp() const {
  return _audioAndroidObj && _audioAndroidObj->IsLoadEnd();
}

void AudioManagerAndroid::DebugLog() {
  if (_audioAndroidObj) _audioAndroidObj->DebugLog();
}

// The fallback -1 is the same id AudioManager stores for a failed load, so the caller needs no
// separate check for a missing output.
int32_t AudioManagerAndroid::AddBGM(const std::string& path) {
  return _audioAndroidObj ? _audioAndroidObj->AddBGM(path) : -1;
}

void AudioManagerAndroid::PlayBGM(int32_t id, float volume, bool /*loop*/, bool /*mute*/) {
  if (_audioAndroidObj) _audioAndroidObj->PlayBGM(id, volume, true, true);
}

// Differs from PlayBGM only in the last argument: false here, true there.
void AudioManagerAndroid::RestartBGM(int32_t id, float volume) {
  if (_audioAndroidObj) _audioAndroidObj->PlayBGM(id, volume, true, false);
}

void AudioManagerAndroid::StopBGM() {
  if (_audioAndroidObj) _audioAndroidObj->StopBGM();
}

// Takes no id, like StopBGM and IsBGMPlaying: these act on the current music, not on a chosen
// track.
void AudioManagerAndroid::SetBGMVolume(float volume) {
  if (_audioAndroidObj) _audioAndroidObj->SetBGMVolume(volume);
}

bool AudioManagerAndroid::IsBGMPlaying() const {
  return _audioAndroidObj && _audioAndroidObj->IsBGMPlaying();
}

void AudioManagerAndroid::ReleaseBGM(int32_t id) {
  if (_audioAndroidObj) _audioAndroidObj->ReleaseBGM(id);
}

int32_t AudioManagerAndroid::AddSE(const std::string& path) {
  return _audioAndroidObj ? _audioAndroidObj->AddSE(path) : -1;
}

// Unlike the music calls, this one passes the caller's loop flag on, so an effect can play once or
// repeat.
void AudioManagerAndroid::PlaySE(int32_t id, float volume, bool loop, bool /*mute*/) {
  if (_audioAndroidObj) _audioAndroidObj->PlaySE(id, volume, loop);
}

void AudioManagerAndroid::StopSE(int32_t id) {
  if (_audioAndroidObj) _audioAndroidObj->StopSE(id);
}

bool AudioManagerAndroid::IsSEPlaying(int32_t id) const {
  return _audioAndroidObj && _audioAndroidObj->IsSEPlaying(id);
}

void AudioManagerAndroid::ReleaseSE(int32_t id) {
  if (_audioAndroidObj) _audioAndroidObj->ReleaseSE(id);
}

int32_t AudioManagerAndroid::AddVoice(const std::string& path) {
  return _audioAndroidObj ? _audioAndroidObj->AddVoice(path) : -1;
}

void AudioManagerAndroid::PlayVoice(int32_t id, float volume, bool /*mute*/) {
  if (_audioAndroidObj) _audioAndroidObj->PlayVoice(id, volume);
}

void AudioManagerAndroid::StopVoice(int32_t id) {
  if (_audioAndroidObj) _audioAndroidObj->StopVoice(id);
}

bool AudioManagerAndroid::IsVoicePlaying(int32_t id) const {
  return _audioAndroidObj && _audioAndroidObj->IsVoicePlaying(id);
}

void AudioManagerAndroid::ReleaseVoice(int32_t id) {
  if (_audioAndroidObj) _audioAndroidObj->ReleaseVoice(id);
}
