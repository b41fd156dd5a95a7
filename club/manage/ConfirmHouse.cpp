/*
 * Fills the dorm pop-up and reports the choice made in it. Init sets lock states, texts and click
 * handlers and leaves the window hidden; Open then takes the current choice and a callback,
 * refreshes the head counts and shows the window. A click goes through SetHouse, which stores the
 * id, notifies the caller on a change and closes the window. Dorm ids count from 0 and match the
 * button's position, with -1 standing for all dorms.
 */
#include "club/manage/ConfirmHouse.h"

#include "club/manage/records/ManageMasters.h"
#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

// --- a dorm button --------------------------------------------------------------------------

void ConfirmHouseButton::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_released, _obj_lock, _text_release, _text_num);
}

void ConfirmHouseButton::Init(int32_t a_num, bool a_released, const std::string& a_release_text) {
  if (_obj_released) _obj_released->SetActive(a_released);
  if (_obj_lock) _obj_lock->SetActive(!a_released);
  if (_text_release) _text_release->SetText2(a_release_text);
  SetNum(a_num);
}

void ConfirmHouseButton::SetNum(int32_t a_num) {
  if (!_text_num) return;
  _text_num->SetText2("(" + std::to_string(a_num) + "/" +
                      std::to_string(StdChara::ConstInt(GameLib::Def::HOUSE_MAX)) + ")");
}

PITCH_REGISTER_COMPONENT(ConfirmHouseButton)

// --- the pop-up -----------------------------------------------------------------------------

void ConfirmHouse::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _button_home, _button_no_home);
}

std::vector<int32_t> ConfirmHouse::UnlockLevels() {
  std::vector<int32_t> levels;
  const auto rows = Manage::ManageBuildDataM::LoadGetManageBuildDataMList_fromFile();
  // Every row that adds a dorm counts, whatever its facility.
  for (const auto& row : rows)
    if (row && row->_add_house != 0) levels.push_back(row->_lv);
  // The game's own list steps in only when the file yields no rows at all; rows that add no dorm
  // give an empty result instead.
  if (rows.empty() && GameLib::GameMgr::IsCreated())
    levels = GameLib::GameMgr::GetInstance()->GetAddHouseData();
  return levels;
}

void ConfirmHouse::Init(TextUnit* a_text_house) {
  _text_house = a_text_house;
  const int32_t released =
      UserItemHolder::GetInstance()->GetItemNum(std::to_string(ItemManager::ITEM_ID::HOUSE));
  // The leading 0 stands for the first dorm, so that unlock[i] belongs to dorm i. With levels 3
  // and 7, a locked dorm 1 shows 3, dorm 2 shows 7 and dorm 3 shows the question marks.
  std::vector<int32_t> unlock{0};
  for (int32_t lv : UnlockLevels()) unlock.push_back(lv);
  engine::ObjRef<ConfirmHouse> self(this);
  for (size_t i = 0; i < _button_home.size(); ++i) {
    ConfirmHouseButton* button = _button_home[i].get();
    if (!button) continue;
    const auto id = static_cast<int32_t>(i);
    const bool is_released = id < released;
    std::string text;
    if (!is_released)
      text = i < unlock.size() ? "Clubhouse level " + std::to_string(unlock[i]) + " unlocked!"
                               : "????";
    // The count of 0 is a placeholder until Open calls UpdateData.
    button->Init(0, is_released, text);
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction([self, id] {
      if (self) self->SetHouse(id);
    });
    // A locked dorm cannot be chosen.
    button->_invalid_flg = !is_released;
  }
  if (_button_no_home) {
    _button_no_home->SetDecisionState(ButtonAction::State::NONE);
    _button_no_home->SetActionFunction([self] {
      if (self) self->SetHouse(-1);
    });
  }
  Off();
}

void ConfirmHouse::Open(int32_t a_init_id, Callback a_callback) {
  _select_home_id = a_init_id;
  _callback = std::move(a_callback);
  UpdateData();
  On();
}

void ConfirmHouse::UpdateData() {
  if (!GameLib::GameMgr::IsCreated()) return;
  const auto game = GameLib::GameMgr::GetInstance();
  for (size_t i = 0; i < _button_home.size(); ++i)
    if (ConfirmHouseButton* button = _button_home[i].get())
      button->SetNum(game->GetHouseCharaNum(static_cast<int32_t>(i)));
}

void ConfirmHouse::SetHouse(int32_t a_set_id) {
  const int32_t old = _select_home_id;
  _select_home_id = a_set_id;
  // The new id is already stored here, so a callback that reads select_home_id() gets the new
  // choice. Picking the current dorm again just closes the window. Labels count from 1, so id 0
  // reads "Dorm 1".
  if (old != a_set_id) {
    if (_callback) _callback();
    if (_text_house)
      _text_house->SetText2(a_set_id == -1 ? "All" : "Dorm " + std::to_string(a_set_id + 1));
  }
  Off();
}

PITCH_REGISTER_COMPONENT(ConfirmHouse)
