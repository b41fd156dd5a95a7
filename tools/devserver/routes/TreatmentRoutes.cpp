// The stand-in's injury treatment of the user's and the friends' players.

#include "tools/devserver/routes/TreatmentRoutes.h"

#include <httplib.h>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// Fields of a friend's injured player: the friend, the card, ..., the injury's end.
constexpr size_t kFriendUser = 0;
constexpr size_t kFriendCard = 1;
constexpr size_t kFriendInjuryEnd = 11;
// The canned injuries' ends are fixed dates; the first of them ends this long after the
// stand-in first answers, the others as far after it as the canned dates lie apart.
constexpr int64_t kFirstInjuryLeft = 2 * 3600;

// Rounds up, so a started unit is charged in full: with `per` 3600, 3600 seconds cost 1 and 3601
// cost 2. Zero or negative time costs nothing.
int64_t PerStarted(int64_t seconds, int64_t per) {
  return seconds < 1 ? 0 : (seconds + per - 1) / per;
}

// Both paid branches of Treat copy these fields over the account's system keys. The injury's end
// becomes the moment of treatment.
Dict Healed(int64_t now) {
  return Dict{{"res_code", 0}, {"injury", 0}, {"injury_time", TimeText(now)}, {"is_update", 1}};
}

// Also the answer for a request without ids, a store without an account and a player that is not
// found, so "is_update" 0 alone does not tell these cases apart.
Dict NotInjured() {
  return Dict{{"res_code", 0}, {"injury", 0}, {"injury_time", Value()}, {"is_update", 0}};
}

}  // namespace

Treatment::Treatment(const Dict& canned, std::shared_ptr<AccountStore> account,
                     std::shared_ptr<CharaStore> cards)
    : _canned(canned), _account(std::move(account)), _cards(std::move(cards)) {
  // The friends' records follow the first tab, parted by "|". A text without a tab leaves the list
  // empty.
  const std::vector<std::string> list = Split(TextOf(canned, "injury_friend_response"), '\t');
  if (list.size() > 1) {
    for (const std::string& record : Split(list[1], '|')) {
      if (!record.empty()) _friends.push_back(record);
    }
  }
  // A missing flag reads as 0, which leaves a friend's injury time uncapped in Treat.
  _use_act_flag = NumberOf(canned, "use_act_ver_response").value_or(0);
}

// Works in two passes: the earliest readable end is found first, then each readable end is moved
// by its distance from it. Canned ends of 10:00 and 13:00 become two and five hours after `now`.
// The caller holds `_mutex`.
void Treatment::StartInjuries(int64_t now) {
  // A second shift would push the ends forward with each request and the injuries would never run
  // out.
  if (_started) return;
  _started = true;
  std::optional<int64_t> first;
  for (const std::string& record : _friends) {
    const std::vector<std::string> items = Split(record, ',');
    // The end is the twelfth field; a shorter record is passed over here and in the second pass,
    // and stays as it was.
    if (items.size() <= kFriendInjuryEnd) continue;
    if (const auto end = ReadTime(items[kFriendInjuryEnd]); end && (!first || *end < *first))
      first = end;
  }
  if (!first) return;
  for (std::string& record : _friends) {
    std::vector<std::string> items = Split(record, ',');
    if (items.size() <= kFriendInjuryEnd) continue;
    const auto end = ReadTime(items[kFriendInjuryEnd]);
    if (!end) continue;
    items[kFriendInjuryEnd] = TimeText(now + kFirstInjuryLeft + (*end - *first));
    // Only the end is replaced, so the record keeps its other fields and its place in the list.
    record = Join(items, ',');
  }
}

void Treatment::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

// The constructor keeps only the records, so the leading "1" and tab are put back here to give the
// form it reads.
std::string Treatment::FriendList() const {
  return "1\t" + Join(_friends, '|');
}

