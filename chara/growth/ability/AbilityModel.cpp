/*
 * Turns the ability masters into the offers for one costume of a card and sends the chosen offer
 * to the server. Setup builds the active and the parameter-up list, takes at most one equipped
 * entry out of them, and replaces the three results in the data manager that the page reads. Both
 * builders read the masters through that manager, so Init has to run before Setup. The equip
 * request is separate from this: it gets its card, costume and offer from the caller and reports
 * back only through its listeners.
 */
#include "chara/growth/ability/AbilityModel.h"

#include <map>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/skill/SkillDataActive.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/request/HttpLoader.h"

namespace Chara::Appearance::Ability {

namespace {

using TargetType = AbilityDataMManager::TargetType;

// Empty both when the id has no skill and when the skill is of another kind, since the cast gives
// null in either case. This keeps "no value" distinct from a value of 0.
std::optional<float> LeagueSkillVal(int32_t skill_id) {
  const auto skill =
      std::dynamic_pointer_cast<SkillDataActive>(GameLib::GameMgr::GetSkillData(skill_id));
  if (!skill) return std::nullopt;
  return skill->GetLeagueSkillVal();
}

}  // namespace

// The three results are assigned only at the end, after the equipped entry has been moved out of
// its list, so that ability is not listed a second time below the equipped row.
void DataController::Setup(const StdChara::CharaDataEx& card,
                           const StdChara::AppearanceUserData& costume) {
  auto active = BuildActive(card, costume);
  auto param_up = BuildParamUp(card, costume);
  std::shared_ptr<AbilityData> equipped;
  // One ability is shown as equipped: an active one first, else a parameter-up one.
  for (auto it = active.begin(); it != active.end(); ++it) {
    if (!(*it)->_isEquip) continue;
    equipped = *it;
    // The pointer is copied out before the erase, and the loop ends right after it because the
    // erase invalidates the iterator.
    active.erase(it);
    break;
  }
  if (!equipped) {
    for (auto it = param_up.begin(); it != param_up.end(); ++it) {
      if (!(*it)->_isEquip) continue;
      equipped = *it;
      param_up.erase(it);
      break;
    }
  }
  _dataManager->_activeSkillAbilityDataList = std::move(active);
  _dataManager->_paramUpSkillAbilityDataList = std::move(param_up);
  _dataManager->_equipAbilityData = std::move(equipped);
}

// A condition id the table lacks gets no entry, so the result can hold fewer conditions than the
// ability names.
AbilityData::ConditionDic DataController::ConditionsOf(const AbilityDataM& row) const {
  AbilityData::ConditionDic dic;
  for (const auto& condition :
       _dataManager->_abilityConditionDataMManager.GetAbilityConditionDataMListByAbilityDataM(row))
    dic.emplace(condition->ConditionId, condition);
  return dic;
}

std::vector<std::shared_ptr<ActiveSkillAbilityData>> DataController::BuildActive(
    const StdChara::CharaDataEx& card, const StdChara::AppearanceUserData& costume) const {
  std::vector<std::shared_ptr<ActiveSkillAbilityData>> list;
  const auto all = GameLib::GameMgr::GetAppearanceDataArray(card._chara_id);
  if (!all) return list;
  // Released costumes with a skill, the selected one excepted; the card need not own them.
  const DateTime now = TimeManager::GetNowDateTime();
  const std::string selected = costume.Appearance();
  AbilityDataMManager::AppearanceMap candidates;
  for (const auto& [key, row] : *all) {
    // The comparison is strict: a costume whose release date equals the current time is not
    // offered yet.
    if (!row || key == selected || !(row->_releaseDate < now)) continue;
    if (!GameLib::GameMgr::GetSkillData(row->_skill_id)) continue;
    candidates.emplace(key, row);
  }
  const auto add = [&](const AbilityDataMManager::Row& master,
                       const std::shared_ptr<const CharaAppearanceDataM>& lender) {
    auto ability =
        std::make_shared<ActiveSkillAbilityData>(master, lender, LeagueSkillVal(lender->_skill_id));
    ability->_abilityConditionDataMDic = ConditionsOf(*master);
    // The match is by skill and not by costume. If two costumes lend the equipped skill, both
    // offers are flagged and Setup takes out the first in list order.
    ability->_isEquip = costume._sub_skill_id == lender->_skill_id;
    ability->_isSatisfyCondition =
        AbilityConditionUtility::IsSatisfyActiveSkill(*master, card, *lender);
    list.push_back(std::move(ability));
  };
  const AbilityDataMManager& masters = _dataManager->_abilityDataMManager;
  for (const auto& master :
       masters.GetAbilityDataMListByCharaDataEx_AppearanceTarget(card, candidates)) {
    // A target id is read as a packed pose and costume only for rows of this target type, so other
    // rows must not reach the split below.
    if (master->TargetType != static_cast<int32_t>(TargetType::Appearance)) continue;
    const StdChara::CharaPoseCostume split = StdChara::SplitPackedId(master->TargetId);
    const auto it = candidates.find(StdChara::CharaFormat(split._pose, split._costume));
    if (it == candidates.end()) continue;
    add(master, it->second);
    // A costume served by its own row leaves the candidates, so the default row cannot offer it
    // again. With candidates A, B and C and a row for B only, B is added here and A and C get the
    // default row.
    candidates.erase(it);
  }
  // Without a default row the costumes that have no row of their own are not offered.
  if (const auto fallback = masters.GetAbilityDataM_AppearanceDefault())
    for (const auto& [key, lender] : candidates) add(fallback, lender);
  return list;
}

std::vector<std::shared_ptr<ParamUpSkillAbilityData>> DataController::BuildParamUp(
    const StdChara::CharaDataEx& card, const StdChara::AppearanceUserData& costume) const {
  std::vector<std::shared_ptr<ParamUpSkillAbilityData>> list;
  for (const auto& master :
       _dataManager->_abilityDataMManager.GetAbilityDataMListByCharaDataEx_NotAppearance(card)) {
    auto ability = std::make_shared<ParamUpSkillAbilityData>(master);
    ability->_abilityConditionDataMDic = ConditionsOf(*master);
    ability->_isEquip = costume._ability_id == master->AbilityId;
    // The check needs somewhere to write the card's current values; only its verdict is kept here.
    std::map<int32_t, int32_t> now;
    ability->_isSatisfyCondition =
        AbilityConditionUtility::CalcSatisfyParamUpSkill(*master, card, now);
    list.push_back(std::move(ability));
  }
  return list;
}

// Returns without waiting for the answer. Without a runner the request is dropped with a log
// entry, and no listener is called.
void WebEquip::Execute(std::shared_ptr<const StdChara::CharaDataEx> card,
                       std::shared_ptr<const StdChara::AppearanceUserData> costume,
                       std::shared_ptr<const AbilityData> ability) {
  GameLib::GameMgrSceneBehaviour* runner =
      GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!runner) {
    engine::LogError("ability equip: the central manager has no system object");
    return;
  }
  runner->StartRoutine(Routine(std::move(card), std::move(costume), std::move(ability)));
}

