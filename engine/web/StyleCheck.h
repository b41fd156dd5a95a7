// A page's stylesheets read before the layout library sees them: each rule's selectors
// bounded and the cost of matching them against the page reckoned, and the sheet written
// again in a plain form that holds only what passed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/web/PageLimits.h"

namespace engine {

// What the cost of styling a page depends on: how its elements nest, how many siblings they
// have, and which of them a tag, an id or a class can reach. Filled by the markup check.
struct PageShape {
  // Elements at each depth (the root element at 1).
  std::vector<int> depth_count;
  // The most siblings (elements and words of text) an element at each depth has.
  std::vector<int> siblings;
  // The depths of the elements each key reaches ("div", "#top", ".note"), as (depth, count).
  std::unordered_map<std::string, std::vector<std::pair<int, int>>> keyed;
  // Elements of tags the parser does not know, and those with too many classes to list: they
  // count for every tag, and every class.
  std::vector<std::pair<int, int>> any_tag;
  std::vector<std::pair<int, int>> any_class;
  int elements = 0;
};

struct StyleReport {
  int rules = 0;              // rules kept
  int selectors = 0;          // selectors kept
  double work = 0.0;          // the steps the kept selectors may take over the page
  int dropped = 0;            // selectors and rules left out
  std::string first_dropped;  // why the first of them was
};

// One page's stylesheets, read one after the other against the same shape and limits.
class StyleCheck {
 public:
  StyleCheck(const PageShape& shape, const PageLimits& limits);

  // The sheet with only its rules that pass (and @media blocks of them), one per line, with no
  // comments and nothing that the layout library could read otherwise; every other at-rule
  // (@import among them) is left out. `uses`: how many times the page applies the sheet.
  std::string Clean(std::string_view css, int uses = 1);
  const StyleReport& report() const { return _report; }

  // The steps one selector (as written) may take over the page when its declarations are
  // `declaration_bytes` long; empty when it is left out, `why` then saying why.
  std::optional<double> SelectorWork(std::string_view selector, std::size_t declaration_bytes,
                                     std::string* why) const;

 private:
  std::string CleanRules(std::string_view css, int uses, bool nested);
  std::string CleanRule(std::string_view prelude, std::string_view block, int uses);
  void Drop(const std::string& why);

  const PageShape& _shape;
  PageLimits _limits;
  StyleReport _report;
};

}  // namespace engine
