// The match formulas and one turn's movement phase of the 22 players on the pitch (60
// movement frames: per-frame steps, the player AIs and defence rosters, every player's step,
// pressure, contacts and the push-apart, and the holder's pass candidates), per second; and a
// whole headless half in the semi-automatic mode, in events per second (two halves make a
// match, aimed at under 100 ms); and a whole match with its shoot-out.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "foundation/record/Value.h"
#include "match/scene/FormationPositions.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueUtil.h"
#include "tests/match/scene/HeadlessHalf.h"
#include "tests/match/scene/HeadlessMatch.h"

namespace {

using namespace LeagueGame2;

// Times the match code at four scales: one formula, three duel checks, a whole movement turn, and
// complete simulated halves and matches. The duel and movement benchmarks run on a pitch that
// MakePitch assembles once, before the timed loop, from two copies of the same formation block, so
// state left by one iteration is there for the next. The half and match benchmarks use no such
// pitch; they hand a fresh seed to the headless runners on each iteration and report events as
// items.
Dict FormationBlock() {
  Dict block;
  for (int k = 1; k <= 11; ++k) {
    Dict rec;
    // Slots 1-3 are forwards, 4-7 midfielders, 8-10 defenders and 11 the keeper.
    rec.Set("postion", k == 11 ? "GK" : (k <= 3 ? "FW" : (k <= 7 ? "MF" : "DF")));
    rec.Set("x", 40 + 45 * k);
    // The modulo keeps y within 60 to 619 while spreading the slots: k = 10 gives 60 + 530 = 590,
    // and k = 11 wraps, 583 % 560 = 23, giving 83.
    rec.Set("y", 60 + (k * 53) % 560);
    block.Set("lpos" + std::to_string(k), Value(std::move(rec)));
  }
  return block;
}

// Returns null when a side can't be created or a formation can't be read, so callers must test the
// result before their timed loop. Both sides get identical default cards and the same stats.
std::unique_ptr<LeaguePitch> MakePitch() {
  auto pitch = std::make_unique<LeaguePitch>(4242);
  for (bool is_enemy : {false, true}) {
    std::vector<std::shared_ptr<StdChara::CharaDataEx>> cards;
    for (int i = 0; i < 11; ++i) cards.push_back(std::make_shared<StdChara::CharaDataEx>());
    if (!pitch->CreateSide(is_enemy, cards).empty()) return nullptr;
  }
  Dict response;
  response.Set("my_formation_data", Value(FormationBlock()));
  response.Set("target_formation_data", Value(FormationBlock()));
  const auto mine = GetFormationPosAry_Test(response, true, false);
  const auto theirs = GetFormationPosAry_Test(response, false, true);
  if (!mine || !theirs) return nullptr;
  pitch->SetupSides(*mine, *theirs, true);
  for (Chara* c : pitch->GetAllCharaList()) {
    c->SetBounusProperRate(1.0f);
    c->SetStaminaMax(100);
    c->SetStamina(100);
    c->SetSpeed(1.2f);
    c->SetPassRange(Def::CHARA_PASS_RANGE);
  }
  // The movement benchmark dereferences the ball holder on every frame, so one must be set here.
  // It is also the attacker of the duel benchmark.
  pitch->SetBallChara(pitch->GetPlayerAry()[10]);
  return pitch;
}

void BM_WinPer(benchmark::State& state) {
  float a = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LeagueUtil::GetCalcWinPer(true, a, 100.0f));
    // Sweeps the first value from 0 to just past 300 in steps of 0.7, about 430 iterations a
    // cycle, against a fixed 100, so the timing doesn't rest on a single input.
    a = a > 300.0f ? 0.0f : a + 0.7f;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WinPer);

