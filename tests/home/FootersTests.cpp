// The scene footers: one of each kind made on demand and kept, exactly one current, and the
// buttons each kind has or lacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/text/Marquee2.h"
#include "display/text/Marquee2TextEffect.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction2.h"

namespace {

using Kind = MenuHiddenFooterManager::FooterType;

class FootersTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    parent = engine::CreateObject("MenuVer5Canvas");
  }
  void TearDown() override {
    footers.Release();
    HomeTest::TearDown();
  }
  static bool Shown(MenuHiddenFooterBase* footer, const char* child) {
    engine::SceneObject* obj = footer->gameObject()->Find(std::string("bar_black/") + child);
    return obj && obj->activeSelf();
  }
  void Init(Kind kind) {
    footers.Init(parent, static_cast<int>(kind), [this] { ++menus_opened; });
  }

  engine::SceneObject* parent = nullptr;
  MenuHiddenFooterManager footers;
  int menus_opened = 0;
};

TEST_F(FootersTest, EachKindIsMadeOnceAndExactlyOneIsShown) {
  Init(Kind::Common);
  MenuHiddenFooterBase* common = footers.GetNowHiddenFooter();
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->gameObject()->parent(), parent);
  EXPECT_EQ(common->gameObject()->localPosition().z, 0.0f);
  struct Case {
    Kind kind;
    const char* type;
  };
  for (const Case& c : {Case{Kind::Chara, "chara"}, Case{Kind::BackAndText, "backAndText"},
                        Case{Kind::Playersbook, "playersbook"}, Case{Kind::Scout, "scout"},
                        Case{Kind::Common, "common"}}) {
    SCOPED_TRACE(c.type);
    MenuHiddenFooterBase* before = footers.GetNowHiddenFooter();
    footers.ChangeActiveFooter(static_cast<int>(c.kind));
    MenuHiddenFooterBase* now = footers.GetNowHiddenFooter();
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->gameObject()->activeSelf());
    if (before != now) {
      EXPECT_FALSE(before->gameObject()->activeSelf());
    }
    EXPECT_EQ(footers.GetCreateFooter(static_cast<int>(c.kind)), now) << "asked twice, one footer";
  }
  EXPECT_EQ(footers.GetNowHiddenFooter(), common) << "switched away and back";
  footers.ChangeActiveFooter(static_cast<int>(Kind::Common));
  EXPECT_TRUE(common->gameObject()->activeSelf()) << "the kind already shown stays shown";
  // An unknown kind makes nothing and leaves the current footer.
  EXPECT_EQ(footers.GetCreateFooter(9), nullptr);
  footers.ChangeActiveFooter(9);
  EXPECT_EQ(footers.GetNowHiddenFooter(), common);
  EXPECT_EQ(parent->children().size(), 5u);
  footers.Release();
  EXPECT_EQ(footers.GetNowFooter(), nullptr);
}

// The footer lies on the screen's own pieces (the shop's navigator stands over its corner at
// z -1): a tap on MENU opens the menu, whatever kind is shown.
TEST_F(FootersTest, TheMenuButtonTakesTapsOverTheScreensOwnPieces) {
  engine::SceneObject* camera = engine::CreateObject("Main Camera");
  camera->SetLocalPosition({0.0f, 0.0f, -10.0f});
  camera->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
  engine::SceneObject* navigator = engine::CreateObject("NaviChara");
  navigator->SetLocalPosition({4.75f, -1.9f, -1.0f});
  navigator->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 3.0f});
  for (Kind kind : {Kind::Common, Kind::Chara, Kind::Playersbook, Kind::Scout}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Init(kind);
    h.Step();
    const int before = menus_opened;
    EXPECT_TRUE(h.TapOn("MenuVer5Canvas/" + footers.GetNowFooter()->name() +
                        "/bar_black/footerButton_menu"));
    h.Step(3);
    EXPECT_EQ(menus_opened, before + 1);
    footers.GetNowFooter()->SetActive(false);
  }
}

