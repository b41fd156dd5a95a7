// The paging container's set-up, slides, layout and callbacks, and its page buttons.
#include "display/paging/Paging.h"

#include <algorithm>

#include "display/motion/TransUnit2D.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Easing.h"

namespace Paging {

namespace {
// Lays pages out in a horizontal row and slides between them by moving the motion holder they hang
// from, not the pages themselves. SetupEnd collects the pages, derives the spacing _pageTrans from
// the widest page and the camera, and then places them. The camera, motion holder and sub-camera
// choice must therefore be set before it runs. MovePage drives a slide and tells the pages when it
// starts and ends, while updateSubCamera keeps the clipping view in step with a container that
// moves.
constexpr float kDesignWidth = 1138.0f;
constexpr float kDesignHeight = 640.0f;
}  // namespace

// --- pages ----------------------------------------------------------------------------------

void PageElement::Start() {
  searchCallbackInterface();
}

// Marks the search as done even when nothing is found, so a page without a listener is not
// searched again until SetCallBackObject clears the flag. The first matching component wins.
void PageElement::searchCallbackInterface() {
  _isSearch = true;
  _interface = nullptr;
  _interface_component = nullptr;
  engine::SceneObject* obj = _callBackInterface.get();
  if (!obj) return;
  for (engine::Component* c : obj->GetComponents<engine::Component>()) {
    if (auto* found = dynamic_cast<PagingElementCallBackInterface*>(c)) {
      _interface = found;
      // The interface pointer cannot tell when its component is destroyed, so a tracked reference
      // to the same component is kept beside it and checked before each use.
      _interface_component = c;
      return;
    }
  }
}

// Searches on demand, because the container may ask before this page's own Start has run.
PagingElementCallBackInterface* PageElement::getElementCallbackInterface() {
  if (!_isSearch) searchCallbackInterface();
  return _interface_component.get() ? _interface : nullptr;
}

// --- container ------------------------------------------------------------------------------

void PagingMain::SetCamera(engine::Camera* a_camera) {
  _camera = a_camera;
}

void PagingMain::SetTransUnit(TransUnit2D* a_trans_unit) {
  _trans_unit = a_trans_unit;
}

void PagingMain::SetUseSubCamera(bool a_use, engine::SceneObject* a_sub_camera_obj) {
  _isUseSubCamera = a_use;
  _subCameraGameObj = a_sub_camera_obj;
}

void PagingMain::FildPageElement() {
  _elementAry.clear();
  TransUnit2D* trans = _trans_unit.get();
  if (!trans || !trans->gameObject()) return;
  // Child order becomes page order. Children without a PageElement are skipped and take no page
  // number.
  for (engine::SceneObject* child : trans->gameObject()->children())
    if (auto* element = child->GetComponent<PageElement>()) _elementAry.emplace_back(element);
}

void PagingMain::SetupEnd() {
  FildPageElement();
  _nowPage = 1;
  _pageNum = static_cast<int>(_elementAry.size());
  int width = 0;
  int height = 0;
  for (const auto& element : _elementAry) {
    if (!element) continue;
    width = std::max(width, element->getPageWidth());
    height = std::max(height, element->getPageHeight());
  }
  engine::Camera* camera = _camera.get();
  if (!camera) {
    // Without a camera _pageTrans keeps its earlier value, at first 0, which puts every page at x
    // 0.
    engine::LogError("PagingMain: no camera shows the pages");
  } else if (!_isUseSubCamera) {
    const engine::Rect r = camera->rect();
    const float c = camera->orthographicSize();
    const float view = static_cast<float>(engine::Screen::width()) * r.w /
                       (static_cast<float>(engine::Screen::height()) * r.h);
    // Turns design pixels into world units: the page's share of the layout width times the world
    // width the camera shows. With orthographic size 3.2, a full rect and an 1138 x 640 screen
    // that width is 11.38, so a 569 pixel page gives 5.69.
    _pageTrans = static_cast<float>(width) / kDesignWidth * (2.0f * c * view);
  } else {
    SetupSubCamera(width, height);
  }
  // Pages hear an end callback with equal page numbers as their initial state, before they are
  // placed in the row.
  EndAnimationCallback(_nowPage, _nowPage);
  SetPosEndAnimation();
}

// Needs a live _camera, which SetupEnd has checked.
void PagingMain::SetupSubCamera(int width, int height) {
  engine::SceneObject* self = gameObject();
  const engine::Vec3 p = self->position();
  // An object that was passed in or made by an earlier set-up is reused, so repeated set-up adds
  // no second one.
  if (!_subCameraGameObj) {
    engine::SceneObject* obj = engine::CreateObject("subCameraTest", self);
    obj->SetWorldPosition(p);
    _subCameraGameObj = obj;
  }
  engine::SceneObject* obj = _subCameraGameObj.get();
  engine::Camera* sub = obj->GetComponent<engine::Camera>();
  if (!sub) sub = obj->AddComponent<engine::Camera>();
  _subCamera = sub;
  obj->SetWorldPosition({p.x, p.y, -10.0f});
  sub->SetClearFlags(engine::CameraClearFlags::Nothing);
  sub->SetBackgroundColor({1.0f, 0.0f, 0.0f, 1.0f});
  sub->SetCullingMask(1u << static_cast<unsigned>(self->layer()));
  sub->SetClipPlanes(0.1f, 20.01f);
  sub->SetDepth(5.0f);
  // Half the page height at 100 design pixels per world unit: 640 pixels give 3.2.
  sub->SetOrthographicSize(static_cast<float>(height) / 100.0f * 0.5f);
  const engine::Camera* camera = _camera.get();
  const engine::Rect r = camera->rect();
  const float c = camera->orthographicSize();
  const float a = camera->aspect();
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  engine::Rect view;
  // Finds the container's place in design pixels, steps back half a page to its left edge and
  // scales that into the main camera's rect. The formula takes the main camera as centred on the
  // world origin. A 569 pixel page at x 0 in a full rect starts at 0.25 and is 0.5 wide.
  view.x = r.x + r.w * (((p.x + c * a) / (2.0f * c * a)) * kDesignWidth - w * 0.5f) / kDesignWidth;
  view.y =
      1.0f - (r.y + (((c - p.y) / (2.0f * c)) * kDesignHeight + h * 0.5f) / kDesignHeight * r.h);
  view.w = w / kDesignWidth * r.w;
  view.h = h / kDesignHeight * r.h;
  sub->SetRect(view);
  const float size = sub->orthographicSize();
  // A zero height would divide by zero, so the earlier spacing is then kept.
  if (w * h * size != 0.0f) _pageTrans = w / h * 2.0f * size;
  // These values are the baseline from which updateSubCamera measures movement.
  _originThis = p;
  _subCameraRect = view;
  _subCameraRectPosBase = {view.x, view.y};
}

void PagingMain::Next() {
  if (HasNext()) MovePage(_nowPage + 1);
}

void PagingMain::Prev() {
  if (HasPrev()) MovePage(_nowPage - 1);
}

// The holder must move opposite to the page: one at local x 11.38 needs the holder at -11.38. A
// page that is out of range or destroyed gives a default position.
engine::Vec2 PagingMain::PagePos(int page) const {
  const int index = page - 1;
  if (index < 0 || index >= static_cast<int>(_elementAry.size())) return {};
  const PageElement* element = _elementAry[static_cast<std::size_t>(index)].get();
  if (!element || !element->gameObject()) return {};
  const engine::Vec3 local = element->gameObject()->localPosition();
  return {-local.x, -local.y};
}

void PagingMain::MovePage(int page) {
  if (page == _nowPage) return;
  if (page < 1 || page > _pageNum) {
    engine::LogWarning("PagingMain: no page " + std::to_string(page));
    return;
  }
  const int old_page = _nowPage;
  _animationCnt = 0;
  _animePage = old_page;
  _isNext = old_page < page;
  _isAnimation = true;
  // Set before the start callbacks, so a listener calling GetPage already gets the target page.
  _nowPage = page;
  StartAnimationCallback(old_page, page);
  TransUnit2D* trans = _trans_unit.get();
  if (!trans || !trans->gameObject()) {
    engine::LogError("PagingMain: no motion holder carries the pages");
    // With nothing to move, the slide ends at once, and the pages still get an end callback for
    // the start they heard.
    EndAnimation();
    EndAnimationCallback(_animePage, _nowPage);
    return;
  }
  const engine::Vec2 end = PagePos(page);
  trans->SetPos(PagePos(old_page));
  // The completion function can run after the container is destroyed, so it holds a checked
  // reference instead of this.
  engine::ObjRef<PagingMain> self(this);
  trans->SetMoveOnCompleteFunction([self, end] {
    PagingMain* me = self.get();
    if (!me) return;
    // Cleared first, so listeners see IsAnimation as false and may start another slide.
    me->_isAnimation = false;
    me->EndAnimationCallback(me->_animePage, me->_nowPage);
    if (TransUnit2D* t = me->_trans_unit.get()) t->SetPos(end);
  });
  trans->MoveTo(trans->gameObject(), end, kSlideSeconds,
                static_cast<int32_t>(engine::EaseType::easeOutExpo), 0);
}

void PagingMain::SetPage(int page) {
  // Runs while _nowPage still holds the old page, unlike in MovePage, where the number changes
  // first.
  EndAnimationCallback(_nowPage, page);
  _nowPage = page;
  SetPosEndAnimation();
}

void PagingMain::EndAnimation() {
  _isAnimation = false;
  SetPosEndAnimation();
}

void PagingMain::SetPosEndAnimation() {
  for (std::size_t i = 0; i < _elementAry.size(); ++i) {
    engine::SceneObject* page = _elementAry[i] ? _elementAry[i]->gameObject() : nullptr;
    // A destroyed page leaves its slot empty, and the pages after it keep their places.
    if (!page) continue;
    const engine::Vec3 local = page->localPosition();
    page->SetLocalPosition({static_cast<float>(i) * _pageTrans, local.y, local.z});
  }
}

void PagingMain::StartAnimationCallback(int beforePage, int afterPage) {
  onAnimationStart();
  // A callback must not refill _elementAry, for instance through SetupEnd, as that would
  // invalidate this loop.
  for (const auto& element : _elementAry)
    if (element)
      if (PagingElementCallBackInterface* cb = element->getElementCallbackInterface())
        cb->OnAnimationStart(beforePage, afterPage);
}

void PagingMain::EndAnimationCallback(int beforePage, int afterPage) {
  for (const auto& element : _elementAry)
    if (element)
      if (PagingElementCallBackInterface* cb = element->getElementCallbackInterface())
        cb->OnAnimationEnd(beforePage, afterPage);
  OnAnimationEnd();
}

void PagingMain::updateSubCamera() {
  engine::Camera* sub = _subCamera.get();
  const engine::Camera* camera = _camera.get();
  if (!_isUseSubCamera || !sub || !camera) return;
  const engine::Rect r = camera->rect();
  const float c = camera->orthographicSize();
  const float a = camera->aspect();
  const engine::Vec3 p = gameObject()->position();
  const engine::Vec3 d = p - _originThis;
  engine::Rect view = _subCameraRect;
  // Container movement becomes a share of the camera's visible width: 2.845 of 11.38 world units
  // shifts a full-width rect by 0.25.
  view.x = _subCameraRect.x + d.x / (2.0f * c * a) * r.w;
  view.y = d.y / (2.0f * c) * r.h + _subCameraRect.y;
  float target_x = _originThis.x;
  const auto pinned = [&] {
    _lastX = _pageTrans * -0.5f + 5.69f;
    // Narrowing the view moves its centre, so the camera travels at half the container's speed.
    // With _pageTrans 5.69 and the container at 5.69, _lastX is 2.845 and the camera goes to
    // 4.2675, the middle of the strip still visible at the right edge.
    target_x = _lastX + (p.x - _lastX) * 0.5f;
  };
  if (view.x + view.w > r.x + r.w) {
    view.w = r.x + r.w - view.x;
    pinned();
  } else if (view.x - view.w < 0.0f) {
    view.w = view.x - r.x;
    pinned();
  } else {
    _lastX = p.x;
    target_x = p.x;
  }
  // A page wholly past the edge would otherwise give a negative width.
  view.w = std::max(view.w, 0.0f);
  sub->SetRect(view);
  engine::SceneObject* obj = sub->gameObject();
  obj->SetWorldPosition({target_x, _originThis.y, obj->position().z});
}

// --- buttons --------------------------------------------------------------------------------

void ButtonPageStep::Start() {
  ButtonAction::Start();
  SetActionFunction([this] {
    PagingMain* paging = _paging.get();
    // Tests the side this button steps towards, so a press at either end does nothing instead of
    // logging MovePage's warning.
    if (paging && (_step > 0 ? paging->HasNext() : paging->HasPrev()))
      paging->MovePage(paging->GetPage() + _step);
  });
}

}  // namespace Paging

PITCH_REGISTER_COMPONENT_AS(Paging::PageElement, PageElement)
PITCH_REGISTER_COMPONENT_AS(Paging::PagingMain, PagingMain)
PITCH_REGISTER_COMPONENT_AS(Paging::ButtonPageNext, ButtonPageNext)
PITCH_REGISTER_COMPONENT_AS(Paging::ButtonPagePrev, ButtonPagePrev)
