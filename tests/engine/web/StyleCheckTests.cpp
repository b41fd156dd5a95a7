// A page's stylesheets read before the layout library sees them: selectors bounded in length,
// steps and nesting, their matching cost reckoned on the page's shape, and the sheet written
// again with only what passed.
#include <gtest/gtest.h>

#include <string>

#include "engine/web/PageCheck.h"
#include "engine/web/StyleCheck.h"

namespace {

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

engine::PageShape ShapeOf(const std::string& html) {
  engine::PageOutline outline;
  const std::string refused = engine::CheckPage(html, engine::PageLimits{}, &outline);
  EXPECT_EQ(refused, "");
  return outline.shape;
}

const std::string kDeep = Repeat("<div>", 190) + "x";
const std::string kFlat = Repeat("<p>a</p>", 3000);

// What one selector may cost on a page: a descendant step tries every ancestor, so a few of
// them over a deep page pass any budget, while the same steps as child steps stay cheap; a
// general sibling step tries every sibling before. Each row gives the bound it must pass or
// stay under (the steps the layout library took, counted by hand for the page's shape).
TEST(StyleCheck, ASelectorsCostGrowsWithTheStepsItMayTryOnThisPage) {
  const engine::PageShape deep = ShapeOf(kDeep);
  const engine::PageShape flat = ShapeOf(kFlat);
  const engine::PageLimits limits;
  struct Case {
    const engine::PageShape& shape;
    const char* selector;
    bool over;  // past the page's whole budget
  } cases[] = {
      {deep, "div", false},
      {deep, "span div", false},
      {deep, "span div div", false},
      {deep, "span div div div", true},  // C(190, 3) ancestors' chains for each of 190 divs
      {deep, "span > div > div > div", false},
      {deep, "span div div div div div div div div div div div", true},
      {flat, "span ~ p", false},
      {flat, "span ~ p ~ p", true},  // every sibling before, from every sibling before
      {flat, "span + p + p", false},
      {flat, "p:nth-child(2n+1)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    engine::StyleCheck check(c.shape, limits);
    const std::optional<double> work = check.SelectorWork(c.selector, 0, nullptr);
    ASSERT_TRUE(work);
    EXPECT_EQ(*work > limits.style_work, c.over) << *work;
  }
}

// A rule matching many parts costs its declarations once for each of them: 1,500 rules with
// long declarations over 3,000 paragraphs pass the budget though each of them is cheap.
TEST(StyleCheck, DeclarationsCountForEveryPartTheirRuleMayMatch) {
  const engine::PageShape flat = ShapeOf(kFlat);
  engine::StyleCheck check(flat, engine::PageLimits{});
  const std::string rule = "p { color: red;" + Repeat(" margin: 1px;", 15) + " }\n";
  const std::string kept = check.Clean(Repeat(rule, 1500));
  EXPECT_EQ(check.report().rules, 1500);
  EXPECT_GT(check.report().work, engine::PageLimits{}.style_work);
  engine::StyleCheck rare(flat, engine::PageLimits{});
  rare.Clean(Repeat("p.note { color: red;" + Repeat(" margin: 1px;", 15) + " }\n", 1500));
  EXPECT_LT(rare.report().work, engine::PageLimits{}.style_work)
      << "a class no part has narrows what the rule may match";
}

// Selectors past a bound are left out before anything parses them as a whole: a 10,000-step
// one (its reading grew with the square of its length), a :not nested 60,000 deep (it ran
// the reader out of stack), one longer than the byte bound.
TEST(StyleCheck, SelectorsPastTheirBoundsAreLeftOutWithTheReason) {
  const engine::PageShape shape = ShapeOf("<p>x</p>");
  engine::PageLimits limits;
  limits.selector_bytes = 200;
  struct Case {
    std::string selector;
    const char* reason;
  } cases[] = {
      {Repeat("a ", 9999) + "a", "longer than 200 bytes"},
      {Repeat("a>", 20) + "a", "more than 16 steps"},
      {"p" + Repeat(":not(", 60000) + "a" + Repeat(")", 60000), "longer than 200 bytes"},
      {"p:not(:not(:not(a)))", "nesting deeper than 2 levels"},
      {"p[title=\"a}b\"]", "attribute value not understood"},
      {"p:not(a, b)", "not understood"},
      {"p | q", "not understood"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector.substr(0, 40));
    engine::StyleCheck check(shape, limits);
    const std::string kept = check.Clean(c.selector + " { color: red } em { color: blue }");
    EXPECT_EQ(kept, "em { color: blue }\n");
    EXPECT_EQ(check.report().dropped, 1);
    EXPECT_NE(check.report().first_dropped.find(c.reason), std::string::npos)
        << check.report().first_dropped;
  }
  limits.selector_bytes = 1 << 20;
  engine::StyleCheck check(shape, limits);
  std::string why;
  EXPECT_FALSE(
      check.SelectorWork("p" + Repeat(":not(", 60000) + "a" + Repeat(")", 60000), 0, &why));
  EXPECT_NE(why.find("nesting deeper"), std::string::npos) << why;
}

// The sheet comes back in a plain form: no comments, no @import (a sheet importing itself
// made the layout library recurse for ever), @media kept, strings that hide braces or comment
// marks written so that no reader can take them for syntax, and what a broken rule hides
// inside it stays inside it.
TEST(StyleCheck, TheSheetIsWrittenAgainWithOnlyWhatPassed) {
  const engine::PageShape shape = ShapeOf("<p>x</p>");
  struct Case {
    const char* css;
    const char* kept;
  } cases[] = {
      {"/* a } b */ p , EM.note#top:first-child[lang|=en] > a:hover { color : red }",
       "p, em.note#top:first-child[lang|=\"en\"] > a:hover { color : red }\n"},
      {"@import url(self.css); @charset \"utf-8\"; p { color: red }", "p { color: red }\n"},
      {"@media screen and (max-width: 600px) { p { color: red } @media print { a {} } }",
       "@media screen and (max-width: 600px) {\np { color: red }\n}\n"},
      {"@font-face { font-family: x } p::before { content: \"} /* <\" }",
       "p::before { content: \"\\7d  /\\2a  \\3c \" }\n"},
      {"p { color: red; { nested } }", "p { color: red; }\n"},
      {"p { color: red", "p { color: red }\n"},
      {"p { content: \"open } em { color: red }",
       "p { content: \"open \\7d  em \\7b  color: red \\7d \" }\n"},
      {"<!-- p { color: red } -->", "p { color: red }\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.css);
    engine::StyleCheck check(shape, engine::PageLimits{});
    EXPECT_EQ(check.Clean(c.css), c.kept);
  }
}

// The shape the costs are reckoned on: depths, the most siblings at a depth (a text's words
// among them), and the depths each tag, id and class reaches.
TEST(StyleCheck, ThePageShapeCountsDepthsSiblingsAndKeys) {
  const engine::PageShape shape = ShapeOf(
      "<body><div id=top class=\"a b\"><p>one two</p><p class=a>x</p></div>"
      "<x-card>y</x-card></body>");
  ASSERT_GE(shape.depth_count.size(), 5u);
  EXPECT_EQ(shape.depth_count[1], 1);  // html
  EXPECT_EQ(shape.depth_count[2], 2);  // head, body
  EXPECT_EQ(shape.depth_count[3], 2);  // div, x-card
  EXPECT_EQ(shape.depth_count[4], 2);  // the paragraphs
  EXPECT_EQ(shape.siblings[5], 3) << "\"one two\": two words and a space";
  using Depths = std::vector<std::pair<int, int>>;
  EXPECT_EQ(shape.keyed.at("p"), (Depths{{4, 2}}));
  EXPECT_EQ(shape.keyed.at(".a"), (Depths{{3, 1}, {4, 1}}));
  EXPECT_EQ(shape.keyed.at("#top"), (Depths{{3, 1}}));
  EXPECT_EQ(shape.any_tag, (Depths{{3, 1}})) << "a tag the parser does not know";
}

}  // namespace
