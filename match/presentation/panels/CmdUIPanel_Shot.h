#pragma once

// The panels around a shot: the pass receiver's first-time shot or trap, and the keeper's
// catch, punch or keeper skill.

#include "match/presentation/commands/CmdUIPanel.h"

namespace LeagueGame2 {

class CmdUIPanel_ShootSelect : public CmdUIPanel {
 public:
  void Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) override;

 protected:
  void onStart() override;
};

class CmdUIPanel_Keeper : public CmdUIPanel {
 public:
  void Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) override;

 protected:
  void onStart() override;
};

}  // namespace LeagueGame2
