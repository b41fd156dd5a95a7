// The stand-in's condition recovery of the user's cards for hearts.

#include "tools/devserver/routes/ConditionRoutes.h"

#include <httplib.h>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {

// A missing, zero or negative "token_base_time" keeps the default, so the division in Recover
// always has a positive divisor.
ConditionRecovery::ConditionRecovery(const Dict& canned, std::shared_ptr<AccountStore> account,
                                     std::shared_ptr<CharaStore> cards)
    : _canned(canned), _account(std::move(account)), _cards(std::move(cards)) {
  const int64_t seconds = NumberOf(canned, "token_base_time").value_or(0);
  if (seconds > 0) _seconds_a_heart = seconds;
}

void ConditionRecovery::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

// Takes no lock, because Recover calls it while holding the mutex, which cannot be locked twice.
// Of this object it reads only what the constructor set.
Dict ConditionRecovery::Data() const {
  Dict answer = _canned;
  answer.Set("account_item_num", _account->Hearts());
  answer.Set("token_base_time", _seconds_a_heart);
  return answer;
}

Dict ConditionRecovery::Recover(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const int64_t now = _clock();
  const auto man_id = NumberOf(fields, "man_id");
  // A request without a "man_id" ends in the same refusal as a card the account lacks.
  const auto seconds =
      man_id ? _cards->SecondsToFullCondition(static_cast<int32_t>(*man_id), now) : std::nullopt;
  if (!seconds) return Refused(NO_CARD_CODE, "You have no such player.");
  // Rounds up to whole hearts: at 60 seconds a heart, 61 seconds cost 2, 60 cost 1, and a full
  // condition costs 0.
  const int64_t hearts = (*seconds + _seconds_a_heart - 1) / _seconds_a_heart;
  // Paid before the card is touched, so an account short of hearts keeps the card's condition as
  // it was.
  if (!_account->TakePrice(AccountStore::kHeartsItem, hearts))
    return Refused(SHORT_CODE, "Not enough Nova Hearts to restore the condition.");
  const auto changed = _cards->FillCondition(static_cast<int32_t>(*man_id), now);
  if (!changed) return Refused(NO_CARD_CODE, "You have no such player.");
  // Built after the payment, so the hearts shown are those left. The card's keys go in last, over
  // any of the same name.
  Dict answer = _account->SystemKeys();
  for (const auto& [key, value] : Data()) answer.Set(key, value);
  answer.Set("cara_data_list", *changed);
  answer.Set("req_update_chara", 1);
  answer.Set("user_chara", *changed);
  return answer;
}

// Without the canned data no path is routed. The handlers share ownership of the recovery and keep
// it alive.
std::shared_ptr<ConditionRecovery> InstallConditionRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(ConditionRecovery::DATA_ANSWER);
  if (!canned) return nullptr;
  auto recovery = std::make_shared<ConditionRecovery>(*canned, kit.account, kit.cards);
  recovery->SetClock(kit.clock);
  kit.Route(ConditionRecovery::DATA_PATH, [recovery](const Dict&) { return recovery->Data(); });
  kit.Route(ConditionRecovery::RECOVER_PATH,
            [recovery](const Dict& fields) { return recovery->Recover(fields); });
  return recovery;
}

}  // namespace devserver
