// The team-edit screen driven by taps on the harness: line-up editing from the character list,
// the footer's way back, the formation choice, an auto edit, position-change mode and the
// screenshot of the line-up editing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "team/card/CharaDetailWindow.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/team/screen/ScreenFixture.h"
#include "ui/list/ScrollControlListCamera.h"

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
  // Entering line-up editing selects starter slot 0, and the card tapped below goes into that
  // slot.
  EXPECT_EQ(host.editor.GetSelectMemberNum(), 0);
  // Starters and bench are left out of the list.
  std::vector<int32_t> listed = Listed();
  // Sorted because only the content counts here, not the order the list's sort setting gives.
  // Cards 101 to 113 are in deck 1, so five of the 18 remain.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int32_t>{114, 115, 116, 117, 118}));

  engine::SceneObject* row = CharaRow(116);
  ASSERT_NE(row, nullptr);
  TapObject(row->Find("btn_change"));
  h.Step();
  // Card 116 takes the place of 101, so the two swap sides: 116 leaves the list and 101 returns to
  // it.
  EXPECT_EQ(Starters()[0], 116);
  EXPECT_FALSE(Contains(Listed(), 116));
  EXPECT_TRUE(Contains(Listed(), 101));
  // Looked for anywhere in the record, since other sounds may have been played before or after it.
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
  // Moves the selection to a bench place first; otherwise the checks for slot 0 among the starters
  // would hold without any reset.
  host.editor.SetSelectPositionIndex(1, Team::POSITION_TYPE::BENCH);
  // True means that the screen used up the back key itself; the test above shows false once auto
  // edit is reached.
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
  // The formation button and the return button take turns: while the list is open only the way
  // back is shown.
  EXPECT_FALSE(layout.root->Find("main/btn_formation")->activeSelf());
  EXPECT_TRUE(layout.root->Find("main/btn_return")->activeSelf());
  // Formation 2 is one of the released ones and differs from deck 1's formation 1, so the tap
  // makes a visible change.
  engine::SceneObject* row = FormationRow(2);
  ASSERT_NE(row, nullptr);
  TapObject(row->Find("btn_select"));
  h.Step();
  EXPECT_EQ(host.editor.GetFormationId(), 2);
  EXPECT_TRUE(row->Find("selected")->activeSelf());
  // The mark moves rather than being added: row 1 loses it and offers its select button again.
  EXPECT_FALSE(FormationRow(1)->Find("selected")->activeSelf());
  EXPECT_TRUE(FormationRow(1)->Find("btn_select")->activeSelf());
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_return"));
  EXPECT_EQ(host.editor.GetEditMode(), Mode::AUTO_DECK);
}

