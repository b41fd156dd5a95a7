#pragma once

// The expedition's rules over its master and the user's record: the state, the members, the
// member and face levels of a party, the level at which each slot opens, the background and
// the rewards. They keep no state.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "club/expedition/ExpeditionDataM.h"

namespace GameLib {
class ObjectData;
}
namespace GameLib::ExpeditionData {
class ExditionUserData;
}
namespace engine {
class Random;
}

namespace Expedition {

class ExpeditionRules {
 public:
  static constexpr int32_t EXPEDITION_SCENE_TYPE_MAIN = 0;
  static constexpr int32_t EXPEDITION_SCENE_TYPE_NOW = 1;
  static constexpr int32_t EXPEDITION_SCENE_TYPE_RESULT = 2;
  static constexpr int32_t EXPEDITION_STAFF_MAX = 12;
  static constexpr int32_t EXPEDITION_REWAED_MAX = 5;

  using Rows = ExpeditionDataM::Rows;
  using Record = GameLib::ExpeditionData::ExditionUserData;

  static int32_t GetExpeditionState(const Record& record);
  static std::vector<int32_t> getUseExpeditionMemberData(const Record& record);
  static int32_t getExpeditionMemberLv(int32_t expeditionLv, int32_t memberNum, const Rows& rows);
  static int32_t getExpeditionMemberFaceLv(int32_t expeditionLv, int32_t memberNum,
                                           const Rows& rows);
  static std::vector<int32_t> getMemberOpenLvData(const Rows& rows);
  // The under-way animation of a member level: "ensei_01" for 0 and 1, "ensei_02" to
  // "ensei_04" for 2 to 4, "ensei_05" for any other.
  static std::string NowAnimeName(int32_t memberLv);
  static std::string GetEnseiBackBG(int32_t expeditionLv, int32_t memberNum, const Rows& rows,
                                    engine::Random& random);
  // The row of a level; null (logged) when the table lacks it.
  static const ExpeditionDataM* LevelRow(int32_t expeditionLv, const Rows& rows);
  // The level's reward entry texts; empty without its row.
  static std::vector<std::string> getExpeditionRewardData(int32_t expeditionLv, const Rows& rows);
  // The rewards by entry index; an entry that does not read is logged and left out.
  static std::map<int32_t, std::shared_ptr<GameLib::ObjectData>> getExpeditionRewardDetailData(
      int32_t expeditionLv, const Rows& rows);

 private:
  static int32_t PartyLevel(int32_t expeditionLv, int32_t memberNum, const Rows& rows, bool face);
};

}  // namespace Expedition
