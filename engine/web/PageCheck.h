// A page's markup read once before it is laid out: whether it stays within the page limits,
// and the stylesheets it links.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/web/PageLimits.h"

namespace engine {

struct PageOutline {
  // The "href" of each <link rel="stylesheet">, as written, in document order.
  std::vector<std::string> stylesheets;
  // The <base href> of the page, as written; empty when it has none.
  std::string base;
  // The rules of its <style> elements (their opening braces).
  int style_rules = 0;
};

// Parses the markup (UTF-8) with the parser memory bounded by `limits.parse_bytes` and walks
// the tree: empty when the nodes, their depth, every table cell's span and the rules of its
// <style> elements stay within the limits (the outline then filled in), else why the page is
// refused. Misnested markup can make
// many more nodes than it has tags, so the bound holds while parsing, not only after it.
std::string CheckPage(std::string_view html, const PageLimits& limits, PageOutline* outline);

// The style rules of a stylesheet's text (its opening braces).
int CountStyleRules(std::string_view css);

}  // namespace engine
