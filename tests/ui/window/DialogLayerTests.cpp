// Pop-ups over the screen below: drawn and touched above its lists, their own lists above them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/window/ConfirmBase.h"
#include "ui/window/DialogLayer.h"

namespace uitest {
namespace {

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kWhite{1, 1, 1, 1};

// A white screen whose list (its own camera over the main one) shows a red row with a button
// in the middle, and a closed window there: a half-black dimmer over the whole screen and a
// blue plate in the middle.
class DialogLayerTest : public TouchTest {
 protected:
  DialogLayerTest() {
    shot = std::make_unique<testsupport::Screenshot>(h.engine());
    Square("bg", {0, 0, 5}, 20, kWhite);
    OverlayCamera("list_camera", {100, 0, -10}, 1, "List");
    engine::SceneObject* row = MakeTouchObject("Row", {569, 320});
    row->SetLocalPosition({100, 0, 0});
    Paint(row, kRed);
    row->SetLayer(engine::Layers::NameToLayer("List"));
    row_button = row->AddComponent<ButtonAction>();
    row_button->SetActionFunction([this] { ++row_presses; });

    engine::SceneObject* root = engine::CreateObject("Window");
    root->SetLocalPosition({0, 0, -3});
    engine::SceneObject* mask = Square("mask", {0, 0, 0.2f}, 20, {0, 0, 0, 0.5f}, root);
    mask->AddComponent<engine::BoxCollider2D>()->SetSize({20, 20});
    Square("plate", {0, 0, 0.1f}, 2, kBlue, root);
    root->SetActive(false);
    window = root->AddComponent<ConfirmBase>();
    window->_scale_flg = false;
    h.Step();
  }

  // A camera drawing one layer over the cameras below it.
  engine::Camera* OverlayCamera(const char* name, engine::Vec3 at, float depth, const char* layer,
                                engine::SceneObject* parent = nullptr) {
    engine::SceneObject* obj = engine::CreateObject(name, parent);
    obj->SetLocalPosition(at);
    auto* camera = obj->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    camera->SetCullingMask(engine::Layers::GetMask({layer}));
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    return camera;
  }
  engine::SceneObject* Square(const char* name, engine::Vec3 at, float size, engine::Color color,
                              engine::SceneObject* parent = nullptr) {
    engine::SceneObject* obj = engine::CreateObject(name, parent);
    obj->SetLocalPosition(at);
    Paint(obj, color)->SetSize({size, size});
    return obj;
  }
  engine::SpriteRenderer* Paint(engine::SceneObject* obj, engine::Color color) {
    auto* sprite = obj->GetComponent<engine::SpriteRenderer>();
    if (!sprite) sprite = obj->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(shot->renderer().sprites().WhiteSprite());
    sprite->SetColor(color);
    return sprite;
  }
  engine::Color Middle() { return shot->Pixel(569, 320); }
  engine::Color Corner() { return shot->Pixel(20, 20); }
  int Layer(const char* name) { return engine::Layers::NameToLayer(name); }
  int DialogCameras() {
    int n = 0;
    for (engine::Camera* c : engine::Camera::AllCameras())
      n += c->SeesLayer(Layer("Dialog")) && !c->SeesLayer(Layer("Default"));
    return n;
  }

