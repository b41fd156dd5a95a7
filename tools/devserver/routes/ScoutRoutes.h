#pragma once

// The stand-in server's scout draws: the scout screen's draws ("web/scout/exe_scout.php"), the
// box scouts' ("web/scout/exe_goxgatya.php"), the heroine-hosted scout's
// ("web/scout/exe_scout_aokawa.php") and the first scout's chosen heroine
// ("web/scout/exe_first_scout.php"). A draw takes its price from the account (the scout row's
// item and count for each try, the discount row's once a day, the first-run price, nothing for a
// free play), draws its heroines in turn from the heroine master and gives each through the card
// store: a heroine the account lacks as a new card, one it holds as rank points to her card. The
// answer carries the result, the changed cards ("chara_data"), the production's twelve entries
// and the account's system keys; a draw the account cannot pay, or of a scout the masters do not
// hold, gets "res_code" 4 or 5 and changes nothing. Every draw goes into the scout log
// ("web/scout_log/get_scout_log.php"), and both scout lists name the last one as the scout to open
// on ("web/scout/get_gacha_ver5.php" line 3, "web/scout/get_gacha.php" "back_scout_id").
//
// A box (town box, gold box, fountain) holds its "total" prizes, heroines in a fixed order, of
// which "left" are still in it (the kept records, seeded from both lists' canned state); a draw
// takes the next ones out ("remain_num" says how many are left) and marks the box resettable; a
// draw from a closed box or of more than it holds gets "res_code" 5. "exe_boxgatya_reset.php"
// ("set_id") moves a fountain before its last step on to its next set (closed, that one opened
// full) and fills any other box again for one of its resets left; a box not resettable now gets
// "res_code" 5. The box's remain page ("php/web/html/scout/box_remain.php", "set_id", "u_id",
// "butk") lists what it still holds for the account's user id and a token of the lists.

