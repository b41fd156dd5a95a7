// The shown match's skill list and team list panels.

#include "match/presentation/hud/MatchListPanels.h"

#include "engine/scene/SceneObject.h"
#include "match/presentation/hud/SkillListPanel.h"
#include "match/presentation/hud/TeamListPanel.h"
#include "match/presentation/view/PlaceholderArt.h"
#include "match/scene/LeaguePitch.h"

namespace LeagueGame2 {

MatchListPanels::MatchListPanels(LeaguePitch& pitch, engine::SceneObject* parent, int32_t sp_point)
    : _pitch(pitch), _skill_list_holder(pitch.GetBallChara()) {
  // The rows stack upwards from above the mini map.
  engine::SceneObject* skills = placeholder::Node(parent, "SkillList", {-4.3f, -1.0f, -0.3f});
  SkillListPanel::BuildPlaceholder(skills);
  _skill_list = skills->AddComponent<SkillListPanel>();
  _skill_list->tmp_RecreateSkillPanel(_skill_list_holder, sp_point);
  engine::SceneObject* team = placeholder::Node(parent, "TeamList", {0.0f, 0.0f, -0.7f});
  TeamListPanel::BuildPlaceholder(team);
  _team_list = team->AddComponent<TeamListPanel>();
  team->SetActive(false);
}

void MatchListPanels::UpdateFrame(int32_t sp_point) {
  if (Chara* holder = _pitch.GetBallChara(); holder != _skill_list_holder) {
    _skill_list_holder = holder;
    _skill_list->tmp_RecreateSkillPanel(holder, sp_point);
  }
  if (!IsTeamListOpen()) return;
  if (TeamListSide(_team_list->IsEnemySide()) != _team_list_side ||
      _pitch.IsAtkRight() != _team_list_atk_right) {
    StartupTeamList(_team_list->IsEnemySide());
  } else {
    _team_list->ApplyTeamListChara();
  }
}

void MatchListPanels::UpdateSkillPanel(int32_t sp_point) {
  _skill_list->UpdateSkillPanel(sp_point);
}

void MatchListPanels::OpenTeamList(bool is_enemy) {
  StartupTeamList(is_enemy);
  _team_list->gameObject()->SetActive(true);
}

bool MatchListPanels::IsTeamListOpen() const {
  return _team_list->gameObject()->activeSelf();
}

const std::vector<Chara*>& MatchListPanels::TeamListSide(bool is_enemy) const {
  return is_enemy ? _pitch.GetEnemyAry() : _pitch.GetPlayerAry();
}

void MatchListPanels::StartupTeamList(bool is_enemy) {
  _team_list_side = TeamListSide(is_enemy);
  _team_list_atk_right = _pitch.IsAtkRight();
  _team_list->StartupTeamListPanel(_team_list_side, is_enemy, _team_list_atk_right);
}

}  // namespace LeagueGame2
