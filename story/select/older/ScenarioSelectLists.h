#pragma once

// The older two-tab selection's lists: the unread character scenarios for the first tab and the
// team and event scenarios by category for the second. Each list is built at its first request
// and kept for the visit, so a scenario read meanwhile stays listed until the scene reloads.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game/GameMgr.h"
#include "story/info/AdvInfoData.h"

namespace Scenario {

class ScenarioSelectLists {
 public:
  using List = std::vector<Adv::ScenarioInfoPtr>;
  // Main category -> its name, in the order of first appearance in the main list.
  using CategoryNames = std::vector<std::pair<int32_t, std::string>>;
  // The category table's name of (main, sub), none when the table has no such row.
  using CategoryNameLookup = std::function<const std::string*(int32_t, int32_t)>;

  ScenarioSelectLists(const ::AdvInfoData::InfoTable& infos,
                      const GameLib::GameMgr::ScenarioUserInfoTable& users)
      : _infos(infos), _users(users) {}

  const List& GetCharaScenario();
  // The skip flag only counts at the first call: read scenarios only, premises not tested.
  const List& GetMainScenario(bool skip);
  const List& GetMainScenarioNew();
  List GetMainScenario(int32_t categoryMain, int32_t categorySub, bool skip);
  CategoryNames GetMainScenarioCategory(bool skip, const CategoryNameLookup& lookup);

 private:
  const Adv::StdAdv::ScenarioUserInfo* User(const std::string& advId) const;
  bool IsPremiseMet(const Adv::StdAdv::ScenarioInfo& info) const;
  // Has a progress record, is not marked read (1) and its premise is read.
  bool IsUnreadListed(const Adv::StdAdv::ScenarioInfo& info) const;
  List Collect(const std::function<bool(const Adv::StdAdv::ScenarioInfo&)>& keep) const;

  const ::AdvInfoData::InfoTable& _infos;
  const GameLib::GameMgr::ScenarioUserInfoTable& _users;
  std::optional<List> _chara_scenario;
  std::optional<List> _main_scenario;
  std::optional<List> _main_scenario_new;
};

}  // namespace Scenario