#include <map>
#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class ScoutDraws {
 public:
  static constexpr const char* SCOUT_PATH = "/web/scout/exe_scout.php";
  static constexpr const char* BOX_PATH = "/web/scout/exe_goxgatya.php";
  static constexpr const char* HOSTED_PATH = "/web/scout/exe_scout_aokawa.php";
  static constexpr const char* FIRST_PATH = "/web/scout/exe_first_scout.php";
  static constexpr const char* BOX_RESET_PATH = "/web/scout/exe_boxgatya_reset.php";
  // The older scout scene's list (the fountains), its canned answer the boxes' states seed.
  static constexpr const char* OLDER_LIST_PATH = "/web/scout/get_gacha.php";
  static constexpr const char* OLDER_LIST_ANSWER = "answers/web/scout/get_gacha.php.answer";
  static constexpr const char* REMAIN_PAGE_PATH = "/php/web/html/scout/box_remain.php";
  // The scout screen's list, its canned answer the sets' states the draws move on.
  static constexpr const char* LIST_PATH = "/web/scout/get_gacha_ver5.php";
  static constexpr const char* LIST_ANSWER = "answers/web/scout/get_gacha_ver5.php.answer";
  // The scout log: its canned answer's actions come after the draws made since.
  static constexpr const char* LOG_PATH = "/web/scout_log/get_scout_log.php";
  static constexpr const char* LOG_ANSWER = "answers/web/scout_log/get_scout_log.php.answer";
  static constexpr int32_t SHORT_CODE = 4;
  static constexpr int32_t NO_SCOUT_CODE = 5;
  // A new card's rarity, a lucky draw's, and the rank points a held heroine takes (twice when
  // lucky); every fifth heroine drawn is lucky.
  static constexpr int32_t NEW_RARITY = 5;
  static constexpr int32_t LUCKY_RARITY = 6;
  static constexpr int64_t RANK_POINTS = 100;
  static constexpr int32_t LUCKY_EVERY = 5;
  // The production's entries.
  static constexpr size_t PRODUCTION_ENTRIES = 12;

  struct Masters {
    Dict scouts, boxes, hosted, discounts;
    // The heroines a draw picks from, in the heroine master's order, and their names.
    std::vector<int32_t> heroines;
    std::map<int32_t, std::string> names;
  };
  // A box's state, as both lists carry it.
  struct Box {
    int32_t set_id = 0;
    int32_t total = 0;
    int32_t left = 0;
    bool is_resettable = false;
    int32_t resets_left = 0;
    int32_t step = -1;
    int32_t next_set_id = -1;
    bool is_open = false;
    bool is_last_step = false;
    std::string token;
  };

  // `lists`: the canned answers of the scout screen's list and of the older scene's, whose boxes
  // seed the kept ones.
  ScoutDraws(Masters masters, const Dict& list, const Dict& older_list,
             std::shared_ptr<AccountStore> account, std::shared_ptr<CharaStore> cards);

  // `canned` (the list's canned answer) with the draws made of each normal set added to its
  // record, the kept boxes, the last draw's scout and the day's discounts used as the usage
  // records.
  Dict ScoutList(const Dict& canned) const;
  // The older scene's `canned` list with the kept boxes and the last draw's scout.
  Dict OlderList(const Dict& canned) const;
  // `canned` (the log's canned answer) with every draw made since before its actions, newest
  // first, as many as the log keeps (its third line).
  Dict ScoutLog(const Dict& canned) const;
  Dict Scout(const Dict& fields);
  Dict BoxScout(const Dict& fields);
  Dict HostedScout(const Dict& fields);
  Dict FirstScout(const Dict& fields);
  Dict ResetBox(const Dict& fields);
  // The remain page for `params` (the page's query), or none when they name no box of the
  // account's with a token of its lists.
  std::optional<std::string> RemainPage(const std::map<std::string, std::string>& params) const;
  std::optional<Box> BoxOf(int32_t set_id) const;
  void SetClock(Clock clock);

 public:
  struct Price {
    int64_t item_id = 0;
    int64_t count = 0;
  };

 private:
  struct Drawn {
    int32_t chara_id = 0;
    int32_t man_id = 0;
    bool is_new = false;
    bool is_lucky = false;
    int32_t rarity_before = 0;
    int32_t rarity_after = 0;
  };
  // A draw of a scout or box row: the discount's price once a day, nothing for a free play,
  // else `paid`; the row's heroines for each try (those `chosen`, for a box).
  Dict DrawFor(const Dict& fields, const Dict& row, int64_t scout_id, Price paid, int32_t type,
               const std::vector<int32_t>& chosen);
  // Takes the price and gives `draws` heroines (or those `chosen`, in turn); the answer of the
  // draw.
  Dict Draw(const Price& price, int32_t draws, const std::vector<int32_t>& chosen, int32_t scout_id,
            int32_t type, const std::string& name, std::vector<Drawn>* drawn);
  std::optional<Price> DiscountPrice(int64_t set_id) const;
  Box* FindBox(int32_t set_id);
  const Box* FindBox(int32_t set_id) const;
  // The heroine of the box's prize `n` (0 to its total less one), in its fixed order.
  int32_t Prize(const Box& box, int32_t n) const;
  std::string BoxRecords() const;
  Dict BoxDicts() const;

  Masters _masters;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  mutable std::mutex _mutex;
  Clock _clock = SystemSeconds;
  // Heroines drawn so far (the next one picked from it), the day of each set's discount and the
  // hosted scout's draws.
  int64_t _draw_count = 0;
  std::vector<std::pair<int64_t, int64_t>> _discount_days;
  std::map<int64_t, int64_t> _set_draws;
  int32_t _hosted_count = 0;
  std::vector<Box> _boxes;
  // The scout id of the last draw (a box's or hosted scout's set id); none before one.
  std::optional<int32_t> _last_scout_id;
  // The tokens the lists hand out for the boxes' pages.
  std::vector<std::string> _page_tokens;
  // The draws' log actions ("work id\rname\rdrawn\rtime"), newest first.
  std::vector<std::string> _log;
};

// Seeds the draws from the scout and heroine masters of `data_dir` and routes the four paths
// to them; none (and `error`) when a master does not read. Install before InstallRoutes.
std::shared_ptr<ScoutDraws> InstallScoutRoutes(const RouteKit& kit);

}  // namespace devserver
