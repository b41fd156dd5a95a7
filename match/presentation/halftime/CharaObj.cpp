// One slot of the half-time formation map.
#include "match/presentation/halftime/CharaObj.h"

#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/components/UIImage.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/CommonConfig.h"
#include "match/presentation/halftime/CharaHT.h"
#include "match/sim/Chara.h"
#include "ui/control/ButtonAction2.h"

namespace LeagueHalfTime2 {

namespace {

// A null parent gives null, so a lookup can be chained through layout parts that may be absent;
// the label and sprite setters here accept that null as well.
engine::SceneObject* ChildOf(engine::SceneObject* parent, std::string_view path) {
  return parent ? parent->Find(path) : nullptr;
}

void SetLabel(engine::SceneObject* obj, const std::string& text) {
  if (auto* label = obj ? obj->GetComponent<TextUnit>() : nullptr) label->SetText(text);
}

// Position 0 and any value outside 1 to 3 give "fw", including the -1 of a bench slot, so callers
// check for a field slot before drawing with it.
const char* PositionWord(int32_t formation_pos) {
  switch (formation_pos) {
    case 1:
      return "mf";
    case 2:
      return "df";
    case 3:
      return "gk";
    default:
      return "fw";
  }
}

}  // namespace

std::string CharaObj::ToString() const {
  const LeagueGame2::Chara* chara = _chara ? _chara->GetLeagueChara() : nullptr;
  return "(" + std::to_string(_index) + "):" + (chara ? chara->ToString() : gameObject()->name());
}

// Run this before the other methods: they work through the child references and index stored here.
// A child the layout lacks leaves its reference null, and later steps skip it.
void CharaObj::Setup(CharaObjOwner* owner, int32_t index, int32_t formation_pos) {
  _owner = owner;
  _index = index;
  _formation_pos = formation_pos;
  engine::SceneObject* self = gameObject();
  _select_obj = self->Find("select_red");
  _rental_obj = self->Find("select_rental");
  _hold_obj = self->Find("hold");
  _icon_obj = self->Find("Icon");
  _position_obj = self->Find("Position");
  _point_up_obj = self->Find("PointUp");
  _condition_obj = self->Find("Condition");
  _stamina_obj = self->Find("Stamina");
  _stamina_pinch_obj = ChildOf(_stamina_obj.get(), "pinch");
  _field_in_obj = self->Find("field_in");
  _field_in_new_obj = self->Find("field_in_new");
  _is_hold_ary.fill(false);
  engine::SetShown(_select_obj.get(), false);
  engine::SetShown(_hold_obj.get(), false);
  engine::SetShown(_icon_obj.get(), true);
  engine::SetShown(_position_obj.get(), IsField());
  engine::SetShown(_point_up_obj.get(), false);
  // Comes after the references are filled, because it draws through them. A slot without a player
  // gets the dummy icon.
  UpdateUI();
  if (auto* button = self->GetComponent<ButtonAction2>()) {
    // The handlers hold an object reference and test it at each tap instead of capturing this, so
    // they do nothing once the slot no longer resolves or has no owner.
    engine::ObjRef<CharaObj> slot(this);
    button->ResetActionFunction();
    button->SetActionFunction([slot] {
      if (CharaObj* s = slot.get(); s && s->_owner) s->_owner->OnClickCharaIcon(*s);
    });
    button->SetPressedActionFunction([slot](ButtonAction2*) {
      if (CharaObj* s = slot.get(); s && s->_owner) s->_owner->OnPressedClickCharaIcon(*s);
    });
  }
}

// With refresh false the slot keeps drawing the previous player until UpdateUI runs, which lets a
// caller change several slots before redrawing.
void CharaObj::SetCharaHT(std::shared_ptr<CharaHT> chara, bool refresh) {
  _chara = std::move(chara);
  if (refresh) UpdateUI();
}

std::shared_ptr<StdChara::CharaDataEx> CharaObj::GetCharaDataEx() const {
  return _chara ? _chara->GetCharaDataEx() : nullptr;
}

std::string CharaObj::GetGlobalManId() const {
  return _chara ? _chara->GetGlobalManId() : std::string();
}

void CharaObj::SetActive(bool active) {
  gameObject()->SetActive(active);
}

void CharaObj::SetSelect(bool select) {
  _is_select = select;
  engine::SetShown(_select_obj.get(), select);
}

// Each level is an independent flag and the one hold object shows while any of them is set. With
// NORMAL and SELECT both on, clearing SELECT leaves it visible.
void CharaObj::SetHold(HOLD_LV level, bool hold) {
  // The unsigned cast turns a negative level into a huge number, so the single bound below rejects
  // it along with NUM.
  const auto i = static_cast<size_t>(level);
  if (i >= _is_hold_ary.size()) {
    engine::LogError("CharaObj : no hold level " + std::to_string(i));
    return;
  }
  _is_hold_ary[i] = hold;
  engine::SetShown(_hold_obj.get(), IsHold());
}

bool CharaObj::IsHold() const {
  for (bool hold : _is_hold_ary)
    if (hold) return true;
  return false;
}

// Clears the flags only; the hold object keeps its present visibility until the next SetHold.
void CharaObj::ResetParam() {
  _is_hold_ary.fill(false);
}

void CharaObj::SetClickAction_InHoldMode(bool enable) {
  if (auto* collider = _hold_obj ? _hold_obj->GetComponent<engine::CircleCollider2D>() : nullptr)
    collider->SetEnabled(enable);
}

// The status is stored on the player, not the slot, so it follows him through a swap. The mark is
// used only for B_TO_F; other statuses leave the stored mark untouched here. Nothing is redrawn.
void CharaObj::SetCharaHTChangeStatus(int32_t status, bool mark) {
  if (!_chara) return;
  const auto change = static_cast<CharaHT::CHANGE_STATUS>(status);
  _chara->SetChangeStatus(change);
  if (change == CharaHT::CHANGE_STATUS::B_TO_F) _chara->SetBenchToFieldNewUpdate(mark);
}

bool CharaObj::IsCharaHTNewBenchToFiledUpdate() const {
  return _chara && _chara->IsBenchToFieldNewUpdate();
}

// The first bench index wins: (3, 12, -1) gives 12, (12, 13, -1) gives 12, and (3, 4, -1) gives
// the fallback.
int32_t CharaObj::GetChoiceBench(int32_t a, int32_t b, int32_t fallback) {
  if (a >= FIELD_NUM) return a;
  if (b >= FIELD_NUM) return b;
  return fallback;
}

// Unlike the bench test this needs a lower bound, since -1 would otherwise pass as a field slot:
// (-1, 4, 0) gives 4.
int32_t CharaObj::GetChoiceField(int32_t a, int32_t b, int32_t fallback) {
  if (a >= 0 && a < FIELD_NUM) return a;
  if (b >= 0 && b < FIELD_NUM) return b;
  return fallback;
}

// Only the players trade places. Index, formation position, selection and hold flags stay with
// each slot, and both need UpdateUI to show the result.
void CharaObj::SwapCharaData(CharaObj& a, CharaObj& b) {
  std::swap(a._chara, b._chara);
}

// Slot indexes start at 0 but the drawn numbers start at 1: index 9 with position 1 gives
// "text_mf10".
std::string CharaObj::GetPostionIndexSpriteName(int32_t index, int32_t formation_pos) {
  return std::string("text_") + PositionWord(formation_pos) + std::to_string(index + 1);
}

std::string CharaObj::GetPostionNameSpriteName(int32_t formation_pos) {
  return std::string("posi_") + PositionWord(formation_pos);
}

void CharaObj::SetImageSprite(engine::SceneObject* obj, std::shared_ptr<engine::Sprite> sprite) {
  if (!obj) return;
  if (auto* image = obj->GetComponent<engine::UIImage>())
    image->SetSprite(std::move(sprite));
  else if (auto* renderer = obj->GetComponent<engine::SpriteRenderer>())
    renderer->SetSprite(std::move(sprite));
}

// Depends on the slot's index and formation position, not on its player, so a swap does not call
// for it again.
void CharaObj::SetupImage() {
  engine::SceneObject* num = ChildOf(_position_obj.get(), "num");
  engine::SceneObject* name = ChildOf(_position_obj.get(), "pos_name");
  if (IsField() && _owner) {
    SetImageSprite(num, _owner->GetUISprite(kPositionSheet,
                                            GetPostionIndexSpriteName(_index, _formation_pos)));
    SetImageSprite(name,
                   _owner->GetUISprite(kPositionSheet, GetPostionNameSpriteName(_formation_pos)));
  } else {
    SetImageSprite(num, CommonConfig::DummySprite());
    SetImageSprite(name, CommonConfig::DummySprite());
  }
}

void CharaObj::UpdateUI() {
  std::shared_ptr<engine::Sprite> icon =
      _chara && _owner ? _owner->GetIconSprite(*_chara) : nullptr;
  if (!icon) icon = CommonConfig::DummySprite();
  SetImageSprite(_icon_obj.get(), icon);
  // The hold object carries the same icon, so it must change together with the normal one or a
  // held slot would show another player.
  SetImageSprite(_hold_obj.get(), icon);
  UpdateStatus();
}

void CharaObj::UpdateStatus() {
  if (!_chara) return;
  const LeagueGame2::Chara* chara = _chara->GetLeagueChara();
  // Without a match record the band falls back to 0, which also picks the condition child named
  // "0" below.
  const int32_t band =
      chara ? static_cast<int32_t>(StdChara::GetCondition(chara->GetCondition())) : 0;
  const int32_t stamina = _chara->GetStamina();
  const int32_t max = _chara->GetStaminaMax();
  engine::SceneObject* stamina_obj = _stamina_obj.get();
  SetLabel(ChildOf(stamina_obj, "_dytext_num1"), std::to_string(stamina));
  SetLabel(ChildOf(stamina_obj, "_dytext_num2"), "/" + std::to_string(max));
  if (engine::SceneObject* bar = ChildOf(stamina_obj, "normal")) {
    // The casts avoid integer division, so 45 of 60 fills 0.75, and a maximum of 0 gives an empty
    // bar instead of a division by zero.
    if (auto* image = bar->GetComponent<engine::UIImage>())
      image->SetFillAmount(max > 0 ? static_cast<float>(stamina) / static_cast<float>(max) : 0.0f);
  }
  if (engine::SceneObject* condition = _condition_obj.get()) {
    // Children are named by band number; hiding them all first leaves only the current band
    // visible.
    for (engine::SceneObject* child : condition->children()) child->SetActive(false);
    engine::SetShown(condition->FindDeep(std::to_string(band)), true);
  }
  engine::SetShown(_rental_obj.get(), _chara->IsRental());
  // Both came-on marks are hidden first, so at most one shows after the status is checked, and
  // neither remains when the player no longer counts as brought on.
  engine::SetShown(_field_in_obj.get(), false);
  engine::SetShown(_field_in_new_obj.get(), false);
  const CharaHT::CHANGE_STATUS status = _chara->GetChangeStatus();
  if (IsBench()) {
    // Assigned on every refresh, so a bench slot also drops its NORMAL hold when its player is not
    // one taken off the field. Other hold levels are unaffected.
    SetHold(HOLD_LV::NORMAL, status == CharaHT::CHANGE_STATUS::F_TO_B);
  } else if (status == CharaHT::CHANGE_STATUS::B_TO_F) {
    engine::SetShown(
        _chara->IsBenchToFieldNewUpdate() ? _field_in_new_obj.get() : _field_in_obj.get(), true);
  }
  engine::SetShown(_stamina_pinch_obj.get(), chara && chara->IsStaminaPinch());

  const CharaObjOwner::Bonus bonus = _owner ? _owner->GetBonus(*_chara) : CharaObjOwner::Bonus{};
  engine::SceneObject* point_up = _point_up_obj.get();
  engine::SetShown(ChildOf(point_up, "type_event"), !bonus.team_battle);
  engine::SetShown(ChildOf(point_up, "type_teamBattle"), bonus.team_battle);
  // Zero and negative bonuses hide the whole badge, so SetPointUpVal receives only positive values
  // from here.
  if (bonus.value < 1)
    engine::SetShown(point_up, false);
  else
    SetPointUpVal(bonus.value, !bonus.team_battle);
}

// Draws up to three digits, lowest first: 125 puts 5 in "1", 2 in "10" and 1 in "100".
void CharaObj::SetPointUpVal(int32_t value, bool per_cent) {
  engine::SceneObject* point_up = _point_up_obj.get();
  if (!point_up) return;
  point_up->SetActive(true);
  engine::SceneObject* num = point_up->Find("num");
  if (!num) return;
  // Clears the digits of an earlier, longer value: going from 120 to 8 must not leave the old tens
  // and hundreds showing.
  for (engine::SceneObject* child : num->children()) child->SetActive(false);
  engine::SetShown(num->Find("+"), true);
  int32_t rest = value;
  for (const char* place : {"1", "10", "100"}) {
    // Stops before leading zeros but keeps inner ones: 7 fills only "1", while 105 still draws its
    // middle 0 because rest is 10 at that step.
    if (rest <= 0) break;
    if (engine::SceneObject* digit = num->Find(place)) {
      SetImageSprite(digit, _owner ? _owner->GetUISprite(kEventPointSheet,
                                                         "event_point_" + std::to_string(rest % 10))
                                   : nullptr);
      digit->SetActive(true);
    }
    rest /= 10;
  }
  engine::SetShown(num->Find("%"), per_cent);
}

}  // namespace LeagueHalfTime2
