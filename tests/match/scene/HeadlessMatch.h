#pragma once

// A whole match without a window, in the semi-automatic mode: both halves on one pitch (the
// sides change ends at half time, the score carries on) and the penalty shoot-out when the
// second half ends level. Shared by the match scene tests and the match benchmark.

#include <cstdint>
#include <string>

#include "match/scene/LeaguePKProc.h"
#include "tests/match/scene/HeadlessHalf.h"

namespace LeagueGame2::testing {

struct HeadlessMatchResult {
  std::string log;
  int64_t event_cnt = 0;
  int32_t score_1p = 0;
  int32_t score_2p = 0;
  // Shoot-out kicks shown and its result (-1 without a shoot-out, 0 the user's side won).
  int32_t pk_kick_cnt = 0;
  int32_t pk_result = -1;
  int32_t pk_goal_1p = 0;
  int32_t pk_goal_2p = 0;
};

// shoot_bonus is added to every card's shoot value: sharper shooters make goals likelier.
inline HeadlessMatchResult RunHeadlessMatch(int32_t seed, int32_t shoot_bonus = 0) {
  LeaguePitch pitch(seed);
  KstRandom values(seed ^ 0x5a5a);
  for (const bool is_enemy : {false, true}) {
    auto cards = SeededCards(11, is_enemy ? 200 : 100, values);
    for (auto& card : cards) card->_param[0] += shoot_bonus;
    pitch.CreateSide(is_enemy, cards);
  }
  pitch.SetupSides(Slots442(true), Slots442(false), true);
  pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::SEMI_AUTO);
  // The newer normal AI, as the start response has it by default.
  pitch.SetEnableNormalAiVer2(true);
  LeagueEventLog log(pitch);
  const LeagueEventProc::Hooks hooks{.save = {},
                                     .on_event_end = [&](const EventNode& e) { log.Add(e); }};
  for (const bool is_second_half : {false, true}) {
    const bool is_atk_right = !is_second_half;
    if (is_second_half) {
      pitch.SetSecondHalf(true);
      pitch.SetAtkRight(is_atk_right);
      pitch.SetFormationSlots(Slots442(is_atk_right), Slots442(!is_atk_right));
      pitch.SetTurnCnt(0);
      pitch.SetTurnPhaseNo(0);
      pitch.SetForceEndGoal(false);
      pitch.SetForceEndFromEvent(false);
      pitch.GetEventQueue().ClearEvent();
    }
    LeagueTurnLoop loop(pitch, Slots442(is_atk_right), Slots442(!is_atk_right), hooks);
    // Without a window the half never waits; the cap only guards against a loop gone wrong.
    // Each frame the scene's own step comes first, as a shown match runs it.
    for (int i = 0; i < 1000; ++i) {
      pitch.UpdateFrame();
      if (loop.Step()) break;
    }
  }
  HeadlessMatchResult result;
  result.score_1p = pitch.GetTeamScore(0);
  result.score_2p = pitch.GetTeamScore(1);
  if (result.score_1p == result.score_2p) {
    LeaguePKProc pk(pitch, hooks, {});
    for (int i = 0; i < 1000; ++i) {
      pitch.UpdateFrame();
      if (pk.Step()) break;
    }
    result.pk_kick_cnt = pk.GetShownCount();
    result.pk_result = pk.GetPKManager().result();
    for (const PKManager::ResultData& kick : pk.GetPKManager().GetResultData()) {
      (kick._turn == 0 ? result.pk_goal_1p : result.pk_goal_2p) += kick._is_goal ? 1 : 0;
    }
  }
  result.log = log.GetText();
  result.event_cnt = log.GetEventCount();
  return result;
}

}  // namespace LeagueGame2::testing
