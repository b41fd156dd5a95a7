#pragma once

// The selection cursor of one key that a list moves from icon to icon. Its object comes from
// the built-in template "Prefabs/TemplateScene/Cursor_c120" on first use and is re-parented to
// each icon it goes on; the icon under it hides its back plate until the cursor leaves.

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class ObjectIcon;

class ObjectIconCursor {
 public:
  static constexpr const char* kTemplate = "Prefabs/TemplateScene/Cursor_c120";

  void On(ObjectIcon* icon);
  void Off();
  bool isOn() const { return _flg; }
  engine::SceneObject* cursorObject() const { return _obj_cursor.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _obj_cursor;
  engine::ObjRef<ObjectIcon> _select_icon;
  bool _back_flg = false;
  bool _flg = false;
};
