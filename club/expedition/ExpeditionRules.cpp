/*
 * Turns a user's expedition record and the level table into what a screen shows. PartyLevel maps a
 * head count to a level and serves the member level, the face level and, through the member level,
 * the background picture. The reward rules start at LevelRow, split the row's text and build
 * objects from the pieces. The party lookups need the rows sorted by rising member count, and
 * LevelRow needs them in level order from 1.
 */
#include "club/expedition/ExpeditionRules.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/expedition/ExditionUserData.h"
#include "data/object/ObjectData.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/ResStrParser.h"

namespace Expedition {

// The end flag is tested first, so a record marked as ended shows the result even when it is not
// marked as running. A running record without an end time stays under way.
int32_t ExpeditionRules::GetExpeditionState(const Record& record) {
  if (record._isEndNow) return EXPEDITION_SCENE_TYPE_RESULT;
  if (!record._isNowExpedtion) return EXPEDITION_SCENE_TYPE_MAIN;
  // An end time equal to the clock still counts as running.
  if (record._endTime && *record._endTime < TimeManager::GetNowDateTime())
    return EXPEDITION_SCENE_TYPE_RESULT;
  return EXPEDITION_SCENE_TYPE_NOW;
}

std::vector<int32_t> ExpeditionRules::getUseExpeditionMemberData(const Record& record) {
  std::vector<int32_t> members;
  // Ids below 1 are dropped and the rest keep their order, so positions in the result need not
  // match those in the record.
  std::copy_if(record._memberList.begin(), record._memberList.end(), std::back_inserter(members),
               [](int32_t id) { return id >= 1; });
  return members;
}

int32_t ExpeditionRules::PartyLevel(int32_t expeditionLv, int32_t memberNum, const Rows& rows,
                                    bool face) {
  int32_t found = 0;
  // The scan starts at the last row, so the last of several rows with the same count wins. Between
  // two rows, face takes the upper one: with counts 1, 3, 5 on levels 1, 2, 3, a party of 4 gets
  // level 3 for the face and 2 otherwise. A count outside the table's range leaves 0.
  for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
    const ExpeditionDataM& row = *rows[static_cast<size_t>(i)];
    if (row._member_num == memberNum) {
      found = row._expedition_lv;
      break;
    }
    if (i + 1 < static_cast<int>(rows.size())) {
      const ExpeditionDataM& next = *rows[static_cast<size_t>(i + 1)];
      if (row._member_num < memberNum && next._member_num >= memberNum) {
        found = face ? next._expedition_lv : row._expedition_lv;
        break;
      }
    }
  }
  // The expedition's own level is the ceiling: a found level 3 at expedition level 2 gives 2.
  return std::min(found, expeditionLv);
}

int32_t ExpeditionRules::getExpeditionMemberLv(int32_t expeditionLv, int32_t memberNum,
                                               const Rows& rows) {
  return PartyLevel(expeditionLv, memberNum, rows, false);
}

int32_t ExpeditionRules::getExpeditionMemberFaceLv(int32_t expeditionLv, int32_t memberNum,
                                                   const Rows& rows) {
  return PartyLevel(expeditionLv, memberNum, rows, true);
}

std::string ExpeditionRules::NowAnimeName(int32_t memberLv) {
  if (memberLv == 0 || memberLv == 1) return "ensei_01";
  if (memberLv >= 2 && memberLv <= 4) return "ensei_0" + std::to_string(memberLv);
  return "ensei_05";
}

std::vector<int32_t> ExpeditionRules::getMemberOpenLvData(const Rows& rows) {
  std::vector<int32_t> levels;
  int32_t level = 1;
  for (int32_t slot = 0; slot < EXPEDITION_STAFF_MAX; ++slot) {
    // The first row with more than slot members opens the slot, and slots past the last row repeat
    // the level before. Counts 1 and 3 on levels 1 and 2 give 1, then 2 for the other eleven
    // slots.
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [slot](const auto& r) { return r->_member_num > slot; });
    if (row != rows.end()) level = (*row)->_expedition_lv;
    levels.push_back(level);
  }
  return levels;
}

std::string ExpeditionRules::GetEnseiBackBG(int32_t expeditionLv, int32_t memberNum,
                                            const Rows& rows, engine::Random& random) {
  static const char* const kNames[] = {"001", "002", "003", "004", "005"};
  const int32_t m = getExpeditionMemberLv(expeditionLv, memberNum, rows);
  int32_t index = 0;
  // Higher member levels draw from a longer run of names. This relies on Range leaving out its
  // upper bound, since index 5 would lie past the end of kNames.
  if (m >= 0 && m <= 3)
    index = 0;
  else if (m == 4)
    index = random.Range(0, 2);
  else if (m == 5)
    index = random.Range(0, 3);
  else if (m == 6)
    index = random.Range(0, 4);
  else
    index = random.Range(0, 5);
  return std::string("expedition_background/") + kNames[index] + ".png";
}

const ExpeditionDataM* ExpeditionRules::LevelRow(int32_t expeditionLv, const Rows& rows) {
  if (expeditionLv < 1 || expeditionLv > static_cast<int32_t>(rows.size())) {
    engine::LogError("ExpeditionRules: the master has no row for level " +
                     std::to_string(expeditionLv));
    return nullptr;
  }
  // Level 1 sits at index 0. The pointer is borrowed, so the caller must keep the rows alive while
  // using it.
  return rows[static_cast<size_t>(expeditionLv - 1)].get();
}

std::vector<std::string> ExpeditionRules::getExpeditionRewardData(int32_t expeditionLv,
                                                                  const Rows& rows) {
  const ExpeditionDataM* row = LevelRow(expeditionLv, rows);
  if (!row) return {};
  return Common::SplitText(row->_reward_item, "|");
}

std::map<int32_t, std::shared_ptr<GameLib::ObjectData>>
ExpeditionRules::getExpeditionRewardDetailData(int32_t expeditionLv, const Rows& rows) {
  std::map<int32_t, std::shared_ptr<GameLib::ObjectData>> rewards;
  const auto pieces = getExpeditionRewardData(expeditionLv, rows);
  for (size_t i = 0; i < pieces.size(); ++i) {
    ResStrParser parts;
    parts.SetSeparator(',');
    parts.ImportString(pieces[i]);
    const int32_t type = parts.GetVal<int32_t>(0);
    const int32_t id = parts.GetVal<int32_t>(1);
    const int64_t num = parts.GetVal<int64_t>(2);
    if (!parts.status()) {
      engine::LogError("ExpeditionRules: reward \"" + pieces[i] + "\": " + parts.status().error());
      continue;
    }
    // Keys are positions in the reward text, so a skipped entry leaves a gap: if the second of
    // three does not read, the keys are 0 and 2. An entry that yields no object is left out
    // without a log line.
    if (auto object = GameLib::GameMgr::GetObjectData2(type, id, num, -1, 10000))
      rewards.emplace(static_cast<int32_t>(i), std::move(object));
  }
  return rewards;
}

}  // namespace Expedition
