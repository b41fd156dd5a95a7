// The set-piece events' view of the pitch.

#include "match/scene/LeagueSetPiece.h"

#include "match/scene/LeaguePitch.h"
#include "match/sim/event/EventPresenter.h"

namespace LeagueGame2 {

// The factory receives this object while it is still being built; it is declared last, so the
// other members are ready by then. The pitch is given the address of that member, which is why the
// class can't be copied. The board score starts as a copy of the pitch's score, so a resumed half
// shows its goals from the start.
LeagueSetPiece::LeagueSetPiece(LeaguePitch& pitch, FormationSlots player_slots,
                               FormationSlots enemy_slots, LeagueEventProc::Hooks hooks)
    : _pitch(pitch),
      _player_slots(std::move(player_slots)),
      _enemy_slots(std::move(enemy_slots)),
      _hooks(std::move(hooks)),
      _board_score(pitch.GetScore()),
      _factory(*this) {
  _pitch.SetEventFactory(&_factory);
}

LeagueSetPiece::~LeagueSetPiece() {
  // Clears the pitch's pointer only if it still names this factory, so one installed later by
  // another object stays in place.
  if (_pitch.GetEventFactory() == &_factory) _pitch.SetEventFactory(nullptr);
}

EventLeague& LeagueSetPiece::GetEventLeague() {
  return _pitch;
}

Chara* LeagueSetPiece::GetMyTeamKeeper(const Chara& chara) const {
  return _pitch.GetMyTeamKeeper(chara);
}

Chara* LeagueSetPiece::GetTargetTeamKeeper(const Chara& chara) const {
  return _pitch.GetTargetTeamKeeper(chara);
}

const std::vector<Chara*>& LeagueSetPiece::GetAllCharaList() const {
  return _pitch.GetAllCharaList();
}

std::vector<Chara*> LeagueSetPiece::GetCreateShootDecayCharaAry(
    const Chara& shoot_chara, const Chara& keeper_chara,
    const std::vector<const Chara*>& not_chara_list) const {
  return _pitch.GetCreateShootDecayCharaAry(shoot_chara, keeper_chara, not_chara_list);
}

Chara* LeagueSetPiece::GetFind_NearChara_Pos(float x, float y, bool is_enemy,
                                             const std::vector<const Chara*>& exclude) const {
  return _pitch.GetFind_NearChara_Pos(x, y, is_enemy, exclude);
}

void LeagueSetPiece::ResetStopCntCharaAll() {
  _pitch.ResetStopCntCharaAll();
}

float LeagueSetPiece::GetTeamAdvantageVal(const Chara& chara) const {
  return _pitch.GetTeamAdvantageVal(chara);
}

int32_t LeagueSetPiece::GetTurnCnt() const {
  return _pitch.GetTurnCnt();
}

void LeagueSetPiece::SetForceEndGoal(bool is_force_end) {
  _pitch.SetForceEndGoal(is_force_end);
}

void LeagueSetPiece::SetEnemyTeamStrategy(int32_t strategy) {
  // Team id 1 selects the enemy's strategy; SetTeamStrategy stores it directly for that side.
  _pitch.SetTeamStrategy(strategy, 1, true);
}

void LeagueSetPiece::ResetTeamPos(bool is_enemy_start) {
  _pitch.ResetTeamPos(_player_slots, _enemy_slots, is_enemy_start);
}

std::array<Chara*, 2> LeagueSetPiece::GetKickOffCharaAry(bool is_enemy_team) const {
  return _pitch.GetKickOffCharaAry(is_enemy_team);
}

void LeagueSetPiece::AddScore(const Chara& scorer) {
  // Counts one goal on the match score at once; the board keeps its old number until
  // Update_ScoreBoard.
  _pitch.GetScore().AddScore(scorer.IsEnemy(), 1);
}

void LeagueSetPiece::Update_ScoreBoard() {
  // A copy, not a reference: this is what lets the shown score lag behind the real one.
  _board_score = _pitch.GetScore();
}

void LeagueSetPiece::SetScore1P(int32_t score) {
  _pitch.GetScore().SetScore1P(score);
}

void LeagueSetPiece::SetScore2P(int32_t score) {
  _pitch.GetScore().SetScore2P(score);
}

bool LeagueSetPiece::IsExistDemoData(const std::string& demo_name) const {
  // Without a window every cut-in name counts as present.
  const EventPresenter* p = _pitch.GetEventPresenter();
  return !p || p->GetDemoDataCount(demo_name) > 0;
}

void LeagueSetPiece::SendSaveData_forMetaObj(const EventNode& now_event) {
  // The hook is optional, and calling an empty std::function would throw.
  if (_hooks.save) _hooks.save(now_event);
}

void LeagueSetPiece::SendGoalScore_forMetaObj(const EventNode& goal, bool is_player_ball,
                                              std::function<void(const Dict*)> on_answer) {
  // With no request set, the callback runs right here with null, before this method returns, so
  // callers must be ready for an immediate answer.
  if (!_goal_score) {
    on_answer(nullptr);
    return;
  }
  _goal_score(goal, is_player_ball, std::move(on_answer));
}

}  // namespace LeagueGame2
