#pragma once

// The dorm choice pop-up: one button per dorm with its lock state, unlock condition and
// occupancy, and one for all dorms. The first dorm is always there; the others open with
// clubhouse levels and count as released up to the user's dorm items. A screen that lists
// players by dorm calls Init once with its label and Open with its choice and a redraw.
//
// Template fields: "_button_home" (the dorm buttons, dorm 0 first), "_button_no_home"; on each
// dorm button "_obj_released", "_obj_lock", "_text_release" and "_text_num" (both optional).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

class TextUnit;

class ConfirmHouseButton : public ButtonAction {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override;
  void Init(int32_t a_num, bool a_released, const std::string& a_release_text);
  // "(num/capacity)", the capacity being the game constant "HOUSE_MAX".
  void SetNum(int32_t a_num);

 private:
  engine::ObjRef<engine::SceneObject> _obj_released, _obj_lock;
  engine::ObjRef<TextUnit> _text_release, _text_num;
};

class ConfirmHouse : public ConfirmBase {
 public:
  using Callback = std::function<void()>;

  void ReadProperties(const engine::PropertyReader& reader) override;
  int32_t select_home_id() const { return _select_home_id; }
  void Init(TextUnit* a_text_house);
  void Open(int32_t a_init_id, Callback a_callback);
  void UpdateData();
  void SetHouse(int32_t a_set_id);
  // The clubhouse levels that open the dorms after the first, in master file order.
  static std::vector<int32_t> UnlockLevels();

 private:
  std::vector<engine::ObjRef<ConfirmHouseButton>> _button_home;
  engine::ObjRef<ButtonAction> _button_no_home;
  int32_t _select_home_id = -1;
  Callback _callback;
  engine::ObjRef<TextUnit> _text_house;
};
