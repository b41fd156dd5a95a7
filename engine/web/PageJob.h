// One turn of work on a page's document, handed to the web view's worker: what to do, in the
// order it is done, and what comes back.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/PageBuilder.h"

namespace engine {

struct PageJob {
  // At most one of these three.
  std::optional<std::string> check;               // the page's markup, to check
  std::optional<std::vector<LinkedSheet>> build;  // build the checked page with these
  std::optional<std::string> own;                 // a page of the view's own, to build
  std::optional<PagePictures> pictures;           // the pictures arrived, when more did
  // The layout wanted (none while the width is 0).
  int width = 0;
  int view_height = 0;
  float scale = 1.0f;
  // Strips (PageTiles' rows) to paint after the layout, `strip_width` device px wide.
  std::vector<int> strips;
  int strip_width = 0;
  int strip_height = 0;
  std::optional<std::pair<int, int>> tap;  // page px
  std::string fragment;                    // a place on the page to find
};

struct PaintedStrip {
  int index = 0;
  int width = 0;
  std::uint64_t layout = 0;  // the layout it was painted from
  std::vector<std::uint32_t> pixels;
};

struct PageJobResult {
  std::string refused;                   // why the check or the build refused the page
  std::vector<std::string> stylesheets;  // the checked page's, as written
  std::string base;
  bool built = false;
  std::uint64_t layout = 0;
  int height = 0;
  PageColor background{255, 255, 255, 255};
  std::string title;
  std::vector<PaintedStrip> strips;
  std::optional<std::string> link;           // what the tap reached
  std::optional<std::optional<int>> anchor;  // where the fragment is, when one was asked for
  std::vector<std::string> picture_requests;
  std::vector<std::string> notes;
};

// What a job and its poster share: the worker owns the builder while `busy`, the poster
// otherwise.
struct PageWork {
  explicit PageWork(const PageLimits& limits) : builder(limits) {}
  PageBuilder builder;
  PageJob job;
  PageJobResult result;
  std::atomic<bool> busy{false};
  std::atomic<bool> abandoned{false};  // the page is gone: what is left is not done
};

// Does the work's job on the calling thread and fills its result.
void RunPageJob(PageWork& work);

}  // namespace engine
