// The league variant of the line-up board's places and the level badge.
#include "team/edit/board/LeagueCharaUnit.h"

#include <algorithm>

#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "display/icon/ObjectIcon.h"
#include "display/widget/ImageNumber.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace League {

// Draws a slot's icon and cursor, turns presses into a detail flag, and also moves the cursor of a
// bench row and sets the number sprites of a level badge. Both SetParam overloads only hide the
// value plate for NONE; otherwise ShowParam settles rarity and condition before the value is set.
// Parts are fetched through their references at each use and skipped when null. A press starts in
// OnPointerDown, which clears the detail flag, and Update sets it once the base reports the slot
// as pressed.
void LeagueCharaUnit::SetCursor(bool flg) {
  if (engine::SceneObject* cursor = _iconCursor.get()) cursor->SetActive(flg);
}

void LeagueCharaUnit::ShowParam(DECK_PARAM a_param, StdChara::CharaDataEx* card,
                                bool a_is_enable_condition) {
  ObjectIcon* icon = _icon.get();
  if (!icon) return;
  if (a_param == DECK_PARAM::RARITY && card) {
    // When the condition is not asked for, the old one is left here; both SetParam overloads clear
    // it in their last line.
    if (a_is_enable_condition)
      icon->SetCondition(static_cast<int32_t>(StdChara::GetCondition(card->GetCondition())));
    // Rarity 1 goes to the icon as -1; other values pass unchanged, so 3 stays 3.
    icon->SetRarity(card->_rarity == 1 ? -1 : card->_rarity);
  } else {
    // A null card lands here even for RARITY, so the marks of an earlier card do not stay on the
    // icon.
    icon->SetCondition(-1);
    icon->HideRarity();
  }
}

void LeagueCharaUnit::SetParam(DECK_PARAM a_param, StdChara::CharaDataEx* a_chara_data,
                               int32_t a_value, bool a_is_enable_condition) {
  ObjectIcon* icon = _icon.get();
  if (!icon) return;
  if (a_param == DECK_PARAM::NONE) {
    icon->SetDeckParamActive(false);
    return;
  }
  ShowParam(a_param, a_chara_data, a_is_enable_condition);
  icon->SetDeckParamActive(true);
  icon->SetDeckParam(a_param, a_value);
  if (a_param == DECK_PARAM::RARITY && !a_is_enable_condition) icon->SetCondition(-1);
}

void LeagueCharaUnit::SetParam(DECK_PARAM a_param, bool a_is_enable_condition) {
  ObjectIcon* icon = _icon.get();
  if (!icon) return;
  if (a_param == DECK_PARAM::NONE) {
    icon->SetDeckParamActive(false);
    return;
  }
  StdChara::CharaDataEx* card = _rental_chara_data.get();
  if (card) ShowParam(a_param, card, a_is_enable_condition);
  icon->SetDeckParamActive(true);
  if (card) icon->SetDeckParam(a_param, *card);
  if (a_param == DECK_PARAM::RARITY && !a_is_enable_condition) icon->SetCondition(-1);
}

void LeagueCharaUnit::UpdateData(bool a_captain, bool /*a_none*/) {
  if (ObjectIcon* icon = _icon.get()) {
    icon->SetFrame(a_captain ? ObjectIcon::FRAME::NOT_TOUCH : ObjectIcon::FRAME::TOUCH, 0, 0);
    icon->SetBack(a_captain, false);
  }
  // Set outside the icon check, so the captain rule holds for a slot without an icon too.
  _invalid_flg = a_captain;
}

void LeagueCharaUnit::Action() {
  // SetRentalCharaData does not touch _man_id, so a rental slot may still have -1 and the pointer
  // must be tested as well.
  if (_man_id != -1 || _rental_chara_data) ButtonAction::Action();
}

void LeagueCharaUnit::OnPointerDown(const engine::PointerEvent& event) {
  ButtonAction::OnPointerDown(event);
  _isActiveCharaDetail = false;
}

void LeagueCharaUnit::Update() {
  ButtonAction::Update();
  // An enemy slot leaves before its pressed state is consumed, so its detail flag is not raised.
  if (_isEnemy || !GetIsPressed()) return;
  _isActiveCharaDetail = true;
  SetIsPressed(false);
}

void LeagueBenchMember::SetSelectCursor(int32_t select_num, bool /*is_bench*/, int32_t /*mode*/) {
  // With six slots only indices 0 to 3 are touched; with two, only 0 and 1.
  const size_t count = std::min<size_t>(_bench_member.size(), BENCH_MAX);
  for (size_t i = 0; i < count; ++i) {
    if (LeagueCharaUnit* unit = _bench_member[i].get())
      unit->SetCursor(static_cast<int32_t>(i) == select_num);
  }
}

void CharaLv::SetLv(int32_t a_lv) {
  if (ImageNumber* number = _img_number.get()) {
    number->SetNumber(a_lv);
    number->SetLayer(gameObject()->layer());
  }
}

void CharaLv::SetOrder(int32_t a_order) {
  // Caption and digits are drawn separately, so both take the same order to stay together among
  // other sprites.
  if (engine::SpriteRenderer* caption = _img_lv.get()) caption->SetSortingOrder(a_order);
  if (ImageNumber* number = _img_number.get()) number->SetOrder(a_order);
}

void CharaLv::SetLayerName(const std::string& a_layer) {
  if (engine::SpriteRenderer* caption = _img_lv.get()) caption->SetSortingLayerName(a_layer);
  if (ImageNumber* number = _img_number.get()) number->SetLayerName(a_layer);
}

void CharaLv::SetPos(engine::Vec3 a_pos) {
  gameObject()->SetLocalPosition(a_pos);
}
void CharaLv::ShowLv() {
  gameObject()->SetActive(true);
}
void CharaLv::HideLv() {
  gameObject()->SetActive(false);
}

}  // namespace League
