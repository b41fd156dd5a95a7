// The open/close list: adding parts under the list object, the switch and its callbacks,
// and the downward layout of the open parts.
#include "ui/StoreContent.h"

#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/ChildRef.h"

PITCH_REGISTER_COMPONENT(StoreContent)

void StoreContent::Init(float a_size, float a_interval, STATE a_state) {
  // Only the records are dropped. No layout runs here, so the objects of an earlier list keep
  // their place and their shown or hidden state.
  _list.clear();
  _length = 0;
  _state = a_state;
  _part_size = a_size;
  _interval = a_interval;
  if (ButtonAction* button = _button_switch.get()) {
    button->SetDecisionState(ButtonAction::State::NONE);
    // A handle, so the value reads null once this list is gone.
    button->SetUserParamObj(std::make_shared<engine::ObjRef<StoreContent>>(this));
    button->SetPlaySe("se_0050");
    // The button may outlive this list, so the action holds a handle instead of a bare pointer; a
    // press after the list is gone does nothing.
    engine::ObjRef<StoreContent> self(this);
    button->SetActionFunction(ButtonAction::DelegateFunc(this, "Switch", [self] {
      if (StoreContent* s = self.get()) s->Switch();
    }));
  }
}

void StoreContent::Add(engine::SceneObject* a_obj, std::any a_usr_obj) {
  Add(a_obj, _part_size, _interval, std::move(a_usr_obj));
}

// A null object is refused, but a missing list object is only logged: the part is still recorded
// and laid out under whatever parent it already has.
void StoreContent::Add(engine::SceneObject* a_obj, float a_size, float a_interval,
                       std::any a_usr_obj) {
  if (!a_obj) {
    engine::LogError("StoreContent::Add: no object");
    return;
  }
  if (engine::SceneObject* list = _obj_list.get()) {
    a_obj->SetParent(list);
    CommonScene::SetLayer2(a_obj, list->layer());
  } else {
    engine::LogError("StoreContent::Add: " + gameObject()->Path() + " has no list object");
  }
  _list.push_back(Content{a_obj, a_size, a_interval, std::move(a_usr_obj)});
  UpdatePosition();
}

// The layout comes before the callback, so a callback that asks for GetLength sees the new value.
// In OPENING neither branch matches, the layout returns at once and no callback runs.
void StoreContent::Switch() {
  if (_state == STATE::OPEN)
    _state = STATE::CLOSE;
  else if (_state == STATE::CLOSE)
    _state = STATE::OPEN;
  UpdatePosition();
  if (_state == STATE::OPEN && _callback_open) {
    Common::Log("OPEN");
    _callback_open();
  } else if (_state == STATE::CLOSE && _callback_close) {
    Common::Log("CLOSE");
    _callback_close();
  }
}

// Size and interval do separate jobs: sizes add up to the length, intervals set the distance to
// the next part. With _offset.y 20 and three parts of size 80 and interval 100, the parts sit at y
// -20, -120 and -220 and the length is 240. A destroyed part is skipped and leaves no gap; a
// closed list has length 0.
void StoreContent::UpdatePosition() {
  if (_state == STATE::OPENING) return;
  _length = 0;
  float offset = 0;
  for (Content& part : _list) {
    engine::SceneObject* obj = part._obj.get();
    if (!obj) continue;
    if (_state == STATE::CLOSE) {
      obj->SetActive(false);
      continue;
    }
    obj->SetActive(true);
    obj->SetLocalPosition(engine::Vec3{_offset.x, -(offset + _offset.y), 0});
    _length += part._size;
    offset += part._interval;
  }
}

// An empty list path keeps an object given through SetObjList. A path that finds nothing replaces
// it with null and logs an error.
void StoreContent::Awake() {
  ChildRef::Resolve(_button_switch, gameObject(), _button_switch_path);
  if (!_obj_list_path.empty()) {
    _obj_list = gameObject()->Find(_obj_list_path);
    if (!_obj_list)
      engine::LogError("StoreContent: no list object \"" + _obj_list_path + "\" under " +
                       gameObject()->Path());
  }
}

// The current values serve as defaults for the size and spacing. The two paths are only stored
// here and are looked up in Awake, so the properties must be read before it runs.
void StoreContent::ReadProperties(const engine::PropertyReader& reader) {
  _part_size = reader.GetFloat("partSize", _part_size);
  _interval = reader.GetFloat("interval", _interval);
  _obj_list_path = reader.GetString("objList", "");
  _button_switch_path = reader.GetString("buttonSwitch", "");
}
