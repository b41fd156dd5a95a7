#pragma once

// The house panel of the card pop-up: one button per house (house id = index), available up to
// the user's count of the house item, each with its occupancy of HOUSE_MAX; a full or locked
// house cannot be chosen, and the remove button takes the card out of her house.
//
// Layout: the panel's children are the house buttons in order; each button has "released",
// "lock", "select", "full", "text_num" and "btn_remove".

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ConditionHouseButton : public ButtonAction {
 public:
  void Init(int32_t num, std::function<void()> remove, bool released);
  void SetNum(int32_t num);
  void SetHouse(bool selected);
  bool IsReleased() const { return _released; }

 private:
  void Show(const char* child, bool shown);

  bool _released = false;
  engine::ObjRef<engine::TextLabel> _text_num;
};

class ConditionHouse : public engine::Component {
 public:
  void Init(std::function<void(int32_t house_id)> change_house);
  void Setup(int32_t house_id);
  void UpdateData();
  void ChangeHouse(int32_t house_id);
  void SetRemove() { ChangeHouse(-1); }
  int32_t GetHouseId() const { return _houseId; }
  const std::vector<engine::ObjRef<ConditionHouseButton>>& Buttons() const { return _button; }

 private:
  std::vector<engine::ObjRef<ConditionHouseButton>> _button;
  int32_t _houseId = -1;
  std::function<void(int32_t)> _changeHouseAction;
};
