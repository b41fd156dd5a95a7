// One page of the web view: fetched over the engine's HTTP client with the stylesheets it
// links, laid out with the engine's fonts, painted part by part, and what a tap on it reaches.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/web/PageCanvas.h"
#include "engine/web/PageLimits.h"

namespace engine {

// Loading shows a short waiting page and Failed a page that says why (the address could not
// be fetched, timed out, was too large or malformed, or moved where the view may not go);
// both are laid out and painted like the page itself. No script of a page runs.
class WebPage {
 public:
  enum class State { Loading, Shown, Failed };
  // Whether the view may fetch from an address (the page, its stylesheets and pictures).
  using Allowed = std::function<bool(std::string_view url)>;

  WebPage(std::string url, Allowed allowed, const PageLimits& limits = {});
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  // Moves the transfers on; builds the page once it and its stylesheets have arrived.
  void Poll();
  State state() const;
  // The address asked for, its fragment included.
  const std::string& url() const;
  // Why the page failed; empty otherwise.
  const std::string& error() const;
  // The page's <title>; empty while there is none.
  const std::string& title() const;

  // Lays the page out `width` page px wide for a view `view_height` page px tall, to be
  // painted at `scale`; again whenever one of them or its pictures changed: true when it did
  // (what was painted before is stale).
  bool Layout(int width, int view_height, float scale = 1.0f);
  // The laid-out height in page px, at most the limits' layout height.
  int height() const;
  // Paints the page scaled by `scale` (device px per page px) into the canvas, device row
  // `top` of the scaled page at the canvas's top row.
  void Paint(PageCanvas& canvas, float scale, int top);
  // The colour under the whole page: the root's background, else the body's, else white.
  PageColor background() const;

  // The absolute address of the link at page point (x, y), if one is there.
  std::optional<std::string> LinkAt(int x, int y);
  // The page y of the element a fragment names (its id, or an anchor's name).
  std::optional<int> AnchorTop(std::string_view fragment) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