TEST_F(FootersTest, TheCommonFooterSwitchesBetweenItsBackButtonsAndTheHomeButton) {
  Init(Kind::Common);
  MenuHiddenFooter* footer = footers.GetCreateFooter_Common();
  ASSERT_NE(footer, nullptr);
  EXPECT_TRUE(Shown(footer, "footerButton_ownerroom"));
  EXPECT_FALSE(Shown(footer, "footerButton_back"));
  EXPECT_FALSE(Shown(footer, "footerButton_sceneback"));
  int backs = 0;
  footer->SetReturnActionFunction([&backs] { ++backs; });
  EXPECT_FALSE(Shown(footer, "footerButton_back")) << "stays hidden until the scene shows it";
  footer->EnableBtnBack();
  EXPECT_TRUE(Shown(footer, "footerButton_back"));
  EXPECT_FALSE(Shown(footer, "footerButton_ownerroom"));
  footer->gameObject()
      ->Find("bar_black/footerButton_back")
      ->GetComponent<ButtonAction2>()
      ->Action();
  EXPECT_EQ(backs, 1);
  footer->EnableOwnerroomBack();
  EXPECT_TRUE(Shown(footer, "footerButton_ownerroom"));
  EXPECT_FALSE(Shown(footer, "footerButton_back"));
  EXPECT_FALSE(Shown(footer, "footerButton_sceneback"));
  footer->EnableBtnSceneBack();
  EXPECT_TRUE(Shown(footer, "footerButton_sceneback"));
  EXPECT_FALSE(Shown(footer, "footerButton_ownerroom"));
  // The menu button hides the footer and opens the menu.
  footer->gameObject()
      ->Find("bar_black/footerButton_menu")
      ->GetComponent<ButtonAction2>()
      ->Action();
  EXPECT_FALSE(footer->gameObject()->activeSelf());
  EXPECT_EQ(menus_opened, 1);
}

// The message line scrolls in from the right of its band, coloured words and all, and a
// new line starts over.
TEST_F(FootersTest, TheMessageLineScrollsThroughItsTicker) {
  MenuHiddenFooter* footer = footers.GetCreateFooter_Common();
  ASSERT_NE(footer, nullptr);
  engine::SceneObject* line = footer->gameObject()->Find("bar_black/Text");
  auto* effect = line->GetComponent<Marquee2TextEffect>();
  ASSERT_NE(effect, nullptr);
  ASSERT_NE(line->GetComponent<Marquee2>(), nullptr);
  footer->SetMessageText("Go <color=#FF0000>now</color>");
  EXPECT_TRUE(line->GetComponent<engine::TextLabel>()->richText());
  h.Step(3);
  EXPECT_EQ(effect->GetText(), "Go <color=#FF0000>now</color>");
  EXPECT_LT(effect->moveX(), 0.0f);
  EXPECT_EQ(effect->vertices().size(), 6 * Marquee2TextEffect::kVerticesPerCharacter)
      << "the tags are not drawn";
  footer->SetMessageText("Again");
  EXPECT_EQ(effect->moveX(), 0.0f);
}

