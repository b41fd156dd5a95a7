#pragma once

#include <cstdint>
#include <functional>

#include "data/event/EventSpecialValues.h"

namespace StdChara {

class CharaDataEx;

// The event bonuses of one player card: which of its costumes count for the event-heroine
// rows, its event-point bonus with its learned skills' share, and its bonus for one league
// match. Every call reads the current rows and the clock afresh.
struct CharaEventBonus {
  // Event id to special type to "the row's event is open now", for the card's heroine in that
  // pose and costume (-1 for either: the card's current one).
  using EventPeriods = tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, bool>>;
  static EventPeriods GetEventPeriod(const CharaDataEx& card, const GameLib::IdFilter& event_ids,
                                     const GameLib::IdFilter& types, int32_t pose, int32_t costume);
  static bool IsEventPeriod(const CharaDataEx& card, const GameLib::IdFilter& event_ids,
                            const GameLib::IdFilter& types, int32_t pose, int32_t costume);

  // Values of the card's rows at its rarity. With the possession check, a row of another
  // costume (adjusted to 50) counts only when the card owns that costume.
  static GameLib::SpecialValues GetSpecialParam(const CharaDataEx& card,
                                                const GameLib::IdFilter& event_ids,
                                                const GameLib::IdFilter& types,
                                                bool possession_check_flg);
  // The event-point bonus of the first joined, active event with an event-point value: its
  // percent above 100 plus the skill share, at most 999; 0 when none.
  static int32_t GetSpecialTotalParam(const CharaDataEx& card, const GameLib::IdFilter& event_ids,
                                      const GameLib::IdFilter& types, bool possession_check_flg);
  // The share of the card's learned passive skills whose event is that event: their event
  // bonuses summed, then divided by 100 and rounded down (a sum below 1 as it is).
  static int32_t GetSpecialParam_fromSkill(const CharaDataEx& card, int32_t event_id);

  // The card's event-point bonus for one league match of an event (0: the league's event),
  // with the league's heroine bonus unless the league type is -1.
  static int32_t GetCalcCharaSpVal(const CharaDataEx& card, int32_t event_id, int32_t league_type,
                                   int32_t league_id, int32_t division_id);

  // The league's event-point bonus for the card in its current costume (the league data's
  // special row, its bonus for the card's rarity at rate 1); 0 when the league has none.
  using LeagueCharaBonus =
      std::function<int32_t(int32_t event_id, int32_t league_type, int32_t league_id,
                            int32_t division_id, const CharaDataEx& card)>;
  // Installed by the league data; kept across resets. Until then leagues add nothing.
  static void SetLeagueCharaBonus(LeagueCharaBonus bonus);
};

}  // namespace StdChara
