/*
 * Shows which house a card lives in and lets the user change it. Init turns the panel's child
 * buttons into houses, Setup marks the house of the card shown, and a press goes through
 * ChangeHouse, which reports the choice and redraws all the buttons. A house id is a button's
 * index, and -1 means no house.
 */
#include "chara/detail/list/ConditionHouse.h"

#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"

void ConditionHouseButton::Show(const char* child, bool shown) {
  if (engine::SceneObject* obj = gameObject()->Find(child)) obj->SetActive(shown);
}

void ConditionHouseButton::Init(int32_t num, std::function<void()> remove, bool released) {
  // Stored before SetNum below, which reads it to decide whether the house can be pressed.
  _released = released;
  if (engine::SceneObject* text = gameObject()->Find("text_num"))
    _text_num = text->GetComponent<engine::TextLabel>();
  Show("released", released);
  Show("lock", !released);
  Show("full", false);
  Show("select", false);
  SetNum(num);
  if (engine::SceneObject* obj = gameObject()->Find("btn_remove")) {
    if (auto* button = obj->GetComponent<ButtonAction>()) {
      button->SetDecisionState(State::NONE);
      button->SetActionFunction(std::move(remove));
    }
  }
}

// A locked house stays disabled whatever its count. For a limit of 5, a count of 5 shows "(5/5)"
// and disables the button, and 4 enables it again.
void ConditionHouseButton::SetNum(int32_t num) {
  if (!_released) {
    _invalid_flg = true;
    return;
  }
  const int32_t max = StdChara::ConstInt(GameLib::Def::HOUSE_MAX);
  if (_text_num) _text_num->SetText("(" + std::to_string(num) + "/" + std::to_string(max) + ")");
  const bool full = num >= max;
  Show("full", full);
  _invalid_flg = full;
}

void ConditionHouseButton::SetHouse(bool selected) {
  Show("select", selected);
  if (engine::SceneObject* obj = gameObject()->Find("btn_remove")) obj->SetActive(selected);
}

PITCH_REGISTER_COMPONENT(ConditionHouseButton)

void ConditionHouse::Init(std::function<void(int32_t house_id)> change_house) {
  _changeHouseAction = std::move(change_house);
  _button.clear();
  const int32_t houses =
      UserItemHolder::GetInstance()->GetItemNum(std::to_string(ItemManager::ITEM_ID::HOUSE));
  engine::ObjRef<ConditionHouse> self(this);
  for (int32_t i = 0; i < gameObject()->childCount(); ++i) {
    auto* button = gameObject()->GetChild(i)->GetComponent<ConditionHouseButton>();
    if (!button) continue;
    // Counts the buttons found, not the children, so other children leave no gap in the ids. With
    // 2 house items, ids 0 and 1 are open and id 2 is locked.
    const int32_t house_id = static_cast<int32_t>(_button.size());
    button->Init(
        0,
        [self] {
          if (self) self->SetRemove();
        },
        house_id < houses);
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction([self, house_id] {
      if (self) self->ChangeHouse(house_id);
    });
    _button.emplace_back(button);
  }
}

// Does not call the change action, so merely showing a card is not reported as a move.
void ConditionHouse::Setup(int32_t house_id) {
  _houseId = house_id;
  UpdateData();
}

void ConditionHouse::UpdateData() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  for (size_t i = 0; i < _button.size(); ++i) {
    if (!_button[i]) continue;
    const int32_t house_id = static_cast<int32_t>(i);
    _button[i]->SetHouse(house_id == _houseId);
    _button[i]->SetNum(mgr ? mgr->GetHouseCharaNum(house_id) : 0);
  }
}

void ConditionHouse::ChangeHouse(int32_t house_id) {
  _houseId = house_id;
  // Reported before the redraw, so the counts read in UpdateData can include the move. After a
  // removal the id is -1, which matches no button, and none is marked.
  if (_changeHouseAction) _changeHouseAction(house_id);
  UpdateData();
}

PITCH_REGISTER_COMPONENT(ConditionHouse)
