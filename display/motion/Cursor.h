// The selection cursor that follows its own 2D motion holder.
#pragma once

// A selection cursor moved by its own 2D display unit: each frame its object takes the unit's
// position (while a move runs), scale and rotation, and the cursor's sprites its colour.

#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TransUnit2D;

class Cursor : public engine::Component {
 public:
  // time > 0: a sine ease-out move over that many seconds; else a jump. `type` is unused:
  // the easing is always the same.
  void MoveTo(float x, float y, float time, int type = 0);

  void Awake() override;
  // After the frame's tweens.
  void LateUpdate() override;
  // "objCursor": paths, relative to the cursor's object, of the objects drawing the cursor;
  // "transUpdate".
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<TransUnit2D> _trans;
  std::vector<engine::ObjRef<engine::SpriteRenderer>> _renderer_cursor;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_cursor;
  bool _trans_update_flg = true;

 private:
  std::vector<std::string> _obj_cursor_paths;
  bool _was_moving = false;
};
