#pragma once

// What the home and its menu ask of subsystems above them or not built yet (the scene
// tutorials, the menu's windows). The app installs them; the base stands in
// as noted.

#include <cstdint>
#include <functional>
#include <string>

#include "core/HookSlot.h"

namespace engine {
class SceneObject;
}

class HomeHooks : public GameLib::HookSlot<HomeHooks> {
 public:
  virtual ~HomeHooks() = default;
  // The scene tutorials' list names the scene. Base: none listed.
  virtual bool IsTutorialListed(const std::string& /*scene*/) const { return false; }
  // The running scene tutorial is not recorded as seen when it ends. Base: nothing.
  virtual void KeepSceneTutorialUnseen() {}
  // The help-page dialog (the help button of the social subsystem) shows the page. Base: logs
  // that there is no dialog and opens nothing.
  virtual void OpenHelpPage(const std::string& path);
  // The official page of the outside player forum. Base: that address in the browser.
  virtual void OpenOfficialCommunity();
  // The other window's badges that read data above the home: a vote left today, a free
  // skill-mixer turn. Base: none.
  virtual bool IsVoteLeftToday() const { return false; }
  virtual bool HasSkillMixerFreeCount() const { return false; }
  // Something new to exchange for medals. Base: nothing.
  virtual bool IsInformExchange() const { return false; }
  // The notification queue's pieces of the present box and the codes, shown on the object the
  // queue made (the queue waits until it is hidden): the unread code results and the review
  // request. Base: logged, the object hidden.
  virtual void OpenCodeResultNotice(engine::SceneObject* notice);
  virtual void OpenReviewRequest(engine::SceneObject* dialog);
  // The warning of a nearly full present box for `count` presents waiting; `done` runs when it
  // closes, or at once when it does not open. Base: `done` at once.
  virtual void OpenPresentBoxWarning(int32_t /*count*/, std::function<void()> done) { done(); }
};
