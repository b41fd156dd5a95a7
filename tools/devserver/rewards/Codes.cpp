// The stand-in's promotion codes, judged against the campaign master.

#include "tools/devserver/rewards/Codes.h"

#include <algorithm>

#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/PresentRoutes.h"

namespace devserver {

// Checks entered promotion codes against the campaign master and sends the reward of a right one
// to the present box. For each campaign it counts successes, which stay, and failures, which start
// again at 0 each day. Both requests bring the day up to date before they use the counts, and a
// mutex guards the counts. Refusals are told in the answer text, while "res_code" stays 0.
Codes::Codes(Dict campaigns, std::shared_ptr<PresentBox> presents, Clock clock)
    : _campaigns(std::move(campaigns)), _presents(std::move(presents)), _clock(std::move(clock)) {}

void Codes::FollowDay(Count& count) const {
  const int64_t day = DayStart(_clock());
  if (count.failure_day != day) {
    count.failure_day = day;
    count.failures = 0;
  }
}

std::string Codes::Entry(int64_t event_id, const Count& count) const {
  return std::to_string(event_id) + "\n" + std::to_string(count.successes) + "\n" +
         std::to_string(count.failures);
}

Dict Codes::Data() {
  std::lock_guard lock(_mutex);
  std::vector<std::string> entries;
  for (auto& [event_id, count] : _counts) {
    FollowDay(count);
    entries.push_back(Entry(event_id, count));
  }
  return Dict{{"res_code", 0}, {"response_str", Join(entries, '\t')}};
}

// The checks run from the campaign's dates to the failures, the limit, the code and the reward,
// and the first that fails decides the answer. Only a wrong code adds a failure.
Dict Codes::Enter(const Dict& fields) {
  const int64_t event_id = NumberOf(fields, "event_id").value_or(0);
  const std::string code = TextOf(fields, "code");
  std::lock_guard lock(_mutex);
  Count& count = _counts[event_id];
  FollowDay(count);
  // Holds `count` by reference, so the numbers are those at the time of the call: a first wrong
  // code is counted before its answer is built and is reported as 0 successes and 1 failure.
  const auto answer = [&](int error, const std::string& message) {
    return Dict{{"res_code", 0},
                {"response_str", "0\n" + std::to_string(error) + "\n" + message + "\n" +
                                     std::to_string(count.successes) + "\n" +
                                     std::to_string(count.failures)}};
  };
  const Dict* campaign = FindRow(_campaigns, "event_id", std::to_string(event_id));
  const auto start = campaign ? ReadTime(TextOf(*campaign, "start_time")) : std::nullopt;
  const auto end = campaign ? ReadTime(TextOf(*campaign, "end_time")) : std::nullopt;
  const int64_t now = _clock();
  // Both end points belong to the campaign. A time that is missing or does not read sets no bound
  // on its side.
  if (!campaign || (start && now < *start) || (end && now > *end))
    return answer(1, "This campaign is not running.");
  // Tested before the code is compared, so after too many failures even the right code is refused
  // until the next day.
  if (count.failures >= MAX_FAILURES) return answer(2, "Too many wrong codes today.");
  // A "codeLimit" that is missing, 0 or negative still allows one use.
  const int64_t limit = std::max<int64_t>(1, NumberOf(*campaign, "codeLimit").value_or(1));
  if (count.successes >= limit) return answer(3, "This code has been used.");
  const std::string expected = TextOf(*campaign, "code");
  // A campaign without a code accepts none; without the first test a blank entry would match it.
  if (expected.empty() || code != expected) {
    ++count.failures;
    return answer(4, "The code is not valid.");
  }
  const std::string reward = TextOf(*campaign, "reward");
  // A campaign without a reward still succeeds. When the present box refuses the reward, the use
  // is not counted and the code can be entered again.
  if (!reward.empty() && !_presents->AddObjects(reward, REWARD_MESSAGE))
    return answer(5, "The campaign's reward cannot be sent.");
  ++count.successes;
  return answer(0, "");
}

// Without the campaign master no route is registered and the result is nullptr. The handlers share
// ownership of the object, which keeps the counts alive between requests.
std::shared_ptr<Codes> InstallCodeRoutes(const RouteKit& kit) {
  auto campaigns = kit.Master("code_data_m");
  if (!campaigns) return nullptr;
  auto codes = std::make_shared<Codes>(std::move(*campaigns), kit.presents, kit.clock);
  kit.Route(Codes::DATA_PATH, [codes](const Dict&) { return codes->Data(); });
  kit.Route(Codes::ENTRY_PATH, [codes](const Dict& fields) { return codes->Enter(fields); });
  return codes;
}

}  // namespace devserver
