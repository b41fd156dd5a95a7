// The screen-edge filler: finding its bars, laying them out from the main camera's viewport,
// and bringing them in front during loading.
#include "ui/fit/PaddingObject.h"

#include <cmath>

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/Canvas.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/UIImage.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"
#include "foundation/common/CommonScreen.h"
#include "ui/fit/CameraUtility.h"

// Covers the bars beside or above and below the fitted picture with two images. Awake finds the
// canvas, the camera and the first image, clones the second, and calls UpdatePadding, which Update
// repeats until the main camera's viewport is known. CommonScreen decides which kind of bar
// applies, and the viewport gives its thickness. SetPaddingSpaceForce later swaps depth and
// sorting for front values and puts the saved ones back.
PITCH_REGISTER_COMPONENT(PaddingObject)

namespace {

constexpr float kHalfWidth = 569.0f;
constexpr float kHalfHeight = 320.0f;

// Upper-left corner and size of one bar in design pixels.
struct BarRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// Moves a bar in x and y only, keeping its local z. The pivot is the upper-left corner, so the
// collider's centre has to be shifted by half the size: a 1138 x 320 bar gets the offset (569,
// -160).
void PlaceBar(engine::UIImage* bar, const BarRect& r) {
  if (!bar) return;
  engine::SceneObject* obj = bar->gameObject();
  const float z = obj->localPosition().z;
  obj->SetLocalPosition(engine::Vec3{r.x, r.y, z});
  if (auto* rt = bar->rectTransform()) rt->SetSizeDelta(engine::Vec2{r.w, r.h});
  if (auto* box = obj->GetComponent<engine::BoxCollider2D>()) {
    box->SetSize(engine::Vec2{r.w, r.h});
    box->SetOffset(engine::Vec2{r.w / 2, -r.h / 2});
  }
}

void SetWorldZ(engine::UIImage* bar, float z) {
  if (!bar) return;
  engine::SceneObject* obj = bar->gameObject();
  const engine::Vec3 p = obj->position();
  obj->SetWorldPosition(engine::Vec3{p.x, p.y, z});
}

void SetLocalZ(engine::UIImage* bar, float z) {
  if (!bar) return;
  engine::SceneObject* obj = bar->gameObject();
  const engine::Vec3 p = obj->localPosition();
  obj->SetLocalPosition(engine::Vec3{p.x, p.y, z});
}

}  // namespace

PaddingObject::PaddingObject() {
  CommonScreen::AddPaddingSpaceMarker(this);
}

// Only the base part is copied; the references, backups and flags start from their defaults. The
// copy has to enter its own marker, since its destructor removes the marker under its own address.
PaddingObject::PaddingObject(const PaddingObject& other) : engine::Component(other) {
  CommonScreen::AddPaddingSpaceMarker(this);
}

PaddingObject::~PaddingObject() {
  CommonScreen::RemovePaddingSpaceMarker(this);
}

bool PaddingObject::IsVerticalPadding() {
  return CommonScreen::IsVerticalPadding();
}

bool PaddingObject::IsHorizontalPadding() {
  return CommonScreen::IsHorizontalPadding();
}

// Null for an index other than 0 or 1, and for a bar that Awake did not set up.
engine::UIImage* PaddingObject::Bar(int index) const {
  return index == 0 ? _pad1_img.get() : index == 1 ? _pad2_img.get() : nullptr;
}

void PaddingObject::Awake() {
  _canvas =
      CommonScene::GetFindGameObjComponent_formPath<engine::Canvas>(gameObject(), "PaddingCanvas");
  _pad_cam = gameObject()->GetComponent<engine::Camera>();
  engine::SceneObject* canvas_obj = _canvas ? _canvas->gameObject() : nullptr;
  engine::SceneObject* first = canvas_obj ? canvas_obj->Find("PaddingImage") : nullptr;
  if (!_pad_cam || !first || !first->GetComponent<engine::UIImage>()) {
    engine::LogError("PaddingObject: " + gameObject()->Path() +
                     " needs a camera and PaddingCanvas/PaddingImage with a UIImage");
    return;
  }
  // The copy goes under the same canvas, so both bars share its scale and sorting.
  engine::SceneObject* second = engine::Instantiate(first, canvas_obj);
  _pad1_img = first->GetComponent<engine::UIImage>();
  _pad2_img = second ? second->GetComponent<engine::UIImage>() : nullptr;
  for (engine::UIImage* bar : {_pad1_img.get(), _pad2_img.get()}) {
    if (!bar) continue;
    bar->gameObject()->SetActive(true);
    // UpdatePadding gives positions as upper-left corners, which holds only with this pivot.
    if (auto* rt = bar->rectTransform()) rt->SetPivot(engine::Vec2{0, 1});
  }
  UpdatePadding();
}

void PaddingObject::Update() {
  if (!_is_calc_ok) UpdatePadding();
}

