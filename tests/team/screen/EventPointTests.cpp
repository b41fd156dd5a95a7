// The event point totals per line (empty starter slots add nothing), the bonus button and its
// window, and the team-battle total and marks.
#include <gtest/gtest.h>

#include "team/screen/panels/EventPointTotals.h"
#include "team/screen/panels/EventSpPointManager.h"
#include "tests/team/screen/ScreenFixture.h"

namespace screentest {
namespace {

using Team::EventPointLines;

TEST(EventPointTotals, LinesFollowTheFormationAndEmptySlotsAddNothing) {
  const auto formation = edittest::MakeFormation(1, edittest::k442);
  // 4-4-2: slots 0-1 forwards, 2-5 midfield, 6-9 defence, 10 keeper.
  const std::map<int32_t, int32_t> bonus = {{1, 50}, {2, 0}, {3, 20}, {7, 10}, {11, 5}};
  // Ids without an entry in the map count as 0, so the map needs to name just the members that
  // matter.
  const auto of = [&bonus](int32_t id) {
    const auto it = bonus.find(id);
    return it == bonus.end() ? 0 : it->second;
  };
  struct Case {
    std::vector<int32_t> members;
    EventPointLines expected;
  };
  // The expected values are the total, then forwards, midfield, defence and keeper. In the first
  // row members 1 and 2 give 50 + 0, member 3 in slot 2 gives 20, member 7 in slot 6 gives 10 and
  // member 11 gives 5: 85 in all.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {85, 50, 20, 10, 5}},
      // Empty starter slots (-1) have no card to ask: they add 0.
      {{1, -1, 3, -1, -1, -1, -1, -1, -1, -1, -1}, {70, 50, 20, 0, 0}},
      {std::vector<int32_t>(11, -1), {}},
      // A short line-up counts the slots it has.
      {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {}},
  };
  for (const Case& c : cases) {
    Deck2::DeckData deck = edittest::MakeDeck(1, 1, c.members, {});
    EXPECT_EQ(Team::SumEventPoints(deck, formation, of), c.expected);
  }
  Deck2::DeckData deck = edittest::MakeDeck(1, 1, cases[0].members, {});
  // Without a formation the slots cannot be assigned to lines, so the same line-up that gave 85
  // yields the empty result, total included.
  EXPECT_EQ(Team::SumEventPoints(deck, nullptr, of), EventPointLines{});
}

TEST(EventPointTotals, PositionIndexToLine) {
  using StdChara::POSITION;
  // The index is a position, not a deck slot: 2 is still a forward here, while slot 2 of a 4-4-2
  // plays in midfield. The pairs probe the ranges 0-2, 3-5, 6-8 and 9; an index outside them
  // belongs to no line.
  const std::pair<int32_t, POSITION> cases[] = {
      {0, POSITION::FW}, {2, POSITION::FW},    {3, POSITION::MF},
      {5, POSITION::MF}, {6, POSITION::DF},    {8, POSITION::DF},
      {9, POSITION::GK}, {10, POSITION::NONE}, {-1, POSITION::NONE}};
  for (const auto& [index, line] : cases) EXPECT_EQ(Team::GetPosition(index), line) << index;
}

TEST_F(ScreenTest, TheDecksTotalGoesToTheButtonAndItsWindowKeepsTheValuesOfItsOpening) {
  host.event_active = true;
  host.event_bonus = {{101, 50}, {103, 20}, {107, 10}, {111, 5}};
  // The deck is changed before Start, so the first total already lacks the 20 of card 103: 50 + 10
  // + 5 = 65, with nothing left in midfield.
  host.editor.SetSelectPositionIndex(0, Team::POSITION_TYPE::STAMEN);
  host.editor.ExeClearDeckPlace(2, Team::POSITION_TYPE::STAMEN);  // 103 leaves
  Start();
  Team::EventSpPointManager* points = layout.parts.panels.specialNumObj.get();
  EXPECT_TRUE(points->gameObject()->activeSelf());
  EXPECT_EQ(points->_point_total, 65);
  EXPECT_EQ(points->_point_mf, 0);
  EXPECT_EQ(points->_specialPointNumObj->val(), "65");
  ASSERT_TRUE(h.TapOn("TeamScreen/event_point"));
  EXPECT_TRUE(points->IsWindowOpen());
  EXPECT_EQ(points->_textTotalPoint->_text, "Total +65%");
  EXPECT_EQ(points->_textPoint_FW->_text, "+50%");
  EXPECT_EQ(points->_textPoint_GK->_text, "+5%");
  // New values arrive while the window is open: the button's number follows at once, but the
  // window's texts stay until it is opened again. The arguments are the total and then the four
  // lines, 120 = 100 + 10 + 5 + 5.
  points->SetPointNum(120, 100, 10, 5, 5);
  EXPECT_EQ(points->_specialPointNumObj->val(), "120");
  // The number has an object for each digit of a place; "100/1" is the 1 in the hundreds place of
  // 120.
  EXPECT_TRUE(points->_specialPointNumObj->gameObject()->Find("100/1")->activeSelf());
  EXPECT_EQ(points->_textTotalPoint->_text, "Total +65%");
  // A touch on the window leaves it open; the mask around it closes it.
  ASSERT_TRUE(h.TapOn("TeamScreen/event_point_window"));
  EXPECT_TRUE(points->IsWindowOpen());
  h.TapAt({40, 40});
  EXPECT_FALSE(points->IsWindowOpen());
  points->SetDetailWindow();
  EXPECT_EQ(points->_textTotalPoint->_text, "Total +120%");
}

TEST_F(ScreenTest, AWebViewConfirmationKeepsTheWindowOpen) {
  host.event_active = true;
  Start();
  Team::EventSpPointManager* points = layout.parts.panels.specialNumObj.get();
  // While this object is active, a tap on the mask does not close the window; the same tap does so
  // once the object is inactive.
  points->_webViewConfirmObj = engine::CreateObject("web_view", layout.root);
  points->SetDetailWindow();
  h.TapAt({40, 40});
  EXPECT_TRUE(points->IsWindowOpen());
  points->_webViewConfirmObj->SetActive(false);
  h.TapAt({40, 40});
  EXPECT_FALSE(points->IsWindowOpen());
}

TEST_F(ScreenTest, WithoutAnActiveEventTheTotalIsHiddenButStillComputed) {
  host.event_bonus = {{101, 7}};
  Start();
  Team::EventSpPointManager* points = layout.parts.panels.specialNumObj.get();
  EXPECT_FALSE(points->gameObject()->activeSelf());
  EXPECT_EQ(points->_point_total, 7);
}

TEST_F(ScreenTest, TheTeamBattleTotalShowsOnlyInABonusPhase) {
  host.team_battle_bonus = {{101, 30}, {105, 20}, {110, 10}, {112, 99}};  // 112 is on the bench
  Start();
  engine::SceneObject* badge = layout.root->Find("teamBtlPointUp");
  EXPECT_FALSE(badge->activeSelf());
  // An empty optional says that no bonus phase is on, which differs from a total of 0. The call
  // looks at the host's flag anew, so switching it after Start is enough for the next call to give
  // a total.
  EXPECT_EQ(screen->Panels().tmp_UpdateTeamBtlPointTotal(), std::nullopt);
  host.team_battle = true;
  EXPECT_EQ(screen->Panels().tmp_UpdateTeamBtlPointTotal(), std::optional<int32_t>(60));
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(badge->Find("btn_eventPointUp/event_pointUp")->GetComponent<NumericObj>()->val(), "60");
}

TEST_F(ScreenTest, ATeamBattleMarkOnlyOnTheTeamEditScreen) {
  host.team_battle = true;
  host.team_battle_bonus = {{101, 30}};
  Start();
  engine::SceneObject* obj = engine::CreateObject("icon");
  // SetIcon_TeamBtlBonus is handed just the icon, so it has to find the mark beneath the icon's
  // object; the child's name and place matter.
  engine::SceneObject* badge = engine::CreateObject("teambtl_pointUp", obj);
  auto* icon = obj->AddComponent<ObjectIcon>();
  const auto& card = *host.cards->cards[0];
  Team::TeamScreen::SetIcon_TeamBtlBonus(*icon, screen.get(), card);
  EXPECT_TRUE(badge->activeSelf());
  // The mark is still on from the call before, so this shows that a missing screen switches it off
  // and does not merely leave it as it was.
  Team::TeamScreen::SetIcon_TeamBtlBonus(*icon, nullptr, card);
  EXPECT_FALSE(badge->activeSelf());
  host.team_battle = false;
  Team::TeamScreen::SetIcon_TeamBtlBonus(*icon, screen.get(), card);
  EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
}  // namespace screentest
