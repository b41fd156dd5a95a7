// A window opened over another window's buttons takes the taps inside its area.
#include <gtest/gtest.h>

#include <memory>

#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/SpriteLibrary.h"

#include "tests/ui/TouchTestSupport.h"
#include "ui/window/ConfirmBase.h"
#include "ui/window/DialogLayer.h"
#include "ui/window/WindowTouch.h"

namespace uitest {
namespace {

// The opener: an open window with three buttons in a row, drawn low. The new window is made
// under it, as a settings window makes its sub-dialogs: a plain plate (no collider) over the
// opener's middle two buttons with its own button over the middle one, drawn above them but
// behind them in z, as its template places it.
class WindowTouchTest : public TouchTest {
 protected:
  WindowTouchTest() {
    shot = std::make_unique<testsupport::Screenshot>(h.engine());
    opener = engine::CreateObject("Opener");
    opener->SetLocalPosition({0, 0, -2});
    middle = Button("middle", {569, 320}, opener, &presses.middle);
    Button("beside", {469, 320}, opener, &presses.beside);
    Button("outside", {169, 320}, opener, &presses.outside);

    engine::SceneObject* root = engine::CreateObject("Window", opener);
    root->SetLocalPosition({0, 0, 0.5f});
    engine::SceneObject* plate = engine::CreateObject("plate", root);
    plate->SetLocalPosition({-0.5f, 0, 0.1f});
    auto* sprite = plate->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(shot->renderer().sprites().WhiteSprite());
    sprite->SetSize({3, 2});
    sprite->SetSortingOrder(100);
    Button("ok", {569, 320}, root, &presses.ok)
        ->GetComponent<engine::SpriteRenderer>()
        ->SetSortingOrder(101);
    root->SetActive(false);
    window = root->AddComponent<ConfirmBase>();
    window->_scale_flg = false;
    // The opener is an open window itself: both are drawn by the one dialog camera.
    DialogLayer::Raise(opener);
    h.Step();
  }

  engine::SceneObject* Button(const char* name, engine::Vec2 at, engine::SceneObject* parent,
                              int* count) {
    engine::SceneObject* obj = MakeTouchObject(name, at, parent);
    obj->SetLocalPosition(obj->localPosition() + engine::Vec3{0, 0, -0.1f});
    obj->AddComponent<ButtonAction>()->SetActionFunction([count] { ++*count; });
    return obj;
  }

  struct Presses {
    int middle = 0, beside = 0, outside = 0, ok = 0;
    bool operator==(const Presses&) const = default;
  };
  std::unique_ptr<testsupport::Screenshot> shot;
  engine::SceneObject* opener = nullptr;
  engine::SceneObject* middle = nullptr;
  ConfirmBase* window = nullptr;
  Presses presses;
};

TEST_F(WindowTouchTest, AnOpenWindowTakesTheTapsOfItsAreaAndLeavesTheRest) {
  h.TapAt({569, 320});
  h.TapAt({469, 320});
  EXPECT_EQ(presses, (Presses{1, 1, 0, 0}));

  window->On();
  h.Step();
  // Its button, then its plain plate over the opener's other button, then outside its area.
  h.TapAt({569, 320});
  h.TapAt({469, 320});
  h.TapAt({169, 320});
  EXPECT_EQ(presses, (Presses{1, 1, 1, 1}));
  // Opened again it stays where it is and takes the same taps.
  const float z = window->gameObject()->position().z;
  window->Off();
  h.Step();
  window->On();
  h.Step();
  EXPECT_FLOAT_EQ(window->gameObject()->position().z, z);
  h.TapAt({569, 320});
  h.TapAt({469, 320});
  EXPECT_EQ(presses, (Presses{1, 1, 1, 2}));
  // Closed, the opener has its taps back.
  window->Off();
  h.Step();
  h.TapAt({469, 320});
  EXPECT_EQ(presses, (Presses{1, 2, 1, 2}));
}

TEST_F(WindowTouchTest, AWindowStaysInsideTheViewOfItsCamera) {
  // The opener's button right at the camera's near plane: the window cannot pass it, and no
  // part of it leaves the view.
  const engine::Camera* camera = engine::Camera::AllCameras().front();
  const float near_z = camera->gameObject()->position().z + camera->nearClipPlane();
  middle->SetWorldPosition({middle->position().x, middle->position().y, near_z + 0.005f});
  window->gameObject()->SetActive(true);
  WindowTouch::Take(window->gameObject());
  for (const engine::Collider2D* c :
       window->gameObject()->GetComponentsInChildren<engine::Collider2D>())
    EXPECT_GE(c->gameObject()->position().z, near_z);
}

}  // namespace
}  // namespace uitest
