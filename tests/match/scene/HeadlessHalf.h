#pragma once

// A whole half without a window, in the semi-automatic mode: two sides of cards whose values
// follow from a seed, lined up on a 4-4-2, and the turn loop stepped until the half is over.
// Shared by the match scene tests and the match benchmark.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "foundation/common/KstRandom.h"
#include "match/scene/LeagueEventLog.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/LeagueTurnLoop.h"
#include "tests/match/scene/PitchSetup.h"

namespace LeagueGame2::testing {

// Cards with values 40..139 and stamina 150..249 drawn from their own stream.
inline std::vector<std::shared_ptr<StdChara::CharaDataEx>> SeededCards(int n, int first_man_id,
                                                                       KstRandom& values) {
  auto cards = Cards(n, first_man_id);
  for (auto& card : cards) {
    for (int32_t k = 0; k < 4; ++k) card->_param[k] = 40 + values.GetRandVal(0, 100);
    card->_param[4] = 150 + values.GetRandVal(0, 100);
  }
  return cards;
}

// lpos1..lpos10 the field players from the front, lpos11 the keeper.
inline constexpr std::array<SlotSpec, 11> SPECS_442 = {{{"FW", 480, 280},
                                                        {"FW", 480, 400},
                                                        {"MF", 380, 120},
                                                        {"MF", 380, 280},
                                                        {"MF", 380, 400},
                                                        {"MF", 380, 560},
                                                        {"DF", 200, 120},
                                                        {"DF", 200, 280},
                                                        {"DF", 200, 400},
                                                        {"DF", 200, 560},
                                                        {"GK", 40, 340}}};

inline FormationSlots Slots442(bool is_right) {
  return SlotsFrom(SPECS_442, is_right);
}

struct HeadlessHalfResult {
  std::string log;
  int64_t event_cnt = 0;
  int64_t frame_cnt = 0;
};

// The user's side attacks right in the first half. `setup` may put its own parts on the
// pitch (a command manager in place of the headless panels) before the sides are made.
inline HeadlessHalfResult RunHeadlessHalf(
    int32_t seed, bool is_second_half, const std::function<void(LeaguePitch&)>& setup = nullptr) {
  LeaguePitch pitch(seed);
  if (setup) setup(pitch);
  KstRandom values(seed ^ 0x5a5a);
  pitch.CreateSide(false, SeededCards(11, 100, values));
  pitch.CreateSide(true, SeededCards(11, 200, values));
  const bool is_atk_right = !is_second_half;
  pitch.SetupSides(Slots442(is_atk_right), Slots442(!is_atk_right), is_atk_right);
  pitch.SetSecondHalf(is_second_half);
  pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::SEMI_AUTO);
  // The newer normal AI, as the start response has it by default.
  pitch.SetEnableNormalAiVer2(true);
  LeagueEventLog log(pitch);
  LeagueTurnLoop loop(pitch, Slots442(is_atk_right), Slots442(!is_atk_right),
                      {.save = {}, .on_event_end = [&](const EventNode& e) { log.Add(e); }});
  // Without a window the half never waits; the cap only guards against a loop gone wrong.
  // Each frame the scene's own step comes first, as a shown match runs it.
  for (int i = 0; i < 1000; ++i) {
    pitch.UpdateFrame();
    if (loop.Step()) break;
  }
  return {log.GetText(), log.GetEventCount(), loop.GetFrameCount()};
}

}  // namespace LeagueGame2::testing
