// The team-edit screen: modes of the right-hand side and what its rows and buttons ask for.
#include "team/screen/TeamScreen.h"

#include "data/chara/CharaDataEx.h"
#include "display/icon/ObjectIcon.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "team/edit/deck/TeamDeckEditor.h"
#include "team/screen/TeamBehaviour.h"
#include "team/screen/rows/FormationListDetail.h"
#include "team/screen/rows/RemoveOtherConfirmWindow.h"

namespace Team {

namespace {

// Switches the right-hand side between its four modes and passes requests and reports between the
// rows, the deck editor, the lists and the panels. A mode request goes to the host first;
// ApplyMode then sets the editor's mode, swaps the panels and redraws the selected card's detail,
// whether the host or this class calls it. PanelSet starts with every flag off, so naming one flag
// shows that panel and hides the other three. StartScene has to run once the host's editor can be
// used, since it sets the editor's mode.
struct PanelSet {
  bool deck_copy = false;
  bool chara = false;
  bool formation = false;
  bool auto_edit = false;
};

}  // namespace

// Members are built in the order the header declares them, so _parts is already filled when _lists
// and _panels are made from it. Moving _parts below them would hand over unbuilt parts.
TeamScreen::TeamScreen(TeamScreenHost& host, TeamScreenParts parts, engine::Component* runner)
    : _host(host),
      _parts(std::move(parts)),
      _lists(*this, _parts.lists),
      _panels(*this, _parts.panels, runner) {}

// Runs while the lists, parts and host reference still exist; the members go only after this body.
TeamScreen::~TeamScreen() {
  _panels.ReleaseAll();
}

void TeamScreen::StartScene(const AutoEditMaster::Rows& auto_edit_rows) {
  if (_parts.behaviour) _parts.behaviour->Init(this);
  _lists.SetFormationList();
  _lists.SetAutoEditList(auto_edit_rows);
  _lists.SetInitCharaList();
  const auto& lists = _lists.GetParts();
  for (const auto* panel : {&lists.chara.panel, &lists.formation.panel})
    if (*panel) (*panel)->SetActive(false);
  _host.ShowDeckCopyPanel(false);
  HideRemoveOtherMemberDialog();
  // Goes to the editor alone: the panels were arranged just above, so neither the host's ShowMode
  // nor ApplyMode is asked.
  Editor().SetEditMode(Mode::AUTO_DECK);
  UpdatePointTotals();
}

namespace {

// Sets all four panels on each call, so a mode change needs no knowledge of the mode before. The
// deck-copy panel is the host's; the other three may be missing and are then skipped.
void ShowPanels(TeamScreenHost& host, const TeamEditLists::Parts& lists, const PanelSet& set) {
  host.ShowDeckCopyPanel(set.deck_copy);
  if (lists.chara.panel) lists.chara.panel->SetActive(set.chara);
  if (lists.formation.panel) lists.formation.panel->SetActive(set.formation);
  if (lists.autoEdit.panel) lists.autoEdit.panel->SetActive(set.auto_edit);
}

}  // namespace

// A true answer means that the host brings ApplyMode about itself, so applying the mode here too
// would do the work twice. The other three requests follow the same pattern.
void TeamScreen::ShowAutoDeckMode() {
  if (!_host.ShowMode(Mode::AUTO_DECK)) ApplyMode(Mode::AUTO_DECK);
}

void TeamScreen::ShowTeamEditMode() {
  if (!_host.ShowMode(Mode::TEAMEDIT)) ApplyMode(Mode::TEAMEDIT);
}

void TeamScreen::ShowFormartionSelectMode() {
  if (!_host.ShowMode(Mode::FORMATION)) ApplyMode(Mode::FORMATION);
}

void TeamScreen::SetDeckCopyMode() {
  if (!_host.ShowMode(Mode::DECK_COPY)) ApplyMode(Mode::DECK_COPY);
}

void TeamScreen::ApplyMode(Mode mode) {
  Editor().SetEditMode(mode);
  const TeamEditLists::Parts& lists = _lists.GetParts();
  switch (mode) {
    case Mode::AUTO_DECK:
      ShowPanels(_host, lists, {.auto_edit = true});
      if (_parts.behaviour) _parts.behaviour->SetModeAutoDeck();
      break;
    case Mode::TEAMEDIT:
      ShowPanels(_host, lists, {.chara = true});
      break;
    case Mode::FORMATION:
      ShowPanels(_host, lists, {.formation = true});
      if (_parts.behaviour) _parts.behaviour->SetModeFormationSelect();
      break;
    case Mode::DECK_COPY:
      ShowPanels(_host, lists, {.deck_copy = true});
      break;
  }
  Editor().ShowSelectedCharaDetail();
}

// ApplyMode restores only the formation and return buttons. The behaviour's call at the end also
// brings back the line-up and copy buttons and clears the footer's back action.
void TeamScreen::ChangeModeToAutoDeckFromTeamEdit() {
  Editor().SetSelectPositionIndex(0, POSITION_TYPE::STAMEN);
  Editor().ShowSelectedCharaDetail();
  ShowAutoDeckMode();
  if (_parts.behaviour) _parts.behaviour->ChangeModeToAutoDeckFromTeamEdit();
}

bool TeamScreen::BackButtonFuncSub() {
  if (Editor().GetEditMode() != Mode::TEAMEDIT) return false;
  ChangeModeToAutoDeckFromTeamEdit();
  return true;
}

void TeamScreen::ChangeDeckChara(int32_t man_id) {
  Editor().ChangeDeckChara(man_id);
}

// Every row lets go of its selection before the editor is given the new formation. Empty rows and
// rows without the component are skipped.
void TeamScreen::SelectFormation(int32_t formation_id) {
  for (const auto& row : _lists.FormationRows())
    if (auto* detail = row ? row->GetComponent<FormationListDetail>() : nullptr)
      detail->ReleaseSelectFormation();
  Editor().UpdateFormationList(formation_id);
}

void TeamScreen::AutoDeck(int32_t edit_id) {
  Editor().AutoDeck(edit_id);
}

void TeamScreen::ShowCharaDetailWindow(std::shared_ptr<StdChara::CharaDataEx> card) {
  _panels.ShowCharaDetailWindow(std::move(card));
}

// Only opens the confirmation; the release itself is ExeRemoveOtherMember. Without a dialog the
// request is dropped.
void TeamScreen::RemoveMember(std::shared_ptr<StdChara::CharaDataEx> card) {
  RemoveOtherConfirmWindow* dialog = _parts.removeMemberDialog.get();
  if (!dialog) return;
  dialog->Init(this);
  dialog->SetChara(std::move(card));
  dialog->On();
}

// Refuses only when both tests hold: an expedition member can be released once no expedition is
// under way. The dialog closes either way.
void TeamScreen::ExeRemoveOtherMember(int32_t man_id) {
  // A member of an expedition under way stays: the window offered no release, and the jobs
  // may have changed since it opened. The editor re-reads the jobs and refreshes the list.
  if (Editor().Cards().IsExpeditionMember(man_id) && _host.IsNowExpedition()) {
    engine::LogError("TeamScreen: card " + std::to_string(man_id) +
                     " is on an expedition under way and cannot be released");
  } else {
    Editor().ExeRemoveOtherMember(man_id);
  }
  HideRemoveOtherMemberDialog();
}

void TeamScreen::HideRemoveOtherMemberDialog() {
  RemoveOtherConfirmWindow* dialog = _parts.removeMemberDialog.get();
  if (!dialog) return;
  if (dialog->IsActive())
    dialog->Off();
  else
    dialog->gameObject()->SetActive(false);
}

// Null stands both for a missing table and for an unknown id, so a caller cannot tell the two
// apart.
std::shared_ptr<const Deck2::FormationReleaseData> TeamScreen::GetFormationReleaseData(
    int32_t formation_id) const {
  const auto rows = _host.GetFormationReleaseDataAry();
  if (!rows) return nullptr;
  const auto it = rows->find(formation_id);
  return it == rows->end() ? nullptr : it->second;
}

void TeamScreen::ShowSelectedCharaDetail() {
  _panels.ShowRightSelectedCharaDetail();
}

void TeamScreen::UpdatePointTotals() {
  _panels.SetEventPointNum();
  _panels.tmp_UpdateTeamBtlPointTotal();
}

// Unlike the end button's action, this leaves the selection as it is, even when no place is
// selected.
void TeamScreen::EndPositionChgMode() {
  SetPositionChgMode(false);
  if (_parts.behaviour) _parts.behaviour->SetActivePositionChangeButton(true);
}

void TeamScreen::SetIcon_TeamBtlBonus(ObjectIcon& icon, TeamScreen* screen,
                                      const StdChara::CharaDataEx& card) {
  // Cleared first, so an icon reused for another card loses its old mark even when the next line
  // returns.
  icon.SetTeamBtlPointUpActive(false);
  if (!screen || !screen->Host().IsTeamBtlBonusPhase()) return;
  icon.SetTeamBtlPointUp(screen->Host().GetTeamBtlBonus(card));
}

}  // namespace Team
