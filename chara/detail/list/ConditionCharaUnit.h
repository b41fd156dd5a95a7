#pragma once

// One card of the character list: a button with the card's icon ("Prefabs/chara_list/
// chara_list_Icon" made under the child "icon" on first set-up) and the card's name under it
// ("text_name"). It remembers the card's favourite mark and house of its first set-up.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ObjectIcon;
namespace StdChara {
class CharaDataEx;
}

class ConditionCharaUnit : public ButtonAction {
 public:
  static constexpr const char* ICON_TEMPLATE = "Prefabs/chara_list/chara_list_Icon";
  static constexpr int32_t ICON_SIZE = 2;

  // `tap` receives the card id and this row.
  void Init(std::shared_ptr<StdChara::CharaDataEx> card,
            std::function<void(int32_t, ConditionCharaUnit*)> tap);
  void UpdateData(bool first);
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
