// The substitution pop-up made from its template on the harness: hidden after Init, opened on
// the side's players, a drag reserves and recolours the event-point labels (the changed
// groups pulse), the reset button gives the change back, the close button hands the reserve
// list over; tiles show their bonus badges and keep the flat icon without an icon bundle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "display/text/TextUnit.h"
#include "display/widget/NumericObj.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/substitution/MemberChangeBenchUnit.h"
#include "match/presentation/substitution/MemberChangeWindow.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "tests/data/league/TeamBattleRows.h"
#include "tests/match/presentation/substitution/EventPointsFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

using STATE = MemberChange::STATE;

// Builds the substitution window from its template and drives it by simulated touches, then reads
// back labels, tiles and rules. Make comes first in each test, because it fills root and window,
// which the other helpers dereference; OpenWindow then shows the fixture's players. The fixture
// itself is passed to Init as the match, so a test changes what the window sees by setting
// inherited fields such as event, league_id or players. Results come back through two callbacks:
// closes and kept from the close function, hides from the one given to Open.
class MemberChangeWindowTest : public EventPointsTest {
 protected:
  // Tests pass kEvent for an event league and -1 for a match outside one. The components are
  // registered before the template is instantiated, so that GetComponent can find the window on
  // the new root.
  void Make(int32_t event_id) {
    event = event_id;
    LeagueGame2::RegisterMatchComponents();
    h.MakeCamera();
    root = engine::Instantiate(MemberChangeWindow::TEMPLATE);
    ASSERT_NE(root, nullptr);
    window = root->GetComponent<MemberChangeWindow>();
    ASSERT_NE(window, nullptr);
    // Init runs this function once itself, so closes is already 1 when Make returns and the first
    // real close makes it 2. window must be assigned before the call, since the function reads the
    // rules through it.
    window->Init(this, SlotPtrs(), [this] {
      ++closes;
      kept = window->GetRules().GetReserveData();
    });
  }
  void OpenWindow() {
    window->Open(players, [this] { ++hides; });
    h.Step(20);  // the grow animation is over
  }
  std::string Text(const std::string& path) const {
    engine::SceneObject* obj = root->Find(path);
    auto* label = obj ? obj->GetComponent<TextUnit>() : nullptr;
    return label ? label->_text : "<none>";
  }
  engine::Color LabelColor(const std::string& name) const {
    return root->Find("Dialog/event_point_window/" + name)->GetComponent<TextUnit>()->GetColor();
  }
  // The layout point over a world point, seen through the dialog's camera.
  engine::Vec2 Layout(engine::Vec3 world) const {
    const engine::Vec3 screen = window->GetCamera()->WorldToScreen(world);
    const engine::Vec2 origin = h.LayoutToScreen({0, 0});
    // One layout unit along x gives the scale, which is then used for both axes. If (0,0) lands on
    // screen (100,50) and (1,0) on (102,50), the scale is 2 and screen point (300,250) becomes
    // layout point (100,100).
    const float scale = h.LayoutToScreen({1, 0}).x - origin.x;
    return {(screen.x - origin.x) / scale, (screen.y - origin.y) / scale};
  }
  void Tap(const std::string& path) {
    h.TapAt(Layout(root->Find(path)->position()));
    h.Step(2);
  }

  testsupport::Harness h;
  engine::SceneObject* root = nullptr;
  MemberChangeWindow* window = nullptr;
  int closes = 0;
  int hides = 0;
  std::vector<MemberChange::ChangeData> kept;
};

