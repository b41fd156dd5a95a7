// The page carousel: page queries and steps, drag release, flicks, arrows, jump buttons, tabs,
// dots, inner lists and the entrance.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/SpriteLibrary.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"
#include "ui/scene/BaseManager.h"

namespace uitest {
namespace {

class ScrollControlTest : public TouchTest {
 protected:
  // The loader is static and so outlives the fixture, while some tests install one that captures
  // their local sprites by reference. Clearing it here keeps a later test from calling into
  // variables that no longer exist.
  ~ScrollControlTest() override { ScrollControl::SetSpriteLoader({}); }

  // A carousel camera over `pages` pages placed `interval` apart, each with an interface part.
  void Build(int pages, bool loop, engine::Vec2 interval = {9.6f, 0.0f}) {
    engine::SceneObject* cam = engine::CreateObject("Carousel");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
    // The collider fills the camera's view, which is twice the orthographic size high: 2 * 3.2 =
    // 6.4. A drag can therefore start anywhere, but the collider also lies over whatever is drawn
    // beneath it.
    cam->AddComponent<engine::BoxCollider2D>()->SetSize({11.38f, 6.4f});
    carousel = cam->AddComponent<ScrollControl>();
    carousel->SetLoop(loop);
    carousel->SetInterval(interval);
    carousel->SetActionFunction([this] { ++ends; });
    for (int i = 0; i < pages; ++i) {
      engine::SceneObject* page = engine::CreateObject("Page" + std::to_string(i));
      page->SetLocalPosition({interval.x * i, interval.y * i, 0});
      engine::CreateObject("Caption", page)->AddComponent<ScrollControlInterface>();
      carousel->Add(page, false, false);
    }
    h.Step();
    // The pages are registered before Init selects the first one. Tests that attach dots or a list
    // camera after Build call Init again to have them picked up.
    carousel->Init(0, true);
    carousel->Refresh();
  }
  void AddArrows() {
    back = MakeButton("Back", {100, 320});
    next = MakeButton("Next", {1038, 320});
    // The order matters: the first button steps back and the second steps on.
    carousel->RegButton({back, next});
    carousel->SetButtonActive(true);
  }
  bool Shown(ButtonAction* b) const { return b->gameObject()->activeSelf(); }
  // Frames from now until the carousel's move is over, in seconds.
  double SecondsToSettle() {
    // Engine time moves a frame at a time, so the result is only as fine as one frame and does not
    // depend on how fast the test runs.
    const double start = engine::Time::timeAsDouble();
    EXPECT_TRUE(h.StepUntil([&] { return !carousel->IsMoving(); }));
    return engine::Time::timeAsDouble() - start;
  }
  void DragAndRelease(engine::Vec2 from, engine::Vec2 to, int frames) {
    Down(from);
    h.Step();
    // The last step, k = frames, lands exactly on the end point, so the release adds no movement
    // of its own. From 800 to 752 in 8 frames the finger moves 6 px a frame.
    for (int k = 1; k <= frames; ++k) {
      Move(from + (to - from) * (static_cast<float>(k) / static_cast<float>(frames)));
      h.Step();
    }
    Up(to);
    h.Step();
  }