void PaddingObject::UpdatePadding() {
  engine::Camera* main = engine::Camera::main();
  if (!main || !_pad_cam || !_canvas) return;
  // A main camera without a CameraUtility is not waited for; its present viewport is used as it
  // is.
  if (const auto* utility = main->gameObject()->GetComponent<CameraUtility>())
    if (!utility->IsCalc()) return;
  const engine::Rect view = main->screenRect();
  BarRect bar1, bar2;
  float size = 0;
  if (IsVerticalPadding() && view.h > 0) {
    // 640 / view.h is the whole screen's height in design pixels, and view.y is the share below
    // the picture. With view.h 0.5 and view.y 0.25, a = 1280 x 0.25 = 320: bar1 spans y 640 down
    // to 320, bar2 -320 down to -640, and the size 6.4 shows exactly that range at 0.01 per pixel.
    const float a = std::trunc(CameraUtility::kDesignHeight / view.h * view.y);
    bar1 = {-kHalfWidth, a + kHalfHeight, CameraUtility::kDesignWidth, a};
    bar2 = {-kHalfWidth, -kHalfHeight, CameraUtility::kDesignWidth, a};
    size = CameraUtility::kDesignHeight / view.h * 0.5f * 0.01f;
  } else if (IsHorizontalPadding() && view.w > 0 && view.h > 0) {
    // The same sideways: view.w 0.5 and view.x 0.25 give b = 2276 x 0.25 = 569, so bar1 starts at
    // x = -1138 and bar2 at 569, both 640 high.
    const float b = std::trunc(CameraUtility::kDesignWidth / view.w * view.x);
    bar1 = {-b - kHalfWidth, kHalfHeight, b, CameraUtility::kDesignHeight};
    bar2 = {kHalfWidth, kHalfHeight, b, CameraUtility::kDesignHeight};
    size = CameraUtility::kDesignHeight / view.h * 0.5f * 0.01f;
  }
  if (IsHorizontalPadding())
    _canvas->gameObject()->SetLayerRecursively(engine::Layers::NameToLayer("Loading"));
  // A size of 0 means that neither branch above applied, so there are no bars to show.
  if (size > 0) {
    _canvas->gameObject()->SetActive(true);
    PlaceBar(_pad1_img.get(), bar1);
    PlaceBar(_pad2_img.get(), bar2);
    _pad_cam->SetOrthographicSize(size);
    _pad_cam->SetScreenRect(engine::Rect{0, 0, 1, 1});
    // Front mode may have been switched on before the layout succeeded, so its values are applied
    // again here.
    if (_force_front_mode) ApplyFront();
  } else {
    _canvas->gameObject()->SetActive(false);
    _pad_cam->SetOrthographicSize(main->orthographicSize());
    _pad_cam->SetScreenRect(main->screenRect());
  }
  _is_calc_ok = true;
}

void PaddingObject::ApplyFront() {
  SetWorldZ(_pad1_img.get(), TOP_FRONT_POS_Z);
  SetWorldZ(_pad2_img.get(), TOP_FRONT_POS_Z);
  if (_canvas) {
    _canvas->SetSortingLayerName("front");
    _canvas->SetSortingOrder(9999);
  }
  if (_pad_cam) _pad_cam->SetDepth(89);
}

void PaddingObject::SetPaddingSpaceForce(bool enable) {
  // Enabling twice must not run the backup again, or the front values would be saved as the ones
  // to restore.
  if (enable == _force_front_mode) return;
  _force_front_mode = enable;
  if (enable) {
    // One z serves for both bars because the second is a clone of the first. It is saved as local
    // z, although ApplyFront sets world z, so the restore goes through SetLocalZ.
    if (_pad1_img) _backup_pad_img_pos_z = _pad1_img->gameObject()->localPosition().z;
    if (_canvas) {
      _backup_pad_img_sorting_layer_id = _canvas->sortingLayerName();
      _backup_pad_img_sorting_order = _canvas->sortingOrder();
    }
    if (_pad_cam) _backup_cam_depth = _pad_cam->depth();
    // Must follow the backups, as it overwrites each value they read.
    ApplyFront();
    return;
  }
  SetLocalZ(_pad1_img.get(), _backup_pad_img_pos_z);
  SetLocalZ(_pad2_img.get(), _backup_pad_img_pos_z);
  if (_canvas) {
    _canvas->SetSortingLayerName(_backup_pad_img_sorting_layer_id);
    _canvas->SetSortingOrder(_backup_pad_img_sorting_order);
  }
  if (_pad_cam) _pad_cam->SetDepth(_backup_cam_depth);
}

// Changes only the layer, independently of the depth and sorting that SetPaddingSpaceForce
// handles, and keeps no record of the layer before.
void PaddingObject::SetPaddingSpaceForceLevel2(bool enable) {
  if (!_canvas) return;
  _canvas->gameObject()->SetLayerRecursively(
      engine::Layers::NameToLayer(enable ? "Loading" : "PaddingSpace"));
}
