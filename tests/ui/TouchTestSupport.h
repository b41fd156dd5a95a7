// Fixture of the touch and window tests: camera scene, sound recorder, buttons at layout points.
#pragma once

// Shared fixture of the touch and window tests: the UI kit fixture with a camera scene, a
// recorder of the press sounds, and buttons made in code at layout points.

#include <string>
#include <vector>

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/TextUnitBase.h"
#include "tests/support/RecordingText.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/ui/UITestSupport.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/UISound.h"
#include "ui/window/PauseCount.h"

namespace uitest {

// A label that keeps the text last set.
using RecordingText = testsupport::RecordingText;

class TouchTest : public UITest {
 protected:
  TouchTest() {
    UISound::SetPlaySe([this](const std::string& name) { sounds.push_back(name); });
    h.MakeScene("touch", [this] { h.MakeCamera(); });
  }
  ~TouchTest() override {
    UISound::SetPlaySe({});
    PauseCount::Reset();
  }

  // A 1 x 1 world-unit (100 layout px) square object with a collider and a sprite renderer,
  // centred on the layout point.
  engine::SceneObject* MakeTouchObject(const std::string& name, engine::Vec2 layout = {569, 320},
                                       engine::SceneObject* parent = nullptr) {
    engine::SceneObject* obj = engine::CreateObject(name, parent);
    obj->SetLocalPosition({(layout.x - 569.0f) / 100.0f, (layout.y - 320.0f) / 100.0f, 0.0f});
    obj->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
    sprite->SetSize({1.0f, 1.0f});
    return obj;
  }
  template <class T = ButtonAction>
  T* MakeButton(const std::string& name, engine::Vec2 layout = {569, 320}) {
    T* button = MakeTouchObject(name, layout)->template AddComponent<T>();
    h.Step();  // its Start
    return button;
  }

  engine::Input& In() { return h.engine().input(); }
  void Down(engine::Vec2 layout, int finger = 0) {
    In().PointerDown(h.LayoutToScreen(layout), finger);
  }
  void Move(engine::Vec2 layout, int finger = 0) {
    In().PointerMove(h.LayoutToScreen(layout), finger);
  }
  void Up(engine::Vec2 layout, int finger = 0) { In().PointerUp(h.LayoutToScreen(layout), finger); }

  std::vector<std::string> sounds;
};

}  // namespace uitest
