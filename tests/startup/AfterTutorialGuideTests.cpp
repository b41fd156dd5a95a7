// The after-tutorial guide: its message master and the letter-by-letter typing of a message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "startup/interrupt/AfterTutorialDataM.h"
#include "startup/interrupt/ChangeTexAnim.h"
#include "startup/interrupt/GuidePages.h"
#include "startup/interrupt/InterruptAfterTutorial.h"
#include "startup/interrupt/PageText.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/startup/StartupFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace {

using SceneInterrupt::Interrupt::AfterTutorial::DataM::AfterTutorialDataMManager;
using SceneInterrupt::Interrupt::AfterTutorial::Page::ChangeTexAnim;
using SceneInterrupt::Interrupt::AfterTutorial::Page::TextBlockList;

// Tests the guide from its parts up to the whole window. The text tests use TextBlockList alone,
// while the rest run on a startup fixture that can write a master file and step frames. The window
// tests queue the guide, start a scene switch, wait for the canvas and then act through its
// buttons, reading labels and active flags as results. The last test bypasses the switch and runs
// the guide's coroutine and Update itself, so it can count the slide show's frames exactly.
TEST(AfterTutorialText, TypingCutsInsideATagPairAndKeepsBothTags) {
  TextBlockList text;
  text.Init("ab <color=#ff0000>xyz</color> def");
  EXPECT_EQ(text.Length(), 10u) << "tags do not count";
  struct Case {
    size_t shown;
    std::string expected;
  };
  // The visible text is "ab xyz def", so 3 ends just before the opening tag and must not bring out
  // an empty pair. 4 ends after the x, inside the pair, and the closing tag is still added behind
  // it.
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
  // Three kana, the mark and two more kana make 6, so the length counts characters and not the
  // several bytes each takes in UTF-8.
  EXPECT_EQ(text.Length(), 6u);
  EXPECT_EQ(text.GetText(4), "ゴール\n");
  EXPECT_EQ(text.GetText(6), "ゴール\nまで");

  TextBlockList tagged;
  tagged.Init("<b>上＠下</b>");
  EXPECT_EQ(tagged.Length(), 3u);
  // The cut falls right after the mark inside the pair: the line break stays within the bold text
  // and the closing tag follows it.
  EXPECT_EQ(tagged.GetText(2), "<b>上\n</b>");
}

class AfterTutorialMasterTest : public startuptest::StartupTest {};

TEST_F(AfterTutorialMasterTest, RowsAreFoundByPageIdAndAMissingFileGivesNone) {
  AfterTutorialDataMManager manager;
  manager.Init();
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(1), nullptr) << "no file: no rows";

  // The outer keys differ from the page ids on purpose: key 3 holds page 1. A lookup by key would
  // find something for 3 below, where a lookup by page id finds nothing.
  testsupport::WriteInstallMaster(AfterTutorialDataMManager::FILE_PATH,
                                  R"({"7":{"page_id":"2","message":"second"},)"
                                  R"("3":{"page_id":"1","message":"first"},"9":{"page_id":"4"}})");
  manager.Init();
  ASSERT_NE(manager.GetAfterTutorialDataMByPageId(1), nullptr);
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(1)->_message, "first");
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(2)->_message, "second");
  ASSERT_NE(manager.GetAfterTutorialDataMByPageId(4), nullptr);
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(4)->_message, "") << "no message: empty";
  EXPECT_EQ(manager.GetAfterTutorialDataMByPageId(3), nullptr);

  // The same manager is read a third time. Page 1 was found a moment ago, so a null result also
  // shows that Init drops the rows of the read before.
  testsupport::WriteInstallMaster(AfterTutorialDataMManager::FILE_PATH, "not a table");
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
    // Each callback copies t but refers to shown, so a tab reports its own number (1 to 4) into
    // the one shared list.
    anim.AddTab(tab, nullptr, nullptr, [&shown, t] { shown.push_back(t + 1); });
  }
  // The callback fails the test if it ever runs, which checks the limit of four tabs over all the
  // frames below.
  anim.AddTab(nullptr, nullptr, nullptr, [] { ADD_FAILURE() << "a fifth tab is refused"; });

  anim.Setup();
  std::vector<int> order = {1};
  // 4 * 61 = 244 frames give turns on frames 61, 122, 183 and 244. The last one wraps from tab 4
  // to tab 1, which is why the expected order ends in 1 again.
  for (int frame = 1; frame <= 4 * 61; ++frame) {
    const size_t before = anim.NowIndex();
    anim.Update();
    if (anim.NowIndex() != before) {
      EXPECT_EQ(frame % 61, 0) << "a change on frame " << frame;
      order.push_back(static_cast<int>(anim.NowIndex()) + 1);
    }
    if (frame == 61) {
      ASSERT_EQ(anim.NowIndex(), 1u);
      // The distance counts forward from the current tab and wraps round: with index 1 current,
      // index 0 is (0 - 1 + 4) % 4 = 3 steps away and index 2 is 1 step away.
      EXPECT_EQ(images[0]->color(), ChangeTexAnim::TabColor(3)) << "tab 1 with tab 2 current";
      EXPECT_EQ(images[1]->color(), ChangeTexAnim::TabColor(0));
      EXPECT_EQ(images[2]->color(), ChangeTexAnim::TabColor(1)) << "tab 3 with tab 2 current";
    }
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 1}));
  EXPECT_EQ(shown.front(), 1);
  // Frame 244 is also the frame of the wrap, so a last entry of 1 means the callback runs after
  // the turn within one Update.
  EXPECT_EQ(shown.back(), 1) << "the current tab's callback runs each frame";
}

