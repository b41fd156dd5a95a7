// The tutorial page player: pages in index order, normal pages by frames or a tap, focus pages
// whose hole lets a tap through to the scene's control only, and where holes, pointers and
// balloons go.
#include <gtest/gtest.h>

#include <string>

#include "display/sprite/DelaySprite.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "startup/tutorial/OutSideCollider.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "startup/tutorial/TutorialArrow.h"
#include "startup/tutorial/TutorialFocusPlane.h"
#include "startup/tutorial/TutorialMain.h"
#include "startup/tutorial/TutorialNavi.h"
#include "tests/startup/StartupFixture.h"
#include "ui/control/ButtonAction.h"

namespace {

// Page descriptions in JSON are fed to a player made from its template, which is then driven frame
// by frame. A page ends by its frame count, by a tap on the screen or by a press on the control
// under its hole, and the player moves on at a later update. The tests tap at world points and
// compare the current page's state with the presses a scene button counted. The last tests check
// the placing rules and the balloon templates.
constexpr const char* kNormalWait0 =
    R"({"dispType": 2, "isNaviShow": 0, "isScreenTap": 0, "isDark": 1, "waitFrame": 0})";

class TutorialPlayer : public startuptest::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    h.MakeCamera();
  }
  // Loads the pages without updating, so each test makes the first UpdateTutorial call itself to
  // bring up page 0. The assertion leaves this helper only.
  void Start(const std::string& json) {
    engine::SceneObject* obj = engine::Instantiate(SceneTutorialManager::kMainTemplate);
    ASSERT_NE(obj, nullptr);
    player = obj->GetComponent<TutorialMain>();
    player->SetData(json);
  }
  // One frame as the scene framework drives it: the frame, then the player.
  bool Frame() {
    // The step comes first, so the player sees the input and the component updates of the same
    // frame. True means the tutorial is over.
    h.Step();
    return player->UpdateTutorial();
  }
  // A scene button at a world point, counting its presses.
  ButtonAction* SceneButton(engine::Vec3 at) {
    engine::SceneObject* obj = engine::CreateObject("scene_button");
    obj->SetLocalPosition(at);
    // The size is in world units, 100 by 50 in layout pixels, and it is what a focus hole adopts.
    obj->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 0.5f});
    auto* button = obj->AddComponent<ButtonAction>();
    button->SetActionFunction([this] { ++presses; });
    return button;
  }
  // Layout point of a world point (the 1138 x 640 layout).
  static engine::Vec2 Layout(engine::Vec2 world) {
    // Here y grows upwards, unlike the design pixels of the title's panel: world (2, 1) is layout
    // (769, 420).
    return {569 + world.x * 100, 320 + world.y * 100};
  }
  void Tap(engine::Vec2 world) { h.TapAt(Layout(world)); }

  TutorialMain* player = nullptr;
  int presses = 0;
};

TEST_F(TutorialPlayer, PagesPlayInIndexOrderUntilTheFirstGap) {
  // Key 2 exists but key 1 does not, so the search for the next page stops there and page 2 is
  // never reached.
  Start(std::string(R"({"0": )") + kNormalWait0 + R"(, "2": )" + kNormalWait0 + "}");
  EXPECT_FALSE(player->UpdateTutorial()) << "page 0 shows and ends on its first frame";
  ASSERT_NE(player->GetNowPlane(), nullptr);
  EXPECT_TRUE(player->GetNowPlane()->IsEnd());
  EXPECT_TRUE(Frame()) << "no page 1: the tutorial is over";
}

TEST_F(TutorialPlayer, ATapPageIgnoresItsFramesAndASkippedPageIsPassed) {
  Start(R"({"0": {"dispType": 2, "isNaviShow": 0, "isScreenTap": "1", "isDark": 0, "waitFrame": 3},
            "1": {"dispType": 2, "isNaviShow": 1, "isScreenTap": 0, "isDark": 0, "waitFrame": 0},
            "2": {"dispType": 2, "isNaviShow": 0, "isScreenTap": 0, "isDark": 0, "waitFrame": 2}})");
  player->UpdateTutorial();
  // Twenty frames are well beyond the page's waitFrame of 3, so a page that still counted would
  // have ended.
  for (int i = 0; i < 20; ++i) ASSERT_FALSE(Frame());
  EXPECT_FALSE(player->GetNowPlane()->IsEnd()) << "only a tap ends it";
  Tap({0, 0});
  EXPECT_TRUE(player->GetNowPlane()->IsEnd());
  EXPECT_FALSE(Frame()) << "page 1 lacks its balloon keys: skipped";
  // The skipped page is reported once, and the player still goes on to page 2.
  EXPECT_EQ(h.errors().size(), 1u);
  // Starts at 1 so that the call which returns true is counted too: 4 means three calls returned
  // false and the fourth true.
  int frames = 1;
  while (!Frame()) ++frames;
  EXPECT_EQ(frames, 4) << "page 2 shows, ends on its third frame, goes on the next";
}

