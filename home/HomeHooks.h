#pragma once

// What the home and its menu ask of subsystems above them or not built yet (the scene
// tutorials, the menu's windows). The app installs them; the base stands in
// as noted.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/HookSlot.h"

#include "foundation/time/DateTime.h"

class ButtonAction2;

// One popularity-vote period row as the home menu needs it; both ends count.
struct MenuVotePeriod {
  int32_t _ranking_id = 0;
  int32_t _round_id = 0;
  int32_t _date_vote_max = 0;
  DateTime _start_time;
  DateTime _end_time;
  bool IsInPeriod(DateTime t) const { return _start_time <= t && t <= _end_time; }
};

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
  // The vote period rows in master order. Base: none.
  virtual std::vector<MenuVotePeriod> VotePeriods() const { return {}; }
  // The other window's badges that read data above the home: the votes cast today (none while
  // not known), a free skill-mixer turn. Base: none.
  virtual std::optional<int32_t> VotesCastToday() const { return std::nullopt; }
  virtual bool HasSkillMixerFreeCount() const { return false; }
  // The home's notices once it stands, one after another: the unread code results, then the
  // review request. Each returns false when it has nothing to show, else runs `done` once it
  // has closed. Base: nothing to show.
  virtual bool ShowCodeResultNotice(std::function<void()> /*done*/) { return false; }
  virtual bool ShowReviewRequest(std::function<void()> /*done*/) { return false; }
  // The menu data's code cache: builds the campaigns offered at `now` on this platform afresh
  // and gives the earliest start not reached yet (none: never); drops the campaigns out of
  // period at `t` and every campaign's server state. Base: no campaigns.
  virtual std::optional<DateTime> BuildCodeCampaigns(DateTime /*now*/) { return std::nullopt; }
  virtual void PruneCodeCampaigns(DateTime /*t*/) {}
  // The promotion code campaigns' menu groups offered now, and the code window of one. Base:
  // none.
  virtual std::vector<int32_t> CodeGroups() { return {}; }
  virtual void OpenCodeWindow(int32_t /*group_id*/) {}
  // The warning of a nearly full present box for `count` presents waiting; `done` runs when it
  // closes, or at once when it does not open. Base: `done` at once.
  virtual void OpenPresentBoxWarning(int32_t /*count*/, std::function<void()> done) { done(); }
};
