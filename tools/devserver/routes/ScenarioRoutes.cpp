/*
 * Answers the scenario routes from canned answers, overlaid with what the player has done since
 * the process started. Playing a scenario puts its id in the read set, and paying for one puts it
 * in the released list. Both selection answers are then patched from those two collections on each
 * request, so the canned data itself is not changed. One mutex guards both collections. The play
 * and selection paths are served directly on the server for POST and GET, while the unlock goes
 * through RouteKit::Route.
 */
#include "tools/devserver/routes/ScenarioRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {

namespace {

// Positions within one comma-separated "adv_user_data" record.
constexpr size_t kIdField = 0, kStateField = 1, kReadField = 2;

std::string Text(const Dict& dict, std::string_view key) {
  const Value* value = dict.Find(key);
  return value ? value->ToText() : std::string();
}

}  // namespace

Dict ScenarioReads::Play(const Dict& canned, const Dict& selection, const std::string& adv_id) {
  {
    // The lock covers only the insert, since the rest works on the arguments alone.
    std::lock_guard lock(_mutex);
    _read.insert(adv_id);
  }
  // Stays 0 when the selection holds no record for the scenario, as with one that was unlocked
  // during this run.
  int64_t state = 0;
  const Value* user = selection.Find("adv_user_data");
  for (const std::string& record : Split(user ? user->ToText() : std::string(), '|')) {
    const std::vector<std::string> fields = Split(record, ',');
    if (fields.size() > kStateField && fields[kIdField] == adv_id)
      state = std::strtoll(fields[kStateField].c_str(), nullptr, 10);
  }
  Dict answer = canned;
  answer.Set("scenario_user", Value(Dict{{"0", Value(Dict{{"adv_id", Value(adv_id)},
                                                          {"read_flg", Value(int32_t{1})},
                                                          {"select_state", Value(state)}})}}));
  return answer;
}

// Checks come first, then payment, then the record of the unlock, so a refusal leaves the released
// list as it was. One scenario that is already held refuses the whole request.
Dict ScenarioReads::Release(const Dict& fields, const Dict& selection, AccountStore& account) {
  std::lock_guard lock(_mutex);
  std::vector<std::string> ids;
  for (const std::string& id : Split(Text(fields, "advIdAry"), ','))
    if (!id.empty()) ids.push_back(id);
  // The leading "|" lets the first record match like the others. Searching for "|12," then finds
  // id 12 but not 112 or 120.
  const std::string held = "|" + Text(selection, "adv_user_data");
  for (const std::string& id : ids) {
    if (held.find("|" + id + ",") != std::string::npos ||
        std::find(_released.begin(), _released.end(), id) != _released.end())
      return Refused(REFUSED_CODE, "This scenario is unlocked already.");
  }
  if (ids.empty()) return Refused(REFUSED_CODE, "No scenario to unlock.");
  const int64_t cost = NumberOf(selection, "cost").value_or(0);
  const int64_t limit =
      NumberOf(selection, "limit").value_or(cost * static_cast<int64_t>(ids.size()));
  // The price is capped by the limit: at cost 50, three scenarios come to 150, but a limit of 120
  // makes it 120. Without a limit the full 150 is taken.
  const auto keys = account.TakePrice(AccountStore::kHeartsItem,
                                      std::min(limit, cost * static_cast<int64_t>(ids.size())));
  if (!keys) return Refused(SHORT_CODE, "Not enough Nova Hearts to unlock the scenario.");
  std::vector<std::string> records;
  for (const std::string& id : ids) {
    _released.push_back(id);
    // Choice state 0, not read, and an empty last field.
    records.push_back(id + ",0,0,");
  }
  Dict answer = *keys;
  answer.Set("res_code", 0);
  answer.Set("adv_user_data", Join(records, '|'));
  return answer;
}

Dict ScenarioReads::Patch(const Dict& canned) const {
  std::lock_guard lock(_mutex);
  Dict answer = canned;
  if (const Value* user = canned.Find("adv_user_data")) {
    std::vector<std::string> records = Split(user->ToText(), '|');
    // The unlocked ones before the records' closing mark, when they have one.
    const bool closed = !records.empty() && records.back().empty();
    // The empty last piece is taken off and put back after the unlocked records, so the text ends
    // with its separator as before.
    if (closed) records.pop_back();
    for (const std::string& id : _released) records.push_back(id + ",0,0,");
    if (closed) records.emplace_back();
    // Runs after the unlocked records have joined, so a scenario that was unlocked and then played
    // also gets its read flag. Records too short to hold the flag pass unchanged.
    for (std::string& record : records) {
      std::vector<std::string> fields = Split(record, ',');
      if (fields.size() <= kReadField || !_read.contains(fields[kIdField])) continue;
      fields[kReadField] = "1";
      record = Join(fields, ',');
    }
    answer.Set("adv_user_data", Value(Join(records, '|')));
  }
  if (const Value* users = canned.Find("scenario_user"); users && users->TryGetDict()) {
    Dict patched;
    // Entries that are not dicts, or whose scenario has not been read, are copied as they are.
    for (const auto& [key, entry] : *users->TryGetDict()) {
      Value copy = entry;
      if (Dict* fields = copy.TryGetDict(); fields && _read.contains(Text(*fields, "adv_id")))
        fields->Set("read_flg", Value(int32_t{1}));
      patched.Set(key, std::move(copy));
    }
    answer.Set("scenario_user", Value(std::move(patched)));
  }
  return answer;
}

bool InstallScenarioRoutes(const RouteKit& kit, std::shared_ptr<ScenarioReads> reads) {
  const auto play = kit.Canned(ScenarioReads::PLAY_ANSWER);
  // Each read depends on the one before, so the single check of the last covers all three, and no
  // route is added unless all of them succeeded.
  const auto select = play ? kit.Canned(ScenarioReads::SELECT_ANSWER) : std::nullopt;
  const auto older = select ? kit.Canned(ScenarioReads::OLDER_SELECT_ANSWER) : std::nullopt;
  if (!older) return false;
  // Bypasses RouteKit::Route because it must also take GET and plain parameters. The answer is
  // therefore stamped and sealed here, and data sets and pending fields are not added.
  const auto on_play = [reads, play = *play, select = *select, kit](const httplib::Request& req,
                                                                    httplib::Response& res) {
    // The client's envelope, else plain fields; without a scenario the canned answer.
    std::string why;
    std::optional<Dict> fields = OpenEnvelope(req, kit.request_password, &why);
    std::string adv_id = fields ? Text(*fields, "adv_id") : req.get_param_value("adv_id");
    SealTextAnswer(kit.Stamped(adv_id.empty() ? play : reads->Play(play, select, adv_id)),
                   kit.response_password, res);
  };
  kit.server->Post(ScenarioReads::PLAY_PATH, on_play);
  kit.server->Get(ScenarioReads::PLAY_PATH, on_play);
  for (const auto& [path, canned] : {std::pair{ScenarioReads::SELECT_PATH, *select},
                                     std::pair{ScenarioReads::OLDER_SELECT_PATH, *older}}) {
    // The request is not read: the answer depends only on the canned data and the recorded state.
    const auto on_select = [reads, canned, kit](const httplib::Request&, httplib::Response& res) {
      SealTextAnswer(kit.Stamped(reads->Patch(canned)), kit.response_password, res);
    };
    kit.server->Post(path, on_select);
    kit.server->Get(path, on_select);
  }
  kit.Route(ScenarioReads::RELEASE_PATH,
            [reads, select = *select, account = kit.account](const Dict& fields) {
              return reads->Release(fields, select, *account);
            });
  return true;
}

}  // namespace devserver
