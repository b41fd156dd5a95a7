// AudioManager voices: loaded on demand, at most five records, started once every load has
// finished, released when they end.
#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/stores/LoginUserExtras.h"
#include "display/sound/AudioManager.h"
#include "display/sound/AudioManagerAndroid.h"
#include "foundation/common/Common.h"

namespace {

// Starts a voice in two stages: PlayVoiceRecord loads the file if needed and fills a record, then
// VoiceStartRoutine plays it once the output reports loading done. _voice_dict2 maps the key built
// from character and voice number to the output id, and the records share _audio_sources with
// effects. Stopping a voice before its start removes the record, which the routine checks after
// its wait. The constant is the group of a voice started without one.
const char kDefaultVoiceGroup[] = "system";

// Answers -1 both before the game manager exists and for a character without special user data;
// the path lookup takes that value as it is.
int32_t SpecialUserId(int32_t chara_id) {
  if (!GameLib::GameMgr::IsCreated()) return -1;
  const GameLib::SpecialUserData* special =
      GameLib::GameMgr::GetInstance()->GetSpecialUserData(chara_id);
  return special ? special->_user_id : -1;
}

}  // namespace

bool AudioManager::PlayVoice(int32_t chara_id, int32_t voice_no,
                             const std::optional<std::string>& group, bool /*overwrite*/,
                             Action finish, int32_t costume_id) {
  return GetInstance()->PlayVoiceRecord(chara_id, voice_no, group, std::move(finish), costume_id);
}

bool AudioManager::PlayVoiceRecord(int32_t chara_id, int32_t voice_no,
                                   const std::optional<std::string>& group, Action finish,
                                   int32_t costume_id) {
  if (_is_end_scene || !_tables_created) return false;
  // Character 12 and voice 3 give "00120003".
  const std::string key = AudioSourceEx::VoiceKey(chara_id, voice_no);
  AudioManagerAndroid& backend = Backend();
  int32_t id = -1;
  if (const auto it = _voice_dict2.find(key); it != _voice_dict2.end()) {
    id = it->second;
    // Ends an earlier play of the same voice so that it does not overlap itself. The id read above
    // is played again without a new load, hence false for release.
    StopVoiceKey(chara_id, voice_no, false);
  } else {
    const std::string path = GameLib::GameAssetMgr::GetCharaVoiceFilePath(
        chara_id, voice_no, costume_id, SpecialUserId(chara_id));
    Common::Log("load Voice:" + path);
    id = backend.AddVoice(path);
    Common::Log("PlaySoundVoice load:" + key + "  id:" + std::to_string(id));
    // A failed voice is not stored, unlike music and effects, so the next request tries the file
    // again.
    if (id == -1) return false;
    _voice_dict2[key] = id;
  }

  Record record;
  const auto idle =
      std::find_if(_audio_sources.begin(), _audio_sources.end(), [&](const Record& r) {
        return r->_type == AudioSourceEx::TYPE::VOICE && !r->IsPlaying(backend);
      });
  // A record whose voice is not sounding is refilled in place, so the list does not grow.
  if (idle != _audio_sources.end()) {
    record = *idle;
  } else if (CountType(AudioSourceEx::TYPE::VOICE) < MAX_VOICE) {
    record = std::make_shared<AudioSourceEx>(AudioSourceEx::TYPE::VOICE);
    _audio_sources.push_back(record);
  } else {
    // With every place sounding, the request is refused and its finish action is never run. The id
    // stays in _voice_dict2, so a later try needs no load.
    return false;
  }
  record->_name = key;
  record->_type = AudioSourceEx::TYPE::VOICE;
  record->_group = group.value_or(kDefaultVoiceGroup);
  record->_callbak = std::move(finish);
  record->_volume = VoiceLevel();
  record->_resourceId = id;
  record->_isPlay = false;
  StartRoutine(VoiceStartRoutine(record), "PlayVoice");
  // True means the request was accepted; the sound itself may start frames later.
  return true;
}

// The record is taken by value so that the routine holds it across its waits; a reference could
// outlive the caller's variable.
engine::Routine AudioManager::VoiceStartRoutine(Record record) {
  while (!Backend().isLoadCmp()) co_await engine::NextFrame{};
  // A stop during the wait has removed the record, and playing it now would bring back a cancelled
  // voice.
  if (!IsTracked(record)) co_return;
  Backend().PlayVoice(record->_resourceId, record->_volume, false);
  record->_isPlay = true;
}

void AudioManager::StopVoiceKey(int32_t chara_id, int32_t voice_no, bool release) {
  const std::string key = AudioSourceEx::VoiceKey(chara_id, voice_no);
  // -1 in either place selects all voices: (12, -1) stops every character's voices, not only those
  // of 12.
  const bool every = chara_id == -1 || voice_no == -1;
  const std::vector<Record> snapshot = _audio_sources;
  for (const Record& r : snapshot) {
    if (r->_type != AudioSourceEx::TYPE::VOICE || !(every || r->_name == key)) continue;
    Backend().StopVoice(r->_resourceId);
    RemoveRecord(r, release);
  }
}

// An empty group stops all voices. The list is copied because RemoveRecord changes it.
void AudioManager::StopVoiceGroup(const std::string& group) {
  AudioManager* manager = GetInstance();
  const std::vector<Record> snapshot = manager->_audio_sources;
  for (const Record& r : snapshot) {
    if (r->_type != AudioSourceEx::TYPE::VOICE || !(group.empty() || r->_group == group)) continue;
    Backend().StopVoice(r->_resourceId);
    manager->RemoveRecord(r, true);
  }
}

bool AudioManager::IsPlayVoiceGroup(const std::string& group) {
  return GetInstance()->AnyPlaying(AudioSourceEx::TYPE::VOICE, [&](const AudioSourceEx& r) {
    return group.empty() || r._group == group;
  });
}
