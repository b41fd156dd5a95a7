/*
 * Holds the state of a match's pitch, with both squads, the ball, the attack direction and the
 * seeded random generator, and answers the simulation's questions about them. _all owns the
 * players, the user's side at 0 and the opponent's at 1, while _player_ary, _enemy_ary and
 * _chara_list only point to those on the pitch. CreateSide builds the squads, the user's first,
 * and SetupSides then gives out the slots and fills the lists; before that, searches over the
 * lists find nobody. Random draws share one generator, so their number and order decide how a
 * match repeats from its seed.
 */
#include "match/scene/LeaguePitch.h"

#include <algorithm>

#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonDraws.h"
#include "foundation/common/CommonHitTests.h"
#include "foundation/record/NumberText.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueUtil.h"

namespace LeagueGame2 {

// The seed is kept beside the generator, whose own state moves on with the draws.
LeaguePitch::LeaguePitch(int32_t seed) : _start_rand_seed(seed), _rand(seed) {
  _ball.Startup(this);
  for (TeamAI& team_ai : _team_ai_ary) team_ai.Startup(this);
}

bool LeaguePitch::IsPlayMode_SemiAuto() const {
  return _league_play_mode == LEAGUE_PLAY_MODE::SEMI_AUTO ||
         _league_play_mode == LEAGUE_PLAY_MODE::SEMI_AUTO_ARCHE_LUNE;
}

// The opponent's choices are always made automatically, the user's only in the two semi-auto
// modes.
bool LeaguePitch::IsInputAutoSelect(const Chara& chara) const {
  return chara.IsEnemy() || IsPlayMode_SemiAuto();
}

// Returns an empty string on success, else the reason. The cards are checked before the old side
// is cleared, so a refused call leaves the squad as it was.
std::string LeaguePitch::CreateSide(
    bool is_enemy, const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& cards) {
  if (cards.size() < static_cast<std::size_t>(Def::TEAM_MEMBER_NUM)) {
    return std::string(is_enemy ? "opponent" : "user") + " side: " + std::to_string(cards.size()) +
           " cards, a side needs 11";
  }
  for (const auto& card : cards) {
    if (card == nullptr) return std::string(is_enemy ? "opponent" : "user") + " side: empty card";
  }
  std::vector<std::unique_ptr<Chara>>& side = _all[is_enemy ? 1 : 0];
  // This destroys the side's earlier players. Pointers to them in the pitch lists are dead until
  // SetupSides fills the lists again.
  side.clear();
  // The opponent's ids go on where the user's squad ends: with 18 user cards those get 0 to 17 and
  // the opponent starts at 18. The user's side must therefore be created first, or ids would be
  // given twice.
  const int32_t first_id = is_enemy ? static_cast<int32_t>(_all[0].size()) : 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->SetLeagueManId(first_id + static_cast<int32_t>(i));
    auto chara = std::make_unique<Chara>(is_enemy);
    chara->Init(this);
    chara->SetData(cards[i]);
    side.push_back(std::move(chara));
  }
  return {};
}

void LeaguePitch::SetupSides(const FormationSlots& player_slots, const FormationSlots& enemy_slots,
                             bool is_atk_right) {
  _is_atk_right = is_atk_right;
  // The slots are copied first because the players are started below with addresses inside these
  // members, not inside the caller's arguments.
  _player_formation_data_ary = player_slots;
  _enemy_formation_data_ary = enemy_slots;
  _player_ary.clear();
  _enemy_ary.clear();
  for (int side = 0; side < 2; ++side) {
    const bool is_enemy = side == 1;
    std::vector<Chara*>& pitch = is_enemy ? _enemy_ary : _player_ary;
    const FormationSlots& slots = is_enemy ? _enemy_formation_data_ary : _player_formation_data_ary;
    for (std::size_t i = 0; i < _all[side].size(); ++i) {
      Chara& chara = *_all[side][i];
      chara.set_member_index(static_cast<int32_t>(i));
      // The two sides always attack opposite ways: with is_atk_right true this gives true for the
      // user's players and false for the opponent's.
      chara.SetAtkRight(is_enemy != is_atk_right);
      // The first 11 cards start on the pitch. Those after them get an index from 11 up and a
      // direction but no slot, and are left out of the pitch lists.
      if (i < slots.size()) {
        chara.Startup(&slots[i]);
        pitch.push_back(&chara);
      }
    }
  }
  _chara_list = _player_ary;
  _chara_list.insert(_chara_list.end(), _enemy_ary.begin(), _enemy_ary.end());
}

