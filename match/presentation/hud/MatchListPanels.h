#pragma once

// The shown match's skill list and team list panels. The skill list follows the ball: each
// change of holder rebuilds it, and the SP gauge's refreshes grey its rows. A team list opens
// for one side on request; while it is open its gauges follow the players' stamina, and a new
// line-up or a swap of attack direction rebuilds it. "Close" hides it.

#include <cstdint>
#include <vector>

#include "engine/EngineFwd.h"

namespace LeagueGame2 {

class Chara;
class LeaguePitch;
class SkillListPanel;
class TeamListPanel;

class MatchListPanels {
 public:
  // The panels of the screen's "SkillList" and "TeamList" (missing ones are logged and show
  // nothing), the skill list built for the current holder and the team list closed.
  MatchListPanels(LeaguePitch& pitch, engine::SceneObject* skill_list,
                  engine::SceneObject* team_list, int32_t sp_point);

  // Once a frame, before the SP gauge moves (its refreshes must find rows of the holder).
  void UpdateFrame(int32_t sp_point);
  void UpdateSkillPanel(int32_t sp_point);
  void OpenTeamList(bool is_enemy);
  bool IsTeamListOpen() const;

  // Null without their objects.
  SkillListPanel* GetSkillListPanel() { return _skill_list; }
  TeamListPanel* GetTeamListPanel() { return _team_list; }

 private:
  const std::vector<Chara*>& TeamListSide(bool is_enemy) const;
  void StartupTeamList(bool is_enemy);

  LeaguePitch& _pitch;
  SkillListPanel* _skill_list = nullptr;
  TeamListPanel* _team_list = nullptr;
  const Chara* _skill_list_holder;
  // The line-up and direction the open team list was built for.
  std::vector<Chara*> _team_list_side;
  bool _team_list_atk_right = false;
};

}  // namespace LeagueGame2
