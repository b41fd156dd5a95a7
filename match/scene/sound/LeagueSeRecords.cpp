// Reference-counted sound records over the audio service.

#include "match/scene/sound/LeagueSeRecords.h"

#include <algorithm>

#include "match/scene/sound/LeagueAudio.h"

namespace LeagueGame2 {

namespace {

// Counts the users of each loaded sound and passes a load or unload to the audio service only when
// a record is created or removed. Effects and voices have separate switches, both set from the
// sound mode at construction. Skill cut-ins keep lists of names that are loaded and unloaded
// through the same counts, so a sound shared by two skills stays until both let go.
void AddUnique(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

LeagueSeRecords::LeagueSeRecords(LeagueAudio& audio, bool is_light_sound_mode)
    : _audio(audio), _enable_se(!is_light_sound_mode), _enable_voice(!is_light_sound_mode) {}

std::vector<SE_DATA>::iterator LeagueSeRecords::Find(const std::string& name) {
  return std::find_if(_se_data_list.begin(), _se_data_list.end(),
                      [&](const SE_DATA& d) { return d._se_id == name; });
}

bool LeagueSeRecords::LoadSe(const std::string& name, int32_t forced_cnt) {
  if (!_enable_se) return false;
  if (auto it = Find(name); it != _se_data_list.end()) {
    // With two users, -1 makes the count 3, while a forced 0 sets it to 0 and keeps the sound
    // held.
    it->_ref_cnt = forced_cnt >= 0 ? forced_cnt : it->_ref_cnt + 1;
    return false;
  }
  _se_data_list.push_back({forced_cnt >= 0 ? forced_cnt : 1, name});
  _audio.LoadSe(name);
  return true;
}

// The pointer leads into the list, so it must not be kept across a load or unload, which can move
// or remove the records.
const SE_DATA* LeagueSeRecords::GetSeData(const std::string& name) const {
  for (const SE_DATA& d : _se_data_list) {
    if (d._se_id == name) return &d;
  }
  return nullptr;
}

void LeagueSeRecords::UnloadSe(const std::string& name) {
  auto it = Find(name);
  if (it == _se_data_list.end()) return;
  // A record forced to 0 drops to -1 here and is removed as well, just like one falling from 1 to
  // 0.
  if (--it->_ref_cnt > 0) return;
  _audio.UnloadSe(name);
  _se_data_list.erase(it);
}

// Ignores the counts: each held sound is stopped and unloaded however many users remain, and an
// UnloadSe that comes later finds no record and does nothing.
void LeagueSeRecords::UnloadAllSe() {
  for (const SE_DATA& d : _se_data_list) {
    _audio.StopSe(d._se_id);
    _audio.UnloadSe(d._se_id);
  }
  _se_data_list.clear();
}

void LeagueSeRecords::PlaySe(const std::string& name, const std::optional<std::string>& group,
                             bool loop) {
  if (_enable_se && GetSeData(name) != nullptr) _audio.PlaySe(name, group, loop);
}

void LeagueSeRecords::StopSe(const std::string& name) {
  if (_enable_se && GetSeData(name) != nullptr) _audio.StopSe(name);
}

void LeagueSeRecords::PlayVoice(int32_t chara_id, int32_t voice_no, const std::string& group,
                                bool overwrite, int32_t costume_id) {
  if (_enable_voice) _audio.PlayVoice(chara_id, voice_no, group, overwrite, costume_id);
}

void LeagueSeRecords::AddCoreSeName(const std::string& name) {
  AddUnique(_core_se_name_list, name);
}

bool LeagueSeRecords::IsCoreSeName(const std::string& name) const {
  return std::find(_core_se_name_list.begin(), _core_se_name_list.end(), name) !=
         _core_se_name_list.end();
}

void LeagueSeRecords::AddSkillSeNameMap(const std::string& skill_key, const std::string& name) {
  AddUnique(_skill_se_name_map[skill_key], name);
}

const std::vector<std::string>* LeagueSeRecords::GetSkillSeNameList(
    const std::string& skill_key) const {
  auto it = _skill_se_name_map.find(skill_key);
  return it == _skill_se_name_map.end() ? nullptr : &it->second;
}

// Adds one use for each name of the skill, so each call needs its own UnloadSe_Skill. A skill
// without a list does nothing.
void LeagueSeRecords::LoadSe_Skill(const std::string& skill_key) {
  if (const auto* names = GetSkillSeNameList(skill_key)) {
    for (const std::string& name : *names) LoadSe(name, -1);
  }
}

void LeagueSeRecords::UnloadSe_Skill(const std::string& skill_key) {
  if (const auto* names = GetSkillSeNameList(skill_key)) {
    for (const std::string& name : *names) UnloadSe(name);
  }
}

}  // namespace LeagueGame2
