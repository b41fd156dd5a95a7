#pragma once

// The heroine picture of a story slot: the standing picture of her appearance from its
// bundle on the base sprite, her face and blush kept for the balloon and the lips. It stands
// in for the layered portrait of the navigator kit (blinking eyes, moving lips, blush layer)
// and offers the same surface, so a slot can take that one instead.
// Template property: "_base" (the object with the base sprite renderer).

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace engine {
class SceneObject;
}

namespace Adv {

class AdvPortrait : public engine::Component {
 public:
  // `chara` is the packed appearance id (heroine id, pose and costume: "HHHHPPCC"; a value
  // under 10000 is a bare heroine id), -1 empties the picture.
  void Init(int32_t chara, int32_t face);
  void SetDere(bool dere) { _dere = dere; }
  void SetMouthAnim(bool on) { _mouth_anim = on; }
  // The heroine shown; -1 when empty.
  int32_t GetChara() const { return _chara_id; }
  int32_t GetFace() const { return _face; }
  bool IsDere() const { return _dere; }
  bool IsMouthAnim() const { return _mouth_anim; }
  engine::SceneObject* GetBase() const { return _base.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _base;
  int32_t _chara_id = -1;
  int32_t _face = 1;
  bool _dere = false;
  bool _mouth_anim = false;
};

}  // namespace Adv