// The message line runs only in its own area: while a long line crosses the footer, every
// button and a clear strip beside it keep the pixels they had with no line, on each kind that
// has a line, so the letters come in and go out where they can be read, not under a button.
TEST_F(FootersTest, TheMessageLineNeverRunsOverTheFootersButtons) {
  engine::SceneObject* camera = engine::CreateObject("Main Camera");
  camera->SetLocalPosition({0.0f, 0.0f, -10.0f});
  camera->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
  testsupport::Screenshot shot(h.engine());
  // Screen px (y up) of a world point: 100 px a unit, origin at the centre.
  const auto px = [](float world, int centre) { return static_cast<int>(centre + world * 100); };
  constexpr float kClear = 0.25f;  // world units beside a button the line stays out of
  for (Kind kind : {Kind::Common, Kind::Chara, Kind::BackAndText}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Init(kind);
    MenuHiddenFooterBase* footer = footers.GetNowHiddenFooter();
    ASSERT_NE(footer, nullptr);
    footer->EnableBtnBack();
    footer->SetMessageText("");
    h.Step(2);
    struct Sample {
      int x, y;
      engine::Color before;
    };
    std::vector<Sample> samples;
    int buttons = 0;
    for (engine::BoxCollider2D* box :
         footer->gameObject()->GetComponentsInChildren<engine::BoxCollider2D>()) {
      if (!box->hittable()) continue;
      ++buttons;
      const engine::Rect r = box->bounds();
      for (int x = px(r.x - kClear, 569) + 1; x < px(r.x + r.w + kClear, 569) - 1; x += 4) {
        for (int y = px(r.y, 320) + 1; y < px(r.y + r.h, 320) - 1; y += 4) {
          samples.push_back(Sample{x, y, shot.Pixel(x, y)});
        }
      }
    }
    ASSERT_GE(buttons, 1);
    // A row through the middle of the line, to see that it is drawn at all.
    const engine::Vec3 line = footer->gameObject()->Find("bar_black/Text")->position();
    std::vector<Sample> middle;
    for (int x = px(line.x - 1.0f, 569); x < px(line.x + 1.0f, 569); x += 2) {
      middle.push_back(Sample{x, px(line.y + 0.07f, 320), shot.Pixel(x, px(line.y + 0.07f, 320))});
    }
    bool drawn = false;
    footer->SetMessageText(std::string(160, 'W'));
    // Long enough for the line to come in at the right and reach the left end.
    for (int frame = 0; frame < 420; ++frame) {
      h.Step();
      for (const Sample& s : samples) {
        if (!testsupport::SameColor(shot.Pixel(s.x, s.y), s.before, 0.05f)) {
          shot.Save("footer_line_over_button");
          FAIL() << "frame " << frame << ": the line is drawn at (" << s.x << ", " << s.y << ")";
        }
      }
      for (const Sample& s : middle) {
        drawn = drawn || !testsupport::SameColor(shot.Pixel(s.x, s.y), s.before, 0.05f);
      }
    }
    EXPECT_TRUE(drawn) << "the line shows inside its area";
    footer->SetMessageText("");
    footer->gameObject()->SetActive(false);
  }
}

TEST_F(FootersTest, CoversAndMessageLinesActOnlyWhereTheKindHasThem) {
  Init(Kind::Playersbook);
  MenuHiddenFooter_Playersbook* book = footers.GetCreateFooter_Playersbook();
  ASSERT_NE(book, nullptr);
  EXPECT_FALSE(Shown(book, "btnCover"));
  book->ActiveBtnCover();
  EXPECT_TRUE(Shown(book, "btnCover"));
  book->NotActiveBtnCover();
  EXPECT_FALSE(Shown(book, "btnCover")) << "the cover clears again";
  // No message line, no back button: nothing happens, nothing is logged.
  book->SetMessageText("hello");
  book->SetReturnActionFunction([] {});
  book->EnableBtnBack();

  MenuHiddenFooter_Scout* scout = footers.GetCreateFooter_Scout();
  ASSERT_NE(scout, nullptr);
  scout->ActiveBtnCover();
  EXPECT_TRUE(Shown(scout, "btnCover"));
  scout->NotActiveBtnCover();
  EXPECT_FALSE(Shown(scout, "btnCover"));
  scout->SetActive_ScoutBtn(false);
  EXPECT_FALSE(Shown(scout, "buttons/footerButton_scout"));

  MenuHiddenFooter_BackAndText* text = footers.GetCreateFooter_BackAndText();
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->HasMenuButton());
  text->SetMessageText("Pick a player");
  EXPECT_EQ(text->gameObject()->Find("bar_black/Text")->GetComponent<engine::TextLabel>()->text(),
            "Pick a player");

  MenuHiddenFooter_Chara* chara = footers.GetCreateFooter_Chara();
  ASSERT_NE(chara, nullptr);
  chara->GetBadgeButton(MenuHiddenFooter_Chara::SCENARIO).SetNum(1000);
  engine::SceneObject* badge =
      chara->gameObject()->Find("bar_black/buttons/footerButton_scenario/unread_bg");
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_TRUE(badge->Find("exclamation")->activeSelf());
  int trained = 0;
  chara->SetTrainingBtnAction([&trained] { ++trained; });
  chara->gameObject()
      ->Find("bar_black/buttons/footerButton_training/button_content")
      ->GetComponent<ButtonAction2>()
      ->Action();
  EXPECT_EQ(trained, 1);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
