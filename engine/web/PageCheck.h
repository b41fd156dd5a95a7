// A page's markup read once before it is laid out: whether it stays within the page limits,
// and the stylesheets it links.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/web/PageLimits.h"
#include "engine/web/StyleCheck.h"

namespace engine {

struct PageOutline {
  // The "href" of each <link rel="stylesheet">, as written, in document order.
  std::vector<std::string> stylesheets;
  // The <base href> of the page, as written; empty when it has none.
  std::string base;
  // The rules of its <style> elements (their opening braces).
  int style_rules = 0;
  // Where the text of each <style> element lies in the markup: [begin, end) byte offsets, in
  // order, none inside another.
  std::vector<std::pair<std::size_t, std::size_t>> styles;
  // What the cost of styling the page depends on.
  PageShape shape;
  // Blocks the parser took (none when the page was refused before it was parsed).
  std::int64_t parse_blocks = 0;
};

// Counts the markup's tags, parses it (UTF-8) with the parser memory bounded by
// `limits.parse_bytes` and walks the tree: empty when the tags, the nodes, their depth, every
// table cell's span and every table's grid, and the rules of its <style> elements stay within
// the limits (the outline then filled in), else why the page is refused. The parser's time
// grows faster than the tags it reads, so they are counted before it starts; misnested markup
// can make many more nodes than it has tags, so the memory bound holds while parsing.
std::string CheckPage(std::string_view html, const PageLimits& limits, PageOutline* outline);

// The style rules of a stylesheet's text (its opening braces).
int CountStyleRules(std::string_view css);

}  // namespace engine
