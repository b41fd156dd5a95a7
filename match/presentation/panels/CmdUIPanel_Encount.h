#pragma once

// The encounter panels: the attacker's (dribble through, pass, pass-and-go, skills) and each
// defender's in turn (sliding, intercept, wait, skills), with the choices the defenders asked
// before made in this encounter.

#include <vector>

#include "match/presentation/commands/CmdUIPanel.h"

namespace LeagueGame2 {

// What both encounter panels share: the defenders of the encounter and the panel's object, a
// side object of its own name.
class CmdUIPanel_Encount : public CmdUIPanel {
 public:
  void SetStartParam_DefenceCharaList(std::vector<Chara*> list) {
    _defence_chara_list = std::move(list);
  }
  void Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) override;

 protected:
  explicit CmdUIPanel_Encount(const char* side_obj_name) : _side_obj_name(side_obj_name) {}

  std::vector<Chara*> _defence_chara_list;

 private:
  const char* _side_obj_name;
};

class CmdUIPanel_Offence : public CmdUIPanel_Encount {
 public:
  CmdUIPanel_Offence() : CmdUIPanel_Encount("Offence") {}

 protected:
  void onStart() override;

 private:
  std::vector<Chara*> _pass_chara_list;
};

class CmdUIPanel_Defence : public CmdUIPanel_Encount {
 public:
  CmdUIPanel_Defence() : CmdUIPanel_Encount("Deffense3") {}
  void SetStartParam_OffenceChara(const Chara* chara) { _offence_chara = chara; }

 protected:
  void onStart() override;

 private:
  // "PlayerSelectedAction{i}": what the defender chose ("sp", "dribble" or "pass").
  void SetSelectedAction(int index, const Chara& defender) const;

  const Chara* _offence_chara = nullptr;
};

}  // namespace LeagueGame2
