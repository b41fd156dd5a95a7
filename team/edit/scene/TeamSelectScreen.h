// What the team-edit screen's lists and panels plug into the scene manager with: each part is
// told every change the edit operations report (it is a TeamEditView), when the scene starts
// and when the right-hand side changes mode. The scene's registration adds the parts.
#pragma once

#include <memory>

#include "team/edit/deck/TeamDeckEditor.h"
#include "team/edit/deck/TeamEditView.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

class TeamSelectManager;

class TeamSelectScreen : public TeamEditView {
 public:
  // The decks are in (working copies and card copies made): build the parts and start their
  // set-up under `manager`'s object.
  virtual void OnDataIn(TeamSelectManager& /*manager*/) {}
  // The scene waits for every part to be ready before it starts (a list's sort set-up).
  virtual bool IsReady() const { return true; }
  // Once the board shows deck 1: fill the lists.
  virtual void StartScene(TeamSelectManager& /*manager*/) {}
  // The back key, asked before the scene's own answer; true when the part handled it.
  virtual bool BackButtonFuncSub() { return false; }
  // A unit's long press: the character detail pop-up for its card.
  virtual void ShowCharaDetailWindow(std::shared_ptr<StdChara::CharaDataEx> /*card*/) {}
  // After a mode operation has shown its panels (the mode is already set).
  virtual void OnModeShown(Mode /*mode*/) {}
  // The scene ends: let go of what points into the scene.
  virtual void DestroyScene() {}
};

}  // namespace Team
