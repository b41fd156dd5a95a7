// The team-edit screen driven by taps on the harness: line-up editing from the character list,
// the footer's way back, the formation choice, an auto edit, position-change mode and the
// screenshot of the line-up editing.
#include <gtest/gtest.h>

#include <algorithm>

#include "team/card/CharaDetailWindow.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/team/screen/ScreenFixture.h"

namespace screentest {
namespace {

using Team::Mode;

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST_F(ScreenTest, ACardChosenInTheListJoinsTheDeckAndTheReplacedCardIsListedAgain) {
  Start();
  EXPECT_EQ(host.footer_message, "Build your team and conquer the Leagues!");
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  EXPECT_EQ(host.editor.GetEditMode(), Mode::TEAMEDIT);
  EXPECT_TRUE(layout.parts.lists.chara.panel->activeSelf());
  EXPECT_FALSE(layout.parts.lists.autoEdit.panel->activeSelf());
  EXPECT_EQ(host.editor.GetSelectMemberNum(), 0);
  // Starters and bench are left out of the list.
  std::vector<int32_t> listed = Listed();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int32_t>{114, 115, 116, 117, 118}));

  engine::SceneObject* row = CharaRow(116);
  ASSERT_NE(row, nullptr);
  TapObject(row->Find("btn_change"));
  h.Step();
  EXPECT_EQ(Starters()[0], 116);
  EXPECT_FALSE(Contains(Listed(), 116));
  EXPECT_TRUE(Contains(Listed(), 101));
  EXPECT_NE(std::find(host.sounds.begin(), host.sounds.end(), "se_0009"), host.sounds.end());
  EXPECT_TRUE(host.editor.GetUndoRedoMgr().CanUndo());

  // The footer's back leads to the auto-edit list and never out of the scene.
  ASSERT_TRUE(host.footer_back);
  host.footer_back();
  h.Step();
  EXPECT_EQ(host.editor.GetEditMode(), Mode::AUTO_DECK);
  EXPECT_TRUE(layout.parts.lists.autoEdit.panel->activeSelf());
  EXPECT_FALSE(host.footer_back) << "back in auto edit leads home again";
  EXPECT_FALSE(screen->BackButtonFuncSub()) << "the scene's own back: leave for home";
}

TEST_F(ScreenTest, TheBackKeyInLineupEditingReturnsToAutoEditWithSlotZeroSelected) {
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  host.editor.SetSelectPositionIndex(1, Team::POSITION_TYPE::BENCH);
  EXPECT_TRUE(screen->BackButtonFuncSub());
  EXPECT_EQ(host.editor.GetEditMode(), Mode::AUTO_DECK);
  EXPECT_EQ(host.editor.GetSelectMemberNum(), 0);
  EXPECT_EQ(host.editor.GetSelectPositionType(), Team::POSITION_TYPE::STAMEN);
  for (const char* button : {"btn_formation", "btn_team_edit", "btn_copy_deck", "btn_pos_change"})
    EXPECT_TRUE(layout.root->Find(std::string("main/") + button)->activeSelf()) << button;
  EXPECT_FALSE(layout.root->Find("main/btn_return")->activeSelf());
}

TEST_F(ScreenTest, TheFormationListAppliesATappedFormationAndTheReturnButtonGoesBack) {
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_formation"));
  EXPECT_EQ(host.editor.GetEditMode(), Mode::FORMATION);
  EXPECT_FALSE(layout.root->Find("main/btn_formation")->activeSelf());
  EXPECT_TRUE(layout.root->Find("main/btn_return")->activeSelf());
  engine::SceneObject* row = FormationRow(2);
  ASSERT_NE(row, nullptr);
  TapObject(row->Find("btn_select"));
  h.Step();
  EXPECT_EQ(host.editor.GetFormationId(), 2);
  EXPECT_TRUE(row->Find("selected")->activeSelf());
  EXPECT_FALSE(FormationRow(1)->Find("selected")->activeSelf());
  EXPECT_TRUE(FormationRow(1)->Find("btn_select")->activeSelf());
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_return"));
  EXPECT_EQ(host.editor.GetEditMode(), Mode::AUTO_DECK);
}

