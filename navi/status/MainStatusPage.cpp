/*
 * Shows a card's main figures and links two of its marks to other scenes. InitSub looks up the
 * widgets and wires the injury and condition buttons, LoadCoroutine has nothing to load, and Setup
 * passes the card to one helper per area. Setup can run again for another card, so the helpers set
 * both the shown and the hidden state and do not rely on what the last card left.
 */
#include "navi/status/MainStatusPage.h"

#include <charconv>

#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/RarityData.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "display/widget/RarityEmblem.h"
#include "foundation/common/Common.h"
#include "team/widget/PositionPanel.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/touch/ChildRef.h"

namespace CharaStatusWindow::CharaStatusPage {

namespace {

// Does nothing when there is no fade manager.
void GoTo(const char* scene) {
  if (FadeManager* fade = FadeManager::GetInstance()) fade->LoadLevel(scene, 0.2f, -0.2f, false);
}

void WireSceneButton(ButtonAction* button, const char* scene) {
  if (!button) return;
  button->SetDecisionState(ButtonAction::State::NONE);
  // Captures the pointer, not the text, so the scene name must outlive the button.
  button->SetActionFunction([scene] { GoTo(scene); });
}

// The server's top rarity, else 7.
int32_t MaxCharaRarity() {
  const auto text = GameLib::Def::GetConstData("MAX_CHARA_RARITY");
  int32_t value = 7;
  // from_chars leaves the value alone when no number can be read, so the 7 survives a malformed
  // constant.
  if (text) std::from_chars(text->data(), text->data() + text->size(), value);
  return value;
}

}  // namespace

// A dash stands for a missing growth row or a card at the top rarity. Otherwise the rest is shown:
// 12000 needed and 2500 earned gives 9,500.
std::string MainStatusPage::RarityPointText(const StdChara::CharaDataEx& card) {
  const auto row = GameLib::GameMgr::GetGrowRarityData(card._rarity);
  if (!row || row->_rarity >= MaxCharaRarity()) return "-";
  return Common::GetValueCommaStr(static_cast<int64_t>(row->_exp_max) - card._rank_exp);
}

void MainStatusPage::InitSub() {
  engine::SceneObject* root = _sceneObject.get();
  _presetName = ChildRef::Get<PresetName>(root, "chara_name_set");
  _rarityEmblem = ChildRef::Get<RarityEmblem>(root, "rarity_emblem");
  _textRarityPointNeedToNext = ChildRef::Get<TextUnit>(root, "_case_rarity_notMax/_dytext_RPt");
  _objAffiliationClubhouse = ChildRef::Object(root, "belong/clubhouse");
  _objAffiliationCompany = ChildRef::Object(root, "belong/company");
  _objAffiliationStadium = ChildRef::Object(root, "belong/stadium");
  _objAffiliationTeam = ChildRef::Object(root, "belong/icon_team");
  _btnCondition = ChildRef::Get<ButtonAction>(root, "Condition");
  _presetCondition = ChildRef::Get<PresetCondition>(root, "Condition");
  // Its icons are otherwise found at Awake, which a page made under a hidden screen has not had.
  if (PresetCondition* condition = _presetCondition.get()) condition->SetupFindConditionObj();
  _btnInjuly = ChildRef::Get<ButtonAction>(root, "Injury");
  _presetParam = ChildRef::Get<PresetParam>(root, "PresetParam");
  _positionPanel = ChildRef::Get<PositionPanel>(root, "PositionPanel");
  WireSceneButton(_btnInjuly.get(), kTreatmentScene);
  WireSceneButton(_btnCondition.get(), kConditionScene);
}

engine::Routine MainStatusPage::LoadCoroutine(StdChara::CharaDataEx& /*card*/,
                                              const std::string& /*asset_key*/) {
  // Nothing to load; the single wait is what makes this body a routine.
  co_await engine::NextFrame{};
}

void MainStatusPage::Setup(StdChara::CharaDataEx& card) {
  if (PresetName* name = _presetName.get()) name->SetParam(card);
  SetupRarity(card);
  SetupParam(card);
  SetupInjuly(card);
  SetupCondition(card);
  SetupAffiliation(card);
  if (PositionPanel* panel = _positionPanel.get()) panel->SetProper(card, -1);
}

void MainStatusPage::SetupRarity(const StdChara::CharaDataEx& card) {
  if (RarityEmblem* emblem = _rarityEmblem.get()) emblem->SetRarity(card._rarity);
  if (TextUnit* text = _textRarityPointNeedToNext.get()) text->SetText(RarityPointText(card));
}

void MainStatusPage::SetupParam(StdChara::CharaDataEx& card) {
  PresetParam* panel = _presetParam.get();
  if (!panel) return;
  // Static because the panel receives its address, which stays valid after this call.
  static const std::vector<int32_t> kParams{0, 1, 2, 3, 4};
  panel->SetParam(card, true, false, -1, &kParams);
  // The maximum comes from the card's 0000 look, whichever look is displayed. A missing entry or
  // master row makes it 0, which sends any trust from 0 up to the full gauge below.
  const auto base = card._appearance_data.find("0000");
  const int32_t max = base != card._appearance_data.end() && base->second && base->second->_dataM
                          ? base->second->_dataM->MaxFavor()
                          : 0;
  const int32_t trust = card.favor();
  constexpr auto kHorizontal = SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL;
  // At or past the maximum the trust serves as its own limit, so 120 of 100 is drawn as 120 of 120
  // and does not overrun; 80 stays 80 of 100.
  if (trust >= max)
    panel->SetFavorGauge(trust, trust, 0, kHorizontal, false, true);
  else
    panel->SetFavorGauge(trust, max, 0, kHorizontal, true, true);
}

// Opposite of the test in SetupCondition, so an injured card shows the injury button and a healthy
// one the condition.
void MainStatusPage::SetupInjuly(StdChara::CharaDataEx& card) {
  if (ButtonAction* injury = _btnInjuly.get()) injury->gameObject()->SetActive(card.IsInjury());
}

void MainStatusPage::SetupCondition(StdChara::CharaDataEx& card) {
  if (PresetCondition* condition = _presetCondition.get()) condition->SetCondition(card);
  // The display and its button share the object "Condition".
  if (ButtonAction* button = _btnCondition.get()) button->gameObject()->SetActive(!card.IsInjury());
}

void MainStatusPage::SetupAffiliation(const StdChara::CharaDataEx& card) {
  // All four go dark first, so a mark lit for an earlier card does not stay beside the new one.
  for (auto* mark : {&_objAffiliationClubhouse, &_objAffiliationCompany, &_objAffiliationStadium,
                     &_objAffiliationTeam}) {
    if (engine::SceneObject* obj = mark->get()) obj->SetActive(false);
  }
  const std::optional<int32_t> key = PresetName::BelongKey(card);
  // A card that belongs nowhere leaves every mark hidden, as does a key outside the four cases
  // below.
  if (!key) return;
  engine::ObjRef<engine::SceneObject>* shown = nullptr;
  switch (*key) {
    case PresetName::BELONG_DECK:
      shown = &_objAffiliationTeam;
      break;
    case PresetName::BELONG_COMPANY:
      shown = &_objAffiliationCompany;
      break;
    case PresetName::BELONG_STADIUM:
      shown = &_objAffiliationStadium;
      break;
    case PresetName::BELONG_CLUBHOUSE:
      shown = &_objAffiliationClubhouse;
      break;
    default:
      break;
  }
  if (shown && shown->get()) shown->get()->SetActive(true);
}

}  // namespace CharaStatusWindow::CharaStatusPage
