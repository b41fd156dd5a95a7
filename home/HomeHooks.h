#pragma once

// What the home and its menu ask of subsystems above them or not built yet (the scene
// tutorials, the menu's windows). The app installs them; the base stands in
// as noted.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/HookSlot.h"

class ButtonAction2;

class HomeHooks : public GameLib::HookSlot<HomeHooks> {
 public:
  virtual ~HomeHooks() = default;
  // The scene tutorials' list names the scene. Base: none listed.
  virtual bool IsTutorialListed(const std::string& /*scene*/) const { return false; }
  // The scene, or one before it in the tutorials' order, still has a scene tutorial to show.
  // Base: none.
  virtual bool SceneOrOlderHasTutorial(const std::string& /*scene*/) const { return false; }
  // The running scene tutorial is not recorded as seen when it ends. Base: nothing.
  virtual void KeepSceneTutorialUnseen() {}
  // The help-page dialog (the help button of the social subsystem) shows the page. Base: logs
  // that there is no dialog and opens nothing.
  virtual void OpenHelpPage(const std::string& path);
  // The social screens' help button at `button` (a help button on a screen-space image): its
  // page, opening it, whether its page is shown. Base: logged, nothing shown.
  virtual void SetHelpButtonPage(ButtonAction2* button, const std::string& path);
  virtual void OpenHelpButton(ButtonAction2* button);
  virtual bool IsHelpButtonOpen(const ButtonAction2* /*button*/) const { return false; }
  // The official page of the outside player forum. Base: that address in the browser.
  virtual void OpenOfficialCommunity();
  // The other window's badges that read data above the home: a vote left today, a free
  // skill-mixer turn. Base: none.
  virtual bool IsVoteLeftToday() const { return false; }
  virtual bool HasSkillMixerFreeCount() const { return false; }
  // Something new to exchange for medals. Base: nothing.
  virtual bool IsInformExchange() const { return false; }
  // The home's notices once it stands, one after another: the unread code results, then the
  // review request. Each returns false when it has nothing to show, else runs `done` once it
  // has closed. Base: nothing to show.
  virtual bool ShowCodeResultNotice(std::function<void()> /*done*/) { return false; }
  virtual bool ShowReviewRequest(std::function<void()> /*done*/) { return false; }
  // The promotion code campaigns' menu groups offered now, and the code window of one. Base:
  // none.
  virtual std::vector<int32_t> CodeGroups() { return {}; }
  virtual void OpenCodeWindow(int32_t /*group_id*/) {}
  // The warning of a nearly full present box for `count` presents waiting; `done` runs when it
  // closes, or at once when it does not open. Base: `done` at once.
  virtual void OpenPresentBoxWarning(int32_t /*count*/, std::function<void()> done) { done(); }
};