using SceneInterrupt::Interrupt::AfterTutorial::AfterTutorialWindow;
using SceneInterrupt::Interrupt::AfterTutorial::InterruptAfterTutorial;
using Type = SceneInterrupt::Interrupt::InterruptGenerator::InterruptType;

// The guide inside a scene switch from "first" to "second", with the master's messages and
// the main sheet held as loaded (one picture, "note").
class AfterTutorialWindowTest : public startuptest::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // Here page_id is a number, while the master test above writes it as a string; both forms are
    // read. Only pages 1 and 2 have messages, yet the guide still has five pages to turn.
    testsupport::WriteInstallMaster(
        AfterTutorialDataMManager::FILE_PATH,
        R"({"1":{"page_id":1,"message":"ab <color=#ff0000>xyz</color> def"},)"
        R"("2":{"page_id":2,"message":"second＠page"}})");
    // The three sheets held as loaded, so no load reaches the empty picture server; the main
    // sheet has one picture, "note".
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "note");
    namespace Page = SceneInterrupt::Interrupt::AfterTutorial::Page;
    for (const char* sheet : {Page::kMainSheet, Page::kIllustSheet1, Page::kIllustSheet2})
      GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_ETC,
          GameLib::AssetBundle(
              sheet, {engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "note")}),
          "AfterTutorialTests");
    h.MakeScene("first", [] {});
    engine::RegisterScene("second", [] { engine::CreateObject("Second"); });
  }
  void TearDown() override {
    // The fade manager is a singleton and would outlive the test, so it is released here while the
    // fixture's own set-up still stands.
    FadeManager::InstanceRelease();
    StartupTest::TearDown();
  }
  // Queues the guide and switches scenes until the window stands.
  engine::SceneObject* OpenInSwitch() {
    // The guide is queued before LoadLevel, so that the switch finds it waiting.
    GameLib::GameMgr::GetInstance()->GetSceneInterruptController()->AddInterruptType(
        Type::AfterTutorial);
    FadeManager::GetInstance()->LoadLevel("second", 0.2f, -0.2f, false);
    // This is EXPECT and not ASSERT because a fatal assertion can't be used in a function that
    // returns a value. On a timeout the result is null, so callers must check it.
    EXPECT_TRUE(h.StepUntil([] { return engine::FindObject("Canvas_tutorial_illust(Clone)"); }));
    return engine::FindObject("Canvas_tutorial_illust(Clone)");
  }
  // Calls the button's action directly instead of tapping a position, so the active check is what
  // keeps a hidden button from being pressed. A failed ASSERT leaves only this helper; the calling
  // test goes on.
  static void Press(engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* obj = root->Find(path);
    ASSERT_NE(obj, nullptr) << path;
    ASSERT_TRUE(obj->activeInHierarchy()) << path;
    obj->GetComponent<ButtonAction2>()->Action();
  }
  static std::string Text(engine::SceneObject* root, const std::string& path) {
    return root->Find(path)->GetComponent<engine::TextLabel>()->text();
  }
};

TEST_F(AfterTutorialWindowTest, TheGuideHoldsTheSwitchUntilItsEndButtonOnTheLastPage) {
  // ObjRef turns false once its object is destroyed, which the release check at the end relies on.
  // The plain mask pointer must not be used after the window has gone.
  engine::ObjRef<engine::SceneObject> window = OpenInSwitch();
  ASSERT_TRUE(window);
  engine::SceneObject* mask = window->Find("mask");
  EXPECT_NE(mask->Find("bg")->GetComponent<engine::UIImage>()->sprite(), nullptr);
  EXPECT_EQ(Text(mask, "page"), "1/5");
  EXPECT_FALSE(mask->Find("arrow_L")->activeSelf());
  EXPECT_FALSE(mask->Find("baloon/button")->activeSelf());
  EXPECT_TRUE(mask->Find("page1")->activeSelf());
  EXPECT_FALSE(mask->Find("page2")->activeSelf());

  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_FALSE(shot.Save("after_tutorial_guide").empty());
  EXPECT_GT(shot.Pixel(20, 320).r, 0.5f) << "the guide draws over the switch's black cover";
  h.Step(60);
  EXPECT_EQ(engine::ActiveSceneName(), "first") << "the switch waits behind the cover";
  // Each round waits until the page before is inactive, which marks the end of the slide; a press
  // made earlier would be ignored and the count would fall behind.
  for (int page = 2; page <= 5; ++page) {
    Press(mask, "arrow_R");
    ASSERT_TRUE(h.StepUntil(
        [&] { return !mask->Find("page" + std::to_string(page - 1))->activeSelf(); }, 60));
    EXPECT_EQ(Text(mask, "page"), std::to_string(page) + "/5");
  }
  EXPECT_FALSE(mask->Find("arrow_R")->activeSelf());
  Press(mask, "baloon/button");
  ASSERT_TRUE(h.StepUntil([] { return engine::ActiveSceneName() == "second"; }));
  EXPECT_FALSE(window) << "released before the next scene";
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->GetSceneInterruptController()->IsInterrupt());
}

