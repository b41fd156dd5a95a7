// The small stores: what the boot data fills (scene tutorial numbers, scenario states, added
// houses, special voice users) and the heroine ranking records.

#include "core/game/GameMgr.h"
#include "core/scene/SceneID.h"
#include "data/master/MasterRowRead.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"

namespace GameLib {

SpecialUserData::SpecialUserData(const Value& value) {
  const Dict* row = value.TryGetDict();
  if (!row) return;
  if (const Value* v = row->Find("user_id")) _user_id = v->AsInt32(_user_id);
  if (const Value* v = row->Find("chara_id")) _chara_id = v->AsInt32(_chara_id);
  // Stays none unless the server sent text, so a missing start time can be told from an empty one.
  if (const Value* v = row->Find("start_time"); v && v->IsText()) _start_time = v->AsText();
}

// The list is keyed by scene id, so the name is converted first. -1 means that no number is stored
// for the scene.
int32_t GameMgr::GetTutorialSceneNum(std::string_view scene_name) const {
  auto it = _tutorialSceneList.find(SceneID::SceneNameToSceneID(scene_name));
  return it == _tutorialSceneList.end() ? -1 : it->second;
}

void GameMgr::SetTutorialSceneNum(std::string_view scene_name, int32_t num) {
  _tutorialSceneList[SceneID::SceneNameToSceneID(scene_name)] = num;
  // Raised on each call, even when the number is the one already stored.
  _isUpdateTutorialSceneList = true;
}

void GameMgr::SetTutorialSceneData(int32_t a_scene_id, int32_t a_num) {
  // emplace leaves an existing number alone, so this overload only adds scenes and raises the
  // update flag only when it did. Use the overload taking a scene name to overwrite.
  if (_tutorialSceneList.emplace(a_scene_id, a_num).second) _isUpdateTutorialSceneList = true;
}

ReadStatus GameMgr::SetTutorialSceneData(const Dict* a_src) {
  ReadStatus status;
  if (!a_src) return status;
  // Works on a copy of the current list, so scenes the source does not name keep their numbers and
  // a malformed entry leaves the stored list unchanged. Unlike the single setters, this load does
  // not touch the update flag.
  std::map<int32_t, int32_t> next = _tutorialSceneList;
  for (const auto& [key, value] : *a_src) {
    const std::string text = value.ToText();
    const std::size_t colon = text.find(':');
    // "12:3" gives scene 12 and number 3. Without a colon the whole text is parsed as the scene,
    // but the number stays none, so the entry fails below.
    const auto scene = NumberText::ParseInt32(std::string_view(text).substr(0, colon));
    const auto num = colon == std::string::npos
                         ? std::nullopt
                         : NumberText::ParseInt32(std::string_view(text).substr(colon + 1));
    if (!scene || !num) {
      status.Fail("tutorial entry " + key + ": not \"scene id:number\": " + text);
      return status;
    }
    next[*scene] = *num;
  }
  _tutorialSceneList = std::move(next);
  return status;
}

ReadStatus GameMgr::SetScenarioUserInfoData(const Dict* a_src) {
  ReadStatus status;
  if (!a_src) return status;
  auto next = _sceanrio_user_info_data_ary;
  for (const auto& [key, value] : *a_src) {
    const Dict* record = value.TryGetDict();
    // A null entry is let through and read as an empty dictionary. Whether it passes is then up to
    // the record's own reader and the "adv_id" check after it.
    if (!record && !value.IsNull()) {
      status.Fail("scenario entry " + key + ": not a dictionary");
      return status;
    }
    const Dict empty;
    ReadStatus read;
    auto info = std::make_shared<Adv::StdAdv::ScenarioUserInfo>(record ? *record : empty, read);
    if (read && info->_adv_id.empty()) read.Fail("no \"adv_id\"");
    if (!read) {
      status.Fail("scenario entry " + key + ": " + read.error());
      return status;
    }
    // Keyed by the record's own id, not by the key the server filed it under. If two entries share
    // an id, the later one wins.
    next[info->_adv_id] = std::move(info);
  }
  _sceanrio_user_info_data_ary = std::move(next);
  return status;
}

// Returns shared ownership, so a record a caller still holds stays valid after a later load
// replaces it in the map.
GameMgr::ScenarioUserInfoPtr GameMgr::GetScenarioUserInfoData(std::string_view a_id) const {
  auto it = _sceanrio_user_info_data_ary.find(a_id);
  return it == _sceanrio_user_info_data_ary.end() ? nullptr : it->second;
}

ReadStatus GameMgr::SetAddHouseData(const Dict* a_src) {
  ReadStatus status;
  if (!a_src) return status;
  // Starts empty, so a good load replaces the whole table, whereas the tutorial and scenario loads
  // merge into theirs. A failed entry returns before the swap and keeps the old table.
  std::map<int32_t, int32_t> next;
  for (const auto& [key, value] : *a_src) {
    const Dict* row = value.TryGetDict();
    if (!row) {
      status.Fail("house entry " + key + ": not a dictionary");
      return status;
    }
    const int32_t lv = MasterRowRead::ParsedInt(*row, "lv", std::nullopt, status);
    const int32_t add = MasterRowRead::ParsedInt(*row, "add", std::nullopt, status);
    if (!status) return status;
    next[lv] = add;
  }
  _add_house_data_ary = std::move(next);
  return status;
}

std::vector<int32_t> GameMgr::GetAddHouseData(int32_t a_clubhouse_lv) const {
  std::vector<int32_t> levels;
  for (const auto& [lv, add] : _add_house_data_ary) {
    // Repeats each level above the given one as many times as houses are added there: with level 3
    // adding 2 and level 5 adding 1, a clubhouse level of 3 gives {5} and a level of 2 gives {3,
    // 3, 5}. The clamp to 0 matters because a negative count would turn into a huge unsigned one.
    if (lv > a_clubhouse_lv) levels.insert(levels.end(), std::max(add, 0), lv);
  }
  return levels;
}

std::vector<int32_t> GameMgr::GetAddHouseData() const {
  // With the lowest int as the bound, the strict comparison lets through each level above that
  // value, so in practice the full list comes back.
  return GetAddHouseData(INT32_MIN);
}

void GameMgr::SetSpecialUserData(const Dict* a_src) {
  if (!a_src) return;
  for (const auto& [key, value] : *a_src) {
    SpecialUserData data(value);
    // Keyed by heroine, not by user or by the server's key. Entries from earlier answers stay
    // until one with the same heroine id replaces them.
    _special_user_data[data._chara_id] = std::move(data);
  }
}

const SpecialUserData* GameMgr::GetSpecialUserData(int32_t a_id) const {
  auto it = _special_user_data.find(a_id);
  return it == _special_user_data.end() ? nullptr : &it->second;
}

void GameMgr::SetCharaRankingData(const Dict* a_src) {
  if (!a_src) return;
  for (const auto& [key, value] : *a_src) {
    const Dict* row = value.TryGetDict();
    if (!row) {
      engine::LogWarning("GameMgr::SetCharaRankingData: entry " + key + " is not a dictionary");
      // One bad entry costs only itself: the others are still stored, and the caller gets no
      // status to check.
      continue;
    }
    CharaRankingData data(*row);
    _chara_ranking_data_ary[data._chara_id] = std::move(data);
  }
}

// The pointer leads into the map, so it must not be used after RemoveCharaRankingData is called
// for the same id.
const CharaRankingData* GameMgr::GetCharaRankingData(int32_t a_chara_id) const {
  auto it = _chara_ranking_data_ary.find(a_chara_id);
  return it == _chara_ranking_data_ary.end() ? nullptr : &it->second;
}

void GameMgr::RemoveCharaRankingData(int32_t a_chara_id) {
  _chara_ranking_data_ary.erase(a_chara_id);
}

}  // namespace GameLib
