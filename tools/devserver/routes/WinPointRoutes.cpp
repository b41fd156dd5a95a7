// The stand-in's win-point ranking with the account's own entry.

#include "tools/devserver/routes/WinPointRoutes.h"

#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/routes/CharaRoutes.h"

namespace devserver {

// Answers the ranking request by laying the account's own entry over a fixed ranking. Each request
// starts from a fresh copy of the canned answer, so nothing builds up between requests; what
// changes comes from the account, the card store and the `earned` callback, asked anew each time.
// The install function binds these together and routes the path to Answer.
WinPointRanking::WinPointRanking(Dict canned, std::shared_ptr<AccountStore> account,
                                 std::shared_ptr<CharaStore> cards, std::function<int64_t()> earned)
    : _canned(std::move(canned)),
      _account(std::move(account)),
      _cards(std::move(cards)),
      _earned(std::move(earned)) {}

Dict WinPointRanking::Answer(const Dict& fields) const {
  Dict answer = _canned;
  const Dict& canned_own = DictOf(_canned.Find("my_data"));
  const Dict& canned_rank = DictOf(canned_own.Find("ranking_data"));
  // The callback's points come on top of the canned ones: 1200 canned and 30 earned give 1230. An
  // empty callback counts as 0.
  const int64_t points = NumberOf(canned_rank, "win_point").value_or(0) + (_earned ? _earned() : 0);
  const int64_t rank = NumberOf(canned_rank, "ranking_no").value_or(0);
  // The zeros stay when no card is lent or the lent card is not found.
  Dict own{{"rental_chara_id", 0}, {"rental_chara_costume", 0}, {"rental_chara_pose", 0}};
  if (const auto lent = _cards->RentalCard()) {
    const auto card = _cards->Card(*lent, 0);
    if (card) {
      own.Set("rental_chara_id", card->chara_id);
      own.Set("rental_chara_costume", card->costume);
      own.Set("rental_chara_pose", card->pose);
    }
  }
  // The points go out as text but the rank as a number. The rank is the canned one and does not
  // move with the points.
  own.Set("ranking_data", Dict{{"ranking_no", rank}, {"win_point", std::to_string(points)}});
  answer.Set("my_data", own);
  if (NumberOf(fields, "is_own").value_or(0) == 1) {
    // The own record takes key "0" and reuses the points and the lent player set above, so both
    // places agree.
    Dict window{{"0", Dict{{"user_id", _account->UserId()},
                           {"win_point", std::to_string(points)},
                           {"rental_chara_id", own["rental_chara_id"]},
                           {"rental_chara_costume", own["rental_chara_costume"]},
                           {"rental_chara_pose", own["rental_chara_pose"]},
                           {"owner_name", _account->OwnerName()},
                           {"owner_level", std::to_string(_account->OwnerLevelNow())}}}};
    // The own record counts towards the size: at 20, at most 19 canned records follow.
    const int64_t size = NumberOf(_canned, "record_num").value_or(20);
    for (const auto& [key, record] : DictOf(_canned.Find("record_datas"))) {
      if (static_cast<int64_t>(window.size()) >= size) break;
      // Canned records get new keys from "1" on, since their own could clash with the user's "0".
      window.Set(std::to_string(window.size()), record);
    }
    answer.Set("record_datas", std::move(window));
  }
  return answer;
}

std::shared_ptr<WinPointRanking> InstallWinPointRoutes(const RouteKit& kit,
                                                       std::function<int64_t()> earned) {
  auto canned = kit.Canned(WinPointRanking::ANSWER);
  if (!canned) return nullptr;
  // The handler shares the ranking, which takes over the canned answer and the callback.
  auto ranking = std::make_shared<WinPointRanking>(std::move(*canned), kit.account, kit.cards,
                                                   std::move(earned));
  kit.Route(WinPointRanking::PATH,
            [ranking](const Dict& fields) { return ranking->Answer(fields); });
  return ranking;
}

}  // namespace devserver
