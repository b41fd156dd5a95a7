// The formation and auto-edit lists and their rows: order, unlock texts, locks, the scroll to a
// formation, the auto-edit pictures; and the character rows: position fit, staff and
// expedition members and their release.
#include <gtest/gtest.h>

#include "team/screen/rows/RemoveOtherConfirmWindow.h"
#include "tests/team/screen/ScreenFixture.h"

namespace screentest {
namespace {

using Team::FormationListDetail;

// Reads the ids from the rows in list order, so the tests check the rows that were really built
// and not the data behind them. A row has to carry a FormationListDetail, since the id is read
// straight from it.
std::vector<int32_t> FormationOrder(const Team::TeamEditLists& lists) {
  std::vector<int32_t> ids;
  for (const auto& row : lists.FormationRows())
    ids.push_back(row->GetComponent<FormationListDetail>()->GetFormationId());
  return ids;
}

TEST_F(ScreenTest, FormationsAreListedByTheirSortValueAndRowsWithoutAFormationAreLeftOut) {
  host.release[5] = Release(5, 1, 0);  // no formation 5 in the master
  Start();
  // Sort values 2, 1, 3 (unlock levels 1, 10, 30).
  EXPECT_EQ(FormationOrder(screen->Lists()), (std::vector<int32_t>{2, 1, 16}));
  // The older protocol's order: by unlock level.
  std::vector<int32_t> by_level;
  // This works on the release rows alone, so id 5 appears although the built list drops it. Ids 1
  // and 5 share unlock level 1 and come out with the lower id first; 2 and 16 follow with levels
  // 10 and 30.
  for (const auto& [id, row] : Team::TeamEditLists::SortedReleaseRows(host.release, false))
    by_level.push_back(id);
  EXPECT_EQ(by_level, (std::vector<int32_t>{1, 5, 2, 16}));
}

TEST_F(ScreenTest, FormationRowsShowTheirDiagramSelectionAndLock) {
  Start();
  auto* current = FormationRow(1)->GetComponent<FormationListDetail>();
  EXPECT_TRUE(FormationRow(1)->Find("list_title/4-4-2")->activeSelf());
  EXPECT_FALSE(FormationRow(1)->Find("list_title/3-4-3")->activeSelf());
  EXPECT_TRUE(FormationRow(1)->Find("selected")->activeSelf());
  EXPECT_FALSE(FormationRow(2)->Find("selected")->activeSelf());
  // Formation 16 is not unlocked: its fixed text, the mask, no buttons, and it stays so.
  engine::SceneObject* locked = FormationRow(16);
  auto* lock = locked->GetComponent<FormationListDetail>();
  EXPECT_TRUE(lock->IsLocked());
  EXPECT_EQ(lock->_releaseText->_text, "Clear the Academy League to unlock!");
  EXPECT_TRUE(locked->Find("mask")->activeSelf());
  // On an unlocked row these calls update the selection and its buttons. A locked row has to
  // ignore them, or its select button would appear and the formation could be chosen.
  lock->SetSelectFormationBtnStat(16);
  lock->ReleaseSelectFormation();
  EXPECT_FALSE(locked->Find("btn_select")->activeSelf());
  EXPECT_FALSE(locked->Find("selected")->activeSelf());
  // Row 1 starts as the selected one; giving up the selection makes its select button available
  // again.
  current->ReleaseSelectFormation();
  EXPECT_TRUE(FormationRow(1)->Find("btn_select")->activeSelf());
}

TEST(FormationListDetailText, DiagramNamesAndUnlockTexts) {
  // The letter after the digits is dropped, so 4-4-2A shares the diagram of 4-4-2; a name without
  // such a letter passes unchanged.
  EXPECT_EQ(FormationListDetail::DiagramName("4-4-2A"), "4-4-2");
  EXPECT_EQ(FormationListDetail::DiagramName("4-3-3"), "4-3-3");
  // The level 30 is passed for every id but shows up just in the text for 7; ids 10 to 13 and 16
  // have fixed texts that ignore it.
  const std::pair<int32_t, const char*> cases[] = {
      {10, "Clear the Local League to unlock!"},   {11, "Clear the Lumen League to unlock!"},
      {12, "Clear the Rampage League to unlock!"}, {13, "Clear the Academy League to unlock!"},
      {16, "Clear the Academy League to unlock!"}, {7, "Unlocks at Manager Level 30"}};
  for (const auto& [id, text] : cases) EXPECT_EQ(FormationListDetail::ReleaseText(id, 30), text);
}

TEST_F(ScreenTest, AFormationWithoutAMatchingDiagramShowsNone) {
  host.cards->formations[1] = edittest::MakeFormation(1, edittest::k442, "9-0-1");
  Start();
  // The row of formation 1 keeps no id of its own (0) and shows no diagram.
  engine::SceneObject* row = FormationRow(0);
  ASSERT_NE(row, nullptr);
  for (engine::SceneObject* diagram : row->Find("list_title")->children())
    EXPECT_FALSE(diagram->activeSelf()) << diagram->name();
  EXPECT_EQ(FormationRow(1), nullptr);
}

TEST_F(ScreenTest, ScrollingToAFormationBringsItsRowToTheListOrigin) {
  // Ten more unlocked formations make the list longer. Their sort values equal their ids, so they
  // follow 2, 1 and 16, which makes 25 the ninth row with four more after it.
  for (int32_t id = 20; id < 30; ++id) {
    host.cards->formations[id] = edittest::MakeFormation(id, edittest::k442, "4-4-2");
    host.release[id] = Release(id, 1, id);
    host.released.insert(id);
  }
  Start();
  ScrollControlList* list = layout.parts.lists.formation.list.get();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_formation"));
  screen->Lists().SetFormationListPos(25);
  engine::SceneObject* row = FormationRow(25);
  ASSERT_NE(row, nullptr);
  // The row is compared with the list's parent plus the list's default offset, a reference that
  // does not depend on the current scroll position; the tolerance allows for float rounding.
  EXPECT_NEAR(row->position().y,
              list->gameObject()->parent()->position().y + list->GetDefaultPos().y, 1e-4);
  const engine::Vec3 before = list->GetScrollPos();
  // An id that has no row must leave the scroll position exactly as it was.
  screen->Lists().SetFormationListPos(99);
  EXPECT_EQ(list->GetScrollPos(), before);
}

TEST_F(ScreenTest, AutoEditRowsShowTheirOwnPictureAndWrappedText) {
  Start();
  engine::SceneObject* row = AutoEditRow(3);
  ASSERT_NE(row, nullptr);
  // Joins the names of the active pictures, so a second picture left on would lengthen the string
  // and fail the comparison as well.
  std::string shown;
  for (const char* kind : {"REC", "FAV", "SHT", "DRB", "PAS", "TEC", "LV", "RAR"})
    if (row->Find(kind)->activeSelf()) shown += kind;
  EXPECT_EQ(shown, "SHT");
  EXPECT_EQ(row->GetComponent<Team::AutoEditListDetail>()->_editText->_text, "Rule 3");
}

TEST_F(ScreenTest, RowsShowTheFitForTheSelectedStarterSlotOnly) {
  host.cards->cards[14]->_proper["position1"] = 2;  // card 115 as a forward
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  // Slot 0 of 4-4-2 is a forward: aptitude 2 shows the fit and 10 in the forward digit.
  auto* row = CharaRow(115)->GetComponent<Team::TeamCharaListDetail>();
  EXPECT_TRUE(row->_positionMaching->activeSelf());
  // Joins the names of the active digits, so one comparison shows both that the expected digit is
  // on and that the others are off; an empty string means none is shown.
  const auto shown_rates = [](const Team::TeamCharaListDetail& r) {
    std::string shown;
    for (const auto& rate : r._proper_rate)
      shown += rate->gameObject()->activeSelf() ? rate->gameObject()->name() : "";
    return shown;
  };
  EXPECT_EQ(shown_rates(*row), "rate_fw");
  host.editor.SetSelectPositionIndex(0, Team::POSITION_TYPE::BENCH);
  // The rows take up the new selection in this update. The row is then looked up again, since the
  // refreshed list may use another object for the card.
  screen->UpdateCharaList();
  row = CharaRow(115)->GetComponent<Team::TeamCharaListDetail>();
  EXPECT_FALSE(row->_positionMaching->activeSelf());
  EXPECT_EQ(shown_rates(*row), "");
}

TEST_F(ScreenTest, AStadiumStaffCardOffersOnlyItsReleaseAndIsSelectableAfterIt) {
  host.cards->manage[116] = Team::TeamCharaListDetail::STADIUM;
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  engine::SceneObject* row = CharaRow(116);
  ASSERT_NE(row, nullptr);
  auto* detail = row->GetComponent<Team::TeamCharaListDetail>();
  EXPECT_TRUE(row->Find("case_staff")->activeSelf());
  EXPECT_TRUE(row->Find("case_staff/Stadium")->activeSelf());
  EXPECT_FALSE(row->Find("case_staff/Clubhouse")->activeSelf());
  EXPECT_FALSE(row->Find("param")->activeSelf());
  EXPECT_FALSE(row->Find("btn_detail")->activeSelf());
  EXPECT_TRUE(detail->_btn_change->_invalid_flg);
  const auto before = Starters();
  TapObject(row->Find("btn_change"));
  EXPECT_EQ(Starters(), before) << "an invalid change button does nothing";

  TapObject(row->Find("case_staff/btn_remove"));
  engine::SceneObject* dialog = layout.root->Find("remove_member_dialog");
  ASSERT_TRUE(dialog->activeSelf());
  EXPECT_TRUE(dialog->Find("Dialog/text/text_stadium")->activeSelf());
  // For a member that can be released the dialog offers Remove and hides OK; for one on a running
  // expedition it is the other way round.
  EXPECT_FALSE(dialog->Find("Dialog/btn_confirm/btn_Ok")->activeSelf());
  h.Step(12);  // the opening animation
  ASSERT_TRUE(h.TapOn("TeamScreen/remove_member_dialog/Dialog/btn_confirm/btn_Remove"));
  // The dialog closes with an animation too, so it is checked as inactive only after these steps.
  h.Step(12);
  EXPECT_FALSE(dialog->activeSelf());
  // The editor keeps the release under the card's id together with the kind of duty it was taken
  // from. The row, fetched again below, then appears without its staff block and with a working
  // change button.
  EXPECT_EQ(host.editor.GetRemoveOtherMember().at(116),
            static_cast<int32_t>(Team::OTHER_MEMBER::MANAGE));
  row = CharaRow(116);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->Find("case_staff")->activeSelf());
  EXPECT_FALSE(row->GetComponent<Team::TeamCharaListDetail>()->_btn_change->_invalid_flg);
}

TEST_F(ScreenTest, AnExpeditionUnderWayMasksTheRowAndItsMemberCannotBeReleased) {
  host.cards->expedition.insert(117);
  host.expedition_running = true;
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  engine::SceneObject* row = CharaRow(117);
  ASSERT_NE(row, nullptr);
  // While the expedition runs, the row keeps its normal values under a mask, and the block for
  // members on an expedition stays hidden until the expedition is over.
  EXPECT_TRUE(row->Find("mask")->activeSelf());
  EXPECT_TRUE(row->Find("param")->activeSelf());
  EXPECT_FALSE(row->Find("case_expedition")->activeSelf());
  // Opened elsewhere, the confirmation offers only OK; a release asked for anyway is refused.
  screen->RemoveMember(host.cards->cards[16]);
  engine::SceneObject* dialog = layout.root->Find("remove_member_dialog");
  EXPECT_TRUE(dialog->Find("Dialog/btn_confirm/btn_Ok")->activeSelf());
  EXPECT_FALSE(dialog->Find("Dialog/btn_confirm/btn_Remove")->activeSelf());
  EXPECT_TRUE(dialog->Find("Dialog/text/text_not_expedition")->activeSelf());
  // Asks for the release past the dialog, to show that the method itself refuses it: the card
  // stays on the expedition and the editor records nothing.
  screen->ExeRemoveOtherMember(117);
  EXPECT_TRUE(host.cards->expedition.count(117));
  EXPECT_TRUE(host.editor.GetRemoveOtherMember().empty());
  // After the expedition the member can be taken off it.
  host.expedition_running = false;
  // The changed flag reaches the rows through this update, after which the mask is gone and the
  // expedition block takes its place.
  screen->UpdateCharaList();
  row = CharaRow(117);
  EXPECT_TRUE(row->Find("case_expedition")->activeSelf());
  EXPECT_FALSE(row->Find("mask")->activeSelf());
}

}  // namespace
}  // namespace screentest
