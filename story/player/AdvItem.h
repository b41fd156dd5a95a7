#pragma once

// The story item picture of a character slot: a sprite over an item texture that follows its
// motion holder (position with offset and shake, scale, rotation, colour) every frame.
// Template property: "_trans" (the motion holder's object path; one is added when absent).

#include <cstdint>
#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TransUnit2D;

class AdvItem : public engine::Component {
 public:
  // Shows the sprite; nothing for item -1 (or no sprite).
  void Init(int32_t item_id, std::shared_ptr<engine::Sprite> sprite);
  engine::SpriteRenderer* Renderer() const;
  TransUnit2D* Trans() const { return _trans.get(); }

  void Awake() override;
  void LateUpdate() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  bool _trans_active = true;

 private:
  engine::ObjRef<TransUnit2D> _trans;
};
