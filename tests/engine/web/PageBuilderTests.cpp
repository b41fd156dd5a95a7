// A page built as the web view's worker builds it: its styles checked before the layout
// library reads them, hostile ones left out or the page refused, and what a point links to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/web/PageBuilder.h"

namespace {

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

constexpr const char* kAddress = "https://info.example/web/html/terms.html";

// Checks and builds the page with its linked sheets; the refusal, empty when it was built.
std::string BuildPage(engine::PageBuilder& builder, const std::string& html,
                      const std::vector<engine::LinkedSheet>& sheets = {}) {
  builder.SetAddress(kAddress);
  if (std::string refused = builder.Check(html); !refused.empty()) return refused;
  return builder.Build(sheets);
}

// The pages that held a first start or ran the client out of memory build at once: the
// costly selector is left out (noted), the rest of the page is laid out and painted.
TEST(PageBuilder, HostileStylesAreLeftOutAndThePageIsBuilt) {
  const std::string deep = Repeat("<div>", 190) + "Terms" + Repeat("</div>", 190);
  struct Case {
    const char* name;
    std::string html;
    const char* note;
  } cases[] = {
      {"a 12-step rule over a deep page",
       "<style>span" + Repeat(" div", 11) + " { color: red } p { color: blue }</style>" + deep,
       "would take more than"},
      {"a 10,000-step selector", "<style>" + Repeat("a ", 10000) + "{ color: red }</style><p>x",
       "longer than 1024 bytes"},
      {"a :not nested 60,000 deep",
       "<style>p" + Repeat(":not(", 60000) + "a" + Repeat(")", 60000) + " {}</style><p>x",
       "longer than 1024 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PageBuilder builder;
    EXPECT_EQ(BuildPage(builder, c.html), "");
    const std::vector<std::string> notes = builder.TakeNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find(c.note), std::string::npos) << notes[0];
    EXPECT_TRUE(builder.Layout(600, 400, 1.0f));
    EXPECT_GT(builder.height(), 0);
  }
}

// Styles whose kept selectors together pass the budget refuse the page with the reason.
TEST(PageBuilder, StylesTooCostlyTogetherRefuseThePage) {
  engine::PageBuilder builder;
  const std::string rule = "p { color: red;" + Repeat(" margin: 1px;", 15) + " }\n";
  const std::string refused =
      BuildPage(builder, "<link rel=stylesheet href=a.css>" + Repeat("<p>a</p>", 3000),
                {{"https://info.example/web/html/a.css", Repeat(rule, 1500), 1}});
  EXPECT_NE(refused.find("matching its styles against its parts would take more than"),
            std::string::npos)
      << refused;
  EXPECT_FALSE(builder.built());
}

// A linked sheet that imports itself reached the layout library, which followed the import
// until the stack ran out; the import is left out and the sheet's own rules apply.
TEST(PageBuilder, ASheetImportingItselfIsReadOnce) {
  engine::PageBuilder builder;
  const std::string sheet = "https://info.example/web/html/self.css";
  ASSERT_EQ(BuildPage(builder,
                      "<link rel=stylesheet href=self.css><link rel=stylesheet href=self.css>"
                      "<p style=\"margin: 0\">Text</p>",
                      {{sheet, "@import url(self.css); body { background: #102030 }", 2}}),
            "");
  ASSERT_TRUE(builder.Layout(400, 300, 1.0f));
  EXPECT_EQ(builder.background().r, 0x10);
  EXPECT_EQ(builder.background().b, 0x30);
}

// What a point links to is found without the pointer events (they restyle the whole page);
// the title is cut to what a header shows.
TEST(PageBuilder, APointsLinkAndTheTitle) {
  engine::PageBuilder builder;
  ASSERT_EQ(BuildPage(builder, "<title>" + Repeat("長い", 1000) +
                                   "</title><body style=\"margin: 0\">"
                                   "<p style=\"margin: 0; height: 40px\"><a href=\"faq.html#q2\">"
                                   "<b>FAQ</b></a></p><p id=\"end\" style=\"margin: 0\">End</p>"),
            "");
  ASSERT_TRUE(builder.Layout(400, 300, 1.0f));
  EXPECT_EQ(builder.LinkAt(5, 10), "https://info.example/web/html/faq.html#q2");
  EXPECT_EQ(builder.LinkAt(300, 10), std::nullopt) << "right of the link's text";
  EXPECT_EQ(builder.AnchorTop("end"), 40);
  EXPECT_EQ(builder.title().size(), 255u) << "whole characters within 256 bytes";
}

}  // namespace
