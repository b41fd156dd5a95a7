#pragma once

// What the stand-in's league match reads from its data folder once: the served masters of the
// leagues, their divisions, the exhibitions and their rewards, the opponents the matching answers
// announce, the rental offers, the rental reward chain and the league select's records.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "foundation/record/Value.h"
#include "tools/devserver/league/MatchStart.h"

namespace devserver {

struct LeagueTables {
  // Masters below "files/android/db/".
  static constexpr const char* LEAGUE_MASTER = "league2_data_m";
  static constexpr const char* DIVISION_MASTER = "league2_division_data_m";
  static constexpr const char* LEAGUE_REWARD_MASTER = "league2_reward_data_m";
  static constexpr const char* EXHIBITION_MASTER = "exhibition_data_m";
  static constexpr const char* EXHIBITION_REWARD_MASTER = "exhibition_reward_data_m";
  // The masters the user's cards are shown by in a match.
  static constexpr const char* HEROINE_MASTER = "chara_data_m";
  static constexpr const char* RARITY_MASTER = "chara_grow_rarity_data_m";
  static constexpr const char* APPEARANCE_MASTER = "chara_appearance_data_m";
  static constexpr const char* PASSIVE_SKILL_MASTER = "skill_passive_data_m";
  // Canned answers below "answers/": the opponents announced, the rental offers, the league
  // select's records, and the result's seeds (the rental reward chain, the rental points towards
  // its first reward and the friend count).
  static constexpr const char* LEAGUE_MATCHING_ANSWER =
      "answers/web/league2/exe_matching_league_game.php.answer";
  static constexpr const char* EXHIBITION_MATCHING_ANSWER =
      "answers/web/league2/exe_matching_exhibition_game.php.answer";
  static constexpr const char* EXHIBITION_TARGET_ANSWER =
      "answers/web/league2/get_exhibition_target_data.php.answer";
  static constexpr const char* RENTAL_ANSWER = "answers/web/league2/get_rental_data.php.answer";
  static constexpr const char* LEAGUE_DATA_ANSWER =
      "answers/web/league2/get_league_data.php.answer";
  static constexpr const char* EXHIBITION_DATA_ANSWER =
      "answers/web/league2/get_exhibition_data.php.answer";
  static constexpr const char* RESULT_SEED_ANSWER =
      "answers/web/league2/get_league_result_data.php.answer";

  // Reads them from `data_dir`; none (and `error`) when one does not read.
  static std::optional<LeagueTables> Read(const std::string& data_dir,
                                          const std::string& response_password, std::string* error);

  // The event league `league_id` belongs to; none for a league of no event.
  std::optional<int64_t> EventOf(int32_t league_id) const;
  // The row of league `league_id`, division `division_id`; of exhibition `exhibition_id`; of
  // their rewards. Null when the master has none.
  const Dict* Division(int32_t league_id, int32_t division_id) const;
  const Dict* LeagueReward(int32_t league_id, int32_t division_id) const;
  const Dict* Exhibition(int32_t exhibition_id) const;
  const Dict* ExhibitionReward(int32_t exhibition_id) const;
  // An owner summary ("owner_user_id", "owner_name", ...) the matching or rental answers
  // announce; null for a user they do not name.
  const Dict* Opponent(int32_t user_id) const;
  const Dict* Lender(int32_t user_id) const;
  // The lender's card offered for rent ({"n": record}); null when none is offered.
  const Dict* RentalCard(int32_t user_id, int32_t man_id) const;

  Dict leagues, divisions, league_rewards, exhibitions, exhibition_rewards;
  CardMasters card_masters;
  std::map<int32_t, Dict> opponents;
  Dict rental_offer;
  Dict league_data;
  Dict exhibition_data;
  Dict result_seed;
};

}  // namespace devserver