// Runs in full passes: the ball, then PreUpdate for everyone, then UpdateFrame for everyone. No
// player's update thus meets another who has not been prepared for this frame.
void LeaguePitch::UpdateFrame() {
  _ball.UpdateFrame();
  for (Chara* chara : _chara_list) chara->PreUpdate();
  for (Chara* chara : _chara_list) chara->UpdateFrame();
}

void LeaguePitch::AddSPPoint(int32_t point) {
  // Only the upper end is bounded; a negative point is subtracted without a floor.
  _sp_point = std::min(Def::SP_POINT_MAX, _sp_point + point);
}

bool LeaguePitch::IsEnableSPAction(const Chara& chara) {
  // For an opponent each call takes a draw from the match's generator and succeeds on values below
  // 10. Asking once more or once less shifts the later draws of the match.
  if (chara.IsEnemy()) return CommonDraws::GetRandVal(0, 100, &_rand) < 10;
  return _is_enable_sp_action;
}

int32_t LeaguePitch::GetSPPoint(const Chara& chara) const {
  // The opponent has no counter of his own and counts as full.
  return chara.IsEnemy() ? Def::SP_POINT_MAX : _sp_point;
}

// The ball is first taken from everyone, so at most one player holds it. Null leaves it loose, and
// so does a player who is not in _chara_list, such as one on the bench.
void LeaguePitch::SetBallChara(Chara* chara) {
  SetBallLostCharaAll();
  if (chara == nullptr) return;
  for (Chara* c : _chara_list) {
    if (c == chara) {
      // The link has two ends, the player's ball and the ball's parent, and both are set together
      // here and cleared together in SetBallLostCharaAll.
      chara->SetBall(&_ball);
      _ball.SetParent(chara);
      return;
    }
  }
}

void LeaguePitch::SetBallLostCharaAll() {
  for (Chara* c : _chara_list) c->SetBall(nullptr);
  _ball.SetParent(nullptr);
}

// False for a loose ball too, so false does not mean that the user's side has it.
bool LeaguePitch::IsBallTeamEnemy() const {
  return GetBallChara() != nullptr && GetBallChara()->IsEnemy();
}

bool LeaguePitch::IsTeamBall(const Chara& chara) const {
  return GetBallChara() != nullptr && GetBallChara()->IsEnemy() == chara.IsEnemy();
}

bool LeaguePitch::IsBallOutArea(float pos_x, float pos_y) {
  return LeagueUtil::IsBallOutArea({pos_x, pos_y});
}

float LeaguePitch::GetTeamAdvantageVal(const Chara& chara) const {
  const float rate = GetBallPos().x / Def::FIELD_WID;
  // The share of the field the ball has covered towards this player's target goal. With the ball
  // at a quarter of the width it is 0.25 for a side attacking to larger x and 0.75 for the other.
  return chara.GetGoalDir_X(1.0f) > 0.0f ? rate : 1.0f - rate;
}

Chara* LeaguePitch::GetMyTeamKeeper(const Chara& chara) const {
  for (Chara* c : GetMyTeamAry(chara)) {
    if (c->IsKeeper()) return c;
  }
  return nullptr;
}

Chara* LeaguePitch::GetTargetTeamKeeper(const Chara& chara) const {
  for (Chara* c : GetTargetTeamAry(chara)) {
    if (c->IsKeeper()) return c;
  }
  return nullptr;
}

engine::Vec2 LeaguePitch::GetGoalPos(const Chara& chara) const {
  return chara.GetGoalPos();
}

// The index counts with the keeper first; one outside the 11 slots gives null. The pointer leads
// into the pitch's own arrays, whose contents SetupSides replaces.
const FormationData* LeaguePitch::GetFormationData(bool is_enemy, int32_t gk_start_index) const {
  if (gk_start_index < 0 || gk_start_index >= Def::TEAM_MEMBER_NUM) return nullptr;
  const FormationSlots& slots = is_enemy ? _enemy_formation_data_ary : _player_formation_data_ary;
  return &slots[static_cast<std::size_t>(gk_start_index)];
}

