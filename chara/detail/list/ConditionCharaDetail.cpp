/*
 * Fills and opens the pop-up for one card at a time. Open stores the card id, draws all the data
 * at once through UpdateData, then leaves a routine to load the portrait and switch the pop-up on.
 * The refresh methods look the card up again by _man_id, so no card pointer is kept between calls.
 * Presses leave through the hub action, the parent manager or a scene change, and a named timer
 * keeps the condition figures moving while the pop-up is open. Init has to run before Open, and
 * Release ends the timer and gives the portraits back.
 */
#include "chara/detail/list/ConditionCharaDetail.h"

#include <algorithm>

#include "chara/detail/ViewParts.h"
#include "chara/detail/hub/CharaFavoriteButton.h"
#include "chara/detail/hub/CharaMenu.h"
#include "chara/detail/list/ConditionHouse.h"
#include "chara/detail/list/ConditionManager.h"
#include "chara/detail/list/StdCondition.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/skill/SkillData.h"
#include "display/widget/RarityEmblem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonCounters.h"
#include "foundation/time/TimeCounter.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

using Chara::Parts::Text;

// Null before the game manager exists or when it has no such card, so callers test the result
// first.
std::shared_ptr<StdChara::CharaDataEx> Card(int32_t man_id) {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetCharaData(man_id)
                                       : nullptr;
}

void EnableBackKey(bool enable) {
  if (!GameLib::GameMgr::IsCreated()) return;
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->SetEnableBackButton(enable);
}

// The load, the wait and the release must all name the same control key, so each builds it here.
// _loaded_chara holds the part without the prefix.
std::string PortraitKey(const std::string& chara) {
  return std::string(ConditionCharaDetail::ASSET_KEY) + "_" + chara;
}

}  // namespace

// The button, house and timer callbacks that need this component hold an ObjRef and test it,
// because they can fire after the pop-up is gone.
void ConditionCharaDetail::Init(ConditionManager* parent) {
  _parent = parent;
  engine::ObjRef<ConditionCharaDetail> self(this);
  // The card id and the hub action are read at the press, not at binding. One binding therefore
  // serves every card, and the action may be set after Init, as the manager does.
  auto hub = [self](int32_t menu) {
    return [self, menu] {
      if (self && self->_openCharaDetailAction) self->_openCharaDetailAction(self->_man_id, menu);
    };
  };
  using Chara::CharaMenu;
  Chara::Parts::Bind(_button_chara, hub(CharaMenu::STATUS));
  Chara::Parts::Bind(_button_chara_costume, hub(CharaMenu::APPEARANCE));
  Chara::Parts::Bind(_button_chara_skill, hub(CharaMenu::SKILL));
  Chara::Parts::Bind(_button_ex_status, hub(CharaMenu::EX_STATUS));
  Chara::Parts::Bind(_button_chara_present, hub(CharaMenu::PRESENT));
  Chara::Parts::Bind(_button_chara_scenario, hub(CharaMenu::SCENARIO));
  Chara::Parts::Bind(_button_chara_training, hub(CharaMenu::TRAINING));
  Chara::Parts::Bind(_button_players_book, [self] {
    const auto card = self ? Card(self->_man_id) : nullptr;
    if (!card) return;
    // The heroine's id is handed over through a static, so it has to be set before the scene
    // change starts.
    StdChara::_playersbook_chara_id = card->_chara_id;
    FadeManager::GetInstance()->LoadLevel("players_book", 0.2f, -0.2f, false);
  });
  Chara::Parts::Bind(_button_injury,
       [] { FadeManager::GetInstance()->LoadLevel("treatment", 0.2f, -0.2f, false); });
  // Sends nothing itself. It raises a flag that ConditionManager::ConditionUpdate polls, which
  // plays the effect and then makes the request.
  Chara::Parts::Bind(_button_condition, [] { StdCondition::setConditionCureFlg(1); });
  if (_button_chara_sphere) _button_chara_sphere->gameObject()->SetActive(false);
  // The parent records the new mark first and redraws the tapped row second, so the row is drawn
  // with the mark just chosen.
  Chara::Parts::Bind(_favorite, [self] {
    if (!self || !self->_parent || !self->_favorite) return;
    self->_parent->ChangeFavorite(self->_man_id, self->_favorite->GetFavorite());
    self->_parent->UpdateSelectContent();
  });
  if (_house) {
    _house->Init([self](int32_t house_id) {
      if (self && self->_parent) self->_parent->ChangeHouse(self->_man_id, house_id);
    });
  }
  // Release stops the timer by this same name. UpdateCondition ignores ticks while the pop-up is
  // closed.
  TimeCounter::StartTimer(
      TIMER_NAME, 1,
      [self] {
        if (self) self->UpdateCondition();
      },
      false);
  // Same order as _btnPosList and as the table in SetupButtonPos; index 3 is the ex-status button
  // in both.
  const engine::ObjRef<ButtonAction>* tabs[] = {&_button_chara_training, &_button_chara_scenario,
                                                &_button_chara_present,  &_button_ex_status,
                                                &_button_chara_skill,    &_button_chara_costume};
  // The layout's own positions are saved before SetupButtonPos first moves a button. Read later,
  // they could already be shifted ones.
  for (size_t i = 0; i < _btnPosList.size(); ++i)
    if (*tabs[i]) _btnPosList[i] = (*tabs[i])->gameObject()->localPosition();
  _loaded_chara.clear();
  // The portrait stands without lines here.
  if (_navi_chara) _navi_chara->HideWindow();
  Off();
}

