// The shown match's skill list and team list panels.

#include "match/presentation/hud/MatchListPanels.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/hud/SkillListPanel.h"
#include "match/presentation/hud/TeamListPanel.h"
#include "match/scene/LeaguePitch.h"

namespace LeagueGame2 {

// Keeps two panels in step with the pitch by remembering what each was last built from.
// UpdateFrame compares those records with the current holder, line-up and attack direction, and
// rebuilds a panel only when they differ; otherwise an open team list just gets its characters
// refreshed. A missing panel stays null and its work is skipped.
MatchListPanels::MatchListPanels(LeaguePitch& pitch, engine::SceneObject* skill_list,
                                 engine::SceneObject* team_list, int32_t sp_point)
    : _pitch(pitch),
      _skill_list(skill_list ? skill_list->GetComponent<SkillListPanel>() : nullptr),
      _team_list(team_list ? team_list->GetComponent<TeamListPanel>() : nullptr),
      _skill_list_holder(pitch.GetBallChara()) {
  if (!_skill_list)
    engine::LogError("MatchListPanels: no skill list; the holder's skills are not shown");
  if (!_team_list) engine::LogError("MatchListPanels: no team list; the score board opens none");
  if (_skill_list) _skill_list->tmp_RecreateSkillPanel(_skill_list_holder, sp_point);
  if (_team_list) _team_list->gameObject()->SetActive(false);
}

void MatchListPanels::UpdateFrame(int32_t sp_point) {
  if (Chara* holder = _pitch.GetBallChara(); holder != _skill_list_holder && _skill_list) {
    _skill_list_holder = holder;
    _skill_list->tmp_RecreateSkillPanel(holder, sp_point);
  }
  // This check also covers a missing team list, so the lines below can use the pointer without a
  // test of their own.
  if (!IsTeamListOpen()) return;
  // The vectors are compared element by element, so the same players in a new order also cause a
  // rebuild.
  if (TeamListSide(_team_list->IsEnemySide()) != _team_list_side ||
      _pitch.IsAtkRight() != _team_list_atk_right) {
    StartupTeamList(_team_list->IsEnemySide());
  } else {
    _team_list->ApplyTeamListChara();
  }
}

void MatchListPanels::UpdateSkillPanel(int32_t sp_point) {
  if (_skill_list) _skill_list->UpdateSkillPanel(sp_point);
}

void MatchListPanels::OpenTeamList(bool is_enemy) {
  if (!_team_list) return;
  // Rebuilt on each opening, since UpdateFrame does not follow changes while the list is closed.
  StartupTeamList(is_enemy);
  _team_list->gameObject()->SetActive(true);
}

bool MatchListPanels::IsTeamListOpen() const {
  return _team_list && _team_list->gameObject()->activeSelf();
}

const std::vector<Chara*>& MatchListPanels::TeamListSide(bool is_enemy) const {
  return is_enemy ? _pitch.GetEnemyAry() : _pitch.GetPlayerAry();
}

void MatchListPanels::StartupTeamList(bool is_enemy) {
  // Stores a copy, not a reference; otherwise UpdateFrame would compare the pitch's list with
  // itself and miss a substitution.
  _team_list_side = TeamListSide(is_enemy);
  _team_list_atk_right = _pitch.IsAtkRight();
  _team_list->StartupTeamListPanel(_team_list_side, is_enemy, _team_list_atk_right);
}

}  // namespace LeagueGame2
