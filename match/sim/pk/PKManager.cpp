// The shoot-out's members, kicks and decision.

#include "match/sim/pk/PKManager.h"

#include <algorithm>
#include <array>

#include "foundation/common/CommonDraws.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"

namespace LeagueGame2 {

// A missing kicker or keeper leaves its field empty but keeps the commas, so the field count stays
// fixed: "|0,,34,0|" is a kick without a kicker. GetResultStr joins the kicks directly, which puts
// two bars between neighbours.
std::string PKManager::ResultData::GetData() const {
  const std::string kicker = _kicker ? std::to_string(_kicker->GetManId()) : std::string();
  const std::string keeper = _keeper ? std::to_string(_keeper->GetManId()) : std::string();
  return "|" + std::to_string(_is_enemy ? 1 : 0) + "," + kicker + "," + keeper + "," +
         std::to_string(_is_goal ? 1 : 0) + "|";
}

void PKManager::Battle(const std::vector<Chara*>& a_player_ary,
                       const std::vector<Chara*>& a_enemy_ary, bool a_first_player) {
  // Both member lists and the first side must be set before CalcAction, which reads them all.
  SelectMember(false, a_player_ary);
  SelectMember(true, a_enemy_ary);
  _first_player = a_first_player;
  CalcAction();
}

// Replaces the side's earlier list and keeper, dropping null entries first because the sort
// dereferences every element.
void PKManager::SelectMember(bool a_is_enemy, const std::vector<Chara*>& a_chara_list) {
  std::vector<Chara*> list;
  for (Chara* c : a_chara_list) {
    if (c) list.push_back(c);
  }
  std::stable_sort(list.begin(), list.end(), [](const Chara* a, const Chara* b) {
    // When just one of the two is a keeper, the other goes first, whatever their shoot values.
    if (a->IsKeeper() != b->IsKeeper()) return b->IsKeeper();
    if (a->GetShootBase(false) != b->GetShootBase(false)) {
      return a->GetShootBase(false) > b->GetShootBase(false);
    }
    return a->member_index() < b->member_index();
  });
  // Stays null for a side without a keeper; with several, the last in sorted order is kept.
  Chara* keeper = nullptr;
  for (Chara* c : list) {
    if (c->IsKeeper()) keeper = c;
  }
  (a_is_enemy ? _enemy_kicker : _player_kicker) = std::move(list);
  (a_is_enemy ? _enemy_keeper : _player_keeper) = keeper;
}

// The rate is the kicker's share of the combined strength, the keeper counting three quarters
// technic and one quarter shoot. Kicker shoot 500 against technic 600 and shoot 200 gives 500 /
// (500 + 450 + 50), so 500 per mille. The fraction is cut off, not rounded.
bool PKManager::IsSuccessShoot(const Chara& a_kicker, const Chara& a_keeper,
                               int32_t* a_shoot_success_rate) {
  const float s = static_cast<float>(a_kicker.GetShootBase(false));
  const float t = static_cast<float>(a_keeper.GetTecBase(false));
  const float k = static_cast<float>(a_keeper.GetShootBase(false));
  const float denom = s + (0.75f * t + 0.25f * k);
  // Nothing on either side: no division, the kick misses (its draw is still made).
  const int32_t rate = denom == 0.0f ? 0 : static_cast<int32_t>(s / denom * 1000.0f);
  *a_shoot_success_rate = rate;
  return _league.IsPercentTrue_1000(rate);
}

// A side has won once its lead exceeds the kicks the other side has left. With five pairs, 3:0
// after both kicks of index 2 leaves the second side two, and 3 > 2 returns 0. At 1:3 after the
// first kick of index 3 the first side has one left, and 2 > 1 returns 1.
int32_t PKManager::CheckJudgment(int32_t a_index, int32_t a_turn, int32_t a_first_score,
                                 int32_t a_second_score) {
  const int32_t d = a_first_score - a_second_score;
  if (d >= 1 && d > Def::PK_BASIC_COUNT - a_index - a_turn) return 0;
  if (d < 0 && -d > Def::PK_BASIC_COUNT - 1 - a_index) return 1;
  return -1;
}

// Plays the pairs in turn and stops at the first decided score, so the list can be shorter than
// two kicks per pair.
void PKManager::CalcAction() {
  _result_data.clear();
  _result = -1;
  const std::array<bool, 2> side_is_enemy = {!_first_player, _first_player};
  std::array<int32_t, 2> kick_cnt = {0, 0};
  std::array<int32_t, 2> goal_cnt = {0, 0};
  KstRandom* rand = &_league.GetRand();
  for (int32_t i = 0; i < Def::PK_BASIC_COUNT; ++i) {
    for (int32_t t = 0; t < 2; ++t) {
      const bool is_enemy = side_is_enemy[static_cast<size_t>(t)];
      const std::vector<Chara*>& kickers = GetKickers(is_enemy);
      const size_t kick = static_cast<size_t>(kick_cnt[static_cast<size_t>(t)]);
      // A side with fewer members than kicks gets a null kicker. The kick is still recorded, and
      // without a forced result or the last-kick rule it counts as a miss.
      Chara* kicker = kick < kickers.size() ? kickers[kick] : nullptr;
      Chara* keeper = GetKeeper(!is_enemy);
      ResultData data;
      // Orbit and motion are drawn for every kick, before its outcome. Moving or skipping these
      // draws would shift the seeded stream and change all later results.
      data._ball_orbit = static_cast<BALL_ORBIT>(CommonDraws::GetRandVal(0, 3, rand));
      data._keeper_motion = static_cast<KEEPER_MOTION>(CommonDraws::GetRandVal(0, 3, rand));
      // Play gets here only level or with the first side one ahead; any other score was decided
      // earlier. Level, the goal wins it for the second side; otherwise the miss wins it for the
      // first. Either way a winner is certain.
      if (i == Def::PK_BASIC_COUNT - 1 && t == 1) {
        // The last kick settles a level shoot-out: no sudden death.
        data._is_goal = goal_cnt[0] == goal_cnt[1];
      } else if (_league.Is1PWinForce()) {
        // Both sides score every kick under this setting until the last, which misses at 5:4, so
        // the side kicking first wins.
        data._is_goal = true;
      } else if (kicker && keeper) {
        data._is_goal = IsSuccessShoot(*kicker, *keeper, &data._shoot_success_rate);
      }
      data._is_enemy = t == 1;
      data._kicker = kicker;
      data._keeper = keeper;
      data._index = i;
      data._turn = t;
      _result_data.push_back(data);
      goal_cnt[static_cast<size_t>(t)] += data._is_goal ? 1 : 0;
      ++kick_cnt[static_cast<size_t>(t)];
      // Judged after the tally, so the score includes the kick just made.
      _result = CheckJudgment(i, t, goal_cnt[0], goal_cnt[1]);
      if (_result != -1) return;
    }
  }
}

std::string PKManager::GetResultStr() const {
  std::string text;
  for (const ResultData& data : _result_data) text += data.GetData();
  return text;
}

}  // namespace LeagueGame2