TEST_F(TutorialPlayer, AFocusHoleLetsATapThroughToItsButtonOnly) {
  // The button has to be there before the page opens, because the hole is fitted to it.
  ButtonAction* button = SceneButton({2.0f, 1.0f, 0.0f});
  Start(R"({"0": {"dispType": 1, "isNaviShow": 1, "naviPos": "-2,-1", "isNaviRight": 0,
                  "naviMsg": "Press it", "naviId": 1, "focusPos": "2.1,1.05", "sizeWH": "0.4,0.4",
                  "isCircle": 0, "isScreenTap": 0, "isShowArrow": 1, "arrowType": 1}})");
  player->UpdateTutorial();
  auto* focus = dynamic_cast<TutorialFocusPlane*>(player->GetNowPlane());
  ASSERT_NE(focus, nullptr);
  // The page asks for a hole of 0.4 by 0.4 at (2.1, 1.05), slightly off the button. The hole takes
  // the button's width of 1.0 and its centre at x 2.0 instead.
  EXPECT_NEAR(focus->holeRect().w, 1.0f, 1e-4) << "the hole takes the button's size";
  EXPECT_NEAR(focus->holeRect().center().x, 2.0f, 1e-4);
  Tap({2.0f, 1.0f});
  EXPECT_EQ(presses, 0) << "the first frames' block swallows the tap";
  // Gives the opening block time to lift; the same tap on the button counts after this.
  for (int i = 0; i < 4; ++i) Frame();
  Tap({-2.0f, -1.0f});
  EXPECT_FALSE(focus->IsEnd()) << "a tap outside the hole ends nothing";
  Tap({2.0f, 1.0f});
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(focus->IsEnd());
  // The button's own counting action and the page's action make two. The page must take its own
  // away again, or the button would keep an action for a page that is gone.
  EXPECT_EQ(button->_actionList.size(), 2u) << "the page's end action, once";
  EXPECT_TRUE(Frame());
  h.Step();  // the page goes at the end of the frame
  EXPECT_EQ(button->_actionList.size(), 1u) << "gone with its page";
}

// A page without a tap of its own lets the screen's controls take taps, but not under its
// balloon: a tap there is one on the page, which ends a page a tap ends.
TEST_F(TutorialPlayer, TheBalloonTakesTheTapsOverItAsThePagesOwn) {
  SceneButton({0.0f, 0.0f, 0.0f});
  // This button stands clear of the balloon, while the first lies under it.
  SceneButton({4.0f, 2.5f, 0.0f});
  for (const char* screen_tap : {"0", "1"}) {
    SCOPED_TRACE(screen_tap);
    // A waitFrame of 100 keeps the frame count from ending the page, so an end seen below comes
    // from a tap.
    Start(std::string(R"({"0": {"dispType": 2, "isNaviShow": 1, "naviPos": "0,0", "isNaviRight": 1,
                                "naviMsg": "Welcome", "isScreenTap": )") +
          screen_tap + R"(, "isDark": 1, "waitFrame": 100}})");
    player->UpdateTutorial();
    Frame();
    // The counter belongs to the fixture and would otherwise carry the first round's press into
    // the second.
    presses = 0;
    Tap({0.0f, 0.0f});
    Tap({1.85f, -0.2f});  // the navigator beside the plate
    EXPECT_EQ(presses, 0) << "nothing under the balloon is pressed";
    EXPECT_EQ(player->GetNowPlane()->IsEnd(), screen_tap[0] == '1');
    // The player is not updated between the taps. In the round with "1" the ended page is
    // therefore still up and still keeps the tap from the button.
    Tap({4.0f, 2.5f});
    EXPECT_EQ(presses, screen_tap[0] == '1' ? 0 : 1) << "beside it the screen takes the tap";
    // Removed at once, so the second round does not start with the first round's page on the
    // screen.
    engine::DestroyImmediate(player->gameObject());
  }
  // Each figure shows its navigator's face from the runtime sheet the art set draws.
  engine::SceneObject* balloon = engine::Instantiate("Prefabs/Tutorial/tutorial_nav_right_long");
  ASSERT_NE(balloon, nullptr);
  for (const char* figure : {"sd_0000", "sd_0001"}) {
    auto* face =
        balloon->Find(std::string("navi/") + figure + "/face")->GetComponent<DelaySprite>();
    ASSERT_NE(face, nullptr) << figure;
    // Both figures share one sheet, and the picture in it bears the figure's own name.
    EXPECT_EQ(face->_imgFileName, "tutorial/tutorial_navi.png");
    EXPECT_EQ(face->_spriteName, figure);
  }
}

