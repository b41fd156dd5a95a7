// One page of the web view: fetched over the engine's HTTP client with the stylesheets it
// links, then checked, built, laid out and painted on the web view's worker, part by part.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/PageCanvas.h"
#include "engine/web/PageJob.h"
#include "engine/web/PageLimits.h"

namespace engine {

// Loading shows a short waiting page and Failed a page that says why (the address could not
// be fetched, timed out, was too large or malformed, moved where the view may not go, or its
// markup or styles were past the page limits); both are laid out and painted like the page
// itself. No script of a page runs. Everything that reads the page runs on the worker: the
// frame only moves transfers on, hands the worker what it wants and takes what came back.
class WebPage {
 public:
  enum class State { Loading, Shown, Failed };
  // Whether the view may fetch from an address (the page, its stylesheets and pictures).
  using Allowed = std::function<bool(std::string_view url)>;

  WebPage(std::string url, Allowed allowed, const PageLimits& limits = {});
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  // Moves the transfers on and takes in what the worker finished.
  void Poll();
  // Hands the worker what is wanted (the next step of loading, the layout, strips, a tap),
  // unless it is still at work on this page.
  void Submit();
  // Loading until the page is built; Failed from the moment it cannot be shown.
  State state() const;
  // The address asked for, its fragment included.
  const std::string& url() const;
  // Why the page failed; empty otherwise.
  const std::string& error() const;
  // The page's <title> (cut to the limits' length); empty while there is none.
  const std::string& title() const;
  // Nothing is being worked on or waits to be handed over.
  bool idle() const;

  // Asks for the layout `width` page px wide for a view `view_height` page px tall, to be
  // painted at `scale`: true when a new layout has arrived since the last call (strips
  // painted before are stale).
  bool Layout(int width, int view_height, float scale = 1.0f);
  // The laid-out height in page px, at most the limits' layout height.
  int height() const;
  // The colour under the whole page: the root's background, else the body's, else white.
  PageColor background() const;

  // The strips (rows `strip_height` device px tall, `width` wide) to paint next; replaces
  // the last wish.
  void WantStrips(std::vector<int> indices, int width, int strip_height);
  // The strips painted from the current layout since the last call.
  std::vector<PaintedStrip> TakeStrips();
  // Strips painted and not taken yet.
  bool HasStrip(int index) const;

  // Asks what the page point (x, y) links to; TakeLink gives the absolute address once found.
  void AskLinkAt(int x, int y);
  std::optional<std::string> TakeLink();
  // Asks where the element a fragment names (its id, or an anchor's name) is; TakeAnchor
  // gives the answer once, its page y or none.
  void AskAnchor(std::string fragment);
  std::optional<std::optional<int>> TakeAnchor();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
