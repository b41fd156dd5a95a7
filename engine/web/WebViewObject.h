// The platform web view: a page of the game's servers painted inside the game's window, in
// the screen rectangle its pixel margins leave, over the scene it is part of.
#pragma once

// The page is fetched over the engine's HTTP client and laid out by an HTML layout library
// with the engine's fonts (no script runs); its pictures load through the engine's picture
// reader. It scrolls under a drag (with a little glide after it) and the wheel; a tap on a
// link opens it in the view when it is on a server the view shows pages of (a link to a place
// on the page scrolls there), and any other web or mail address goes to the system browser.
// A page that cannot be shown (refused address, error, time-out, too large or malformed)
// shows why in the view. Every page the view shows is recorded (ShownPages) for tests and
// headless runs.
//
// The object carries a box collider kept on the page's rectangle (through the camera that
// draws the object's layer), so the page takes the touches over it. It draws through that
// camera with its sorting layer and order ("front", 30000 unless set), once the window it is
// part of stands still: a window opening or closing with a zoom or a slide shows no page
// until it has come to rest.

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/components/Drawable.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjRef.h"
#include "engine/web/PageLimits.h"
#include "engine/web/PageTiles.h"

namespace engine {

class WebPage;

struct WebViewMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class WebViewObject : public Drawable, public PointerHandler, public ScrollHandler {
 public:
  WebViewObject();
  ~WebViewObject() override;

  // Ready for loads (adds the collider); a second call does nothing.
  void Init();
  bool IsInitialized() const { return _initialized; }
  // Remembers the address and loads it, at once when shown, else when next shown. An address
  // that is not http or https, or from a server the view does not show, is logged and not
  // loaded.
  void LoadURL(const std::string& url);
  // In screen px from the screen's edges.
  void SetMargins(int left, int top, int right, int bottom);
  void SetVisibility(bool visible);
  // The servers ("scheme://host:port", see PageOrigin) the view shows pages of and fetches
  // stylesheets and pictures from. None set: the server of each address the game loads.
  void SetAllowedOrigins(std::vector<std::string> origins);
  void SetLimits(const PageLimits& limits) { _limits = limits; }

  const std::string& url() const { return _url; }
  const WebViewMargins& margins() const { return _margins; }
  bool visible() const { return _visible; }
  // Pages loaded while shown: the game's and those its links led to.
  int pagesShown() const { return _pages_shown; }
  // The page now (loading, shown or failed); null before the first load.
  const WebPage* page() const { return _page.get(); }
  // The <title> of the page shown; empty while it has none.
  std::string pageTitle() const;
  // How far the page is scrolled, in device px from its top.
  float scrollOffset() const { return _scroll; }
  // The screen rectangle the page is drawn in (screen px, y down from the top).
  Rect viewRect() const;
  // The page is loaded (or failed), nothing of it is being worked on, and every part of it
  // the view shows is painted.
  bool pageDrawn() const;

  // Every page any web view showed, oldest first (tests and headless runs read it).
  static const std::vector<std::string>& ShownPages();
  static void ClearShownPages();

  void LateUpdate() override;
  Bounds bounds() const override { return _bounds; }
  void Draw(const DrawContext& context) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerUpAsButton(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event, Vec2 delta) override;

 private:
  bool MayShow(const std::string& url) const;
  void StartPage();
  void FollowLink(const std::string& address);
  // Device px per page px: the game picture's size against its layout.
  float PageScale() const;
  float MaxScroll() const;
  void PlaceCollider(const Rect& view);
  // Counts the frames the window around the view has kept its place and size.
  void WatchWindow();

  bool _initialized = false;
  std::string _url;
  bool _url_started = false;  // the remembered address has been loaded
  WebViewMargins _margins;
  bool _visible = false;
  int _pages_shown = 0;
  std::vector<std::string> _allowed_origins;
  PageLimits _limits;
  std::unique_ptr<WebPage> _page;
  std::string _pending_fragment;  // a place on the page to scroll to once it is laid out
  PageTiles _tiles;
  float _scroll = 0.0f;
  // A drag: where it began, the scroll then, whether it moved past a tap, its speed.
  Vec2 _press;
  float _press_scroll = 0.0f;
  bool _dragging = false;
  bool _dragged = false;
  float _velocity = 0.0f;  // device px a second
  Vec3 _window_place;
  Vec3 _window_scale;
  int _window_still = 0;
  Bounds _bounds;
  ObjRef<BoxCollider2D> _collider;
};

}  // namespace engine
