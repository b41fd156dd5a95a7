// The team-edit screen buttons.
#include "team/screen/TeamBehaviour.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "team/edit/deck/TeamDeckEditor.h"
#include "team/screen/TeamScreen.h"

namespace Team {

namespace {

// Gives the screen's fixed buttons their actions and decides which of them show. Init hands each
// button a lambda; the mode buttons ask TeamScreen for a mode, and TeamScreen comes back through
// the SetMode methods and ChangeModeToAutoDeckFromTeamEdit to swap the buttons. The start and end
// buttons of position-change mode are a pair, swapped only through SetActivePositionChangeButton.
void OnPress(const engine::ObjRef<ButtonAction>& button, std::function<void()> action) {
  if (button) button->SetActionFunction(std::move(action));
}

}  // namespace

void TeamBehaviour::Init(TeamScreen* screen) {
  _screen = screen;
  if (_screen) _screen->Host().SetFooterMessage(kFooterMessage);
  OnPress(_btnTeamEdit, [this] { EnterTeamEdit(); });
  OnPress(_btnFormation, [this] {
    if (_screen) _screen->ShowFormartionSelectMode();
  });
  OnPress(_btnReturnTeamEdit, [this] {
    if (_screen) _screen->ShowAutoDeckMode();
  });
  // TeamScreen::StartScene sets the first mode on the editor without ApplyMode, so this button
  // gets its auto-edit state here.
  engine::SetShown(_btnReturnTeamEdit, false);
  OnPress(_btnBenchOpen, [this] {
    if (_BenchMemberObj) _BenchMemberObj->SetActive(true);
  });
  OnPress(_btnBenchClose, [this] {
    if (_BenchMemberObj) _BenchMemberObj->SetActive(false);
  });
  OnPress(_btnPosChange, [this] {
    SetActivePositionChangeButton(false);
    if (_screen) _screen->SetPositionChgMode(true);
  });
  OnPress(_btnPosChangeEnd, [this] { EndPositionChange(); });
  OnPress(_btnCoptyDeck, [this] {
    if (_screen) _screen->SetDeckCopyMode();
  });
}

// Uses _screen untested, so callers check it first. A member number of -1 means that no place is
// selected.
void TeamBehaviour::SelectFirstWhenNone() {
  TeamDeckEditor& editor = _screen->Editor();
  if (editor.GetSelectMemberNum() == -1) editor.SetSelectPositionIndex(0, POSITION_TYPE::STAMEN);
}

void TeamBehaviour::EndPositionChange() {
  // With the mode already off, a press changes neither the selection nor the buttons.
  if (!_screen || !_screen->IsPositionChgMode()) return;
  _screen->SetPositionChgMode(false);
  if (_screen->Editor().GetSelectMemberNum() == -1) {
    SelectFirstWhenNone();
    _screen->Editor().ShowSelectedCharaDetail();
  }
  SetActivePositionChangeButton(true);
}

void TeamBehaviour::EnterTeamEdit() {
  if (!_screen) return;
  SetActivePositionChangeButton(true);
  // The selection comes before the detail call, which takes no place of its own and so depends on
  // what the editor has selected.
  SelectFirstWhenNone();
  _screen->Editor().ShowSelectedCharaDetail();
  _screen->ShowTeamEditMode();
  // ApplyMode leaves the buttons alone for line-up editing, so they are hidden here.
  for (const auto* button : {&_btnFormation, &_btnReturnTeamEdit, &_btnTeamEdit, &_btnCoptyDeck})
    engine::SetShown(*button, false);
  _screen->Lists().SetCharaListFirst();
  // Back from line-up editing leads to auto edit, never out of the scene.
  _screen->Host().SetFooterBack([screen = _screen] { screen->ChangeModeToAutoDeckFromTeamEdit(); });
}

void TeamBehaviour::SetActivePositionChangeButton(bool flag) {
  engine::SetShown(_btnPosChange, flag);
  engine::SetShown(_btnPosChangeEnd, !flag);
}

void TeamBehaviour::ChangeModeToAutoDeckFromTeamEdit() {
  SetActivePositionChangeButton(true);
  engine::SetShown(_btnFormation, true);
  engine::SetShown(_btnReturnTeamEdit, false);
  engine::SetShown(_btnTeamEdit, true);
  engine::SetShown(_btnCoptyDeck, true);
  // A null action drops the one EnterTeamEdit set, so the footer leads home again.
  if (_screen) _screen->Host().SetFooterBack(nullptr);
}

void TeamBehaviour::SetModeFormationSelect() {
  engine::SetShown(_btnFormation, false);
  engine::SetShown(_btnReturnTeamEdit, true);
}

void TeamBehaviour::SetModeAutoDeck() {
  engine::SetShown(_btnFormation, true);
  engine::SetShown(_btnReturnTeamEdit, false);
}

void TeamBehaviour::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _btnTeamEdit, _btnFormation, _btnReturnTeamEdit, _btnCoptyDeck,
                   _btnBenchOpen, _BenchMemberObj, _btnBenchClose, _btnPosChange, _btnPosChangeEnd);
}

PITCH_REGISTER_COMPONENT(TeamBehaviour)

}  // namespace Team
