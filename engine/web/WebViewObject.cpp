/*
 * Shows a WebPage in the rectangle the margins leave on the screen and turns touches and the wheel
 * into a scroll offset. LateUpdate drives it each frame: it takes in the page's results, settles
 * layout and scroll, prepares the tiles, places the collider and hands the next work over last.
 * Init must come before LoadURL, and a page is created only once the view is visible. Scroll and
 * speed are in device px while the page is asked in page px, with PageScale converting between
 * them.
 */
#include "engine/web/WebViewObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Browser.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/web/PageAddress.h"
#include "engine/web/WebPage.h"

namespace engine {

namespace {

// A press that moves less than this (screen px) is a tap.
constexpr float kTapSlop = 8.0f;
// One wheel step scrolls this many page px.
constexpr float kWheelStep = 60.0f;
// A glide loses this share of its speed each second, and stops below the last speed.
constexpr float kGlideKeptPerSecond = 0.05f;
constexpr float kGlideStop = 20.0f;

// One list shared by all web views, made on first use.
std::vector<std::string>& ShownList() {
  static std::vector<std::string> shown;
  return shown;
}

// The camera that draws the layer in front: the highest by depth seeing it.
Camera* FrontCameraFor(int layer) {
  Camera* front = nullptr;
  // With equal depths the later camera wins, so depths 0, 5, 5 give the second 5. The result is
  // null when no camera sees the layer.
  for (Camera* camera : Camera::AllCameras())
    if (camera->SeesLayer(layer) && (!front || camera->depth() >= front->depth())) front = camera;
  return front;
}

}  // namespace

WebViewObject::WebViewObject() {
  SetSortingLayerName("front");
  SetSortingOrder(30000);
}

// Defined here because the header only declares WebPage, and deleting `_page` needs the whole
// type.
WebViewObject::~WebViewObject() = default;

const std::vector<std::string>& WebViewObject::ShownPages() {
  return ShownList();
}

void WebViewObject::ClearShownPages() {
  ShownList().clear();
}

void WebViewObject::Init() {
  if (_initialized) return;
  _initialized = true;
  _collider = gameObject()->GetOrAddComponent<BoxCollider2D>();
  // Off until PlaceCollider has a place for it, so it takes no touches before the page can be
  // seen.
  _collider->SetEnabled(false);
}

bool WebViewObject::MayShow(const std::string& url) const {
  const std::optional<std::string> origin = PageOrigin(url);
  if (!origin) return false;
  if (_allowed_origins.empty()) {
    // Without a list, the server of the game's own address.
    const std::optional<std::string> own = PageOrigin(_url);
    return own && *own == *origin;
  }
  return std::find(_allowed_origins.begin(), _allowed_origins.end(), *origin) !=
         _allowed_origins.end();
}

void WebViewObject::SetAllowedOrigins(std::vector<std::string> origins) {
  _allowed_origins.clear();
  // Entries are brought to the form PageOrigin gives, since MayShow compares whole strings.
  for (const std::string& origin : origins)
    if (auto normal = PageOrigin(origin)) _allowed_origins.push_back(*normal);
}

void WebViewObject::LoadURL(const std::string& url) {
  if (!_initialized) {
    LogError("WebViewObject: LoadURL before Init");
    return;
  }
  const std::string previous = std::move(_url);
  _url = url;
  if (!MayShow(url)) {
    LogError("WebViewObject: refused the address \"" + url + "\"");
    // A refused address leaves the former one in place, and the page on view goes on undisturbed.
    _url = previous;
    return;
  }
  // Cleared even for the same address, so loading it again starts a fresh page. When hidden, the
  // start waits for SetVisibility.
  _url_started = false;
  if (_visible) StartPage();
}

void WebViewObject::StartPage() {
  // Lets SetVisibility call this each time: a page already started keeps its content and scroll
  // when shown again.
  if (_url.empty() || _url_started) return;
  _url_started = true;
  ++_pages_shown;
  ShownList().push_back(_url);
  const WebViewObject* self = this;
  // The callback asks the view itself, so a change to the allowed origins applies to fetches the
  // running page has yet to make.
  _page = std::make_unique<WebPage>(
      _url, [self](std::string_view address) { return self->MayShow(std::string(address)); },
      _limits);
  _pending_fragment = SplitFragment(_url).second;
  _tiles.Clear();
  _scroll = 0.0f;
  _velocity = 0.0f;
  _dragging = false;
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
  _margins = WebViewMargins{left, top, right, bottom};
}

void WebViewObject::SetVisibility(bool visible) {
  // Only a change from hidden to shown restarts the count, so repeated calls do not make the page
  // blink.
  if (visible && !_visible) _window_still = 0;
  _visible = visible;
  if (_visible) StartPage();
  if (!_visible) {
    _dragging = false;
    _velocity = 0.0f;
    // The page stays; its painted strips go until it shows again.
    _tiles.Clear();
    if (_collider) _collider->SetEnabled(false);
  }
}

std::string WebViewObject::pageTitle() const {
  return _page ? _page->title() : std::string();
}

// On a 1280 by 720 screen, margins of 100 at the sides and 50 above and below give 1080 by 620 at
// (100, 50). Margins wider than the screen give a size of 0, not a negative one.
Rect WebViewObject::viewRect() const {
  const float w = static_cast<float>(Screen::width() - _margins.left - _margins.right);
  const float h = static_cast<float>(Screen::height() - _margins.top - _margins.bottom);
  return Rect{static_cast<float>(_margins.left), static_cast<float>(_margins.top),
              std::max(0.0f, w), std::max(0.0f, h)};
}

float WebViewObject::PageScale() const {
  const Camera* main = Camera::main();
  const float picture = main ? main->pixelRect().h : static_cast<float>(Screen::height());
  // The floor keeps the divisions by this scale away from zero when the picture is tiny or has no
  // height.
  return std::max(0.25f, picture / kLayoutHeight);
}

// A page 2000 px tall at scale 1.5 takes 3000 device px, so a view of 620 can scroll 2380. A page
// that fits, or has no layout yet, gives 0.
float WebViewObject::MaxScroll() const {
  if (!_page) return 0.0f;
  const float page = std::round(static_cast<float>(_page->height()) * PageScale());
  return std::max(0.0f, page - viewRect().h);
}

void WebViewObject::LateUpdate() {
  if (!_page) return;
  _page->Poll();
  const Rect view = viewRect();
  if (!_visible || view.w < 1.0f || view.h < 1.0f) {
    if (_collider) _collider->SetEnabled(false);
    // Loading goes on while hidden, though no new layout or strips are asked for.
    _page->Submit();
    return;
  }
  WatchWindow();
  const float scale = PageScale();
  if (_page->Layout(static_cast<int>(view.w / scale), static_cast<int>(view.h / scale), scale))
    _tiles.Clear();
  // Asked once, after loading, because the waiting page does not hold the place the fragment
  // names.
  if (!_pending_fragment.empty() && _page->state() != WebPage::State::Loading)
    _page->AskAnchor(std::exchange(_pending_fragment, {}));
  // An answer of no such place leaves the scroll where it is.
  if (const std::optional<std::optional<int>> anchor = _page->TakeAnchor(); anchor && *anchor) {
    _velocity = 0.0f;
    _scroll = static_cast<float>(**anchor) * scale;
  }
  if (!_dragging && _velocity != 0.0f) {
    const float dt = Time::unscaledDeltaTime();
    _scroll += _velocity * dt;
    // The power makes the slowing independent of the frame rate: 1000 px a second becomes about
    // 741 after 0.1 s, in one frame or in ten.
    _velocity *= std::pow(kGlideKeptPerSecond, dt);
    if (std::fabs(_velocity) < kGlideStop) _velocity = 0.0f;
  }
  // Comes after the anchor and the glide, and also catches a new layout shorter than the last.
  _scroll = std::clamp(_scroll, 0.0f, MaxScroll());
  if (Engine::Current() && Engine::Current()->renderer())
    _tiles.Prepare(*_page, static_cast<int>(view.w), static_cast<int>(std::round(_scroll)),
                   static_cast<int>(view.h));
  PlaceCollider(view);
  if (const std::optional<std::string> link = _page->TakeLink()) FollowLink(*link);
  // Last, so that this frame's size, strips and questions leave in one turn. FollowLink may have
  // put a new page in `_page` by now.
  if (_page) _page->Submit();
}

bool WebViewObject::pageDrawn() const {
  if (!_page || _page->state() == WebPage::State::Loading || !_page->idle()) return false;
  const Rect view = viewRect();
  return _tiles.Covers(static_cast<int>(std::round(_scroll)), static_cast<int>(view.h));
}

// Watches the parent's place, since PlaceCollider moves this object itself. A window that moves
// for three frames and then rests counts 0, 0, 0, 1, and the page shows from that fourth frame.
void WebViewObject::WatchWindow() {
  const SceneObject* window = gameObject()->parent();
  const Vec3 place = window ? window->position() : Vec3{};
  const Vec3 scale = gameObject()->lossyScale();
  const bool still = place.x == _window_place.x && place.y == _window_place.y &&
                     scale.x == _window_scale.x && scale.y == _window_scale.y;
  _window_still = still ? _window_still + 1 : 0;
  _window_place = place;
  _window_scale = scale;
}

void WebViewObject::PlaceCollider(const Rect& view) {
  Camera* camera = FrontCameraFor(gameObject()->layer());
  const Vec3 scale = gameObject()->lossyScale();
  if (!_collider || !camera || _window_still < 1 || std::fabs(scale.x) < 1e-3f ||
      std::fabs(scale.y) < 1e-3f) {
    if (_collider) _collider->SetEnabled(false);
    return;
  }
  // Screen points count y up from the bottom.
  const float height = static_cast<float>(Screen::height());
  // The view's y runs down, so its lower edge comes first: on a 720 px screen, a view at y 50 and
  // 620 tall spans 50 to 670 counted from the bottom.
  const Vec3 a = camera->ScreenToWorld(Vec3{view.x, height - view.y - view.h, 0.0f});
  const Vec3 b = camera->ScreenToWorld(Vec3{view.x + view.w, height - view.y, 0.0f});
  const Vec3 here = gameObject()->position();
  gameObject()->SetWorldPosition(Vec3{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, here.z});
  // The collider's size is scaled with the object, so it is divided out here: 10 world units at
  // scale 2 need a size of 5. The bounds below stay in world units.
  _collider->SetSize(Vec2{(b.x - a.x) / scale.x, (b.y - a.y) / scale.y});
  _collider->SetEnabled(true);
  _bounds.center = Vec3{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, here.z};
  _bounds.extents = Vec3{(b.x - a.x) / 2.0f, (b.y - a.y) / 2.0f, 0.0f};
}

void WebViewObject::Draw(const DrawContext& context) {
  if (!_visible || !_page || !context.renderer || _window_still < 1) return;
  // PlaceCollider uses the same camera, which keeps the picture and its touch area together.
  if (context.camera != FrontCameraFor(gameObject()->layer())) return;
  const Rect view = viewRect();
  const int top = static_cast<int>(std::round(_scroll));
  _tiles.Draw(*context.renderer, view, top, _page->background());
  // A thin bar tells how long the page is and where the view is on it.
  const float max_scroll = MaxScroll();
  const std::shared_ptr<Sprite> white = context.renderer->sprites().WhiteSprite();
  if (max_scroll <= 0.0f || !white || !white->texture()) return;
  const float scale = PageScale();
  // The bar's share of the view is the view's share of the page: 600 px of view with 1800 left to
  // scroll gives 150, unless the minimum is larger.
  const float bar_h = std::max(24.0f * scale, view.h * view.h / (view.h + max_scroll));
  const float bar_w = std::max(3.0f, 5.0f * scale);
  DeviceQuad quad;
  quad.dst = Rect{view.x + view.w - bar_w - 2.0f,
                  view.y + (view.h - bar_h) * (static_cast<float>(top) / max_scroll), bar_w, bar_h};
  // Dark on a light page, light on a dark one.
  const PageColor ground = _page->background();
  const bool light = 0.2126f * ground.r + 0.7152f * ground.g + 0.0722f * ground.b > 128.0f;
  quad.color = light ? Color{0.0f, 0.0f, 0.0f, 0.35f} : Color{1.0f, 1.0f, 1.0f, 0.45f};
  context.renderer->DrawTexture(*white->texture(), white->rect(), quad);
}

void WebViewObject::OnPointerDown(const PointerEvent& event) {
  _press = event.screenPosition;
  _press_scroll = _scroll;
  _dragging = false;
  _dragged = false;
  _velocity = 0.0f;
}

void WebViewObject::OnPointerDrag(const PointerEvent& event) {
  // Screen y grows upwards: moving the finger up shows more of the page below.
  const float moved = event.screenPosition.y - _press.y;
  // Movement along either axis ends the tap, though only the vertical part scrolls. Once begun, a
  // drag goes on even back near the press.
  if (!_dragging && std::fabs(moved) < kTapSlop &&
      std::fabs(event.screenPosition.x - _press.x) < kTapSlop)
    return;
  _dragging = true;
  _dragged = true;
  const float before = _scroll;
  _scroll = std::clamp(_press_scroll + moved, 0.0f, MaxScroll());
  const float dt = Time::unscaledDeltaTime();
  // Half old speed, half new, so one uneven frame does not decide the glide: from rest, 10 px in
  // 0.02 s gives 250, not 500.
  if (dt > 0.0f) _velocity = 0.5f * _velocity + 0.5f * (_scroll - before) / dt;
}

void WebViewObject::OnPointerUp(const PointerEvent& /*event*/) {
  // Lets the glide start in LateUpdate. `_dragged` is left set so that OnPointerUpAsButton can
  // still tell a drag from a tap.
  _dragging = false;
}

void WebViewObject::OnPointerUpAsButton(const PointerEvent& event) {
  if (_dragged || !_page) return;
  const Rect view = viewRect();
  const float scale = PageScale();
  // Device px from the screen's top-left.
  const float x = event.screenPosition.x - view.x;
  // With a 720 px screen, a pointer at y 600 and the view at 50, this is 70; a scroll of 230 and
  // scale 1.5 make it page y 200.
  const float y = static_cast<float>(Screen::height()) - event.screenPosition.y - view.y;
  if (x < 0 || y < 0 || x >= view.w || y >= view.h) return;
  // The worker answers in a later frame; LateUpdate then follows what it found.
  _page->AskLinkAt(static_cast<int>(x / scale), static_cast<int>((y + _scroll) / scale));
}

void WebViewObject::OnScroll(const PointerEvent& /*event*/, Vec2 delta) {
  _velocity = 0.0f;
  _scroll = std::clamp(_scroll - delta.y * kWheelStep * PageScale(), 0.0f, MaxScroll());
}

void WebViewObject::FollowLink(const std::string& address) {
  const auto [place, fragment] = SplitFragment(address);
  // Compared without fragments, so a link within the page scrolls and does not load it again.
  if (_page && place == SplitFragment(_page->url()).first) {
    // A place on this page: the view scrolls there once the worker has found it.
    _page->AskAnchor(std::string(fragment));
    return;
  }
  if (MayShow(address)) {
    LoadURL(address);
    return;
  }
  std::string error;
  if (!OpenInBrowser(address, &error))
    LogError("WebViewObject: the link could not be opened: " + error);
}

}  // namespace engine