TEST_F(MemberChangeWindowTest, ReserveResetAndCloseThroughTheButtons) {
  Make(kEvent);
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(closes, 1) << "Init closes the window through its close function";
  ASSERT_NE(window->GetCamera(), nullptr);
  EXPECT_EQ(window->GetCamera()->gameObject()->name(), "Dialog Camera");

  OpenWindow();
  ASSERT_TRUE(window->IsOpen());
  EXPECT_TRUE(root->Find("Dialog/event_point_window")->activeSelf());
  EXPECT_EQ(Text("Dialog/text_left"), "3 left");
  // The total is the forward's 50 plus midfielder 5's 20.
  EXPECT_EQ(Text("Dialog/event_point_window/_dytext_amount_eventpoint"), "+70%");
  for (int32_t k = 0; k <= 10; ++k) ASSERT_NE(window->GetUnit(k), nullptr) << k;

  // Midfielder 5 (+20) goes off for bench slot 1 (+80).
  MemberChangeUnit* tile = window->GetUnit(5);
  // The index is that of the bench, not of the players list: slot 1 here is entry 1 of GetBench()
  // below, while _field_index holds the pitch member who goes off.
  const engine::Vec3 slot = window->GetBenchSlot(1)->gameObject()->position();
  h.Flick(Layout(tile->gameObject()->position()), Layout(slot), 8);
  h.Step(2);
  ASSERT_EQ(window->GetRules().GetBench()[1]._state, STATE::RESERVE);
  EXPECT_EQ(window->GetRules().GetBench()[1]._field_index, 5);
  EXPECT_EQ(Text("Dialog/text_left"), "2 left");
  EXPECT_EQ(Text("Dialog/event_point_window/_dytext_mf_eventpoint"), "+80%");
  // 70 - 20 + 80 = 130: the leaving midfielder's bonus is taken out and the newcomer's put in.
  EXPECT_EQ(Text("Dialog/event_point_window/_dytext_amount_eventpoint"), "+130%");

  // The changed groups pulse; an unchanged one stands still at full alpha.
  float lowest = 1.0f;
  // The alpha moves from frame to frame, so a single reading could fall on a bright moment. The
  // lowest of twelve frames is kept, while the defenders' label must be plain white, alpha
  // included, in each of them.
  for (int i = 0; i < 12; ++i) {
    h.Step(1);
    lowest = std::min(lowest, LabelColor("_dytext_mf_eventpoint").a);
    EXPECT_EQ(LabelColor("_dytext_df_eventpoint"), engine::Color::White());
  }
  EXPECT_LT(lowest, 0.8f);
  const engine::Color mf = LabelColor("_dytext_mf_eventpoint");
  // The alpha is replaced by 1 because it depends on the moment in the pulse; what is compared is
  // the yellow. The inner parentheses keep the commas in the braces from splitting the macro's
  // arguments.
  EXPECT_EQ((engine::Color{mf.r, mf.g, mf.b, 1.0f}), (engine::Color{1, 1, 0, 1}));

  testsupport::Screenshot shot(h.engine());
  h.Step(1);
  EXPECT_NE(shot.Save("member_change_window"), "");

  Tap("Dialog/btn_reset");
  EXPECT_EQ(window->GetRules().GetBench()[1]._state, STATE::NONE);
  EXPECT_EQ(Text("Dialog/text_left"), "3 left");
  EXPECT_FALSE(tile->IsLock());
  EXPECT_EQ(Text("Dialog/event_point_window/_dytext_amount_eventpoint"), "+70%");

  // This reserve goes straight to the rules, bench entry 2 for pitch member 9, without a drag, so
  // the window is told to refresh before it is closed.
  ASSERT_TRUE(window->GetRules().ExeReserve(2, 9));
  window->Refresh();
  Tap("Dialog/Close");
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(hides, 1);
  // The list has an entry for each bench slot, reserved or not, so the reserve is found at its
  // bench index. The size is asserted first because entry 2 is read next.
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_EQ(kept[2]._state, STATE::RESERVE);
  EXPECT_EQ(kept[2]._field_index, 9);
}

// The fixture's bonuses sit on some players and not on others, so pitch and bench tiles are each
// checked both with and without a badge. A null number means that no badge is expected and its
// text is not looked at.
TEST_F(MemberChangeWindowTest, TilesShowTheirBadgesAndKeepTheFlatIcon) {
  Make(kEvent);
  OpenWindow();
  struct Case {
    const char* what;
    MemberChangeUnit* unit;
    bool badge;
    const char* number;
  };
  const Case cases[] = {
      {"forward +50", window->GetUnit(9), true, "50"},
      {"midfielder +20", window->GetUnit(5), true, "20"},
      {"defender without bonus", window->GetUnit(2), false, nullptr},
      {"bench slot 1 +80", window->GetBenchSlot(1)->GetBenchUnit(), true, "80"},
      {"bench slot 0 without bonus", window->GetBenchSlot(0)->GetBenchUnit(), false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneObject* tile = c.unit->gameObject();
    EXPECT_EQ(tile->Find("Unit/event_pointUp")->activeSelf(), c.badge);
    if (c.number) {
      EXPECT_EQ(tile->Find("Unit/event_pointUp/text")->GetComponent<TextUnit>()->_text, c.number);
    }
    EXPECT_FALSE(tile->Find("Unit/bouns_pointUp")->activeSelf()) << "no team battle";
    EXPECT_TRUE(tile->Find("Unit/icon")->activeSelf()) << "the flat icon stays";
  }
}

// The match hands its players the icons it holds; the tiles draw those (pitch, bench and a
// reserved change's second tile), a player without one her match face, and a player with
// neither keeps the flat placeholder.
TEST_F(MemberChangeWindowTest, TilesDrawTheIconsTheMatchGaveItsPlayers) {
  Make(-1);
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "icon");
  auto face = engine::Texture::Create(4, 4, engine::Color::White(), "face");
  players[4]->SetFaceSprite(engine::Sprite::Create(face, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f));
  std::vector<std::shared_ptr<engine::Sprite>> icons;
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Player 3 gets neither picture and player 4 just the face set above, which leaves one player
    // for each fallback. The others get sprites with their own names, so a tile drawing another
    // player's icon fails the comparison.
    if (i == 3 || i == 4) continue;
    icons.push_back(engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f,
                                           "icon_" + std::to_string(i)));
    players[i]->SetIconSprite(icons.back());
  }
  OpenWindow();
  // Reserving bench entry 0 for pitch member 5 gives that slot a second tile, the one GetFieldUnit
  // returns below. The bench follows the eleven on the pitch, so slot 0 itself shows players[11].
  ASSERT_TRUE(window->GetRules().ExeReserve(0, 5));
  window->Refresh();
  auto icon_of = [](MemberChangeUnit* unit) {
    return unit->gameObject()->Find("Unit/icon")->GetComponent<engine::SpriteRenderer>()->sprite();
  };
  struct Case {
    const char* what;
    MemberChangeUnit* unit;
    const Chara* player;
  };
  const Case cases[] = {
      {"pitch tile", window->GetUnit(9), players[9]},
      {"keeper", window->GetUnit(0), players[0]},
      {"bench tile", window->GetBenchSlot(0)->GetBenchUnit(), players[11]},
      {"reserved change's pitch player", window->GetBenchSlot(0)->GetFieldUnit(), players[5]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(icon_of(c.unit), c.player->GetIconSprite());
  }
  ASSERT_NE(icon_of(window->GetUnit(4)), nullptr);
  EXPECT_EQ(icon_of(window->GetUnit(4))->texture(), face) << "her match face";
  EXPECT_NE(icon_of(window->GetUnit(3)), nullptr) << "the placeholder stays";
  // A sprite being there does not prove that it is the placeholder, so its name must also not be
  // one of the icons made above.
  EXPECT_EQ(icon_of(window->GetUnit(3))->name().find("icon_"), std::string::npos);
}

