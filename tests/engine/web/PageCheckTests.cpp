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

}  // namespace