  ScrollControl* carousel = nullptr;
  ButtonAction* back = nullptr;
  ButtonAction* next = nullptr;
  int ends = 0;
};

TEST_F(ScrollControlTest, NeighboursWrapOnlyWhenLooping) {
  Build(3, false);
  // At an end without looping, the index queries return the page itself, while the object queries
  // below return null. Code that steps by index has to compare the result with where it started to
  // notice the end.
  EXPECT_EQ(carousel->GetNextListIndex(2), 2);
  EXPECT_EQ(carousel->GetBackListIndex(0), 0);
  EXPECT_EQ(carousel->GetNextList(2), nullptr);
  EXPECT_EQ(carousel->GetBackList(0), nullptr);
  EXPECT_EQ(carousel->GetNextList(1)->name(), "Page2");
  // Looping is read at each query, so it can be switched on after the pages are built: the page
  // after 2 of 3 is then 0.
  carousel->SetLoop(true);
  EXPECT_EQ(carousel->GetNextListIndex(2), 0);
  EXPECT_EQ(carousel->GetBackListIndex(0), 2);
}

TEST_F(ScrollControlTest, JumpStepsTakeTheShorterWayForwardOnATie) {
  struct Case {
    int pages;
    bool loop;
    int from, to, step;
  };
  // On a loop of 5, going from 0 to 4 takes 4 steps forward or 1 back, so the answer is -1. On a
  // loop of 4, page 2 is 2 steps away either way, and the tie goes forward. Without looping the
  // plain difference counts, however long.
  const Case cases[] = {
      {5, true, 0, 4, -1}, {5, true, 0, 2, 2}, {4, true, 0, 2, 2},
      {5, true, 4, 0, 1},  {5, true, 3, 3, 0}, {5, false, 0, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pages) + " pages " + std::to_string(c.from) + "->" +
                 std::to_string(c.to));
    Build(c.pages, c.loop);
    // ListMove takes a relative step and ListMoveIndex below an absolute page. Starting from page
    // 0 the two agree, and a time of 0 finishes the move inside the call.
    carousel->ListMove(c.from, 0.0f);
    ASSERT_EQ(carousel->GetSelectListIndex(), c.from);
    EXPECT_EQ(carousel->GetMoveStep(c.to), c.step);
    carousel->ListMoveIndex(c.to, 0.0f);
    EXPECT_EQ(carousel->GetSelectListIndex(), c.to);
    // Each case builds a carousel of its own, so the previous one, with its collider over the
    // whole view, is removed before the next Build.
    engine::Destroy(carousel->gameObject());
    h.Step();
  }
}

TEST_F(ScrollControlTest, OnePageIgnoresDragsHidesArrowsAndCompletesAtOnce) {
  Build(1, true);
  AddArrows();
  EXPECT_FALSE(Shown(back));
  EXPECT_FALSE(Shown(next));
  DragAndRelease({700, 320}, {300, 320}, 6);
  EXPECT_FALSE(carousel->IsMoving());
  EXPECT_EQ(carousel->GetSelectListIndex(), 0);
  const int before = ends;
  // With no other page to go to, the half second is not waited for. The end action still runs,
  // once and inside the call, so code that waits for it is not left hanging.
  carousel->Move(carousel->GetSelectList(), 0.5f);
  EXPECT_EQ(ends, before + 1);
  EXPECT_FALSE(carousel->IsMoving());
}

TEST_F(ScrollControlTest, EndOfANonLoopingCarousel) {
  Build(3, false);
  AddArrows();
  carousel->ListMove(2, 0.0f);
  EXPECT_TRUE(Shown(back));
  EXPECT_FALSE(Shown(next));
  const int before = ends;
  // A flick on from the last page changes nothing, but it still reports its end once, just like a
  // completed move.
  carousel->FlickLeft();
  EXPECT_EQ(carousel->GetSelectListIndex(), 2);
  EXPECT_FALSE(carousel->IsMoving());
  EXPECT_EQ(ends, before + 1);
  carousel->ListMove(-2, 0.0f);
  EXPECT_FALSE(Shown(back));
  EXPECT_TRUE(Shown(next));
}

TEST_F(ScrollControlTest, ReleasedDragSnapsByTheShareDragged) {
  struct Case {
    const char* name;
    float px;  // finger movement to the left
    int page;
    double seconds;
  };
  const double frame = 1.0 / 30.0;
  // Both times are half a second multiplied by the share of the page left to travel. After 48 px
  // of 960, 5 percent is left on the way back: 0.05 * 0.5 = 0.025. After 576 px, 40 percent is
  // left on the way on: 0.4 * 0.5 = 0.2.
  const Case cases[] = {
      {"5 percent returns quickly", 48.0f, 0, 0.025},
      {"60 percent goes on", 576.0f, 1, 0.2},
      {"a little right goes back a page on a loop", -200.0f, 0, 0.0},
  };
  Build(3, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one carousel and the second ends on page 1, so each goes back to page 0
    // without animation first.
    carousel->ListMoveIndex(0, 0.0f);
    DragAndRelease({800, 320}, {800 - c.px, 320}, 8);
    // The rightward case ends in this branch, so only the two leftward ones are timed.
    if (c.px < 0) {
      // 200 px of 960 is above the tenth: the previous page, which wraps to the last.
      h.StepUntil([&] { return !carousel->IsMoving(); });
      EXPECT_EQ(carousel->GetSelectListIndex(), 2);
      continue;
    }
    EXPECT_TRUE(carousel->IsMoving());
    const double took = SecondsToSettle();
    // A move can only end on a frame, so the measured time may fall up to one frame short of the
    // nominal one or run up to two frames over it.
    EXPECT_GE(took + frame, c.seconds);
    EXPECT_LE(took, c.seconds + 2 * frame);
    EXPECT_EQ(carousel->GetSelectListIndex(), c.page);
    // Settled: the selected page at the base, the camera back at the origin.
    EXPECT_FLOAT_EQ(carousel->GetSelectList()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(carousel->gameObject()->position().x, 0.0f);
  }
}

TEST_F(ScrollControlTest, DragLaysOutTheNeighbourAndPagesFollowTheFinger) {
  Build(3, true);
  Down({800, 320});
  h.Step();
  Move({600, 320});
  h.Step();
  // The finger went 2 units left: the camera 2 units right, the next page beside the first.
  EXPECT_NEAR(carousel->gameObject()->position().x, 2.0f, 1e-3f);
  EXPECT_TRUE(carousel->GetList()[1]->activeSelf());
  EXPECT_NEAR(carousel->GetList()[1]->position().x, 9.6f, 1e-3f);
  // Only the neighbour on the side being dragged to is laid out. Page 2 is the neighbour on the
  // other side of this loop, and it stays off until the finger crosses the point of the press.
  EXPECT_FALSE(carousel->GetList()[2]->activeSelf());
  Move({1000, 320});  // now right of the press: the previous page on the left
  h.Step();
  // The direction follows the finger's place relative to the press at 800, not its last movement,
  // and -1 means toward the previous page. On a loop that is page 2, placed one interval to the
  // left of page 0.
  EXPECT_EQ(carousel->GetDir(), -1);
  EXPECT_TRUE(carousel->GetList()[2]->activeSelf());
  EXPECT_NEAR(carousel->GetList()[2]->position().x, -9.6f, 1e-3f);
  Up({1000, 320});
  h.Step();
  h.StepUntil([&] { return !carousel->IsMoving(); });
}

TEST_F(ScrollControlTest, StackedPagesPageDownwardWhenTheFingerGoesUp) {
  // An interval with only a y part makes the carousel follow the finger vertically. Because it is
  // negative, page 1 lies below page 0 and is pulled in when the finger moves up.
  Build(3, false, {0.0f, -6.4f});
  Down({569, 200});
  h.Step();
  Move({569, 300});
  h.Step();
  EXPECT_TRUE(carousel->GetList()[1]->activeSelf());
  EXPECT_NEAR(carousel->GetList()[1]->position().y, -6.4f, 1e-3f);
  Up({569, 300});  // 1 unit of 6.4: more than a tenth
  h.Step();
  h.StepUntil([&] { return !carousel->IsMoving(); });
  EXPECT_EQ(carousel->GetSelectListIndex(), 1);
}

TEST_F(ScrollControlTest, FlickRulesMoveOnePageAndArrowsToo) {
  Build(4, true);
  AddArrows();
  // A rule pairs a flick angle with the name of the carousel method to run; the leftward flick
  // below is handled by the 270 entry.
  carousel->_rules = {{270, "FlickLeft"}, {90, "FlickRight"}};
  // These 100 px are 1 unit of 9.6, just above the tenth at which a released drag turns the page
  // as well. The flick and the drag together must still move only one page.
  h.Flick({800, 320}, {700, 320}, 3);
  EXPECT_EQ(carousel->GetSelectListIndex(), 1);
  EXPECT_FALSE(Shown(next));  // hidden while moving
  h.StepUntil([&] { return !carousel->IsMoving(); });
  EXPECT_TRUE(Shown(next));
  // The carousel's own collider covers the arrows here, so they fire from code.
  next->Action();
  // Every move is awaited before the next press, so that each press can be checked as exactly one
  // page.
  h.StepUntil([&] { return !carousel->IsMoving(); });
  EXPECT_EQ(carousel->GetSelectListIndex(), 2);
  back->Action();
  h.StepUntil([&] { return !carousel->IsMoving(); });
  EXPECT_EQ(carousel->GetSelectListIndex(), 1);
  EXPECT_EQ(next->_play_se_name, "se_0001");
  EXPECT_EQ(next->GetDecisionState(), ButtonAction::State::NONE);
}

TEST_F(ScrollControlTest, OnlyTheSelectedPageShowsItsInterfaceWhenStill) {
  Build(3, true);
  // A move that takes time is needed here, as the captions are hidden only while it runs. That
  // includes the caption of the page being moved to, which comes back once the page has settled.
  carousel->ListMove(1, 0.3f);
  for (engine::SceneObject* page : carousel->GetList())
    EXPECT_FALSE(page->Find("Caption")->activeSelf());
  h.StepUntil([&] { return !carousel->IsMoving(); });
  EXPECT_TRUE(carousel->GetList()[1]->Find("Caption")->activeSelf());
  EXPECT_FALSE(carousel->GetList()[0]->Find("Caption")->activeSelf());
}

TEST_F(ScrollControlTest, JumpButtonsAndTabsFollowTheSelectedPage) {
  Build(3, true);
  auto* tabs = engine::CreateObject("Tabs")->AddComponent<TabControl>();
  std::vector<ScrollControlButton*> jumps;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* tab = engine::CreateObject("Tab" + std::to_string(i), tabs->gameObject());
    engine::SceneObject* on = engine::CreateObject("on", tab);
    engine::SceneObject* off =
        MakeTouchObject("off", {static_cast<float>(200 + 300 * i), 100}, tab);
    // The jump button sits on the part shown while its tab is not selected, so that part is what a
    // player would touch to go to page i.
    auto* jump = off->AddComponent<ScrollControlButton>();
    jump->SetScroll(carousel);
    jump->SetMoveListIndex(i);
    jump->SetMoveSpeed(0.2f);
    jumps.push_back(jump);
    auto* unit = tab->AddComponent<TabUnit>();
    unit->SetParts(on, off, nullptr);
    tabs->AddTab(unit);
  }
  // Each button gets the full group, itself included, so that the one for the current page can be
  // locked while the others are released.
  for (ScrollControlButton* a : jumps)
    for (ScrollControlButton* b : jumps) a->AddButtonList(b);
  carousel->SetTabList(tabs);
  h.Step();
  tabs->SetTab(2);  // as a tap on the third tab
  h.StepUntil([&] { return !carousel->IsMoving(); });
  EXPECT_EQ(carousel->GetSelectListIndex(), 2);
  EXPECT_EQ(tabs->getTabIndex(), 2);
  // The button of the page already shown takes no touches, which rules out a jump to the same
  // page.
  EXPECT_FALSE(jumps[2]->IsTouchEnabled());
  EXPECT_TRUE(jumps[0]->IsTouchEnabled());
  // This checks the opposite direction: the step from page 2 to page 1 starts in the carousel, and
  // the tab selection has to follow it.
  carousel->ListMove(-1, 0.0f);  // a page change by code keeps the tabs in step
  EXPECT_EQ(tabs->getTabIndex(), 1);
}

TEST_F(ScrollControlTest, DotsShowTheSelectedPage) {
  testsupport::Screenshot shot(h.engine());
  auto on = shot.renderer().sprites().WhiteSprite();
  auto off = shot.renderer().sprites().BlackSprite();
  // The loader gives one sprite for frame 1 and the other for any other frame, so a dot's state
  // can be read from the sprite it holds.
  ScrollControl::SetSpriteLoader([&](std::string_view sheet, int frame) {
    EXPECT_EQ(sheet, "Texture/Parts/maru");
    return frame == 1 ? on : off;
  });
  Build(4, true);
  engine::SceneObject* dots = engine::CreateObject("Dots");
  carousel->SetPosParent(dots);
  // The dots are made by this second Init, after their parent is set, and it also selects page 1.
  carousel->Init(1, true);
  ASSERT_NE(carousel->GetPosIcon(3), nullptr);
  // The dots are centred on their parent, 0.3 apart: dot i of 4 sits at (i - 1.5) * 0.3, which
  // puts the first at -0.45 and the last at 0.45.
  EXPECT_NEAR(carousel->GetPosIcon(0)->localPosition().x, -0.45f, 1e-4f);
  EXPECT_NEAR(carousel->GetPosIcon(3)->localPosition().x, 0.45f, 1e-4f);
  const auto look = [&](int i) {
    return carousel->GetPosIcon(i)->GetComponent<engine::SpriteRenderer>()->sprite();
  };
  EXPECT_EQ(look(1), on);
  EXPECT_EQ(look(0), off);
  // Two steps on from page 1 is page 3, and the dot that was lit has to go out as well.
  carousel->ListMove(2, 0.0f);
  EXPECT_EQ(look(3), on);
  EXPECT_EQ(look(1), off);
}

TEST_F(ScrollControlTest, ASharedListCameraFollowsTheSelectedPagesList) {
  engine::SceneObject* cam = engine::CreateObject("ListCamera");
  auto* shared = cam->AddComponent<ScrollControlListCamera>();
  Build(2, true);
  std::vector<ScrollControlList*> lists;
  for (engine::SceneObject* page : carousel->GetList()) {
    engine::SceneObject* content = engine::CreateObject("Content", page);
    auto* list = content->AddComponent<ScrollControlList>();
    list->SetParent(content);
    lists.push_back(list);
  }
  carousel->SetListCamera(shared);
  // Init hands the shared camera to the list of every page, so the list on page 1 has it before
  // that page is ever selected. The camera's target, on the other hand, is the selected page's
  // list alone.
  carousel->Init(0, true);
  carousel->SetListCameraActive(true);
  EXPECT_EQ(shared->GetTarget(), lists[0]);
  EXPECT_EQ(lists[1]->GetCamera(), shared);
  carousel->ListMove(1, 0.3f);
  // With no target, the camera cannot scroll either list while the pages are sliding; the new
  // page's list is attached only after the move ends.
  EXPECT_EQ(shared->GetTarget(), nullptr);  // off while moving
  h.StepUntil([&] { return !carousel->IsMoving(); });
  EXPECT_EQ(shared->GetTarget(), lists[1]);
}

TEST_F(ScrollControlTest, EntranceAtOnceOrSlidingIn) {
  Build(3, true);
  AddArrows();
  // The arrows are hidden first, so that seeing them again proves ScrollIn brought them back.
  carousel->SetButtonActive(false);
  const int before = ends;
  carousel->ScrollIn(0.0f);
  EXPECT_TRUE(Shown(next));
  EXPECT_TRUE(carousel->GetList()[0]->Find("Caption")->activeSelf());
  // An entrance with a time of 0 shows everything inside the call and does not run the end action;
  // the timed one further down runs it once.
  EXPECT_EQ(ends, before);
  engine::SceneObject* layer = engine::CreateObject("Interface");
  layer->SetLocalPosition({1.0f, 2.0f, 0.0f});
  carousel->SetTransInterface(layer);
  carousel->ScrollIn(0.3f);
  EXPECT_FALSE(Shown(next));
  // The interface layer starts 12 units to the right of its own place, 1 + 12 = 13, and slides
  // back to it. Its place is therefore taken from where it stood when the entrance began.
  EXPECT_NEAR(layer->localPosition().x, 13.0f, 1e-4f);
  // The wait is longer than the 0.3 second entrance, so the last frame of the slide is included.
  h.StepSeconds(0.4);
  EXPECT_NEAR(layer->localPosition().x, 1.0f, 1e-4f);
  EXPECT_TRUE(Shown(next));
  EXPECT_EQ(ends, before + 1);
}

TEST_F(ScrollControlTest, SampleManagerStartsItsCarouselAndPressesItsButton) {
  Build(3, true);
  carousel->ListMove(2, 0.0f);
  // Being on page 2 with the interface hidden is the opposite of what StartBefore should leave
  // behind, so both effects are visible below.
  carousel->SetInterfaceActive(false);
  ButtonAction* sample = MakeButton("Sample", {100, 100});
  int pressed = 0;
  sample->SetActionFunction([&] { ++pressed; });
  BaseManager idle;
  idle.StartBefore();  // neither set: nothing happens
  BaseManager mgr;
  mgr.SetScroll(carousel);
  mgr.SetSampleButton(sample);
  mgr.StartBefore();
  EXPECT_EQ(carousel->GetSelectListIndex(), 0);
  EXPECT_TRUE(carousel->GetList()[0]->Find("Caption")->activeSelf());
  EXPECT_EQ(pressed, 1);
  carousel->gameObject()->SetActive(false);  // an inactive carousel is left alone
  // The step leaves page 0, so a restart would show as index 0. The manager has to skip an
  // inactive carousel but still press its button, which brings the count to 2.
  carousel->ListMove(1, 0.0f);
  mgr.StartBefore();
  EXPECT_EQ(carousel->GetSelectListIndex(), 1);
  EXPECT_EQ(pressed, 2);
}

TEST_F(ScrollControlTest, CarouselScreenshotMidDrag) {
  testsupport::Screenshot shot(h.engine());
  auto white = shot.renderer().sprites().WhiteSprite();
  auto black = shot.renderer().sprites().BlackSprite();
  ScrollControl::SetSpriteLoader(
      [&](std::string_view, int frame) { return frame == 1 ? white : black; });
  Build(3, true);
  const engine::Color colours[] = {
      {0.85f, 0.3f, 0.25f, 1}, {0.25f, 0.6f, 0.35f, 1}, {0.25f, 0.4f, 0.8f, 1}};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* page = carousel->GetList()[static_cast<std::size_t>(i)];
    auto* card = engine::CreateObject("Card", page)->AddComponent<engine::SpriteRenderer>();
    card->SetSprite(white);
    card->SetColor(colours[i]);
    // A card is narrower than the 9.6 interval, so the backdrop shows in a gap of 1.6 between two
    // neighbouring cards.
    card->SetSize({8.0f, 4.5f});
  }
  engine::SceneObject* backdrop = engine::CreateObject("Backdrop", carousel->gameObject());
  // As a child of the camera at z -10, the backdrop ends up at world z 5, beyond the pages at 0,
  // and moves along with the camera during the drag. The dots below, at local z 5, end up in front
  // of the pages.
  backdrop->SetLocalPosition({0.0f, 0.0f, 15.0f});  // behind the pages
  auto* grey = backdrop->AddComponent<engine::SpriteRenderer>();
  grey->SetSprite(white);
  grey->SetColor({0.45f, 0.45f, 0.5f, 1.0f});
  grey->SetSize({11.38f, 6.4f});
  engine::SceneObject* dots = engine::CreateObject("Dots", carousel->gameObject());
  dots->SetLocalPosition({0.0f, -2.8f, 5.0f});
  dots->SetLocalScale({0.2f, 0.2f, 1.0f});
  // The spacing is measured in the dots' own space, which is scaled by 0.2, so dividing by the
  // scale gives 0.6 world units between dots. It has to be set before Init places them.
  carousel->_pos_width = 0.6f / 0.2f;
  carousel->SetPosParent(dots);
  carousel->Init(0, true);
  carousel->Refresh();
  Down({900, 320});
  h.Step();
  // The finger goes 400 px left, so the camera moves 4 units right. The first card then covers -8
  // to 0 from the view's centre, and the second 1.6 to 9.6. Pixel 300 is at (300 - 569) / 100 =
  // -2.69 and pixel 1000 at 4.31, well inside one card each.
  Move({500, 320});
  h.Step(2);
  EXPECT_FALSE(shot.Save("hui_carousel").empty());
  // The first page's right part on the left, the second page's left part on the right.
  EXPECT_TRUE(testsupport::SameColor(shot.Pixel(300, 320), colours[0], 0.05f));
  EXPECT_TRUE(testsupport::SameColor(shot.Pixel(1000, 320), colours[1], 0.05f));
  Up({500, 320});
  h.Step();
  h.StepUntil([&] { return !carousel->IsMoving(); });
}

}  // namespace
}  // namespace uitest
