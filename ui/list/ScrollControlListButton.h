// Hold-to-scroll arrow buttons of a horizontal scroll list.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ScrollControlListCamera;

// While an arrow is held the list camera slides 0.2 a frame toward that end (the slide
// decays as usual after the release); an arrow is hidden while its list sits at that end.
class ScrollControlListButton : public engine::Component {
 public:
  static constexpr float kHoldSpeed = 0.2f;

  void Update() override;
  void SetButtons(ButtonAction* a_button_next, ButtonAction* a_button_back);
  void SetCamera(ScrollControlListCamera* a_list_camera);

 private:
  engine::ObjRef<ButtonAction> _button_next;
  engine::ObjRef<ButtonAction> _button_back;
  engine::ObjRef<ScrollControlListCamera> _list_camera;
};
