// How much of a page the web view takes in: a page is outside input, so each of its parts is
// bounded before it can cost the client memory or time.
#pragma once

#include <cstdint>

namespace engine {

struct PageLimits {
  std::int64_t page_bytes = std::int64_t{1} << 20;
  std::int64_t stylesheet_bytes = std::int64_t{256} << 10;
  int stylesheets = 8;
  std::int64_t picture_bytes = std::int64_t{4} << 20;
  int pictures = 48;
  // Decoded pixels of all of a page's pictures together (each also at most 4096 a side).
  std::int64_t picture_pixels = std::int64_t{16} << 20;
  // Every page and picture transfer ends by then; a page then shows why it is missing.
  float timeout_seconds = 20.0f;
  // The parsed document: its nodes (elements and texts), how deep they nest, and the memory
  // the parser may use on the way (misnested markup can make far more nodes than tags).
  int nodes = 12000;
  int depth = 200;
  std::int64_t parse_bytes = std::int64_t{48} << 20;
  // Style rules of the page's <style> elements and stylesheets together: every element is
  // matched against every rule, so their number bounds the time styling takes.
  int style_rules = 1500;
  // Table cells spanning more columns than a browser honours are refused.
  int colspan = 1000;
  // Font sizes a style may ask for, in page px.
  int font_px_min = 6;
  int font_px_max = 96;
  // The laid-out page scrolls down to this many page px; below it nothing is painted.
  int layout_height = 60000;
};

}  // namespace engine
