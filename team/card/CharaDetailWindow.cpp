// The character detail pop-up: filling, page switch, portrait load and per-frame countdowns.
#include "team/card/CharaDetailWindow.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/chara/CharaKeys.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "team/TeamCardHooks.h"
#include "team/widget/CardLabels.h"
#include "team/widget/CardSkillList.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/DialogLayer.h"

namespace Team {

namespace {

// These paths are looked up at run time and must match the layout's object names character for
// character, Japanese text included. The status page path also serves as the prefix for longer
// paths below.
constexpr const char* kStatusPage = "Confirm/StatusAndOwnerInfo(ステータスを表示)";
constexpr const char* kSkillButton = "Confirm/StatusAndOwnerInfo(ステータスを表示)/btn_skill";
constexpr const char* kStatusButton = "Confirm/SkillListAndCloth(スキルを表示)/btn_status";
constexpr const char* kCloseButton = "Confirm/Close";

// One string for all windows, created at the first call; setting it through one caller changes the
// load key for the others too.
std::string& AssetKeySlot() {
  static std::string key = "CharaDetailWindow";
  return key;
}

// A missing parent, object or text part gives null, so lookups can be chained without a check at
// each step.
TextUnit* TextDeep(const engine::SceneObject* parent, const char* name) {
  engine::SceneObject* obj = parent ? parent->FindDeep(name) : nullptr;
  return obj ? obj->GetComponent<TextUnit>() : nullptr;
}

}  // namespace

using Labels::SetText;

const std::string& CharaDetailWindow::asset_key() {
  return AssetKeySlot();
}
void CharaDetailWindow::asset_key(std::string key) {
  AssetKeySlot() = std::move(key);
}

// Built from the same three values as the asset path in IsPortraitLoaded, so two cards with the
// same heroine, pose and costume share one key and one load.
std::string CharaDetailWindow::PortraitKey(const StdChara::CharaDataEx& card) {
  return StdChara::CharaFormat(card._chara_id, card._pose, card._costume);
}

// Fills the whole window first and leaves showing it to LoadRoutine, which turns it on once the
// portrait is ready. Without a card or a runner nothing is changed and the close action is not
// stored.
void CharaDetailWindow::OpenDetailWindow(engine::Component* runner,
                                         std::shared_ptr<StdChara::CharaDataEx> card,
                                         DETAIL_TYPE a_detail_type, int32_t affi_pos,
                                         DelegateFunc a_close_action, bool is_half_time) {
  if (!card || !runner) {
    engine::LogError("CharaDetailWindow : opened without a card or a runner");
    return;
  }
  _charaData = std::move(card);
  _close_action = std::move(a_close_action);
  // Reads the card stored just above and has to come before SetCharaDetailData, whose
  // FillSkillRows lists these skills.
  _skill_data_list = MakeCardSkillList(*_charaData, SkillRows::DETAIL_WINDOW);
  // Each opening counts the condition afresh, so a card at full condition seen earlier does
  // not keep the next card's countdown hidden.
  _conditionCureFlg = false;
  SetActiveConditionTimeText(true);
  SetCharaDetailData(is_half_time, affi_pos);
  runner->StartRoutine(LoadRoutine(runner, a_detail_type));
}

void CharaDetailWindow::SetCharaDetailData(bool is_half_time, int32_t affiliation_position_index) {
  if (!_charaData) return;
  StdChara::CharaDataEx& card = *_charaData;
  engine::SetShown(_charaStatusSet.get(), true);
  engine::SetShown(_charaSkillSet.get(), false);
  // Set before the steps below, because SetConditionStatus and the injury branch both read it.
  _isHalfTime = is_half_time;
  if (auto* rarity = _charaRarity.get()) rarity->SetRarity(card);
  if (auto* name = _charaNameSet.get()) name->SetParam(card);
  if (auto* param = _charaParam.get())
    param->SetParam(card, false, false, affiliation_position_index);

  TeamCardHooks& hooks = TeamCardHooks::Get();
  // Both must hold: the caller asked for half time and that scene is active. A player who is not
  // on the formation map gives no value, and the gauge is left as it is.
  if (_isHalfTime && hooks.IsHalfTimeScene()) {
    if (auto stamina = hooks.GetHalfTimeStamina(card.GetGlobalManId()))
      SetStaminaGauge(stamina->now, stamina->max);
  }

  // A rental card shows an empty favor text instead of a number.
  if (card.IsRental()) {
    SetText(_text_favor.get(), "");
  } else {
    int32_t favor = 0;
    auto base = card._appearance_data.find("0000");
    if (base != card._appearance_data.end() && base->second) {
      favor = base->second->_favor;
      // Capped at the master's maximum: a favor of 120 with a maximum of 100 shows 100. Without a
      // master row the stored value is shown, and without a "0000" entry the text is 0.
      if (base->second->_dataM) favor = std::min(favor, base->second->_dataM->MaxFavor());
    }
    SetText(_text_favor.get(), std::to_string(favor));
  }

  // Goes before the injury check, which may hide the condition block again.
  SetConditionStatus();
  if (card.GetInjury() != 0) {
    // Remembered so that RefreshCondition can swap the injury block for the condition block when
    // the injury ends while the window is open.
    _injuryFlg = true;
    engine::SetShown(_conditionSet.get(), false);
    RefreshInjuryTime();
    engine::SetShown(_injuryDetailObj.get(), true);
  } else {
    engine::SetShown(_injuryDetailObj.get(), false);
    // At half time SetConditionStatus has just hidden this block, so it is not turned on again.
    if (!_isHalfTime) engine::SetShown(_conditionSet.get(), true);
  }

  BindButton(kSkillButton, [this] { ChangeDetailInfo(DETAIL_TYPE::SKILL); });
  if (auto row =
          GameLib::GameMgr::GetCharaAppearanceDataM(card._chara_id, card._pose, card._costume)) {
    engine::SceneObject* cloth =
        gameObject()->Find("Confirm/StatusAndOwnerInfo(ステータスを表示)/skill_and_cloth");
    SetText(TextDeep(cloth, "_dytext_clothName"), row->_name);
  }
  FillSkillRows();
  BindButton(kStatusButton, [this] { ChangeDetailInfo(DETAIL_TYPE::STATUS); });
  BindButton(kCloseButton, [this] { CloseDetailWindow(); });
}

// Works in two passes: the first blanks each row, the second fills as many as there are skills.
// With 3 skills and 5 rows, the last two stay visible but empty, and nothing of the previous card
// remains.
void CharaDetailWindow::FillSkillRows() {
  for (const auto& row : _charaSkillList) {
    if (!row) continue;
    if (TextUnit* name = TextDeep(row.get(), "_dytext_skill_name"))
      name->gameObject()->SetActive(false);
    if (TextUnit* cost = TextDeep(row.get(), "_dytext_skill_cost"))
      cost->gameObject()->SetActive(false);
    engine::SetShown(row->FindDeep("skill_rarity_emblem"), false);
    row->SetActive(true);
  }
  // Rows the layout lacks are left out: the list never writes past the last row.
  const size_t rows = std::min(_skill_data_list.size(), _charaSkillList.size());
  for (size_t k = 0; k < rows; ++k) {
    const std::shared_ptr<SkillData>& skill = _skill_data_list[k];
    engine::SceneObject* row = _charaSkillList[k].get();
    // An empty skill leaves its row blank; later skills keep their own rows and don't move up.
    if (!skill || !row) continue;
    Labels::ShowText(TextDeep(row, "_dytext_skill_name"), skill->_skill_name);
    if (engine::SceneObject* emblem_obj = row->FindDeep("skill_rarity_emblem")) {
      emblem_obj->SetActive(true);
      if (auto* emblem = emblem_obj->GetComponent<SkillRarityEmblem>())
        emblem->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
    }
    // Other skills have no cost to show, so their cost text stays hidden from the first pass.
    if (skill->IsActive()) {
      if (const SkillDataActive* active = skill->ActiveData())
        Labels::ShowText(TextDeep(row, "_dytext_skill_cost"), active->GetCostStr());
    }
  }
}

void CharaDetailWindow::BindButton(const char* path, std::function<void()> action) {
  engine::SceneObject* obj = gameObject()->Find(path);
  auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr;
  if (!button) return;
  // The window binds its buttons again at each opening, so the earlier action is dropped before
  // the new one is set.
  button->ResetActionFunction();
  button->SetActionFunction(std::move(action));
}

// Lights the one mark that fits the card's condition. At half time the block and its backing are
// hidden instead, and the marks are not touched.
void CharaDetailWindow::SetConditionStatus() {
  if (_isHalfTime) {
    engine::SetShown(_conditionSet.get(), false);
    engine::SetShown(gameObject()->Find(std::string(kStatusPage) + "/front_condition_back"), false);
    return;
  }
  if (!_charaData) return;
  const auto level = static_cast<int32_t>(StdChara::GetCondition(_charaData->GetCondition()));
  // Clears the marks first, so a level outside the range leaves none lit.
  for (const auto& mark : _obj_condition_max) engine::SetShown(mark.get(), false);
  // The marks are stored in the reverse order of the levels: level 0 lights the last one and the
  // highest level lights index 0.
  const int32_t index = CONDITION_MARK_NUM - 1 - level;
  if (level >= 0 && level < CONDITION_MARK_NUM)
    engine::SetShown(_obj_condition_max[index].get(), true);
}

// Swaps the two pages without refilling them, since SetCharaDetailData has already filled both.
void CharaDetailWindow::ChangeDetailInfo(DETAIL_TYPE a_detail_type) {
  _now_detail_type = a_detail_type;
  if (a_detail_type == DETAIL_TYPE::SKILL) {
    engine::SetShown(_charaStatusSet.get(), false);
    engine::SetShown(_charaSkillSet.get(), true);
  } else if (a_detail_type == DETAIL_TYPE::STATUS) {
    engine::SetShown(_charaStatusSet.get(), true);
    engine::SetShown(_charaSkillSet.get(), false);
  }
}

void CharaDetailWindow::SetActiveCondition(bool a_active) {
  engine::SetShown(_conditionSet.get(), a_active);
}
void CharaDetailWindow::SetActiveInjury(bool a_active) {
  engine::SetShown(_injuryDetailObj.get(), a_active);
}

// The countdown and its caption are separate objects and are switched together, so neither is left
// standing alone.
void CharaDetailWindow::SetActiveConditionTimeText(bool active) {
  engine::SetShown(Labels::ObjectOf(_conditionTime.get()), active);
  engine::SetShown(
      gameObject()->Find(std::string(kStatusPage) + "/condition_status/text_allcuretime"), active);
}

void CharaDetailWindow::SetStaminaGauge(int32_t a_now, int32_t a_max) {
  Team::Labels::SetGauge(_text_stamina.get(), _bar_stamina.get(), a_now, a_max);
}

// Needs a stored card. The window's own list says the portrait was loaded once; the asset manager
// is asked as well, because the asset may no longer be held.
bool CharaDetailWindow::IsPortraitLoaded(const std::string& key) const {
  if (std::find(_loaded_chara.begin(), _loaded_chara.end(), key) == _loaded_chara.end())
    return false;
  const StdChara::CharaDataEx& card = *_charaData;
  return GameLib::GameAssetMgr::GetInstance()->IsLoadAsset(
      GameLib::GameAssetMgr::GetPath_chara(card._chara_id, card._pose, card._costume));
}

void CharaDetailWindow::ShowPortrait() {
  TeamCardHooks::Get().SetPortrait(_naviChara.get(), *_charaData);
}

engine::Routine CharaDetailWindow::LoadRoutine(engine::Component* runner,
                                               DETAIL_TYPE a_detail_type) {
  // The routine runs on the caller's component: the window may go first.
  engine::ObjRef<CharaDetailWindow> self(this);
  auto game = GameLib::GameMgr::GetInstance();
  BackButtonCtrl* back = game->GetBackButtonCtrl();
  // Back is off while loading, as the window is not yet a target that it could close.
  if (back) back->SetEnableBackButton(false);
  const std::string key = PortraitKey(*_charaData);
  if (IsPortraitLoaded(key)) {
    ShowPortrait();
    co_await engine::NextFrame{};
    if (!self) co_return;
  } else {
    // Keeps the portrait of the previous card from showing during the load.
    engine::SetShown(_naviChara.get(), false);
    game->StartIndicatorPanel(0.0f);
    // Copied, so a change of the shared key during the wait doesn't make the loop ask about a
    // different load.
    const std::string ctrl_key = asset_key();
    auto assets = GameLib::GameAssetMgr::GetInstance();
    assets->StartLoadAsset_Chara(runner, _charaData->_chara_id, _charaData->_pose,
                                 _charaData->_costume, ctrl_key);
    while (!assets->IsEndLoadAsset(ctrl_key)) co_await engine::NextFrame{};
    // The window may have gone during the wait. The indicator is ended on this way out too, or it
    // would stay on the screen.
    if (!self) {
      game->EndIndicatorPanel();
      co_return;
    }
    // The key can already be listed when the asset had to be loaded again, so it is added only if
    // absent.
    if (std::find(_loaded_chara.begin(), _loaded_chara.end(), key) == _loaded_chara.end())
      _loaded_chara.push_back(key);
    ShowPortrait();
    co_await engine::NextFrame{};
    game->EndIndicatorPanel();
    // Checked again after the one-frame wait, since the window can disappear during any pause of
    // the routine.
    if (!self) co_return;
    engine::SetShown(_naviChara.get(), true);
  }
  // SetCharaDetailData left the status page showing; the page the caller asked for is chosen here,
  // before the window appears.
  ChangeDetailInfo(a_detail_type);
  if (back) {
    // Registered before the button is enabled, so the first back press already finds this window.
    back->AddTarget(*this);
    back->SetEnableBackButton(true);
  }
  gameObject()->SetActive(true);
  // Over the screen's lists and the shell's footer: its dimmer takes every tap over them.
  DialogLayer::Raise(gameObject());
}

// The close action runs first, while the window is still active. The back target added by
// LoadRoutine is removed at the end.
void CharaDetailWindow::CloseDetailWindow() {
  if (_close_action) _close_action();
  gameObject()->SetActive(false);
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->RemoveTarget(*this);
}

// Needs a stored card. A recovery time of zero shows "0:00" without asking for the time left.
void CharaDetailWindow::RefreshInjuryTime() {
  auto due = _charaData->GetInjuryTime();
  SetText(_text_injury_time.get(),
          due ? Common::GetTimeLeft(0, 1, due, 0, "", 0) : std::string("0:00"));
}

// Counts down one thing at a time: the injury while there is one, otherwise the condition. At half
// time both stand still.
void CharaDetailWindow::Update() {
  if (_isHalfTime || !_charaData) return;
  if (_charaData->GetInjury() != 0) {
    RefreshInjuryTime();
    return;
  }
  RefreshCondition();
}

void CharaDetailWindow::RefreshCondition() {
  StdChara::CharaDataEx& card = *_charaData;
  const int32_t max = StdChara::ConstInt(GameLib::Def::MAX_CHARA_CONDITION_TIME);
  const int32_t interval = StdChara::ConstInt(GameLib::Def::REC_CHARA_CONDITION_INTERVAL);
  const int32_t now = card.GetCondition();
  // Once set, the countdown is skipped on later frames until the next opening clears the flag.
  if (!_conditionCureFlg) {
    // True when the condition has reached the maximum or passed it. With a maximum of 100, a value
    // of 99 still counts down and 100 hides the countdown.
    if (max - now < 1) {
      SetActiveConditionTimeText(false);
      _conditionCureFlg = true;
      if (engine::SceneObject* bar = _objBarCondition.get()) {
        if (TextUnit* text = TextDeep(bar, "text_time")) text->SetText2("Recovered");
      }
    } else {
      SetText(_conditionTime.get(),
              Common::GetTimeLeft(now, max, card.GetConditionTime(), interval, "0:00", 0));
    }
  }
  // Reached only once the card has no injury, so a set flag means it healed while being watched or
  // was left by an injured card. The blocks are swapped once and the flag is cleared.
  if (_injuryFlg) {
    engine::SetShown(_injuryDetailObj.get(), false);
    engine::SetShown(_conditionSet.get(), true);
    _injuryFlg = false;
  }
}

void CharaDetailWindow::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _charaStatusSet, _charaRarity, _charaNameSet, _charaParam,
                   _charaSkillSet, _naviChara, _conditionSet, _objBarCondition, _bar_condition,
                   _conditionTime, _text_stamina, _bar_stamina, _text_favor, _injuryDetailObj,
                   _text_injury_time, _charaSkillList, _obj_condition_max);
}

PITCH_REGISTER_COMPONENT(CharaDetailWindow)

}  // namespace Team
