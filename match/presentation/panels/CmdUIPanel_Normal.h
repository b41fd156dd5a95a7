#pragma once

// The ball holder's free turn: dribble up, centre or down, shoot, pass, pass-and-go and
// skills, with "Do Nothing" stand-ins for what the holder cannot pay.

#include <vector>

#include "match/presentation/commands/CmdUIPanel.h"

namespace LeagueGame2 {

class CmdUIPanel_Normal : public CmdUIPanel {
 public:
  void Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) override;

 protected:
  void onStart() override;

 private:
  void AddDribbles(bool is_keeper);
  void AddShoot();
  void AddPasses(bool is_keeper);

  std::vector<Chara*> _pass_chara_list;
  bool _is_dribble = false;
};

}  // namespace LeagueGame2