Dict Treatment::Data() {
  std::lock_guard lock(_mutex);
  // The shift waits for the first request, whichever of Data and Treat it reaches, so the
  // countdown does not run before then.
  StartInjuries(_clock());
  Dict answer = _canned;
  answer.Set("injury_friend_response", FriendList());
  return answer;
}

// The lock is held from the lookup to the answer, so two requests cannot both pay for the same
// injury. The user's own id selects the card store, another id the friends' list.
Dict Treatment::Treat(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const auto user_id = NumberOf(fields, "user_id");
  const auto man_id = NumberOf(fields, "man_id");
  const int64_t now = _clock();
  StartInjuries(now);
  if (!user_id || !man_id || !_account) return NotInjured();
  if (*user_id == _account->UserId()) {
    const auto card = _cards ? _cards->Card(static_cast<int32_t>(*man_id), now) : std::nullopt;
    if (!card || !card->is_injured) return NotInjured();
    // 5400 seconds left cost 2 hearts. The price is taken before Heal, so an account that cannot
    // pay keeps its card injured.
    auto keys = _account->TakePrice(AccountStore::kHeartsItem,
                                    PerStarted(card->injury_end - now, SECONDS_A_HEART));
    if (!keys) return Refused(SHORT_CODE, "Not enough Nova Hearts to treat the player.");
    const auto healed = _cards->Heal(card->man_id, now);
    if (!healed) return NotInjured();
    // Read after the payment, so the keys follow the hearts taken; `keys` itself only tells
    // whether the payment went through.
    Dict answer = _account->SystemKeys();
    for (const auto& [key, value] : Healed(now)) answer.Set(key, value);
    answer.Set("req_update_chara", 1);
    answer.Set("user_chara", *healed);
    return answer;
  }
  for (auto record = _friends.begin(); record != _friends.end(); ++record) {
    const std::vector<std::string> items = Split(*record, ',');
    // The length test comes first because the comparisons after it index the record.
    if (items.size() <= kFriendInjuryEnd ||
        NumberText::ParseInt64(items[kFriendUser]) != *user_id ||
        NumberText::ParseInt64(items[kFriendCard]) != *man_id)
      continue;
    const auto end = ReadTime(items[kFriendInjuryEnd]);
    // An end that does not read counts as no time left, so nothing is charged for it.
    int64_t left = end ? *end - now : 0;
    if (left < 1) return NotInjured();
    // With the flag at 1, 7200 seconds left count as 3600 and cost 2 action points; without it
    // they cost 4.
    if (_use_act_flag == 1) left = std::min(left, FRIEND_SECONDS_LIMIT);
    auto keys = _account->SpendActionPoints(
        static_cast<int32_t>(PerStarted(left, SECONDS_AN_ACTION_POINT)));
    if (!keys) return Refused(SHORT_CODE, "Not enough action points to treat the player.");
    _account->Give("10,0," + std::to_string(RENTAL_POINTS));
    // Erasing ends the use of `record`, and the branch returns without going on with the loop. It
    // must come before FriendList below, or the answer would still show the treated player.
    _friends.erase(record);
    Dict answer = _account->SystemKeys();
    for (const auto& [key, value] : Healed(now)) answer.Set(key, value);
    answer.Set("rental_point", RENTAL_POINTS);
    answer.Set("injury_friend_response", FriendList());
    answer.Set("use_act_ver_response", _use_act_flag);
    return answer;
  }
  return NotInjured();
}

// The handlers share ownership of the treatment, so it lives as long as the routes do. The clock
// is set before the routes exist, so no request is timed by the default one.
std::shared_ptr<Treatment> InstallTreatmentRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(Treatment::DATA_ANSWER);
  if (!canned) return nullptr;
  auto treatment = std::make_shared<Treatment>(*canned, kit.account, kit.cards);
  treatment->SetClock(kit.clock);
  kit.Route(Treatment::DATA_PATH, [treatment](const Dict&) { return treatment->Data(); });
  kit.Route(Treatment::TREAT_PATH,
            [treatment](const Dict& fields) { return treatment->Treat(fields); });
  return treatment;
}

}  // namespace devserver
