/*
 * Checks which collider a screen point hits and which pointer events follow from it. A point given
 * in layout units is mapped to the screen, through the bars that keep the layout's shape, and then
 * by a camera into the world, where colliders are tested and ranked. The harness supplies cameras,
 * screen sizes and scripted taps and flicks, and frames must be stepped before pointer input or a
 * deferred destroy takes effect. The layout is 1138 by 640, with 100 layout units to one world
 * unit and the world's origin at its centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using engine::BoxCollider2D;
using engine::CreateObject;
using engine::Physics2D;
using engine::Vec2;
using engine::Vec3;

// Leaves the collider at its default size; callers that depend on the extent set their own. The
// position is local, so it is relative to the parent when one is given.
BoxCollider2D* Box(const char* name, Vec3 pos, engine::SceneObject* parent = nullptr) {
  engine::SceneObject* o = CreateObject(name, parent);
  o->SetLocalPosition(pos);
  return o->AddComponent<BoxCollider2D>();
}

// The layout is scaled by the smaller of the two screen ratios and centred. At 569 x 640 the scale
// is 0.5 and the picture is 320 high, leaving bars of 160, so (719, 420) lands on (359.5, 210 +
// 160 = 370).
TEST(HitTest, ThroughTheLetterboxedCameraAtSeveralScreenSizes) {
  struct Case {
    int w, h;
    Vec2 screen;  // where layout (719, 420) lands
    Vec2 bar;     // a point outside the layout area (or -1 when there is none)
  } cases[] = {
      {1138, 640, {719, 420}, {-1, -1}},    {2276, 1280, {1438, 840}, {-1, -1}},
      {1138, 1000, {719, 600}, {569, 100}},  // bars above and below
      {2000, 640, {1150, 420}, {200, 320}},  // bars left and right
      {569, 640, {359.5f, 370}, {284, 50}},
  };
  for (const Case& c : cases) {
    testsupport::Harness h;
    h.SetScreenSize(c.w, c.h);
    h.MakeCamera();
    // The world position follows from the layout point: (719 - 569) / 100 = 1.5 and (420 - 320) /
    // 100 = 1.
    BoxCollider2D* target = Box("target", {1.5f, 1.0f, 0});  // layout (719, 420)
    target->SetSize({0.2f, 0.2f});
    // Without a box under the bars, the null result expected there would prove nothing.
    Box("everywhere", {0, 0, 5})->SetSize({100, 100});  // behind, fills the bars too
    std::string label = std::to_string(c.w) + "x" + std::to_string(c.h);

    Vec2 s = h.LayoutToScreen({719, 420});
    EXPECT_NEAR(s.x, c.screen.x, 1e-3) << label;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3) << label;
    EXPECT_EQ(Physics2D::HitTestScreen(c.screen), target) << label;
    Vec3 world = engine::Camera::main()->ScreenToWorld(Vec3(c.screen));
    EXPECT_NEAR(world.x, 1.5f, 1e-4) << label;
    EXPECT_NEAR(world.y, 1.0f, 1e-4) << label;
    Vec3 back = engine::Camera::main()->WorldToScreen(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3) << label;
    // A negative x marks the sizes that fill the screen exactly and have no bars.
    if (c.bar.x >= 0) {
      EXPECT_EQ(Physics2D::HitTestScreen(c.bar), nullptr) << label;
    }
  }
}

TEST(HitTest, TopmostByCameraDepthThenZThenSortKeyThenCreation) {
  testsupport::Harness h;
  engine::Camera* low = h.MakeCamera("low", 0);
  Vec2 centre = h.LayoutToScreen({569, 320});

  BoxCollider2D* far = Box("far", {0, 0, -1});
  BoxCollider2D* near = Box("near", {0, 0, -2});
  // The lower z is nearer to the camera, so -2 beats -1.
  EXPECT_EQ(Physics2D::HitTestScreen(centre), near);
  BoxCollider2D* near_later = Box("near_later", {0, 0, -2});
  // At equal z the one created later is on top.
  EXPECT_EQ(Physics2D::HitTestScreen(centre), near_later);

  // The key ranks above creation order: near gets 10 and near_later 0, which reverses the result
  // just checked.
  Physics2D::SetSortKey([&](const engine::Collider2D& c) { return &c == near ? 10 : 0; });
  EXPECT_EQ(Physics2D::HitTestScreen(centre), near);
  // Back to no key, so that the checks below rest on depth, z and creation order alone.
  Physics2D::SetSortKey(nullptr);

  // Not hittable: disabled, inactive, "Ignore Raycast".
  near_later->SetEnabled(false);
  near->gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::HitTestScreen(centre), far);
  far->gameObject()->SetLayer(engine::Layers::kIgnoreRaycast);
  EXPECT_EQ(Physics2D::HitTestScreen(centre), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), far) << "point queries still see it";

  // A higher camera that shows only "Touch" wins over a nearer object of the lower one.
  int touch = engine::Layers::NameToLayer("Touch");
  BoxCollider2D* dialog = Box("dialog", {0, 0, 50});
  dialog->gameObject()->SetLayer(touch);
  BoxCollider2D* front = Box("front", {0, 0, -9});
  // The two masks share no layer, so each object is seen by one camera and cannot appear twice in
  // the list of hits.
  low->SetCullingMask(engine::kAllLayers & ~(1u << touch));
  engine::Camera* high = h.MakeCamera("high", 5);
  high->SetCullingMask(1u << touch);
  EXPECT_EQ(Physics2D::HitTestScreen(centre), dialog);
  auto all = Physics2D::RaycastScreenAll(centre);
  // Only dialog and front remain: far is on the ignored layer, near is inactive and near_later is
  // disabled. The hits come in order of rank, the higher camera's first.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider, front);
  EXPECT_EQ(all[1].camera, low);
  // The distance is measured from the camera: front at z -9 is 1 away from a camera at z -10.
  EXPECT_NEAR(all[1].distance, 1.0f, 1e-5);

  // The high camera only covers the right half of the layout now.
  high->SetRect({0.5f, 0, 0.5f, 1});
  // The right half begins at layout x 569, so 530 falls outside the high camera's rect and the hit
  // passes to the low one. It is 0.39 units left of the centre, still within front's box.
  EXPECT_EQ(Physics2D::HitTestScreen(h.LayoutToScreen({530, 320})), front);
}

TEST(HitTest, DestroyedCollidersLeaveAndTheRestKeepTheirOrder) {
  testsupport::Harness h;
  std::vector<BoxCollider2D*> boxes;
  for (int i = 0; i < 6; ++i) boxes.push_back(Box(("box" + std::to_string(i)).c_str(), {0, 0, 0}));
  // Removing from the middle and the front moves others in the world's list; hits must not
  // depend on that list's order.
  engine::DestroyImmediate(boxes[1]->gameObject());
  engine::Destroy(boxes[0]->gameObject());
  engine::Destroy(boxes[4]->gameObject());
  // Two of the three destroys are deferred and need this step before the colliders are gone.
  h.Step();
  BoxCollider2D* late = Box("late", {0, 0, 0});
  // All share one z, so the order is purely newest first.
  const std::vector<engine::Collider2D*> want{late, boxes[5], boxes[3], boxes[2]};
  EXPECT_EQ(Physics2D::OverlapPointAll(Vec2{0, 0}), want);
  EXPECT_EQ(engine::CurrentWorld()->colliders().size(), 4u);
}

TEST(HitTest, RotatedAndScaledBoxesAndCircles) {
  testsupport::Harness h;
  engine::SceneObject* parent = CreateObject("parent");
  parent->SetLocalScale({2, 1, 1});
  parent->SetLocalEulerZ(90);
  BoxCollider2D* box = Box("box", {0, 0, 0}, parent);
  box->SetSize({2, 0.5f});  // world: 4 x 0.5 after the scale, then turned upright
  // Upright, the box reaches 2 up and down but only 0.25 to each side, so y 1.9 is inside and x
  // 0.6 is outside.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1.9f}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), nullptr);
  // The bounds are those of the turned box, so its length of 4 shows up as height.
  engine::Rect b = box->bounds();
  EXPECT_NEAR(b.h, 4, 1e-4);
  EXPECT_NEAR(b.w, 0.5f, 1e-4);

  engine::SceneObject* c = CreateObject("circle");
  c->SetLocalPosition({10, 0, 0});
  c->SetLocalScale({3, 1, 1});
  auto* circle = c->AddComponent<engine::CircleCollider2D>();
  // The circle stays round under an uneven scale and takes the larger factor: with x scaled by 3
  // and y by 1, it still reaches between 1.4 and 1.6 upwards.
  EXPECT_EQ(Physics2D::OverlapPoint({10, 1.4f}), circle);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 1.6f}), nullptr);
}

// Records the pointer events of its object.
class Pointer : public engine::Component, public engine::PointerHandler {
 public:
  // Kept in order of arrival, since the tests compare the sequence as well as the contents.
  std::vector<std::string> events;
  void OnPointerDown(const engine::PointerEvent&) override { events.push_back("down"); }
  void OnPointerUp(const engine::PointerEvent&) override { events.push_back("up"); }
  void OnPointerUpAsButton(const engine::PointerEvent&) override { events.push_back("click"); }
  void OnPointerEnter(const engine::PointerEvent&) override { events.push_back("enter"); }
  void OnPointerExit(const engine::PointerEvent&) override { events.push_back("exit"); }
  void OnPointerDrag(const engine::PointerEvent&) override { events.push_back("drag"); }
};

TEST(PointerEvents, ReleaseGoesToThePressedColliderAndClickOnlyOverIt) {
  testsupport::Harness h;
  h.MakeCamera();
  engine::SceneObject* root = CreateObject("Root");
  // World x -2 and 2 are layout x 369 and 769, the two ends of the flick below.
  BoxCollider2D* a = Box("A", {-2, 0, 0}, root);
  BoxCollider2D* b = Box("B", {2, 0, 0}, root);
  auto* pa = a->gameObject()->AddComponent<Pointer>();
  auto* pb = b->gameObject()->AddComponent<Pointer>();

  ASSERT_TRUE(h.TapOn("Root/A"));
  EXPECT_EQ(pa->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
  EXPECT_TRUE(pb->events.empty());

  pa->events.clear();
  // No new "enter" for A, because the tap left the pointer over it. The first of the two moves
  // ends at x 569 in the gap, which gives "exit" and a drag; the second reaches B. A keeps the
  // drags and the release, but gets no click since the pointer is elsewhere.
  h.Flick({369, 320}, {769, 320}, 2);  // from A over the gap to B
  EXPECT_EQ(pa->events, (std::vector<std::string>{"down", "exit", "drag", "drag", "up"}));
  EXPECT_EQ(pb->events, (std::vector<std::string>{"enter"}));

  // Polled state: held over the frames between press and release, down/up for one frame.
  engine::Input& in = h.engine().input();
  // The point is away from both boxes, so the polled state is shown to work without a hit.
  in.PointerDown(h.LayoutToScreen({100, 100}));
  h.Step();
  EXPECT_TRUE(in.GetMouseButtonDown());
  EXPECT_TRUE(in.GetMouseButton());
  EXPECT_EQ(in.touchCount(), 1);
  // A second frame with no new input separates the one-frame "down" from the lasting "held".
  h.Step();
  EXPECT_FALSE(in.GetMouseButtonDown());
  EXPECT_TRUE(in.GetMouseButton());
  in.PointerUp(h.LayoutToScreen({100, 100}));
  h.Step();
  EXPECT_TRUE(in.GetMouseButtonUp());
  EXPECT_FALSE(in.GetMouseButton());
}

TEST(PointerEvents, BackKeyIsDownForExactlyOneFrame) {
  testsupport::Harness h;
  int frames_down = 0;
  struct Watcher : engine::Component {
    int* count;
    void Update() override {
      if (engine::Engine::Current()->input().GetKeyDown(engine::Key::Escape)) ++*count;
    }
  };
  CreateObject("w")->AddComponent<Watcher>()->count = &frames_down;
  h.PressBack();
  // Further frames would raise the count above 1 if the key stayed down.
  h.Step(2);
  EXPECT_EQ(frames_down, 1);
}

}  // namespace