// Players 0..2 are heroines 3001..3003: 3001 has a special row on side 1 in any outfit, 3002
// only in another outfit, 3003 only on side 2.
TEST_F(MemberChangeWindowTest, InATeamBattleTheBonusBadgeShowsTheSpecialHeroinesBonus) {
  teambtltest::TeamBattleRows battle;
  battle.Install();
  struct Case {
    const char* what;
    int32_t league_id;
    bool world;
    const char* keeper_bonus;  // null: no badge
  };
  const Case cases[] = {
      {"team battle", teambtltest::kBattle, true, "30"},
      {"no world record", teambtltest::kBattle, false, nullptr},
      {"a league match", 1, true, nullptr},
  };
  Make(-1);
  OpenWindow();
  // One open window serves all the cases: each swaps the league and the records under it, and the
  // reset makes the tiles read them again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    league_id = c.league_id;
    ReadStatus status;
    team_btl_i.emplace().SetData_fromMetaObj(teambtltest::TeamBattleRows::RecordI(1), status);
    // Cleared for each case, or the world record of the first would still be there in the second,
    // which expects no badge without it.
    team_btl_w.reset();
    if (c.world) {
      team_btl_w.emplace().SetData_fromMetaObj(teambtltest::TeamBattleRows::RecordW(), status);
    }
    ASSERT_TRUE(status.ok()) << status.error();
    window->ExeReset();  // the tiles are set up again
    engine::SceneObject* keeper = window->GetUnit(0)->gameObject()->Find("Unit/bouns_pointUp");
    EXPECT_EQ(keeper->activeSelf(), c.keeper_bonus != nullptr);
    if (c.keeper_bonus) {
      EXPECT_EQ(keeper->GetComponent<NumericObj>()->val(), c.keeper_bonus);
    }
    // Members 1 and 2 are heroines 3002 and 3003, whose rows are for another outfit and the other
    // side, so they stay without a badge even where the keeper shows 30.
    for (int32_t member : {1, 2}) {
      EXPECT_FALSE(window->GetUnit(member)->gameObject()->Find("Unit/bouns_pointUp")->activeSelf())
          << "member " << member;
    }
  }
  battle.Remove();
}

TEST_F(MemberChangeWindowTest, OutsideAnEventLeagueTheEventPointWindowStaysHidden) {
  Make(-1);
  OpenWindow();
  EXPECT_FALSE(root->Find("Dialog/event_point_window")->activeSelf());
  EXPECT_FALSE(window->GetUnit(9)->gameObject()->Find("Unit/event_pointUp")->activeSelf());
  EXPECT_EQ(Text("Dialog/event_point_window/_dytext_amount_eventpoint"), "");
}

// The opening tutorial keeps the back key to itself: the window opens without an entry there
// and still closes through its own button.
TEST_F(MemberChangeWindowTest, DuringTheOpeningTutorialTheWindowStillOpensAndCloses) {
  struct Opening : TutorialHooks {
    bool IsNowOpening() const override { return true; }
  };
  TutorialHooks::Install(std::make_shared<Opening>());
  // The hooks are installed globally, so the destructor takes them out again however the test
  // ends, and later tests do not run as if in the opening tutorial.
  struct Restore {
    ~Restore() { TutorialHooks::Install(nullptr); }
  } restore;
  Make(-1);
  OpenWindow();
  EXPECT_TRUE(window->IsOpen());
  Tap("Dialog/Close");
  EXPECT_FALSE(window->IsOpen());
  // One close comes from Init and one from the button; the function given to Open has run just for
  // the latter.
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(hides, 1);
}

}  // namespace
}  // namespace LeagueGame2
