// The tracked sound record and the voice key.
#include "display/sound/AudioSourceEx.h"

#include <cstdio>

#include "display/sound/AudioManagerAndroid.h"

namespace AudioManagerDetail {

bool AudioSourceEx::IsPlaying(const AudioManagerAndroid& backend) const {
  switch (_type) {
    case TYPE::VOICE:
      return backend.IsVoicePlaying(_resourceId);
    case TYPE::SE:
      return backend.IsSEPlaying(_resourceId);
    default:
      return false;
  }
}

void AudioSourceEx::SetNameVoice(int32_t chara_id, int32_t voice_no) {
  _name = VoiceKey(chara_id, voice_no);
}

std::string AudioSourceEx::VoiceKey(int32_t chara_id, int32_t voice_no) {
  // The sign goes before the padding, as in "-0001".
  auto d4 = [](int32_t v) {
    char buffer[16];
    const long long value = v;
    std::snprintf(buffer, sizeof buffer, value < 0 ? "-%04lld" : "%04lld",
                  value < 0 ? -value : value);
    return std::string(buffer);
  };
  return d4(chara_id) + d4(voice_no);
}

}  // namespace AudioManagerDetail
