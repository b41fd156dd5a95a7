// The stand-in's challenges: the kept records and the rewards of reached stages.

#include "tools/devserver/routes/ChallengeRoutes.h"

#include <httplib.h>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// Keeps each challenge's record and pays out the stages it has reached. Receive and ReceiveAll
// both go through TakeStage, which compares the record with its stage row, gives the reward to the
// account or the card store, and only then moves the record on. The public methods hold _mutex
// while they touch the records, and TakeStage relies on that. The records start from the canned
// list and live in memory, so List shows what the other calls have changed.
constexpr int32_t kHeroineType = 1;
// A heroine a reward gives: her rarity when the entry names none, her rank points when held.
constexpr int32_t kHeroineRarity = 3;
constexpr int64_t kHeroineRankPoints = 100;

}  // namespace

// _records is read from the member _canned, as the parameter has been moved from by then. This
// needs _canned declared before _records in the class, since members are initialised in that
// order.
Challenges::Challenges(Dict stages, Dict canned, std::shared_ptr<AccountStore> account,
                       std::shared_ptr<CharaStore> cards)
    : _stages(std::move(stages)),
      _canned(std::move(canned)),
      _records(DictOf(_canned.Find("user_challenge_data"))),
      _account(std::move(account)),
      _cards(std::move(cards)) {}

void Challenges::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

// Only the records are live; the rest of the answer stays as canned.
Dict Challenges::List() const {
  std::lock_guard lock(_mutex);
  Dict answer = _canned;
  answer.Set("user_challenge_data", _records);
  return answer;
}

// Call with _mutex held; it takes no lock itself, and locking a std::mutex twice on one thread is
// undefined. An empty result means that nothing was given and the record stands.
std::string Challenges::TakeStage(const std::string& id) {
  Value* entry = _records.Find(id);
  Dict* record = entry ? entry->TryGetDict() : nullptr;
  if (!record || !_account) return {};
  // A challenge out of its period gives nothing more.
  for (const auto& [key, out] : DictOf(_canned.Find("out_challenge_id_ary"))) {
    if (out.ToText() == id) return {};
  }
  // A record without a stage number counts as stage 0.
  const int64_t stage = NumberOf(*record, "now_stage").value_or(0);
  const Dict* row = nullptr;
  for (const auto& [key, value] : _stages) {
    const Dict* candidate = value.TryGetDict();
    if (candidate && TextOf(*candidate, "challenge_id") == id &&
        NumberOf(*candidate, "order_no") == stage)
      row = candidate;
  }
  // A value equal to the condition is enough. With no row for the stage, as after the last one,
  // there is nothing left to give.
  if (!row ||
      NumberOf(*record, "value").value_or(0) < NumberOf(*row, "condition_value").value_or(0))
    return {};
  const std::string reward = TextOf(*row, "reward");
  const std::vector<std::string> object = Split(reward, ',');
  if (object.size() >= 3 && NumberText::ParseInt32(object[0]) == kHeroineType) {
    // A look of 10000 or more packs three numbers: 1230105 is character 123, pose 1, costume 5. A
    // smaller one is the character alone, in pose 0 and costume 0.
    const int64_t look = NumberText::ParseInt64(object[1]).value_or(0);
    const bool packed = look >= 10000;
    if (!_cards || !_cards->GiveHeroine(static_cast<int32_t>(packed ? look / 10000 : look),
                                        static_cast<int32_t>(packed ? look / 100 % 100 : 0),
                                        static_cast<int32_t>(packed ? look % 100 : 0),
                                        kHeroineRarity, kHeroineRankPoints, _clock()))
      return {};
  } else if (!_account->Give(reward)) {
    return {};
  }
  // Reached only once the reward was given, so a failed gift can be asked for again. The counted
  // value is kept, which lets it reach the next stage too.
  record->Set("now_stage", stage + 1);
  record->Set("new_flg", 0);
  return reward;
}

// _account needs no check after this test, because TakeStage gives nothing without one.
Dict Challenges::Receive(const Dict& fields) {
  std::lock_guard lock(_mutex);
  if (TakeStage(TextOf(fields, "challenge_id")).empty())
    return Refused(NOT_REACHED_CODE, "That challenge's stage is not reached.");
  Dict answer = _account->SystemKeys();
  answer.Set("res_code", 0);
  return answer;
}

Dict Challenges::ReceiveAll() {
  std::lock_guard lock(_mutex);
  Dict ids, rewards;
  // Walks a copy, as TakeStage changes _records during the loop.
  for (const auto& [id, record] : Dict(_records)) {
    // A challenge whose next stage is reached too goes on.
    for (std::string reward = TakeStage(id); !reward.empty(); reward = TakeStage(id)) {
      const std::vector<std::string> object = Split(reward, ',');
      // Taken before ids grows, so an id and its reward share one index. Challenge 7 paying two
      // stages fills "0" and "1", both with id 7.
      const std::string index = std::to_string(ids.size());
      ids.Set(index, NumberText::ParseInt32(id).value_or(0));
      rewards.Set(index, Dict{{"0", Dict{{"type", object[0]},
                                         {"id", object.size() > 1 ? object[1] : "0"},
                                         {"num", object.size() > 2 ? object[2] : "0"}}}});
    }
  }
  Dict answer = _account ? _account->SystemKeys() : Dict{};
  answer.Set("res_code", 0);
  answer.Set("update_ids", std::move(ids));
  answer.Set("reward_data", std::move(rewards));
  return answer;
}

// Reads the whole text before changing a record, so one bad piece leaves all marks as they were.
// The empty piece after a closing "|" is skipped, and ids without a record are ignored.
Dict Challenges::After(const Dict& fields) {
  std::vector<std::pair<std::string, bool>> marks;
  for (const std::string& piece : Split(TextOf(fields, "str_new_flg_datas"), '|')) {
    if (piece.empty()) continue;
    const std::vector<std::string> parts = Split(piece, ',');
    if (parts.size() != 2 || (parts[1] != "True" && parts[1] != "False") ||
        !NumberText::ParseInt32(parts[0]))
      return Refused(UNREAD_CODE, "The new marks do not read.");
    marks.emplace_back(parts[0], parts[1] == "True");
  }
  std::lock_guard lock(_mutex);
  for (const auto& [id, is_new] : marks) {
    Value* entry = _records.Find(id);
    if (Dict* record = entry ? entry->TryGetDict() : nullptr)
      record->Set("new_flg", is_new ? 1 : 0);
  }
  return Dict{{"res_code", 0}};
}

// Gives null and routes nothing when the master or the canned list is missing. The handlers share
// ownership of the challenges, so these live as long as the routes do.
std::shared_ptr<Challenges> InstallChallengeRoutes(const RouteKit& kit) {
  auto stages = kit.Master("challenge_condition_data_m");
  auto canned = stages ? kit.Canned(Challenges::LIST_ANSWER) : std::nullopt;
  if (!canned) return nullptr;
  auto challenges =
      std::make_shared<Challenges>(std::move(*stages), std::move(*canned), kit.account, kit.cards);
  challenges->SetClock(kit.clock);
  kit.Route(Challenges::LIST_PATH, [challenges](const Dict&) { return challenges->List(); });
  kit.Route(Challenges::RECEIVE_PATH,
            [challenges](const Dict& fields) { return challenges->Receive(fields); });
  kit.Route(Challenges::RECEIVE_ALL_PATH,
            [challenges](const Dict&) { return challenges->ReceiveAll(); });
  kit.Route(Challenges::AFTER_PATH,
            [challenges](const Dict& fields) { return challenges->After(fields); });
  return challenges;
}

}  // namespace devserver
