#pragma once

// The corner kick: a high pass to a receiver picked on the pass map, or a pass skill.

#include <vector>

#include "match/presentation/commands/CmdUIPanel.h"

namespace LeagueGame2 {

class CmdUIPanel_CornerKick : public CmdUIPanel {
 public:
  void Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) override;
  const std::vector<Chara*>& GetPassCharaList() const { return _pass_chara_list; }

 protected:
  void onStart() override;

 private:
  std::vector<Chara*> _pass_chara_list;
};

}  // namespace LeagueGame2
