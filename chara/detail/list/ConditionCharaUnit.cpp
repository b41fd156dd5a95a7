/*
 * Draws one card in a reused list row. Init binds a card, makes the icon the first time and keeps
 * it for later cards, then UpdateData fills in the name and icon. After a later change the list
 * calls UpdateData again and then SetParam for the parameter line. A row bound to no card is
 * blanked and takes no press.
 */
#include "chara/detail/list/ConditionCharaUnit.h"

#include "chara/detail/list/StdCondition.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "display/icon/ObjectIcon.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"

void ConditionCharaUnit::Init(std::shared_ptr<StdChara::CharaDataEx> card,
                              ScrollControlListCamera* camera,
                              std::function<void(int32_t, ConditionCharaUnit*)> tap) {
  // Read before the icon is made, since a missing icon is what marks the first set-up.
  const bool first = !_icon;
  _charaDataEX = std::move(card);
  if (!_icon) {
    engine::SceneObject* parent = gameObject()->Find("icon");
    engine::SceneObject* made = engine::Instantiate(ICON_TEMPLATE, parent ? parent : gameObject());
    _icon = made ? made->GetComponentInChildren<ObjectIcon>() : nullptr;
    if (!_icon) {
      engine::LogError(std::string("ConditionCharaUnit: no icon from ") + ICON_TEMPLATE);
    } else {
      // The new icon takes the row's layer, so that it is drawn together with the row.
      made->SetLayerRecursively(gameObject()->layer());
      AddSpriteRenderer(_icon->GetIconRenderer());
    }
  }
  SetListCamera(camera);
  engine::ObjRef<ConditionCharaUnit> self(this);
  // The id is read from the row at the press, so a reused row reports the card it holds then.
  SetActionFunction([self, tap = std::move(tap)] {
    if (self && self->_charaDataEX && tap) tap(self->_charaDataEX->_man_id, self.get());
  });
  SetUserParamObj(_charaDataEX ? std::make_shared<int32_t>(_charaDataEX->_man_id) : nullptr);
  _invalid = engine::Color::White();
  SetPlaySe("se_0008");
  UpdateData(first);
}

void ConditionCharaUnit::UpdateData(bool first) {
  if (first && _charaDataEX) {
    _init_favorite = _charaDataEX->_favorite;
    _init_house = _charaDataEX->_house_id;
  }
  if (engine::SceneObject* name = gameObject()->Find("text_name")) {
    if (auto* label = name->GetComponent<engine::TextLabel>())
      label->SetText(_charaDataEX && _charaDataEX->_charaDataM ? _charaDataEX->_charaDataM->_name
                                                               : std::string());
  }
  // Set before the icon check, so a row without an icon is still disabled when it has no card.
  _invalid_flg = !_charaDataEX;
  if (!_icon) return;
  if (!_charaDataEX) {
    _icon->SetIcon(nullptr, ObjectIcon::SIZE::SIZE_120, ObjectIcon::FRAME::NONE);
    return;
  }
  _icon->SetIcon(_charaDataEX, ObjectIcon::SIZE::SIZE_120, ObjectIcon::FRAME::TOUCH);
  _icon->SetRarity(_charaDataEX->_rarity);
  _icon->SetCondition(*_charaDataEX);
  _icon->SetPositionEx(*_charaDataEX);
  // The first running event's bonus; no league.
  _icon->SetEventPointUpActive(false);
  _icon->SetEventPointUp(_charaDataEX.get(), 0, -1, -1, -1);
}

// Call this after UpdateData, which sets the icon anew and so loses the line.
void ConditionCharaUnit::SetParam(ObjectIconParam::PARAM kind) {
  if (_icon && _charaDataEX) _icon->SetParam(kind, *_charaDataEX);
}

bool ConditionCharaUnit::IsUpdateFavorite() const {
  return _charaDataEX && _charaDataEX->_favorite != _init_favorite;
}

bool ConditionCharaUnit::IsUpdateHouse() const {
  return _charaDataEX && _charaDataEX->_house_id != _init_house;
}

void ConditionCharaUnit::Action() {
  if (!_charaDataEX) return;
  // Copied before the base call, so the id stored below is the pressed card's whatever the tap
  // does to the row. The recovery request later reads that stored id.
  const int32_t man_id = _charaDataEX->_man_id;
  ButtonAction::Action();
  StdCondition::setAppConfirmViewFlg(1);
  StdCondition::setSelectCharaManId(man_id);
  SetState(State::NONE, true);
}

PITCH_REGISTER_COMPONENT(ConditionCharaUnit)
