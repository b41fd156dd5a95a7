#pragma once

// The encounter panels: the attacker's (dribble through, pass, pass-and-go, skills) and each
// defender's in turn (sliding, intercept, wait, skills), with the choices the defenders asked
// before made in this encounter.

#include <vector>

#include "match/presentation/commands/CmdUIPanel.h"

namespace LeagueGame2 {

class CmdUIPanel_Offence : public CmdUIPanel {
 public:
  void SetStartParam_DefenceCharaList(std::vector<Chara*> list) {
    _defence_chara_list = std::move(list);
  }
  void Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) override;

 protected:
  void onStart() override;

 private:
  std::vector<Chara*> _defence_chara_list;
  std::vector<Chara*> _pass_chara_list;
};

class CmdUIPanel_Defence : public CmdUIPanel {
 public:
  void SetStartParam_OffenceChara(const Chara* chara) { _offence_chara = chara; }
  void SetStartParam_DefenceCharaList(std::vector<Chara*> list) {
    _defence_chara_list = std::move(list);
  }
  void Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) override;

 protected:
  void onStart() override;

 private:
  // "PlayerSelectedAction{i}": what the defender chose ("sp", "dribble" or "pass").
  void SetSelectedAction(int index, const Chara& defender) const;

  const Chara* _offence_chara = nullptr;
  std::vector<Chara*> _defence_chara_list;
};

}  // namespace LeagueGame2