void ConditionCharaDetail::Open(engine::Component* runner, int32_t man_id) {
  _man_id = man_id;
  UpdateData();
  (runner ? runner : this)->StartRoutine(LoadCoroutine());
}

// Keeps the back key off while the portrait loads, then shows it and opens the pop-up last. A
// portrait still held skips the loading block, and without a card the key is given back and
// nothing opens.
engine::Routine ConditionCharaDetail::LoadCoroutine() {
  EnableBackKey(false);
  const auto card = Card(_man_id);
  if (!card) {
    EnableBackKey(true);
    co_return;
  }
  // Built from heroine, pose and costume, so two cards alike in all three share one loaded
  // portrait, while a change of costume needs a new load.
  const std::string key = StdChara::CharaFormat(card->_chara_id, card->_pose, card->_costume);
  if (std::find(_loaded_chara.begin(), _loaded_chara.end(), key) == _loaded_chara.end()) {
    engine::ObjRef<ConditionCharaDetail> self(this);
    // Hides the previous card's portrait, which would otherwise stay visible during the wait.
    if (_navi_chara) _navi_chara->HideChara();
    GameLib::GameMgr::GetInstance()->StartIndicatorPanel(0.0f);
    auto assets = GameLib::GameAssetMgr::GetInstance();
    assets->StartLoadAsset_Chara(this, card->_chara_id, card->_pose, card->_costume,
                                 PortraitKey(key));
    while (!assets->IsEndLoadAsset(PortraitKey(key))) co_await engine::NextFrame{};
    // The pop-up may have been destroyed during the wait, so no member is touched before this
    // test.
    if (!self) co_return;
    _loaded_chara.push_back(key);
    // First loaded, first released: showing a portrait again does not keep it longer.
    if (_loaded_chara.size() > LOADED_CHARA_NUM) {
      // With 30 portraits held, a new one makes 31, the front key is released and 30 remain. Each
      // load adds one key at the back, so one release restores the limit.
      assets->ReleaseAsset(PortraitKey(_loaded_chara.front()));
      _loaded_chara.erase(_loaded_chara.begin());
    }
    GameLib::GameMgr::GetInstance()->EndIndicatorPanel();
  }
  ShowPortrait();
  EnableBackKey(true);
  On();
}

void ConditionCharaDetail::ShowPortrait() {
  const auto card = Card(_man_id);
  if (!_navi_chara || !card) return;
  if (_navi_chara->_chara) _navi_chara->_chara->ClearSpriteCache();
  _navi_chara->SetChara(*card, static_cast<int32_t>(StdChara::FACE::BASIC), false);
  _navi_chara->ShowChara();
}

// Draws everything except the portrait. Without a card it returns early and the previous contents
// stay.
void ConditionCharaDetail::UpdateData() {
  const auto card = Card(_man_id);
  if (!card) return;
  if (_rarity) _rarity->SetRarity(*card);
  if (_name) _name->SetParam(*card);
  if (_param) _param->SetParam(*card, false, true, -1);
  UpdateCostume(*card);
  const bool injured = card->IsInjury();
  engine::SetShown(_obj_default, !injured);
  engine::SetShown(_obj_injury, injured);
  if (_favorite) {
    _favorite->SetUserParamObj(std::make_shared<int32_t>(_man_id));
    _favorite->UpdateFavorite(card->_favorite);
  }
  // Needs both the mode flag and rarity 14. The same result goes to SetupButtonPos, so the row of
  // buttons closes the gap exactly when this button is hidden.
  const bool ex_status = Common::IS_VER6_MODE && card->_rarity == 14;
  if (_button_ex_status) _button_ex_status->gameObject()->SetActive(ex_status);
  SetupButtonPos(ex_status);
  if (_house) _house->Setup(card->_house_id);
  SetCondition();
}