TEST_F(ScreenTest, AnAutoEditRowRunsItsRuleOnTheSelectedDeck) {
  Start();
  // Deck 2 starts with 11 empty starter places. The 18 sample cards are enough to fill them all,
  // so no -1 may be left after the rule has run.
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

TEST_F(ScreenTest, TheAutoEditListScrollsByADragOnItsRowsAndItsLastRuleTakesATap) {
  Start();
  // On the empty deck 2 the last rule has something to change, which the undo check at the end
  // relies on.
  host.editor.OnChagneDeckNumber(2);
  h.Step();
  const Team::TeamEditLists::ListParts& parts = layout.parts.lists.autoEdit;
  ASSERT_NE(parts.camera, nullptr);
  engine::Camera* view = parts.camera->ViewCamera();
  ASSERT_NE(view, nullptr);
  engine::SceneObject* first = AutoEditRow(1);
  ASSERT_NE(first, nullptr);
  // Uses the list's own camera, because the rows are drawn through it and its `pixelRect` is in
  // the same screen coordinates.
  const auto on_screen = [view](engine::SceneObject* obj) {
    return view->WorldToScreen(obj->position()).xy();
  };
  EXPECT_FALSE(view->pixelRect().Contains(on_screen(parts.list->GetParent()->children().back())))
      << "the last rule starts below the list's view";
  // Pressed on the first row's caption, beside its button, and pulled up over the list.
  engine::Vec2 at = on_screen(first->Find("REC"));
  // Screen y may grow upwards or downwards. Comparing where layout heights 1 and 0 land gives the
  // sign: if height 1 has the larger screen y, up is +1, otherwise -1.
  const float up = h.LayoutToScreen({0, 1}).y > h.LayoutToScreen({0, 0}).y ? 1.0f : -1.0f;
  // An eighth of the view's height per move. The 12 moves below add up to one and a half views:
  // with a view 400 pixels high, 12 steps of 50 make 600.
  const float step = up * view->pixelRect().h / 8.0f;
  engine::Input& input = h.engine().input();
  input.PointerDown(at);
  h.Step();
  for (int i = 0; i < 12; ++i) {
    at.y += step;
    input.PointerMove(at);
    // One frame for each move, so the list sees a steady drag and not a single jump.
    h.Step();
  }
  input.PointerUp(at);
  // Gives the list 60 frames to come to rest, so that the row's position is read and tapped where
  // it stays.
  h.Step(60);
  engine::SceneObject* last = AutoEditRow(8);
  ASSERT_NE(last, nullptr) << "the last rule came into the view";
  // A row can be active while its button is still cut off by the view's edge, so the button itself
  // has to lie inside before it is tapped.
  EXPECT_TRUE(view->pixelRect().Contains(on_screen(last->Find("btn_edit"))));
  TapObject(last->Find("btn_edit"));
  h.Step();
  EXPECT_TRUE(host.editor.GetUndoRedoMgr().CanUndo());
}

TEST_F(ScreenTest, PositionChangeModeStartsAndEndsByItsButtons) {
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_pos_change"));
  EXPECT_TRUE(screen->IsPositionChgMode());
  EXPECT_FALSE(layout.root->Find("main/btn_pos_change")->activeSelf());
  // Leaves nothing selected (-1), the case in which ending the mode has to choose a slot by
  // itself.
  host.editor.ClearCursor();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_pos_change_end"));
  EXPECT_FALSE(screen->IsPositionChgMode());
  // Ending with nothing selected selects slot 0 and shows its panel.
  EXPECT_EQ(host.editor.GetSelectMemberNum(), 0);
  EXPECT_TRUE(layout.parts.panels.rightSelectCharaDetail->activeSelf());
  EXPECT_TRUE(layout.root->Find("main/btn_pos_change")->activeSelf());
  // The end button while the mode is off changes nothing.
  host.editor.ClearCursor();
  // Runs the button's action directly instead of tapping, so the call arrives although the mode is
  // already off. A selection still at -1 shows that slot 0 wasn't chosen again.
  layout.parts.behaviour->_btnPosChangeEnd->Action();
  EXPECT_EQ(host.editor.GetSelectMemberNum(), -1);
  // A deck change ends the mode.
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_pos_change"));
  // No frame is stepped before the checks: the mode has to end within the deck change itself.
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
  // Kept as a copy, because the key is read again after the second opening.
  const std::string first = Team::CharaDetailWindow::asset_key();
  EXPECT_EQ(first.rfind("TeamSelectManager_ALKC_", 0), 0u) << first;
  // Index 15 is card 116 again, so the key must change with each opening and not just with the
  // card.
  screen->ShowCharaDetailWindow(host.cards->cards[15]);
  EXPECT_NE(Team::CharaDetailWindow::asset_key(), first);
}

TEST_F(ScreenTest, BenchButtonsOpenAndCloseTheBenchPanel) {
  Start();
  // The close button lies under the bench panel itself, so the panel is opened first.
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_bench_open"));
  EXPECT_TRUE(layout.root->Find("main/bench")->activeSelf());
  ASSERT_TRUE(h.TapOn("TeamScreen/main/bench/btn_bench_close"));
  EXPECT_FALSE(layout.root->Find("main/bench")->activeSelf());
}

TEST_F(ScreenTest, ScreenshotOfLineupEditing) {
  testsupport::Screenshot shot(h.engine());
  host.event_active = true;
  // All four cards are starters of deck 1, as is 102 with its team-battle bonus, so the values
  // belong to cards in the line-up. They are set before `Start`, so the first drawing already has
  // them.
  host.event_bonus = {{101, 50}, {105, 20}, {109, 10}, {111, 5}};
  host.team_battle = true;
  host.team_battle_bonus = {{102, 30}};
  host.cards->manage[117] = Team::TeamCharaListDetail::STADIUM;
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  h.Step(3);
  const std::string path = shot.Save("team_screen_lineup");
  // Only checks that a picture was written; what it shows is not compared with anything.
  EXPECT_FALSE(path.empty());
  std::cout << "screenshot: " << path << "\n";
}

TEST_F(ScreenTest, ScreenshotsOfTheFormationListTheEventWindowAndTheReleaseDialog) {
  testsupport::Screenshot shot(h.engine());
  host.event_active = true;
  host.event_bonus = {{101, 50}, {105, 20}, {109, 10}, {111, 5}};
  // Card 117 is outside deck 1 and so appears in the character list; this state goes with the
  // `case_staff` part of its row, whose remove button is tapped below.
  host.cards->manage[117] = Team::TeamCharaListDetail::STADIUM;
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_formation"));
  h.Step(3);
  EXPECT_FALSE(shot.Save("team_screen_formations").empty());
  ASSERT_TRUE(h.TapOn("TeamScreen/event_point"));
  h.Step(3);
  EXPECT_FALSE(shot.Save("team_screen_event_window").empty());
  h.TapAt({40, 40});
  // Goes from the formation list straight to line-up editing, without the return button between
  // them.
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  TapObject(CharaRow(117)->Find("case_staff/btn_remove"));
  // More frames than for the other pictures, so the dialog has time to appear before it is
  // captured.
  h.Step(12);
  EXPECT_FALSE(shot.Save("team_screen_release").empty());
}

}  // namespace
}  // namespace screentest
