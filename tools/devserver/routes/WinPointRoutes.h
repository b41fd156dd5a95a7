#pragma once

// The stand-in server's win-point ranking ("web/ranking_winpoint/get_ranking_winpoint_init.php"):
// the canned ranking with the user's own entry ("my_data") from the account: the win points the
// canned entry holds and those the league matches have earned since, and the player the account
// lends (the card marked for rental). Asked for its own rank ("is_own" 1), the window begins with
// the user's own record, so the list labels it with its rank.

#include <functional>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class WinPointRanking {
 public:
  static constexpr const char* PATH = "/web/ranking_winpoint/get_ranking_winpoint_init.php";
  static constexpr const char* ANSWER =
      "answers/web/ranking_winpoint/get_ranking_winpoint_init.php.answer";

  // `earned`: the win points earned since the stand-in started.
  WinPointRanking(Dict canned, std::shared_ptr<AccountStore> account,
                  std::shared_ptr<CharaStore> cards, std::function<int64_t()> earned);

  Dict Answer(const Dict& fields) const;

 private:
  Dict _canned;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  std::function<int64_t()> _earned;
};

std::shared_ptr<WinPointRanking> InstallWinPointRoutes(const RouteKit& kit,
                                                       std::function<int64_t()> earned);

}  // namespace devserver