namespace {

bool Excluded(const std::vector<const Chara*>& exclude, const Chara* c) {
  return std::find(exclude.begin(), exclude.end(), c) != exclude.end();
}

// Compares squared lengths, which order the players just as the real distances would. Null when
// the pool is empty or wholly excluded; on a tie the player earlier in the pool wins, since only a
// strictly smaller length replaces him.
template <class PosOf>
Chara* Nearest(const std::vector<Chara*>& pool, engine::Vec2 point,
               const std::vector<const Chara*>& exclude, PosOf pos_of) {
  Chara* best = nullptr;
  float best_len = 0.0f;
  for (Chara* c : pool) {
    if (Excluded(exclude, c)) continue;
    const float len = CommonHitTests::GetCalcPointLengthSqr(pos_of(*c), point);
    if (best == nullptr || len < best_len) {
      best = c;
      best_len = len;
    }
  }
  return best;
}

// Players on the line, nearest the line's start first (by the exchange sort).
template <class Hit>
std::vector<Chara*> LineCandidates(const std::vector<Chara*>& pool, engine::Vec2 from, Hit hit) {
  // Lengths and players are filled in step, entry for entry, because SortList has to reorder both
  // lists together.
  std::vector<float> lengths;
  std::vector<Chara*> kept;
  for (Chara* c : pool) {
    if (!hit(*c)) continue;
    lengths.push_back(CommonHitTests::GetCalcPointLengthSqr(c->GetPos(), from));
    kept.push_back(c);
  }
  LeaguePitch::SortList(lengths, kept);
  return kept;
}

}  // namespace

engine::Vec2 LeaguePitch::GetGoalCenterPos(const Chara& chara, float randam_pt_val) {
  const engine::Vec2 goal = GetGoalPos(chara);
  // The point lies 50 units in front of the goal line on the field side: a goal at x 1050 gives
  // 1000 and one at x 0 gives 50.
  const engine::Vec2 center{goal.x - chara.GetGoalDir_X(50.0f), goal.y};
  // Below 1 the exact point is returned and no random value is used up.
  if (randam_pt_val < 1.0f) return center;
  return CommonDraws::GetRandamPoint(center, randam_pt_val, &_rand);
}

bool LeaguePitch::IsBallTargetField_Pos(const Chara& chara, float pos_x, float /*pos_y*/) {
  // The halfway line is x 525. A ball exactly on it counts as in the target half only for the side
  // attacking to smaller x.
  return chara.GetGoalDir_X(1.0f) > 0.0f ? pos_x > 525.0f : pos_x <= 525.0f;
}

Chara* LeaguePitch::GetFind_NearChara_Pos(float x, float y, bool is_enemy,
                                          const std::vector<const Chara*>& exclude) const {
  return Nearest(is_enemy ? _enemy_ary : _player_ary, {x, y}, exclude,
                 [](const Chara& c) { return c.GetPos(); });
}

Chara* LeaguePitch::GetFind_NearChara_FormationPos(float x, float y, bool is_enemy,
                                                   const std::vector<const Chara*>& exclude) const {
  return Nearest(is_enemy ? _enemy_ary : _player_ary, {x, y}, exclude,
                 [](const Chara& c) { return c.GetFormationPos(); });
}

// is_enemy names the side to search, not the side against my_chara. He is excluded himself, so a
// search of his own side gives a team-mate.
Chara* LeaguePitch::GetFind_NearChara(const Chara& my_chara, bool is_enemy) const {
  const engine::Vec2 p = my_chara.GetPos();
  return GetFind_NearChara_Pos(p.x, p.y, is_enemy, {&my_chara});
}

Chara* LeaguePitch::GetFind_NearActionChara_Pos(float x, float y, bool is_enemy,
                                                const std::vector<const Chara*>& exclude) const {
  std::vector<Chara*> pool;
  for (Chara* c : is_enemy ? _enemy_ary : _player_ary) {
    // Players not in action are dropped before the search, so the result may be farther away than
    // the one from GetFind_NearChara_Pos.
    if (c->IsAction()) pool.push_back(c);
  }
  return Nearest(pool, {x, y}, exclude, [](const Chara& c) { return c.GetPos(); });
}

int32_t LeaguePitch::GetCntChara_FromCircle(float pos_x, float pos_y, float r,
                                            bool is_enemy) const {
  int32_t n = 0;
  for (const Chara* c : is_enemy ? _enemy_ary : _player_ary) {
    if (c->IsAction() && CommonHitTests::IsHitCircle2Point({pos_x, pos_y}, r, c->GetPos())) ++n;
  }
  return n;
}

// Searches only the players on the pitch; the id of someone on the bench gives null.
Chara* LeaguePitch::GetFindChara_formLgManId(int32_t lg_man_id) const {
  for (Chara* c : _chara_list) {
    if (c->GetLgManId() == lg_man_id) return c;
  }
  return nullptr;
}

Chara* LeaguePitch::GetFindChara_fromStrLgManId(const std::string& lg_man_id_str) const {
  // Text that does not parse as a number gives null, the same answer as an unknown id.
  const std::optional<int32_t> id = NumberText::ParseInt32(lg_man_id_str);
  return id ? GetFindChara_formLgManId(*id) : nullptr;
}

