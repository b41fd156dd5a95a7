#pragma once

// The stand-in server's bingo cards ("web/bingo/get_bingo_data.php"): the canned cards, whose
// lines, line positions and units cleared since the last visit ("clear_state" 1, which the
// client announces) are news once: later answers hold them as cleared before (2). Each newly
// cleared cell and line reward, and the card's completion when its ninth cell is news, pays its
// master row's "reward_data" to the account as it is told, so it is paid once; the answer
// carries the account's system keys.

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class Bingo {
 public:
  static constexpr const char* DATA_PATH = "/web/bingo/get_bingo_data.php";
  static constexpr const char* DATA_ANSWER = "answers/web/bingo/get_bingo_data.php.answer";
  static constexpr int64_t NEWLY_CLEARED = 1;
  static constexpr int64_t CLEARED = 2;
  static constexpr int CARD_CELLS = 9;

  // The reward masters' rows (row key to row): cells ("bingo_unit_data_m"), line rewards
  // ("bingo_line_data_m") and cards ("bingo_data_m").
  struct Rewards {
    Dict cells;
    Dict lines;
    Dict cards;
  };

  Bingo(Dict canned, std::shared_ptr<AccountStore> account, Rewards rewards);

  Dict Data();

 private:
  void PayNews(std::string_view period, std::string_view card, const Dict& progress);
  void Pay(const Dict& rows, std::string_view period, std::string_view card,
           std::string_view id_key, std::string_view id);

  Dict _cards;
  std::shared_ptr<AccountStore> _account;
  Rewards _rewards;
  std::mutex _mutex;
};

// Seeds the cards from `data_dir` and routes their path; none (and `error`) when the canned
// answer or a reward master does not read. Install before InstallRoutes.
std::shared_ptr<Bingo> InstallBingoRoutes(const RouteKit& kit);

}  // namespace devserver