// The pointers are taken by value so that the coroutine owns the card, costume and ability across
// frames. Nothing after the first co_await touches a member of this object, and that must stay so.
engine::Routine WebEquip::Routine(std::shared_ptr<const StdChara::CharaDataEx> card,
                                  std::shared_ptr<const StdChara::AppearanceUserData> costume,
                                  std::shared_ptr<const AbilityData> ability) {
  // The listeners are fixed once the page is made; a copy lets the routine outlive this object.
  const auto close_actions = _closeDialogActionList;
  const auto after_actions = _afterActionList;
  Dict form;
  form.Set("man_id", card->_man_id);
  form.Set("pose", costume->_pose);
  form.Set("costume", costume->_costume);
  // An ability without a master row is sent as id 0, so the skill id is then what identifies the
  // choice.
  form.Set("ability_id", ability->_abilityDataM ? ability->_abilityDataM->AbilityId : 0);
  form.Set("skill_id", ability->GetSkillId());
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(_assetKey, Common::GetWebServerURL(EXE_URL), &form);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // These run before the error check, so the dialogs close on a failed request as well as on a
  // successful one.
  for (auto it = close_actions.rbegin(); it != close_actions.rend(); ++it) (*it)();
  // A failure has shown its panel; the page keeps its lists and opens no result.
  if (loader->IsError()) co_return;
  for (const AfterAction& action : after_actions) action(*card, *costume, *ability);
}

}  // namespace Chara::Appearance::Ability
