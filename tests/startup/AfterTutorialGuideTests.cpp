// The after-tutorial guide: its message master and the letter-by-letter typing of a message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/UIImage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "startup/interrupt/AfterTutorialDataM.h"
#include "startup/interrupt/ChangeTexAnim.h"
#include "startup/interrupt/PageText.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/startup/StartupFixture.h"

namespace {

using SceneInterrupt::Interrupt::AfterTutorial::DataM::AfterTutorialDataMManager;
using SceneInterrupt::Interrupt::AfterTutorial::Page::ChangeTexAnim;
using SceneInterrupt::Interrupt::AfterTutorial::Page::TextBlockList;

TEST(AfterTutorialText, TypingCutsInsideATagPairAndKeepsBothTags) {
  TextBlockList text;
  text.Init("ab <color=#ff0000>xyz</color> def");
  EXPECT_EQ(text.Length(), 10u) << "tags do not count";
  struct Case {
    size_t shown;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {1, "a"},
      {3, "ab "},
      {4, "ab <color=#ff0000>x</color>"},
      {6, "ab <color=#ff0000>xyz</color>"},
      {7, "ab <color=#ff0000>xyz</color> "},
      {10, "ab <color=#ff0000>xyz</color> def"},
  };
  for (const Case& c : cases) EXPECT_EQ(text.GetText(c.shown), c.expected) << c.shown;
}

TEST(AfterTutorialText, MarkBreaksTheLineAndCountsAsOneCharacter) {
  TextBlockList text;
  text.Init("ゴール＠まで");
  EXPECT_EQ(text.Length(), 6u);
  EXPECT_EQ(text.GetText(4), "ゴール\n");
  EXPECT_EQ(text.GetText(6), "ゴール\nまで");

  TextBlockList tagged;
  tagged.Init("<b>上＠下</b>");
  EXPECT_EQ(tagged.Length(), 3u);
  EXPECT_EQ(tagged.GetText(2), "<b>上\n</b>");
}

class AfterTutorialMasterTest : public startuptest::StartupTest {};

TEST_F(AfterTutorialMasterTest, RowsAreFoundByPageIdAndAMissingFileGivesNone) {
  AfterTutorialDataMManager manager;
  manager.Init();
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(1), nullptr) << "no file: no rows";

  coretest::WriteMaster(AfterTutorialDataMManager::FILE_PATH,
                        R"({"7":{"page_id":"2","message":"second"},)"
                        R"("3":{"page_id":"1","message":"first"},"9":{"page_id":"4"}})");
  manager.Init();
  ASSERT_NE(manager.GetAfterTutorialDataMByPageId(1), nullptr);
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(1)->_message, "first");
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(2)->_message, "second");
  ASSERT_NE(manager.GetAfterTutorialDataMByPageId(4), nullptr);
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(4)->_message, "") << "no message: empty";
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(3), nullptr);

  coretest::WriteMaster(AfterTutorialDataMManager::FILE_PATH, "not a table");
  manager.Init();
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(1), nullptr) << "unreadable: no rows";
}

TEST_F(AfterTutorialMasterTest, SlideShowTabsTurnEvery61FramesAndColourByDistance) {
  ChangeTexAnim anim;
  std::vector<engine::UIImage*> images;
  std::vector<int> shown;
  for (int t = 0; t < 4; ++t) {
    engine::SceneObject* tab = engine::CreateObject("ribon_" + std::to_string(t + 1));
    images.push_back(tab->AddComponent<engine::UIImage>());
    anim.AddTab(tab, nullptr, nullptr, [&shown, t] { shown.push_back(t + 1); });
  }
  anim.AddTab(nullptr, nullptr, nullptr, [] { ADD_FAILURE() << "a fifth tab is refused"; });

  anim.Setup();
  std::vector<int> order = {1};
  for (int frame = 1; frame <= 4 * 61; ++frame) {
    const size_t before = anim.NowIndex();
    anim.Update();
    if (anim.NowIndex() != before) {
      EXPECT_EQ(frame % 61, 0) << "a change on frame " << frame;
      order.push_back(static_cast<int>(anim.NowIndex()) + 1);
    }
    if (frame == 61) {
      ASSERT_EQ(anim.NowIndex(), 1u);
      EXPECT_EQ(images[0]->color(), ChangeTexAnim::TabColor(3)) << "tab 1 with tab 2 current";
      EXPECT_EQ(images[1]->color(), ChangeTexAnim::TabColor(0));
      EXPECT_EQ(images[2]->color(), ChangeTexAnim::TabColor(1)) << "tab 3 with tab 2 current";
    }
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 1}));
  EXPECT_EQ(shown.front(), 1);
  EXPECT_EQ(shown.back(), 1) << "the current tab's callback runs each frame";
}

}  // namespace
