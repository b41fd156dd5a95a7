#pragma once

// The scout result's list view: the drawn entries in the icon list's slots, fading in one by
// one behind a touch guard (a tap shows them all at once) while the footer's buttons are
// covered; then the bonus heroines' cut-ins and the bonus window. A player's slot opens the
// detail view, an item's the reward detail pop-up; the bonus and close buttons.
//
// Template properties: "_omakeBtn", "_closeBtn", "_touchGuard" (ButtonAction), "_listEmelents"
// (the icon list, `CharaIconListNp::CharaIconList`, whose cells carry a `ScoutResultIcon` and
// a `ButtonAction`).

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ButtonAction;
namespace CharaIconListNp {
class CharaIconList;
}

namespace ScoutResult {

class ScoutResultIcon;
class ScoutResultManager;

class ScoutResultNormalList : public engine::Component {
 public:
  // Binds the buttons, covers the footer's buttons and shows the touch guard.
  void Init(ScoutResultManager* manager);
  // Fills the slots from the manager's result and starts their fade-in.
  void setup(ScoutResultManager* manager);
  // One gauge step of every slot; true when no gauge runs any more.
  bool updateAnimation();
  // The fade-in ends at once: every slot shows.
  void SetAnimationEnd();
  // After the fade-in: the footer uncovered, the bonus cut-ins, then the bonus window.
  engine::Routine DisplayNext();

  bool IsTouchGuardShown() const;
  bool IsRevealEnded() const { return _revealEnded; }
  ButtonAction* OmakeButton() const { return _omakeBtn.get(); }
  CharaIconListNp::CharaIconList* IconList() const { return _listEmelents.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  // Either end of the fade-in (its own end or a tap on the guard) starts the bonus routine once.
  void EndReveal();

  engine::ObjRef<ButtonAction> _omakeBtn;
  engine::ObjRef<ButtonAction> _closeBtn;
  engine::ObjRef<ButtonAction> _touchGuard;
  engine::ObjRef<CharaIconListNp::CharaIconList> _listEmelents;
  engine::ObjRef<ScoutResultManager> _resultManager;
  bool _omake_enable = false;
  bool _revealEnded = false;
  std::vector<engine::ObjRef<ScoutResultIcon>> _resultIcons;
};

}  // namespace ScoutResult
