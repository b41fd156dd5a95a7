// The league notice window: title and detail with "@" as line breaks, the detail's lines in the
// scrolling pop-up, and the end callback on closing.

#include <string>
#include <vector>

#include "display/text/TextUnit.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "league/select/LeagueSelectScene.h"
#include "league/select/popup/LeaguePopUpWindow.h"
#include "tests/league/select/SelectFixture.h"
#include "ui/control/ButtonAction.h"

namespace selecttest {
namespace {

// Instantiates the notice window from its template in a small scene and feeds it through
// SetPopUpData2. After a frame the tests read the text twice: the Detail label holds it whole,
// with line breaks, while the pop-up's list holds one object per line. SetUp finds the window
// once, and each test uses it through the two pointers kept here.
class PopUpWindowTest : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    // Registered before the template is instantiated, because the window component is looked up on
    // the new object right after.
    League2Select::RegisterLeagueSelectComponents();
    h.MakeScene("popup", [this] {
      h.MakeCamera();
      obj = engine::Instantiate("League/LeaguePopUpWindow");
    });
    ASSERT_NE(obj, nullptr);
    window = obj->GetComponent<League::LeaguePopUpWindow>();
    ASSERT_NE(window, nullptr);
    obj->SetActive(true);
  }
  std::string Text(const char* path) { return obj->Find(path)->GetComponent<TextUnit>()->_text; }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (engine::SceneObject* line : window->GetPopUpConfirm()->ListParent()->children()) {
      // A destroyed line stays among the children until the engine removes it. Counting it would
      // mix the previous case's lines into the current one.
      if (line->isDestroyPending()) continue;
      lines.push_back(line->GetComponent<TextUnit>()->_text);
    }
    return lines;
  }

  engine::SceneObject* obj = nullptr;
  League::LeaguePopUpWindow* window = nullptr;
};

TEST_F(PopUpWindowTest, DetailLinesAtTheMarksAndNoEmptyLine) {
  struct Case {
    std::string title, detail;
    std::string shown_detail;
    std::vector<std::string> lines;
  };
  // "One@@Two" keeps its empty line in the label but gives only two list lines. An empty detail
  // gives no line at all.
  for (const Case& c :
       {Case{"Promoted!",
             "You moved up@to Division 2",
             "You moved up\nto Division 2",
             {"You moved up", "to Division 2"}},
        Case{"", "One@@Two", "One\n\nTwo", {"One", "Two"}}, Case{"Empty", "", "", {}}}) {
    int ended = 0;
    // The callback holds a reference to this round's counter, so the pop-up is closed before the
    // round ends.
    window->SetPopUpData2(c.title, c.detail, [&ended] { ++ended; });
    h.Step();
    EXPECT_EQ(Text("Title"), c.title);
    EXPECT_EQ(Text("Detail"), c.shown_detail);
    EXPECT_EQ(Lines(), c.lines) << c.detail;
    auto children = window->GetPopUpConfirm()->ListParent()->children();
    if (c.lines.size() == 2) {
      // Taken from the end of the children, since lines of an earlier case may still stand before
      // the new ones.
      EXPECT_NEAR(children[children.size() - 1]->localPosition().y, -0.4f, 1e-5f)
          << "the second line below the first";
      // Each line is set as the list's rows are: small, left-aligned from its top-left corner.
      const auto* mesh = children.back()->GetComponent<engine::TextLabel>();
      ASSERT_NE(mesh, nullptr);
      EXPECT_FLOAT_EQ(mesh->characterSize(), 0.1f);
      EXPECT_FLOAT_EQ(mesh->lineSpacing(), 0.7f);
      EXPECT_EQ(mesh->alignment(), engine::TextAlignment::Left);
      EXPECT_EQ(mesh->anchor(), engine::TextAnchor::UpperLeft);
      EXPECT_EQ(mesh->fontSize(), 22);
    }
    window->GetPopUpConfirm()->HideWindow();
    h.Step();
    // The counter starts at zero for each case, so a callback left over from an earlier case
    // cannot add to it.
    EXPECT_EQ(ended, 1) << "closing the pop-up ends the notice";
  }
}

TEST_F(PopUpWindowTest, CloseButtonHidesTheWindowAndEndsTheNotice) {
  int ended = 0;
  window->SetPopUpData2("Promoted!", "Up", [&ended] { ++ended; });
  h.Step();
  obj->Find("Close")->GetComponent<ButtonAction>()->Action();
  h.Step();
  EXPECT_FALSE(obj->activeSelf());
  // Asks for at least one call, not exactly one as the pop-up's own closing does above.
  EXPECT_GE(ended, 1);
}

}  // namespace
}  // namespace selecttest