// A card without a costume shows an empty name and "N/A" for the skill. The emblem is hidden
// whenever there is no skill, so it cannot keep the one of the card before.
void ConditionCharaDetail::UpdateCostume(const StdChara::CharaDataEx& card) {
  const auto& costume = card._now_appearance_user_data;
  Text(_text_appearance_name, costume && costume->_dataM ? costume->_dataM->_name : std::string());
  const auto skill = costume ? GameLib::GameMgr::GetSkillData(costume->_skill_id) : nullptr;
  Text(_text_appearance_skill_name, skill ? skill->_skill_name : std::string("N/A"));
  if (!_skill_rarity_emblem) return;
  _skill_rarity_emblem->gameObject()->SetActive(skill != nullptr);
  if (skill) _skill_rarity_emblem->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
}

// Hands out the saved places in order, and a skipped button uses none. With ex-status hidden,
// training, scenario and present keep places 0 to 2, skill moves from 4 to 3 and costume from 5 to
// 4. Positions come from the saved list, not from where the buttons stand, so repeated calls do
// not drift.
void ConditionCharaDetail::SetupButtonPos(bool ex_status_shown) {
  const engine::ObjRef<ButtonAction>* tabs[] = {&_button_chara_training, &_button_chara_scenario,
                                                &_button_chara_present,  &_button_ex_status,
                                                &_button_chara_skill,    &_button_chara_costume};
  size_t place = 0;
  for (size_t i = 0; i < _btnPosList.size(); ++i) {
    if (!*tabs[i] || (i == 3 && !ex_status_shown)) continue;
    (*tabs[i])->gameObject()->SetLocalPosition(_btnPosList[place++]);
  }
}

void ConditionCharaDetail::SetCondition() {
  const auto card = Card(_man_id);
  if (!card) return;
  const int32_t max = StdChara::ConstInt(GameLib::Def::MAX_CHARA_CONDITION_TIME);
  const int32_t interval = StdChara::ConstInt(GameLib::Def::REC_CHARA_CONDITION_INTERVAL);
  const int32_t condition = card->GetCondition();
  const auto due = card->GetConditionTime();
  // CureConditionData works the price out with the same function, so the figure shown and the
  // figure sent follow one rule.
  const int32_t cost = StdCondition::getUseAccountItemNum(condition, due);
  const int64_t hearts =
      GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetVirtualCurrancySum() : 0;
  if (_preset_condition) _preset_condition->SetCondition(*card);
  Text(_text_condition_time, CommonCounters::GetTimeLeft(condition, max, due, interval, "0:00", 0));
  // An injury goes through the same helper as a condition of 0 out of 1 with no interval, so the
  // text counts down to the injury time alone.
  Text(_text_injury_time, CommonCounters::GetTimeLeft(0, 1, card->GetInjuryTime(), 0, "0:00", 0));
  Text(_text_need_cost_ok, std::to_string(cost));
  Text(_text_need_cost_ng, std::to_string(cost));
  // At most one of the two offers shows. At a cost of 3, 3 hearts show the ok one and 2 hearts the
  // other; a full condition or a cost of 0 hides both.
  const bool offer = condition < max && cost > 0;
  engine::SetShown(_obj_token_ok, offer && hearts >= cost);
  engine::SetShown(_obj_token_ng, offer && hearts < cost);
}

void ConditionCharaDetail::UpdateCondition() {
  if (IsActive()) SetCondition();
}

// Stops the timer, then rebuilds each control key from the stored part. The list is emptied, so a
// second call releases nothing twice.
void ConditionCharaDetail::Release() {
  TimeCounter::StopTimer(TIMER_NAME);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const std::string& key : _loaded_chara) assets->ReleaseAsset(PortraitKey(key));
  _loaded_chara.clear();
}

void ConditionCharaDetail::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(
      reader, _navi_chara, _rarity, _name, _param, _preset_condition, _skill_rarity_emblem,
      _text_appearance_name, _text_appearance_skill_name, _text_condition_time, _text_injury_time,
      _text_need_cost_ok, _text_need_cost_ng, _obj_default, _obj_injury, _obj_token_ok,
      _obj_token_ng, _button_chara, _button_chara_costume, _button_chara_skill, _button_ex_status,
      _button_chara_present, _button_chara_scenario, _button_chara_training, _button_players_book,
      _button_condition, _button_injury, _button_chara_sphere, _favorite, _house);
}

PITCH_REGISTER_COMPONENT(ConditionCharaDetail)
