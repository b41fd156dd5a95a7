// The open/close list component: parts stacked downward under a list object, shown or
// hidden by a switch.
#pragma once

// A list of parts that a switch opens and closes, stacking the parts downward when open (the
// story scenes' scenario lists).

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class StoreContent : public engine::Component {
 public:
  enum class STATE { CLOSE = 0, OPENING = 1, OPEN = 2 };

  struct Content {
    engine::ObjRef<engine::SceneObject> _obj;
    float _size = 1.0f;
    float _interval = 1.0f;
    std::any _usr_obj;
  };

  // Empties the list and sets the state and the default part size and spacing; the switch
  // button (when set) gets Switch as its only action, sound "se_0050" and, as its user value,
  // an engine::ObjRef<StoreContent> to this list.
  void Init(float a_size, float a_interval, STATE a_state);
  void Add(engine::SceneObject* a_obj, std::any a_usr_obj = {});
  // Puts the part under the list object, on its layer (the whole subtree), and re-lays out.
  void Add(engine::SceneObject* a_obj, float a_size, float a_interval, std::any a_usr_obj = {});
  // OPEN <-> CLOSE (OPENING stays), re-lays out, then the matching callback.
  void Switch();
  void SetOffset(float a_offset_x, float a_offset_y) { _offset = {a_offset_x, a_offset_y}; }
  void SetCallbackOpen(std::function<void()> a_callback) { _callback_open = std::move(a_callback); }
  void SetCallbackClose(std::function<void()> a_callback) {
    _callback_close = std::move(a_callback);
  }
  const std::vector<Content>& GetContentList() const { return _list; }
  float GetLength() const { return _length; }
  STATE GetState() const { return _state; }
  // The parent of the parts (set by the scene or the template's "objList" path).
  void SetObjList(engine::SceneObject* obj_list) { _obj_list = obj_list; }
  // The switch button (set by the scene or the template's "buttonSwitch" path).
  void SetButtonSwitch(ButtonAction* button) { _button_switch = button; }
  ButtonAction* GetButtonSwitch() const { return _button_switch.get(); }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _part_size = 1.0f;
  float _interval = 1.0f;

 private:
  void UpdatePosition();

  engine::ObjRef<ButtonAction> _button_switch;
  engine::ObjRef<engine::SceneObject> _obj_list;
  std::vector<Content> _list;
  float _length = 0.0f;
  STATE _state = STATE::CLOSE;
  std::function<void()> _callback_open;
  std::function<void()> _callback_close;
  engine::Vec2 _offset;
  std::string _obj_list_path;
  std::string _button_switch_path;
};
