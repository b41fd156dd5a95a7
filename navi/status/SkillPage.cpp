/*
 * Finds the rows of the skill list and fills them from a card through the shared row hooks.
 * InitSub stores the rows in a fixed order: worn skill, sub skill, learned skills, Nova. The
 * getters pick rows by position alone, so InitSub must run before Setup and its order must match
 * theirs.
 */
#include "navi/status/SkillPage.h"

#include <string>

#include "navi/status/StatusSkillRowHooks.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaSkillData.h"
#include "engine/io/Log.h"

namespace CharaStatusWindow::CharaStatusPage {

void SkillPage::InitSub() {
  _skillUnitList.clear();
  engine::SceneObject* list = _sceneObject ? _sceneObject->Find("skill_list") : nullptr;
  std::vector<std::string> names{"skill_1", "skill_sub"};
  // This adds one name more than kLearnRows: if that were 3, skill_2 to skill_4 would be the
  // learned rows and skill_5 the Nova row.
  for (int32_t i = 2; i <= kLearnRows + 2; ++i) names.push_back("skill_" + std::to_string(i));
  for (const std::string& name : names) {
    engine::SceneObject* row = list ? list->Find(name) : nullptr;
    if (!row) engine::LogError("SkillPage: no row \"skill_list/" + name + "\"");
    // A missing row is stored as null, not skipped, so the rows after it keep their positions.
    _skillUnitList.emplace_back(row);
  }
}

engine::Routine SkillPage::LoadCoroutine(StdChara::CharaDataEx& /*card*/,
                                         const std::string& /*asset_key*/) {
  co_await engine::NextFrame{};
}

engine::SceneObject* SkillPage::RowAt(std::size_t index) const {
  return index < _skillUnitList.size() ? _skillUnitList[index].get() : nullptr;
}

engine::SceneObject* SkillPage::GetAperanceSkillUnit() const {
  return RowAt(0);
}

engine::SceneObject* SkillPage::GetSubSkillUnit() const {
  return RowAt(1);
}

std::vector<SkillPage::Row> SkillPage::GetLearnSkillUnitList() const {
  // With fewer than three entries, begin + 2 would lie past end - 1 and the range would be
  // invalid.
  if (_skillUnitList.size() < 3) return {};
  return {_skillUnitList.begin() + 2, _skillUnitList.end() - 1};
}

engine::SceneObject* SkillPage::GetNovaSkillUnit() const {
  return _skillUnitList.empty() ? nullptr : _skillUnitList.back().get();
}

void SkillPage::Setup(StdChara::CharaDataEx& card) {
  auto hooks = StatusSkillRowHooks::Share();
  const StdChara::AppearanceUserData* worn = card._now_appearance_user_data.get();
  hooks->SetParam(GetAperanceSkillUnit(),
                  worn ? GameLib::GameMgr::GetSkillData(worn->_skill_id) : nullptr, &card);
  hooks->SetSubSkillParam(GetSubSkillUnit(),
                          worn ? GameLib::GameMgr::GetSkillData(worn->_sub_skill_id) : nullptr,
                          card);
  const std::vector<Row> learned = GetLearnSkillUnitList();
  for (std::size_t i = 0; i < learned.size(); ++i) {
    // Rows beyond the card's learned skills are passed null: with two skills and three rows, the
    // third gets none.
    hooks->SetSkillPanelParam(learned[i].get(),
                              i < card._lern_skill.size() ? &card._lern_skill[i] : nullptr, card);
  }
  // Without a card the Nova row never shows the sealed mark.
  hooks->SetParam(GetNovaSkillUnit(), card._nova_skill, nullptr);
}

}  // namespace CharaStatusWindow::CharaStatusPage
