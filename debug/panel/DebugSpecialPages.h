// The settings page (three developer switches) and the tools page (cache deletion).
#pragma once

#include "debug/panel/DebugPage.h"

// Finds its three toggles below "scale/league_debug_flg/", sets them from the scene's
// developer switches and only then listens to them, so the set-up changes nothing.
class DebugPage11 : public DebugPage {
 public:
  static constexpr const char* kLeagueMenuToggle = "scale/league_debug_flg/flag_league_dbg_menu";
  static constexpr const char* kDemoToolToggle = "scale/league_debug_flg/flag_demo_tool";
  static constexpr const char* kDebugDispToggle = "scale/league_debug_flg/flag_debug_dsp";
  void Startup() override;
  void SetPageActive(bool flag) override;
};

// "scale/AssetBundleCache" empties the data cache and the event cache, keeping the folders;
// "scale/Login", "scale/ViewAchievement" and "scale/Unlock" do nothing.
class DebugPage12 : public DebugPage {
 public:
  void Startup() override;
  void SetPageActive(bool flag) override;
};
