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
  // Tags in the markup, counted before it is parsed: the parser's time grows faster than the
  // tags it reads, so their number bounds it (a page has about two a part).
  int tags = 24000;
  std::int64_t parse_bytes = std::int64_t{48} << 20;
  // Style rules of the page's <style> elements and stylesheets together: every element is
  // matched against every rule, so their number bounds the time styling takes.
  int style_rules = 1500;
  // Each selector of a rule: its length in bytes, its compound selectors (the steps between
  // combinators), how deep its parentheses nest; and the selectors of the page together. One
  // past a bound is left out.
  int selector_bytes = 1024;
  int selector_steps = 16;
  int selector_nesting = 2;
  int selectors = 6000;
  // The steps styling may take at most: the matching of every selector against the parts it
  // may reach (a descendant step tries every ancestor, a sibling step every sibling before)
  // and the reading of the declarations of every part it may match, reckoned from the page's
  // shape before the layout library sees it. About a second of a core: a selector past it is
  // left out, a page whose kept ones together pass it is refused.
  double style_work = 40e6;
  // Table cells spanning more columns than a browser honours are refused, and so is a table
  // whose grid (rows times columns) has more cells than this.
  int colspan = 1000;
  int table_cells = 100000;
  // Font sizes a style may ask for, in page px.
  int font_px_min = 6;
  int font_px_max = 96;
  // The laid-out page scrolls down to this many page px; below it nothing is painted.
  int layout_height = 60000;
  // The <title> kept, in bytes (cut between characters).
  int title_bytes = 256;
};

}  // namespace engine
