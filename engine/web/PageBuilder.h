// One page's document on the thread that works on it: the markup checked, built with its
// checked stylesheets, laid out, painted, and what a point of it links to. The web view runs
// it on its worker; the fuzz target and the benchmarks run it directly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/PageCanvas.h"
#include "engine/web/PageCheck.h"
#include "engine/web/PageLimits.h"

namespace engine {

class Texture;

// The pictures of a page that have arrived, by absolute address.
using PagePictures = std::map<std::string, std::shared_ptr<const Texture>>;

// A stylesheet the page links, as it arrived, and how many of its links name it.
struct LinkedSheet {
  std::string address;
  std::string text;
  int uses = 1;
};

// Not for use from two threads at once.
class PageBuilder {
 public:
  explicit PageBuilder(const PageLimits& limits = {});
  ~PageBuilder();
  PageBuilder(const PageBuilder&) = delete;
  PageBuilder& operator=(const PageBuilder&) = delete;

  // The address relative references start from (the page's, until its <base> names another).
  void SetAddress(const std::string& address);
  // Checks the page's markup and keeps it: empty when it may be built (outline() then names
  // its stylesheets and base), else why it is refused.
  std::string Check(std::string markup);
  const PageOutline& outline() const;
  // Builds the checked page with its stylesheets: every selector bounded and its cost on the
  // page reckoned (those past a bound left out, noted), the page refused (why returned) when
  // the kept ones together cost more than the limits allow.
  std::string Build(const std::vector<LinkedSheet>& sheets);
  // Builds a page of the view's own (waiting, failure), which needs no check.
  void BuildOwn(const std::string& html);
  bool built() const;

  // What the work noted for the log since the last call (a worker writes no log itself).
  std::vector<std::string> TakeNotes();
  // The <title>, cut to the limits' length; empty while there is none.
  const std::string& title() const;
  // The colour under the whole page: the root's background, else the body's, else white.
  PageColor background() const;

  // The pictures of the page that have arrived (a new layout then takes their sizes).
  void SetPictures(PagePictures pictures);
  // The addresses of the pictures the page asked for since the last call.
  std::vector<std::string> TakePictureRequests();

  // Lays the page out `width` page px wide for a view `view_height` page px tall, to be
  // painted at `scale`, when it is built and one of them or its pictures changed: true when
  // it did (what was painted before is stale).
  bool Layout(int width, int view_height, float scale);
  // Counts the layouts made: what a painted part belongs to.
  std::uint64_t layoutSerial() const;
  // The laid-out height in page px, at most the limits' layout height.
  int height() const;
  // Paints the page scaled by `scale` (device px per page px) into the canvas, device row
  // `top` of the scaled page at the canvas's top row.
  void Paint(PageCanvas& canvas, float scale, int top);

  // The absolute address of the link at page point (x, y), if one is there.
  std::optional<std::string> LinkAt(int x, int y) const;
  // The page y of the element a fragment names (its id, or an anchor's name).
  std::optional<int> AnchorTop(std::string_view fragment) const;

 private:
  struct Impl;  // the layout library's document and what it calls
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
