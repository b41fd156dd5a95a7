// What the team edit needs of subsystems built above this one: releasing a card from its club
// job in the local club block, the home shell's footer and the login bonus's notice.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/HookSlot.h"

namespace Team {

// The stand-in has no club block, no footer and no login bonus: nothing to release, show or
// offer. `app/SystemWiring.cpp` installs the club's, the footer's and the login bonus's
// answers (a card's job itself is read through TeamCardHooks).
class TeamEditHooks : public GameLib::HookSlot<TeamEditHooks> {
 public:
  virtual ~TeamEditHooks() = default;
  // Removes the card's job entry (its place in the job's list becomes -1); false when the
  // card had none.
  virtual bool RemoveManageChara(int32_t /*man_id*/) { return false; }
  // The message line of the footer shown now.
  virtual void SetFooterMessage(const std::string& /*text*/) {}
  // What the footer's back button does: `action`, or, for null, the footer's own way back to
  // the home scene.
  virtual void SetFooterBack(std::function<void()> /*action*/) {}
  // The day-change notice of the login bonus, when one is due and the scene has no tutorial.
  virtual void ShowLoginBonusNotification() {}
};

}  // namespace Team
