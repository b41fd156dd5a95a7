/*
 * Picks scenarios out of the info table by type and by the user's progress, then sorts them. Three
 * lists are cached at first request, and the list of one category and the category names are
 * derived from the cached main list. Both tables are held by reference, so they must outlive this
 * object and be filled before the first request.
 */
#include "story/select/older/ScenarioSelectLists.h"

#include <algorithm>
#include <tuple>

#include "foundation/record/NumberText.h"

namespace Scenario {

namespace {

using Adv::StdAdv::ScenarioInfo;
using Adv::StdAdv::TYPE;

// Ids compare as numbers so that "...10" follows "...2"; a non-digit id sorts as 0, then by text.
std::tuple<int64_t, const std::string&> IdKey(const ScenarioInfo& info) {
  // The key refers to the id inside info, so it is valid only as long as info is.
  return {NumberText::ParseInt64(info._adv_id).value_or(0), info._adv_id};
}

bool IsMainType(TYPE type) {
  return type == TYPE::TEAM || type == TYPE::EVENT || type == TYPE::EVENT_G;
}

// Scenarios of one category end up side by side, main categories ascending. With (main, sub, id),
// the order is (1, 2, "9"), (1, 2, "10"), (2, 1, "3").
void SortMain(ScenarioSelectLists::List& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->_category_main != b->_category_main) return a->_category_main < b->_category_main;
    if (a->_category_sub != b->_category_sub) return a->_category_sub < b->_category_sub;
    return IdKey(*a) < IdKey(*b);
  });
}

}  // namespace

const Adv::StdAdv::ScenarioUserInfo* ScenarioSelectLists::User(const std::string& advId) const {
  const auto it = _users.find(advId);
  return it == _users.end() ? nullptr : it->second.get();
}

// No premise id means no condition. A premise without a progress record counts as unread, so it
// blocks the scenario.
bool ScenarioSelectLists::IsPremiseMet(const ScenarioInfo& info) const {
  if (info._premise_adv_id.empty()) return true;
  const auto* premise = User(info._premise_adv_id);
  return premise != nullptr && premise->IsRead();
}

bool ScenarioSelectLists::IsUnreadListed(const ScenarioInfo& info) const {
  const auto* user = User(info._adv_id);
  return user != nullptr && user->_read_flg != 1 && IsPremiseMet(info);
}

ScenarioSelectLists::List ScenarioSelectLists::Collect(
    const std::function<bool(const ScenarioInfo&)>& keep) const {
  List list;
  for (const auto& [id, info] : _infos) {
    // Null entries are dropped here, which lets the sorts and the loops below dereference without
    // a check.
    if (info && keep(*info)) list.push_back(info);
  }
  return list;
}

const ScenarioSelectLists::List& ScenarioSelectLists::GetCharaScenario() {
  if (_chara_scenario) return *_chara_scenario;
  List list = Collect(
      [&](const ScenarioInfo& info) { return info.Type() == TYPE::CHARA && IsUnreadListed(info); });
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->_chara_id != b->_chara_id) return a->_chara_id < b->_chara_id;
    return IdKey(*a) < IdKey(*b);
  });
  _chara_scenario = std::move(list);
  return *_chara_scenario;
}

const ScenarioSelectLists::List& ScenarioSelectLists::GetMainScenario(bool skip) {
  if (_main_scenario) return *_main_scenario;
  List list = Collect([&](const ScenarioInfo& info) {
    if (!IsMainType(info.Type())) return false;
    const auto* user = User(info._adv_id);
    if (user == nullptr) return false;
    // Without skip, scenarios already read stay in the list, since only the premise is tested;
    // GetMainScenarioNew leaves them out.
    return skip ? user->IsRead() : IsPremiseMet(info);
  });
  SortMain(list);
  _main_scenario = std::move(list);
  return *_main_scenario;
}

const ScenarioSelectLists::List& ScenarioSelectLists::GetMainScenarioNew() {
  if (_main_scenario_new) return *_main_scenario_new;
  List list = Collect(
      [&](const ScenarioInfo& info) { return IsMainType(info.Type()) && IsUnreadListed(info); });
  SortMain(list);
  _main_scenario_new = std::move(list);
  return *_main_scenario_new;
}

// Returns a copy in main list order. If the main list is not built yet, this call builds it, and
// its skip value then holds for later calls.
ScenarioSelectLists::List ScenarioSelectLists::GetMainScenario(int32_t categoryMain,
                                                               int32_t categorySub, bool skip) {
  List out;
  for (const auto& info : GetMainScenario(skip)) {
    if (info->_category_main == categoryMain && info->_category_sub == categorySub) {
      out.push_back(info);
    }
  }
  return out;
}

// Gives one entry per main category, named by the sub category of its first scenario. Rows (1, 1),
// (1, 2), (3, 1) look up (1, 1) and (3, 1). A category without a name is still listed, with an
// empty one.
ScenarioSelectLists::CategoryNames ScenarioSelectLists::GetMainScenarioCategory(
    bool skip, const CategoryNameLookup& lookup) {
  CategoryNames out;
  for (const auto& info : GetMainScenario(skip)) {
    const bool known = std::any_of(out.begin(), out.end(),
                                   [&](const auto& e) { return e.first == info->_category_main; });
    if (known) continue;
    const std::string* name = lookup ? lookup(info->_category_main, info->_category_sub) : nullptr;
    out.emplace_back(info->_category_main, name ? *name : std::string());
  }
  return out;
}

}  // namespace Scenario