TEST_F(TutorialPlayer, HolesPointersAndBalloonsGoWhereTheirRulesSay) {
  struct Fit {
    int type;
    float y;
  } fits[] = {{0, 1.0f}, {1, 0.6f}, {2, 1.4f}};
  // Type 0 keeps y, type 1 lowers it and type 2 raises it. With a height of 7.2 the shift is 0.4,
  // half of what that height has over the 6.4 of the layout.
  for (const Fit& f : fits)
    EXPECT_NEAR(TutorialFocusPlane::GetCalcFitScreenPosition(f.type, {0.0f, 1.0f}, 7.2f).y, f.y,
                1e-5)
        << f.type;
  bool below = false;
  // The hole spans y from 1 to 2, and the pointer stands 0.2 under its lower edge, at 0.8. The
  // next hole spans 0 to 1 with its centre at 0.5, and there the pointer stands 0.2 over the upper
  // edge, at 1.2.
  EXPECT_NEAR(TutorialPointerPlace::At({-0.5f, 1.0f, 1.0f, 1.0f}, &below).y, 0.8f, 1e-5);
  EXPECT_TRUE(below) << "centre 1.5: below the hole, pointing up";
  EXPECT_NEAR(TutorialPointerPlace::At({-0.5f, 0.0f, 1.0f, 1.0f}, &below).y, 1.2f, 1e-5);
  EXPECT_FALSE(below);
  // The first argument picks the side and the second the long plate, so swapping them would give
  // another valid template name.
  EXPECT_EQ(TutorialNavi::BalloonTemplate(false, true), "Prefabs/Tutorial/tutorial_nav_left_long");
  EXPECT_EQ(TutorialNavi::BalloonTemplate(true, false), "Prefabs/Tutorial/tutorial_nav_right");
  // The hole reaches from -1 to 1 across and from -0.5 to 0.5 up. The box above it is 3.2 - 0.5 =
  // 2.7 high, and the box on the right is 5.69 - 1 = 4.69 wide.
  const auto boxes = OutSideCollider::Boxes({-1.0f, -0.5f, 2.0f, 1.0f}, 11.38f, 6.4f);
  EXPECT_NEAR(boxes[0].size.y, 2.7f, 1e-5);   // above: H/2 - top
  EXPECT_NEAR(boxes[3].size.x, 4.69f, 1e-5);  // right: W/2 - right

  for (const int id : {1, 2}) {
    engine::SceneObject* balloon = engine::Instantiate("Prefabs/Tutorial/tutorial_nav_left");
    auto* side = balloon->GetComponent<TutorialNaviOneSide>();
    side->Setup("hello", TutorialNaviOneSide::kShortWrap, id);
    // Id 1 shows its figure; id 2 shows neither of the two figures checked here.
    EXPECT_EQ(balloon->Find("navi/sd_0001")->activeSelf(), id == 1) << id;
    EXPECT_FALSE(balloon->Find("navi/sd_0000")->activeSelf()) << id;
  }
}

// A balloon's lines, broken at its wrap width, stay inside its plate, and its figure stands
// beside the plate, not on it.
TEST_F(TutorialPlayer, BalloonTextsStayInsideTheirPlates) {
  const char* messages[] = {
      "Line up your team from TEAM in the menu below.",
      "Welcome to your club room! From here you reach every part of the club.",
      "Tap SCOUT to meet new heroines: your first draw is on the house today, so go ahead."};
  for (const bool is_right : {false, true})
    for (const bool is_long : {false, true}) {
      const std::string path = TutorialNavi::BalloonTemplate(is_right, is_long);
      engine::SceneObject* balloon = engine::Instantiate(path);
      ASSERT_TRUE(balloon) << path;
      const engine::Bounds plate =
          balloon->Find("back")->GetComponent<engine::SpriteRenderer>()->bounds();
      // Compares the figure's position, not its drawn width, with the two side edges of the plate.
      const float figure_x = balloon->Find("navi")->position().x;
      EXPECT_TRUE(figure_x < plate.min().x || figure_x > plate.max().x) << path;
      for (const char* message : messages) {
        SCOPED_TRACE(path + ": " + message);
        // One balloon is set up three times in a row, so each call has to replace the former text.
        // The wrap width must suit the plate: the long one for the long templates.
        balloon->GetComponent<TutorialNaviOneSide>()->Setup(
            message, is_long ? TutorialNaviOneSide::kLongWrap : TutorialNaviOneSide::kShortWrap, 0);
        const auto* text = balloon->Find("msg")->GetComponent<engine::TextLabel>();
        const engine::Vec2 size = text->measuredSize();
        // An empty label would pass both limits below, so the text has to have a size first.
        ASSERT_GT(size.x, 0.0f);
        // The 0.2 is taken off the whole width, which leaves 0.1 on each side of a centred text.
        EXPECT_LE(size.x, plate.max().x - plate.min().x - 0.2f);
        EXPECT_LE(size.y, plate.max().y - plate.min().y - 0.2f);
      }
      // Gone at once, so the next template is not laid over this balloon.
      engine::DestroyImmediate(balloon);
    }
}

}  // namespace
