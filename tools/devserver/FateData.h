#pragma once

// The stand-in server's answer to the fate demo tool's test request
// ("web/test/debug_get_league_fate_data.php", developer builds of the client): the two players
// named by "chara_id_ary" ("{id1},{id2}"), read from the sample world's chara master, and the
// players' comment records (the sample world has none). An id that is not digits only, or that
// the master does not hold, is left out of the answer; the client then stops the tool and says
// which id it missed.

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class FateData {
 public:
  static constexpr const char* PATH = "/web/test/debug_get_league_fate_data.php";
  // The served chara master.
  static constexpr const char* CHARA_MASTER = "chara_data_m";
  // The master holds a heroine's numbers, not a card's: every answered player has the sample
  // cards' rarity.
  static constexpr int32_t RARITY = 7;

  // `chara_master`: chara id text to the master row ("chara_id", "name", "shoot", "dribble",
  // "pass", "technic", "stamina", ...).
  explicit FateData(Dict chara_master) : _chara_master(std::move(chara_master)) {}

  // The answer to the opened request fields: "res_code" 0, "game_comment_data" and
  // "chara_data_ary" with each answered id under its text.
  Dict Answer(const Dict& fields) const;

 private:
  Dict _chara_master;
};

// Loads the players and answers the request path (its "req_data" envelope opened under the
// request password; one that does not open gets 400); false (and `error`) when the master does
// not read. Install before InstallRoutes.
bool InstallFateDataRoute(const RouteKit& kit);

}  // namespace devserver