TEST_F(AfterTutorialWindowTest, PagesSlideOneAtATimeAndTheMessageTypesFrameByFrame) {
  engine::ObjRef<engine::SceneObject> window = OpenInSwitch();
  ASSERT_TRUE(window);
  engine::SceneObject* mask = window->Find("mask");
  // Typing: one visible character a frame, a cut word keeps both of its colour tags.
  ASSERT_TRUE(h.StepUntil([&] { return Text(mask, "baloon/Text") == "ab "; }, 10));
  // "ab " is 3 visible characters, so one more frame shows the fourth, the x, with its tags.
  h.Step();
  EXPECT_EQ(Text(mask, "baloon/Text"), "ab <color=#ff0000>x</color>");

  // No frame passes between the two presses, so the second one meets the slide just started by the
  // first. The page label has already changed by then.
  Press(mask, "arrow_R");
  Press(mask, "arrow_R");
  EXPECT_EQ(Text(mask, "page"), "2/5") << "a second press during the slide is ignored";
  h.Step();
  const float x = mask->Find("page2")->localPosition().x;
  EXPECT_GT(x, 0.0f) << "the new page comes in from the right";
  h.Step();
  EXPECT_LT(mask->Find("page2")->localPosition().x, x);
  ASSERT_TRUE(h.StepUntil([&] { return !mask->Find("page1")->activeSelf(); }, 60));
  h.Step(2);
  EXPECT_EQ(mask->Find("page2")->localPosition().x, 0.0f);
  ASSERT_TRUE(h.StepUntil([&] { return Text(mask, "baloon/Text") == "second\npage"; }, 30))
      << "the mark breaks the line";

  Press(mask, "arrow_L");
  ASSERT_TRUE(h.StepUntil([&] { return !mask->Find("page2")->activeSelf(); }, 60));
  EXPECT_EQ(Text(mask, "page"), "1/5");
  EXPECT_FALSE(mask->Find("arrow_L")->activeSelf()) << "no page before the first";
  EXPECT_TRUE(mask->Find("page1")->activeSelf());
}

TEST_F(AfterTutorialWindowTest, ThePageOutsideTheGuideIsIgnoredAndTheFirstPagesSlideShowRuns) {
  InterruptAfterTutorial guide;
  engine::Routine init = guide.InitCoroutine("AfterTutorialTests");
  ASSERT_TRUE(h.StepUntil([&] { return !init.Step(); }, 100));
  AfterTutorialWindow* window = guide.Window();
  ASSERT_NE(window, nullptr);
  // The five pages have indices 0 to 4, so -1 and 5 are the nearest values outside on either side.
  window->ChangePage(-1);
  window->ChangePage(5);
  EXPECT_FALSE(window->IsSlide());
  EXPECT_EQ(window->NowPageIndex(), 0u);

  // The cast is unchecked and holds only as long as the first page is the slide show.
  auto& page1 = static_cast<SceneInterrupt::Interrupt::AfterTutorial::Page::SlideShowPage&>(
      window->GetPage(0));
  engine::SceneObject* circle = page1.Object()->Find("ss/circle");
  // 62 updates pass the turn at 61 but not the one at 122. The 122 further updates below bring the
  // total to 184, just past the third turn at 183, hence index 3.
  for (int frame = 0; frame < 62; ++frame) guide.Update();
  EXPECT_EQ(page1.Anim().NowIndex(), 1u);
  EXPECT_EQ(circle->position().x, page1.Object()->Find("ss/ss2/circle")->position().x)
      << "the ring marks the second place";
  for (int frame = 0; frame < 2 * 61; ++frame) guide.Update();
  EXPECT_EQ(page1.Anim().NowIndex(), 3u);
  EXPECT_FALSE(circle->activeSelf()) << "the fourth tab hides the ring";
  // This guide was never given to the interrupt controller, so the test releases it itself.
  guide.Release();
}

}  // namespace
