// One tracked effect, voice or the music: its name, group, id, volume and finish action.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class AudioManagerAndroid;

namespace AudioManagerDetail {

class AudioSourceEx {
 public:
  enum class TYPE { NONE = -1, BGM = 0, SE = 1, VOICE = 2 };

  explicit AudioSourceEx(TYPE type) : _type(type) {}

  // The back end's playing answer for the record's id (always false for music and NONE).
  bool IsPlaying(const AudioManagerAndroid& backend) const;
  void SetNameSe(const std::string& name) { _name = name; }
  void SetNameVoice(int32_t chara_id, int32_t voice_no);

  // "{0:D4}{1:D4}": at least four digits each, never cut.
  static std::string VoiceKey(int32_t chara_id, int32_t voice_no);

  TYPE _type;
  std::string _group;
  std::string _name;
  std::function<void()> _callbak;
  float _volume = 1.0f;
  int32_t _resourceId = -1;
  bool _isPlay = false;
};

}  // namespace AudioManagerDetail
