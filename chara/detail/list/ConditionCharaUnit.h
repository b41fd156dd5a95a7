#pragma once

// One card of the character list: a pooled row of the list, a button with the card's icon
// ("Prefabs/chara_list/chara_list_Icon" made under the child "icon" on first set-up) showing
// its rarity, condition or injury, the event bonus of the first running event and the
// parameter line of the list's main sort. A press drags the list too (ScrollListRowButton):
// the press is dropped once the finger leaves the row vertically; without a camera (the scene's
// tutorial shows) the row takes its touches alone. It remembers the card's favourite mark and house of
// its first set-up.

#include <cstdint>
#include <functional>
#include <memory>

#include "display/icon/ObjectIconParam.h"
#include "engine/scene/ObjRef.h"
#include "ui/list/snap/ScrollListRowButton.h"

class ObjectIcon;
class ScrollControlListCamera;
namespace StdChara {
class CharaDataEx;
}

class ConditionCharaUnit : public ScrollListRowButton {
 public:
  static constexpr const char* ICON_TEMPLATE = "Prefabs/chara_list/chara_list_Icon";
  static constexpr int32_t ICON_SIZE = 2;

  // `tap` receives the card id and this row; `camera` is the list's (none: no list drag).
  void Init(std::shared_ptr<StdChara::CharaDataEx> card, ScrollControlListCamera* camera,
            std::function<void(int32_t, ConditionCharaUnit*)> tap);
  void UpdateData(bool first);
  // The icon's parameter line of that kind for the card.
  void SetParam(ObjectIconParam::PARAM kind);
  bool IsUpdateFavorite() const;
  bool IsUpdateHouse() const;
  const std::shared_ptr<StdChara::CharaDataEx>& GetCharaDataEx() const { return _charaDataEX; }
  ObjectIcon* icon() const { return _icon.get(); }
  // Taps count only with a card.
  void Action() override;

 private:
  std::shared_ptr<StdChara::CharaDataEx> _charaDataEX;
  engine::ObjRef<ObjectIcon> _icon;
  int32_t _init_favorite = -1;
  int32_t _init_house = -1;
};