  std::unique_ptr<testsupport::Screenshot> shot;
  ConfirmBase* window = nullptr;
  ButtonAction* row_button = nullptr;
  int row_presses = 0;
};

TEST_F(DialogLayerTest, AnOpenWindowIsDrawnAndTouchedAboveTheScreensList) {
  EXPECT_TRUE(testsupport::SameColor(Middle(), kRed));
  window->On();
  h.Step();
  EXPECT_TRUE(testsupport::SameColor(Middle(), kBlue));
  // The dimmer darkens the screen once, not once per camera.
  EXPECT_TRUE(testsupport::SameColor(Corner(), {0.5f, 0.5f, 0.5f, 1}, 0.03f));
  h.TapAt({569, 320});
  EXPECT_EQ(row_presses, 0);

  window->Off();
  h.Step();
  EXPECT_TRUE(testsupport::SameColor(Middle(), kRed));
  EXPECT_TRUE(testsupport::SameColor(Corner(), kWhite));
  h.TapAt({569, 320});
  EXPECT_EQ(row_presses, 1);
  // Opened again, the one dialog camera made the first time serves.
  window->On();
  h.Step();
  EXPECT_EQ(DialogCameras(), 1);
  EXPECT_TRUE(testsupport::SameColor(Middle(), kBlue));
}

// A scene's tutorial overlay (its plane camera from the shipped template, a green veil over the
// screen) lies over the screen; a window the scene opens while it runs shows above it.
// The tutorial's page player lives above this kit; its template's camera is what counts here.
class TutorialStandIn : public engine::Component {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override {
    reader.GetString("planeCamera", "");
  }
};

TEST_F(DialogLayerTest, AWindowOpenedDuringATutorialShowsAboveItsOverlay) {
  if (!engine::ComponentRegistry::Find("TutorialMain"))
    engine::ComponentRegistry::Register<TutorialStandIn>("TutorialMain");
  engine::SceneObject* tutorial = engine::Instantiate("Prefabs/Tutorial/TutorialMain");
  ASSERT_TRUE(tutorial);
  engine::Camera* plane = tutorial->Find("PlaneCamera")->GetComponent<engine::Camera>();
  ASSERT_TRUE(plane && plane->SeesLayer(Layer("TutorialSprite")));
  engine::SceneObject* veil = Square("veil", {0, 0, 0}, 20, kGreen, tutorial);
  veil->SetLayer(Layer("TutorialSprite"));
  h.Step();
  EXPECT_TRUE(testsupport::SameColor(Middle(), kGreen));
  window->On();
  h.Step();
  EXPECT_TRUE(testsupport::SameColor(Middle(), kBlue));
  EXPECT_GT(DialogLayer::kDepth, plane->depth());
}

TEST_F(DialogLayerTest, TheWindowsOwnListStaysAboveItAndLaterPiecesJoinIt) {
  engine::SceneObject* root = window->gameObject();
  engine::Camera* own_camera = OverlayCamera("own_camera", {200, 0, -7}, 1, "ConfirmList", root);
  engine::SceneObject* inner_row = Square("inner_row", {200, 0, 3}, 1, kGreen, root);
  inner_row->SetLayer(Layer("ConfirmList"));

  window->On();
  h.Step();
  EXPECT_GT(own_camera->depth(), DialogLayer::kDepth);
  EXPECT_EQ(inner_row->layer(), Layer("ConfirmList"));
  EXPECT_TRUE(testsupport::SameColor(Middle(), kGreen));

  // An icon made while the window shows, given the pop-up layer as pop-up icons are.
  engine::SceneObject* icon = Square("icon", {3, 2, -0.1f}, 0.5f, kRed, root);
  icon->SetLayer(Layer("Confirm"));
  h.Step();
  EXPECT_EQ(icon->layer(), Layer("Dialog"));
  EXPECT_TRUE(testsupport::SameColor(shot->Pixel(569 + 300, 320 + 200), kRed));
}

TEST_F(DialogLayerTest, TheScreensOwnDialogCameraServesAndAWindowWithItsCameraIsLeftAlone) {
  OverlayCamera("Dialog Camera", {0, 0, -10}, 90, "Dialog");
  window->On();
  h.Step();
  EXPECT_EQ(DialogCameras(), 1);
  EXPECT_EQ(window->gameObject()->layer(), Layer("Dialog"));
  EXPECT_TRUE(testsupport::SameColor(Middle(), kBlue));

  // Any raised window, not only the pop-up base, keeps the pieces made on it later.
  engine::SceneObject* plain = engine::CreateObject("Plain");
  DialogLayer::Raise(plain);
  engine::SceneObject* late = engine::CreateObject("late", plain);
  late->SetLayer(Layer("Confirm"));
  h.Step();
  EXPECT_EQ(late->layer(), Layer("Dialog"));

  // A panel that brings a camera drawing its own layer keeps its layer and its camera.
  engine::SceneObject* panel = engine::CreateObject("Panel");
  panel->SetLayer(Layer("Loading"));
  auto* panel_camera = engine::CreateObject("Camera", panel)->AddComponent<engine::Camera>();
  panel_camera->SetDepth(95);
  panel_camera->SetCullingMask(engine::Layers::GetMask({"Loading"}));
  DialogLayer::Raise(panel);
  EXPECT_EQ(panel->layer(), Layer("Loading"));
  EXPECT_EQ(panel_camera->depth(), 95);

  // A window that a shared panel's camera above the dialogs draws stays above them.
  OverlayCamera("Loading Camera", {0, 0, -10}, 95, "Loading");
  engine::SceneObject* error = engine::CreateObject("Error");
  error->SetLayer(Layer("Loading"));
  DialogLayer::Raise(error);
  EXPECT_EQ(error->layer(), Layer("Loading"));
}

// A window opened inside its hidden parent, which is shown after it: raised in the first frame
// it shows, above the list, as though opened then.
TEST_F(DialogLayerTest, AWindowOpenedInsideAHiddenParentIsRaisedOnceItShows) {
  engine::SceneObject* parent = engine::CreateObject("Dialog root");
  window->gameObject()->SetParent(parent, false);
  parent->SetActive(false);
  window->On();
  h.Step();
  EXPECT_EQ(window->gameObject()->layer(), Layer("Default")) << "nothing shows it yet";
  parent->SetActive(true);
  h.Step();
  EXPECT_EQ(window->gameObject()->layer(), Layer("Dialog"));
  h.Step();
  EXPECT_TRUE(testsupport::SameColor(Middle(), kBlue));
  h.TapAt({569, 320});
  EXPECT_EQ(row_presses, 0);
}

}  // namespace
}  // namespace uitest