Chara* LeaguePitch::GetFindPlayer_fromGlobalManId(const std::string& global_man_id,
                                                  bool is_all_player) const {
  // With is_all_player the whole squad is searched, bench and substituted players included;
  // otherwise only those on the pitch.
  if (is_all_player) {
    const int32_t index = GetAllPlayerAryIndex(global_man_id);
    return index >= 0 ? _all[0][static_cast<std::size_t>(index)].get() : nullptr;
  }
  for (Chara* c : _player_ary) {
    if (c->GetGlobalManId() == global_man_id) return c;
  }
  return nullptr;
}

Chara* LeaguePitch::GetFindEnemy(int32_t man_id, bool is_all_enemy) const {
  if (is_all_enemy) {
    for (const auto& c : _all[1]) {
      if (c->GetManId() == man_id) return c.get();
    }
    return nullptr;
  }
  for (Chara* c : _enemy_ary) {
    if (c->GetManId() == man_id) return c;
  }
  return nullptr;
}

// The index is the place in the squad's creation order, which substitutions do not alter. It can
// differ from the player's member index.
int32_t LeaguePitch::GetAllPlayerAryIndex(const std::string& global_man_id) const {
  for (std::size_t i = 0; i < _all[0].size(); ++i) {
    if (_all[0][i]->GetGlobalManId() == global_man_id) return static_cast<int32_t>(i);
  }
  return -1;
}

std::array<Chara*, 2> LeaguePitch::GetKickOffCharaAry(bool is_enemy_team) const {
  // The tutorial's kick-off pair is fixed: entries 10 and 9 of the user's side, whichever team is
  // asked for.
  if (_is_tutorial_mode && _player_ary.size() == 11) return {_player_ary[10], _player_ary[9]};
  Chara* first = GetFind_NearChara_FormationPos(525.0f, 340.0f, is_enemy_team, {});
  // Both are chosen by formation position, not by where the players stand now, as the two nearest
  // the centre spot (525, 340). The first is excluded from the second search, or he would be found
  // twice.
  return {first, GetFind_NearChara_FormationPos(525.0f, 340.0f, is_enemy_team, {first})};
}

// Finds who could cut a pass, nearest the passer first: players in action on the line between the
// two, without keepers, the receiver and the listed ones. The pool is the side opposing the
// passer, or both sides with is_all_chara.
std::vector<Chara*> LeaguePitch::GetCreatePassCutCharaAry(
    const Chara& pass_start_chara, const Chara& pass_end_chara, bool is_all_chara,
    const std::vector<const Chara*>& not_chara_list) const {
  const std::vector<Chara*>& pool = is_all_chara ? _chara_list : GetTargetTeamAry(pass_start_chara);
  return LineCandidates(pool, pass_start_chara.GetPos(), [&](const Chara& c) {
    return c.IsAction() && &c != &pass_end_chara && !c.IsKeeper() &&
           !Excluded(not_chara_list, &c) &&
           LeagueUtil::IsHitPassCutCheck(c, pass_start_chara.GetPos(), pass_end_chara.GetPos());
  });
}

// Works like the pass version, but along the line from the shooter to the keeper's present
// position and among the opposing side only.
std::vector<Chara*> LeaguePitch::GetCreateShootDecayCharaAry(
    const Chara& shoot_chara, const Chara& keeper_chara,
    const std::vector<const Chara*>& not_chara_list) const {
  return LineCandidates(GetTargetTeamAry(shoot_chara), shoot_chara.GetPos(), [&](const Chara& c) {
    return c.IsAction() && &c != &keeper_chara && !c.IsKeeper() && !Excluded(not_chara_list, &c) &&
           LeagueUtil::IsHitShootCutCheck(c, shoot_chara.GetPos(), keeper_chara.GetPos());
  });
}

void LeaguePitch::ResetStopCntCharaAll() {
  for (Chara* c : _chara_list) c->ResetStopCnt();
}

// Adds up the whole squad, so bench players count as well and a substitution does not remove
// anyone from the sum.
int32_t LeaguePitch::GetTotalBtlPoint(bool is_enemy) const {
  int32_t total = 0;
  for (const auto& c : _all[is_enemy ? 1 : 0]) total += c->GetBtlPoint();
  return total;
}

int32_t LeaguePitch::GetTotalBtlPointBase(bool is_enemy) const {
  int32_t total = 0;
  for (const auto& c : _all[is_enemy ? 1 : 0]) total += c->GetBtlPointBase();
  return total;
}

}  // namespace LeagueGame2

namespace LeagueGame2 {

// A null spare matches nobody, so every player on the pitch is reset.
void LeaguePitch::ResetCmdNode(const Chara* spare) {
  for (Chara* c : _chara_list) {
    if (c != spare) c->ResetCmdNode();
  }
}

}  // namespace LeagueGame2
