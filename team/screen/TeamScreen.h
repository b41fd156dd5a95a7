// The team-edit screen around the line-up board: the right-hand lists and their modes, the
// detail panels and point totals, the release confirmation and the screen buttons. The scene
// builds the parts (its layout), hands them in with a host, and forwards what the deck
// editor tells its view about lists, panels and totals.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/deck/FormationReleaseData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "team/screen/TeamScreenHost.h"
#include "team/screen/lists/TeamEditLists.h"
#include "team/screen/panels/TeamSidePanels.h"

class ObjectIcon;
namespace StdChara {
class CharaDataEx;
}

namespace Team {

class RemoveOtherConfirmWindow;
class TeamBehaviour;
class TeamDeckEditor;

struct TeamScreenParts {
  TeamEditLists::Parts lists;
  TeamSidePanels::Parts panels;
  engine::ObjRef<RemoveOtherConfirmWindow> removeMemberDialog;
  engine::ObjRef<TeamBehaviour> behaviour;
};

class TeamScreen {
 public:
  // `runner` runs the detail pop-up's loads and the sort set-up.
  TeamScreen(TeamScreenHost& host, TeamScreenParts parts, engine::Component* runner);
  TeamScreen(const TeamScreen&) = delete;
  TeamScreen& operator=(const TeamScreen&) = delete;
  ~TeamScreen();

  // After the working copies exist: buttons, lists, totals, auto-edit mode.
  void StartScene(const AutoEditMaster::Rows& auto_edit_rows);

  TeamScreenHost& Host() { return _host; }
  TeamDeckEditor& Editor() { return _host.Editor(); }
  TeamEditLists& Lists() { return _lists; }
  TeamSidePanels& Panels() { return _panels; }

  // --- modes of the right-hand side: asked of the host first (the scene owns the modes and
  // comes back through ApplyMode), else applied here ---
  void ShowAutoDeckMode();
  void ShowTeamEditMode();
  void ShowFormartionSelectMode();
  void SetDeckCopyMode();
  void ChangeModeToAutoDeckFromTeamEdit();
  // The mode's panels and buttons, once the owner of the modes has set it.
  void ApplyMode(Mode mode);
  bool IsPositionChgMode() const { return _host.IsPositionChgMode(); }
  void SetPositionChgMode(bool flag) { _host.SetPositionChgMode(flag); }
  // The back key: line-up editing returns to auto edit (true, handled); else false.
  bool BackButtonFuncSub();

  // --- what the rows and buttons ask for ---
  void ChangeDeckChara(int32_t man_id);
  void SelectFormation(int32_t formation_id);
  void AutoDeck(int32_t edit_id);
  void ShowCharaDetailWindow(std::shared_ptr<StdChara::CharaDataEx> card);
  void RemoveMember(std::shared_ptr<StdChara::CharaDataEx> card);
  void ExeRemoveOtherMember(int32_t man_id);
  void HideRemoveOtherMemberDialog();
  std::shared_ptr<const Deck2::FormationReleaseData> GetFormationReleaseData(
      int32_t formation_id) const;

  // --- what the deck editor's view forwards ---
  void ShowSelectedCharaDetail();
  void HideRightCharaDetail() { _panels.HideRightCharaDetail(); }
  void UpdateCharaList() { _lists.UpdateCharaList(); }
  void UpdatePointTotals();
  void SetSelectFormationBtnStat() { _lists.SetSelectFormationBtnStat(); }
  // A deck change ends position-change mode.
  void EndPositionChgMode();

  // Sets or clears one card icon's team-battle bonus mark; only the team-edit screen shows it.
  static void SetIcon_TeamBtlBonus(ObjectIcon& icon, TeamScreen* screen,
                                   const StdChara::CharaDataEx& card);

 private:
  TeamScreenHost& _host;
  TeamScreenParts _parts;
  TeamEditLists _lists;
  TeamSidePanels _panels;
};

}  // namespace Team
