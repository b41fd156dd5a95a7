// The fixed buttons of the team-edit screen: the mode buttons of the right-hand side (auto
// edit, line-up edit, formation choice, deck copy), the bench panel's open and close buttons,
// and the start and end of position-change mode; it also puts the screen's footer message.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

namespace Team {

class TeamScreen;

class TeamBehaviour : public engine::Component {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  static constexpr int BENCH_MAX = 3;
  static constexpr const char* kFooterMessage = "Build your team and conquer the Leagues!";

  // Footer and buttons; a missing button is skipped. Without a screen the mode buttons do
  // nothing (the start of position-change mode still swaps itself for the end button).
  void Init(TeamScreen* screen);
  // The start button is shown exactly when the flag is on, the end button when it is off.
  void SetActivePositionChangeButton(bool flag);
  void ChangeModeToAutoDeckFromTeamEdit();
  void SetModeFormationSelect();
  void SetModeAutoDeck();

  engine::ObjRef<ButtonAction> _btnTeamEdit;
  engine::ObjRef<ButtonAction> _btnFormation;
  engine::ObjRef<ButtonAction> _btnReturnTeamEdit;
  engine::ObjRef<ButtonAction> _btnCoptyDeck;
  engine::ObjRef<ButtonAction> _btnBenchOpen;
  engine::ObjRef<engine::SceneObject> _BenchMemberObj;
  engine::ObjRef<ButtonAction> _btnBenchClose;
  engine::ObjRef<ButtonAction> _btnPosChange;
  engine::ObjRef<ButtonAction> _btnPosChangeEnd;

 private:
  void EnterTeamEdit();
  void EndPositionChange();
  // Selects starter slot 0 when no place is selected.
  void SelectFirstWhenNone();

  TeamScreen* _screen = nullptr;
};

}  // namespace Team
