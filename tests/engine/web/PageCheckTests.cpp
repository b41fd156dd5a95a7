// The markup check a page passes before it is laid out: its size and nesting bounded, the
// parser's memory bounded while it reads, and the stylesheets it links found.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/web/PageCheck.h"

namespace {

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(PageCheck, APageWithinTheLimitsGivesItsStylesheetsAndBase) {
  engine::PageOutline outline;
  const std::string refused = engine::CheckPage(
      "<html><head><base href=\"/php/\"><link rel=\"icon\" href=\"a.ico\">"
      "<link rel=\"Alternate StyleSheet\" href=\"one.css\"><link rel=stylesheet href=two.css>"
      "</head><body><table><tr><td colspan=3>x</td></tr></table><p>Text</body></html>",
      engine::PageLimits{}, &outline);
  EXPECT_EQ(refused, "");
  EXPECT_EQ(outline.stylesheets, (std::vector<std::string>{"one.css", "two.css"}));
  EXPECT_EQ(outline.base, "/php/");
}

// Each bound refuses the page with its reason; misnested formatting tags that a parser clones
// again and again (some 40 KB of markup making millions of nodes) stop at the parser's budget.
TEST(PageCheck, PagesPastALimitAreRefusedWithTheReason) {
  engine::PageLimits limits;
  limits.nodes = 500;
  limits.depth = 40;
  limits.parse_bytes = std::int64_t{4} << 20;
  limits.style_rules = 10;
  struct Case {
    std::string html;
    const char* reason;  // a part of the reason
  } cases[] = {
      {Repeat("<p>a</p>", 400), "more than 500 parts"},
      {Repeat("<div>", 60) + "deep", "deeper than 40 levels"},
      {"<table><tr><td colspan=5000>x</td></tr></table>", "more than 1000 columns"},
      {"<style>" + Repeat("p { color: red }", 11) + "</style>", "more than 10 rules"},
      {"<div>" +
           [] {
             std::string tags;  // distinct, so the parser keeps cloning every one of them
             for (int i = 0; i < 1000; ++i) tags += "<b id=" + std::to_string(i) + ">";
             return tags;
           }() +
           "</div>" + Repeat("<div>x</div>", 3000),
       "reading the page's markup takes more than"},
  };
  for (const Case& c : cases) {
    engine::PageOutline outline;
    const std::string refused = engine::CheckPage(c.html, limits, &outline);
    EXPECT_NE(refused.find(c.reason), std::string::npos) << refused;
  }
}

// The parser's time grows faster than the tags it reads (40,000 misnested formatting groups,
// 600 KB, held a frame for 15 s before the memory bound refused them): past the tag bound the
// page is refused before the parser takes a single block. A table is bounded by its grid, not
// only by each cell's span.
TEST(PageCheck, TagsAndTableGridsAreBoundedBeforeTheyCostTime) {
  const engine::PageLimits limits;
  engine::PageOutline outline;
  EXPECT_EQ(engine::CheckPage(Repeat("<b><i><u><s><a>", 40000), limits, &outline),
            "the page has more than 24000 tags");
  EXPECT_EQ(outline.parse_blocks, 0);
  EXPECT_EQ(engine::CheckPage(Repeat("<p><b><i>x</i></b></p>", 2000), limits, &outline), "");
  EXPECT_GT(outline.parse_blocks, 0) << "under the bound the markup is parsed";

  EXPECT_EQ(
      engine::CheckPage("<table>" + Repeat("<tr><td colspan=1000>x</td></tr>", 101) + "</table>",
                        limits, &outline),
      "a table has more than 100000 cells");
  EXPECT_EQ(engine::CheckPage("<table>" + Repeat("<tr><td colspan=1000>x</td></tr>", 100) +
                                  "</table><table><tr><td colspan=1000>x</td></tr></table>",
                              limits, &outline),
            "")
      << "each table has a grid of its own";
}

// Where each <style> element's text lies, so that it can be written again as it was checked.
TEST(PageCheck, TheStyleElementsTextIsFound) {
  const std::string html = "<style>p{}</style><p>x<style media=print>a{}</style><style>";
  engine::PageOutline outline;
  ASSERT_EQ(engine::CheckPage(html, engine::PageLimits{}, &outline), "");
  std::vector<std::string> texts;
  for (const auto& [begin, end] : outline.styles) texts.push_back(html.substr(begin, end - begin));
  EXPECT_EQ(texts, (std::vector<std::string>{"p{}", "a{}", ""}));
}

}  // namespace
