// The touch button of the 2D scenes: three states, press sound, callbacks on release, and
// the press look on its sprite renderers (scale bounce, press material, grey while invalid).
#pragma once

// See ButtonActionCore.h for the states, callbacks and timers. This button's look goes to
// its own sprite renderer and the renderers added with AddSpriteRenderer.

#include <vector>

#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonActionCore.h"

class ButtonAction : public ButtonActionCore<ButtonAction> {
 public:
  void AddSpriteRenderer(engine::SpriteRenderer* a_renderer);
  // To the own and added renderers, unrecorded: it stays until the next normal or invalid look.
  void SetColor(engine::Color color) { ApplyColor(color); }

  std::vector<engine::ObjRef<engine::SpriteRenderer>> _renderer;

 protected:
  friend class ButtonActionCore<ButtonAction>;
  const auto& LookTargets() const { return _renderer; }
  const std::shared_ptr<engine::Material>& PressMaterial() const override;
};

extern template class ButtonActionCore<ButtonAction>;
