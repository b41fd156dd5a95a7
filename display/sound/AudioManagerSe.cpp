// AudioManager effects: load, play with the ten-record limit, stop by name or group, and the
// pause and resume of looping effects.
#include <algorithm>

#include "display/sound/AudioManager.h"
#include "display/sound/AudioManagerAndroid.h"
#include "engine/io/ConfinedPath.h"
#include "foundation/common/Common.h"

namespace {
// Plays effects that LoadSe has put into _se_dict2, which maps a name to an output id. Each
// started effect has a record in _audio_sources, the list shared with voices, and a looping one is
// also entered in _playing_loop_se under its id. Stopping by name or group goes through SweepSe,
// which also clears effects that have ended. SuspendLoopSe and ResumeLoopSe work from the loop
// map, so it must stay in step with what is started and stopped. The constant is the group of an
// effect started without one.
const char kDefaultGroup[] = "system";
}  // namespace

void AudioManager::LoadSe(const std::string& name) {
  AudioManager* manager = GetInstance();
  if (!manager->_tables_created || manager->_se_dict2.contains(name)) return;
  // A name that would leave "se/" is not looked for; a play of it then does nothing.
  if (!engine::IsBareName(name, "AudioManager.LoadSe")) return;
  // A failed load is stored as well and not retried until UnloadSe; a play of it makes a record
  // with id -1, which the next SweepSe removes.
  manager->_se_dict2[name] =
      Backend().AddSE(Common::GetLocalInstallFilePath("se/" + name + GetAudioFileExtension()));
}

void AudioManager::UnloadSe(const std::string& name) {
  AudioManager* manager = GetInstance();
  const auto it = manager->_se_dict2.find(name);
  if (it == manager->_se_dict2.end()) return;
  Backend().ReleaseSE(it->second);
  manager->_se_dict2.erase(it);
  // Dropped without their finish actions; a loop-map entry stays.
  std::erase_if(manager->_audio_sources, [&](const Record& r) {
    return r->_type == AudioSourceEx::TYPE::SE && r->_name == name;
  });
}

void AudioManager::PlaySe(const std::string& name, const std::optional<std::string>& group,
                          bool loop, Action finish) {
  GetInstance()->PlaySeRecord(name, group, loop, std::move(finish));
}

void AudioManager::PlaySeRecord(const std::string& name, const std::optional<std::string>& group,
                                bool loop, Action finish) {
  if (_is_end_scene || !_tables_created) return;
  const auto id_it = _se_dict2.find(name);
  if (id_it == _se_dict2.end()) return;
  const auto last = std::find_if(
      _audio_sources.rbegin(), _audio_sources.rend(),
      [&](const Record& r) { return r->_type == AudioSourceEx::TYPE::SE && r->_name == name; });
  Record record;
  if (last != _audio_sources.rend()) {
    // A loop request leaves an existing record of that name untouched, and its finish action is
    // dropped.
    if (loop) return;
    // The shared pointer is copied first, because removing the record from the vector makes the
    // iterator invalid. The same record is then added again at the end with its new group and
    // finish action.
    record = *last;
    StopSeId(record->_resourceId);
    RemoveRecord(record, false);
  } else {
    // Counts records, not sounding effects, so an ended one holds its place until it is removed.
    // Replaying a tracked effect skips this test because it adds no record.
    if (CountType(AudioSourceEx::TYPE::SE) >= MAX_SE) {
      Common::Log("SE AudioSource is full");
      return;
    }
    record = std::make_shared<AudioSourceEx>(AudioSourceEx::TYPE::SE);
  }
  _audio_sources.push_back(record);
  record->SetNameSe(name);
  record->_type = AudioSourceEx::TYPE::SE;
  record->_group = group.value_or(kDefaultGroup);
  record->_callbak = std::move(finish);
  const float volume = SeLevel();
  const int32_t id = id_it->second;
  Backend().PlaySE(id, volume, loop, false);
  record->_volume = volume;
  record->_resourceId = id;
  record->_isPlay = true;
  if (loop) _playing_loop_se[id] = record;
}

void AudioManager::StopSeId(int32_t id) {
  Backend().StopSE(id);
  _playing_loop_se.erase(id);
}

// Walks a copy of the list, since RemoveRecord changes the original; the copied pointers also keep
// each record alive meanwhile. Stopping "a" while "b" has already ended removes both.
void AudioManager::SweepSe(const std::function<bool(const AudioSourceEx&)>& pick) {
  const AudioManagerAndroid& backend = Backend();
  const std::vector<Record> snapshot = _audio_sources;
  for (const Record& r : snapshot) {
    if (r->_type != AudioSourceEx::TYPE::SE) continue;
    if (pick(*r) || !r->IsPlaying(backend) || r->_resourceId == -1) {
      StopSeId(r->_resourceId);
      RemoveRecord(r, true);
    }
  }
}

void AudioManager::StopSe(const std::string& name) {
  GetInstance()->SweepSe([&](const AudioSourceEx& r) { return name.empty() || r._name == name; });
}

// No group and an empty group both mean all effects.
void AudioManager::StopSoundSeGroup(const std::optional<std::string>& group) {
  SweepSe([&](const AudioSourceEx& r) { return !group || group->empty() || r._group == *group; });
}

bool AudioManager::IsPlaySe(const std::string& name) {
  return GetInstance()->AnyPlaying(AudioSourceEx::TYPE::SE, [&](const AudioSourceEx& r) {
    return name.empty() || r._name == name;
  });
}

void AudioManager::SuspendLoopSe() {
  // Collected in full before the first stop, because StopSe erases entries from the map being read
  // here. The finish actions are copied too, so the resumed loops get them back.
  std::vector<SUSPEND_SE_DATA> suspended;
  for (const auto& [id, record] : _playing_loop_se)
    suspended.push_back({record->_name, record->_group, record->_callbak});
  _suspend_loop_se = suspended;
  for (const SUSPEND_SE_DATA& entry : suspended) StopSe(entry._name);
}

void AudioManager::ResumeLoopSe() {
  if (!_suspend_loop_se) return;
  const std::vector<SUSPEND_SE_DATA> entries = std::move(*_suspend_loop_se);
  // Moving the entries out leaves the optional set, so it is reset here; a second resume then
  // finds nothing and returns.
  _suspend_loop_se.reset();
  for (const SUSPEND_SE_DATA& entry : entries)
    PlaySe(entry._name, entry._group, true, entry._callback);
}