TEST_F(ScreenTest, AnAutoEditRowRunsItsRuleOnTheSelectedDeck) {
  Start();
  host.editor.OnChagneDeckNumber(2);
  h.Step();
  engine::SceneObject* row = AutoEditRow(2);  // by favour
  ASSERT_NE(row, nullptr);
  TapObject(row->Find("btn_edit"));
  h.Step();
  const auto starters = Starters();
  EXPECT_EQ(std::count(starters.begin(), starters.end(), -1), 0);
  EXPECT_TRUE(host.editor.GetUndoRedoMgr().CanUndo());
}

TEST_F(ScreenTest, PositionChangeModeStartsAndEndsByItsButtons) {
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_pos_change"));
  EXPECT_TRUE(screen->IsPositionChgMode());
  EXPECT_FALSE(layout.root->Find("main/btn_pos_change")->activeSelf());
  host.editor.ClearCursor();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_pos_change_end"));
  EXPECT_FALSE(screen->IsPositionChgMode());
  // Ending with nothing selected selects slot 0 and shows its panel.
  EXPECT_EQ(host.editor.GetSelectMemberNum(), 0);
  EXPECT_TRUE(layout.parts.panels.rightSelectCharaDetail->activeSelf());
  EXPECT_TRUE(layout.root->Find("main/btn_pos_change")->activeSelf());
  // The end button while the mode is off changes nothing.
  host.editor.ClearCursor();
  layout.parts.behaviour->_btnPosChangeEnd->Action();
  EXPECT_EQ(host.editor.GetSelectMemberNum(), -1);
  // A deck change ends the mode.
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_pos_change"));
  host.editor.OnChagneDeckNumber(2);
  EXPECT_FALSE(screen->IsPositionChgMode());
  EXPECT_TRUE(layout.root->Find("main/btn_pos_change")->activeSelf());
}

TEST_F(ScreenTest, TheDetailButtonOpensThePopUpUnderAFreshKeyOfTheScreen) {
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  engine::SceneObject* row = CharaRow(116);
  ASSERT_NE(row, nullptr);
  TapObject(row->Find("btn_detail"));
  EXPECT_TRUE(layout.root->Find("chara_detail_window")->activeSelf());
  const std::string first = Team::CharaDetailWindow::asset_key();
  EXPECT_EQ(first.rfind("TeamSelectManager_ALKC_", 0), 0u) << first;
  screen->ShowCharaDetailWindow(host.cards->cards[15]);
  EXPECT_NE(Team::CharaDetailWindow::asset_key(), first);
}

TEST_F(ScreenTest, BenchButtonsOpenAndCloseTheBenchPanel) {
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_bench_open"));
  EXPECT_TRUE(layout.root->Find("main/bench")->activeSelf());
  ASSERT_TRUE(h.TapOn("TeamScreen/main/bench/btn_bench_close"));
  EXPECT_FALSE(layout.root->Find("main/bench")->activeSelf());
}

TEST_F(ScreenTest, ScreenshotOfLineupEditing) {
  testsupport::Screenshot shot(h.engine());
  host.event_active = true;
  host.event_bonus = {{101, 50}, {105, 20}, {109, 10}, {111, 5}};
  host.team_battle = true;
  host.team_battle_bonus = {{102, 30}};
  host.cards->manage[117] = Team::TeamCharaListDetail::STADIUM;
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  h.Step(3);
  const std::string path = shot.Save("team_screen_lineup");
  EXPECT_FALSE(path.empty());
  std::cout << "screenshot: " << path << "\n";
}

TEST_F(ScreenTest, ScreenshotsOfTheFormationListTheEventWindowAndTheReleaseDialog) {
  testsupport::Screenshot shot(h.engine());
  host.event_active = true;
  host.event_bonus = {{101, 50}, {105, 20}, {109, 10}, {111, 5}};
  host.cards->manage[117] = Team::TeamCharaListDetail::STADIUM;
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_formation"));
  h.Step(3);
  EXPECT_FALSE(shot.Save("team_screen_formations").empty());
  ASSERT_TRUE(h.TapOn("TeamScreen/event_point"));
  h.Step(3);
  EXPECT_FALSE(shot.Save("team_screen_event_window").empty());
  h.TapAt({40, 40});
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  TapObject(CharaRow(117)->Find("case_staff/btn_remove"));
  h.Step(12);
  EXPECT_FALSE(shot.Save("team_screen_release").empty());
}

}  // namespace
}  // namespace screentest