void BM_DuelChecks(benchmark::State& state) {
  std::unique_ptr<LeaguePitch> pitch = MakePitch();
  if (!pitch) return state.SkipWithError("pitch set-up failed");
  Chara& attacker = *pitch->GetPlayerAry()[10];
  Chara& defender = *pitch->GetEnemyAry()[5];
  Chara& keeper = *pitch->GetEnemyAry()[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(LeagueUtil::ExeDribbleBtlCheck(*pitch, attacker, defender));
    benchmark::DoNotOptimize(LeagueUtil::ExePassCutCheck(*pitch, false, defender, attacker));
    const int32_t pow = LeagueUtil::GetShootPow(attacker, keeper);
    benchmark::DoNotOptimize(LeagueUtil::ExeShootCheck(*pitch, attacker, pow, keeper));
  }
  // Three checks an iteration; the shot power is counted as part of the shoot check it feeds.
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_DuelChecks);

void BM_MovementTurn22(benchmark::State& state) {
  std::unique_ptr<LeaguePitch> pitch = MakePitch();
  if (!pitch) return state.SkipWithError("pitch set-up failed");
  for (auto _ : state) {
    for (int frame = 0; frame < Def::MOVE_CNT_DEF; ++frame) {
      // Each stage finishes for all the characters before the next begins, so the order of these
      // loops is part of the turn being measured.
      for (Chara* c : pitch->GetAllCharaList()) c->PreUpdate();
      for (Chara* c : pitch->GetAllCharaList()) c->UpdateFrame();
      pitch->GetBall().UpdateFrame();
      pitch->update_pressure_check();
      for (Chara* c : pitch->GetAllCharaList()) c->Update_PreMove();
      pitch->GetTeamAI(0).Update();
      pitch->GetTeamAI(1).Update();
      for (Chara* c : pitch->GetAllCharaList()) c->Update_Move(false);
      // Read again each frame, after the moves, so the encounter and pass searches use the current
      // holder.
      Chara* holder = pitch->GetBallChara();
      benchmark::DoNotOptimize(pitch->GetEncount(*holder));
      pitch->UpdateCharaBoundingPos();
      benchmark::DoNotOptimize(holder->GetPassList(0, false, true));
      benchmark::DoNotOptimize(
          holder->GetPassListEx(nullptr, Chara::SAFE | Chara::FRONT, 70.0f, false));
    }
    // The pitch is reused, so formation data and AI are reset between turns, outside the measured
    // time.
    state.PauseTiming();
    for (Chara* c : pitch->GetAllCharaList()) {
      c->SetFormationPosData(c->GetFormationData());
      c->ResetCharaAI();
    }
    state.ResumeTiming();
  }
  // One item is a full turn of MOVE_CNT_DEF frames, not a frame.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MovementTurn22);

void BM_HeadlessHalf(benchmark::State& state) {
  int64_t events = 0;
  int32_t seed = 1;
  for (auto _ : state) {
    // Seeds run 1, 2, 3 and so on, so the time is an average over different halves.
    const auto half = testing::RunHeadlessHalf(seed++, false);
    events += half.event_cnt;
    benchmark::DoNotOptimize(half.log.data());
  }
  state.SetItemsProcessed(events);
  state.counters["events_per_half"] =
      benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HeadlessHalf)->Unit(benchmark::kMillisecond);

// Both halves and, when level, the shoot-out; seed 1033 ends 1-1 and goes to penalties.
void BM_HeadlessMatch(benchmark::State& state) {
  int64_t events = 0;
  int64_t goals = 0;
  // Only the first iteration plays this seed; later ones count up from it.
  int32_t seed = 1033;
  for (auto _ : state) {
    const auto match = testing::RunHeadlessMatch(seed++);
    events += match.event_cnt;
    goals += match.score_1p + match.score_2p;
    benchmark::DoNotOptimize(match.log.data());
  }
  state.SetItemsProcessed(events);
  state.counters["goals_per_match"] =
      benchmark::Counter(static_cast<double>(goals) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HeadlessMatch)->Unit(benchmark::kMillisecond);

}  // namespace
