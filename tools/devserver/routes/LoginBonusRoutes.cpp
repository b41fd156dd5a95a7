/*
 * Keeps one account's daily login bonus and pays it out. PatchLogin tells a login whether the
 * bonus is due, and Claim takes it: it marks the day, pays through Pay and moves the calendars on
 * through NextDay. Both judge the day by the start of the clock's current day and share the state
 * under one mutex. SetRewards has to run before the first claim for rewards to be paid; the
 * install function does this before it routes the claim path.
 */
#include "tools/devserver/routes/LoginBonusRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/PresentRoutes.h"

#include "tools/devserver/MasterTime.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {

namespace {

constexpr std::time_t kDay = kDaySeconds;
// A reward of a heroine in a costume, and the message of its present.
constexpr int64_t kHeroineReward = 1;
constexpr const char* kRewardMessage = "Login bonus";

}  // namespace

LoginBonusDay::LoginBonusDay(Clock clock) : _clock(std::move(clock)) {}

std::time_t LoginBonusDay::DayStart(std::time_t t) {
  // The namespace must be named here: a bare DayStart would find this member and call itself
  // without end. TimeText below needs it for the same reason.
  return static_cast<std::time_t>(devserver::DayStart(t));
}

std::string LoginBonusDay::TimeText(std::time_t t) {
  return devserver::TimeText(t);
}

void LoginBonusDay::PatchLogin(Dict& login) const {
  std::lock_guard lock(_mutex);
  const std::time_t day = DayStart(static_cast<std::time_t>(_clock()));
  const bool due = IsDue(day);
  login.Set("is_login_bonus", Value(std::string(due ? "True" : "False")));
  // While the bonus is due the time is today's start, already reached; otherwise it is the next
  // day's start. DayStart rounds down, so the extra 60 seconds still land on that next start.
  login.Set("next_login_bonus_time", Value(TimeText(due ? day : DayStart(day + kDay + 60))));
}

void LoginBonusDay::Hold(bool held) {
  std::lock_guard lock(_mutex);
  _held = held;
}

void LoginBonusDay::SetRewards(Dict calendars, Dict days, std::shared_ptr<AccountStore> account,
                               std::shared_ptr<PresentBox> presents) {
  std::lock_guard lock(_mutex);
  _calendars = std::move(calendars);
  _days = std::move(days);
  _account = std::move(account);
  _presents = std::move(presents);
}

// Reads the reward tables without locking, so the caller must hold _mutex, as Claim does. The
// first row matching both calendar and day is paid. False means that no row matched or that the
// account refused the reward.
bool LoginBonusDay::Pay(int64_t calendar, int64_t day) const {
  for (const auto& [key, row] : _days) {
    const Dict& reward = DictOf(&row);
    if (NumberOf(reward, "login_bonus_id") != calendar ||
        NumberOf(reward, "login_num_count") != day)
      continue;
    const int64_t type = NumberOf(reward, "object_type").value_or(0);
    const int64_t id = NumberOf(reward, "object_id").value_or(0);
    const int64_t count = NumberOf(reward, "object_num").value_or(0);
    if (type == kHeroineReward) {
      // The eight-digit look (heroine, pose, costume) is the present's packed look.
      if (_presents) _presents->Add(type, id, count, -1, kRewardMessage);
      return true;
    }
    // The account takes the reward as "type,id,count" text: type 2, id 5, count 10 becomes
    // "2,5,10". Without an account nothing is given, yet the day counts as paid.
    return !_account || _account->Give(std::to_string(type) + "," + std::to_string(id) + "," +
                                       std::to_string(count));
  }
  return false;
}

// Finds the calendar's highest day first. With a last day of 7, day 3 gives 4; day 7 gives 1 if
// the calendar loops and nothing if it does not.
std::optional<int64_t> LoginBonusDay::NextDay(int64_t calendar, int64_t day) const {
  int64_t last = 0;
  for (const auto& [key, row] : _days) {
    const Dict& reward = DictOf(&row);
    if (NumberOf(reward, "login_bonus_id") == calendar)
      last = std::max(last, NumberOf(reward, "login_num_count").value_or(0));
  }
  // A calendar the masters do not hold goes on a day each day.
  if (day < last || last == 0) return day + 1;
  const Dict* row = FindRow(_calendars, "login_bonus_id", std::to_string(calendar));
  if (row && NumberOf(*row, "loop_flg").value_or(0) == 1) return 1;
  return std::nullopt;
}

Dict LoginBonusDay::Claim(const Dict& canned) {
  std::lock_guard lock(_mutex);
  const std::time_t day = DayStart(static_cast<std::time_t>(_clock()));
  // Must be read before _taken_day is set, because IsDue compares the two and would find the day
  // already taken.
  const bool due = IsDue(day);
  _taken_day = day;
  const Value* text = canned.Find("login_bonus_data");
  std::vector<std::string> fields = Split(text ? text->ToText() : std::string(), '\t');
  // A missing or short text is filled up to three fields, so the indexes 0 to 2 below exist.
  fields.resize(3);
  // The canned days are read on the first claim alone; later claims go on from the days kept here.
  // The optional tells "not yet read" from an empty list, so calendars that have all ended are not
  // seeded again.
  if (!_reached) {
    _reached.emplace();
    for (const std::string& line : Split(fields[1], '\n')) {
      const auto pieces = Split(line, '\r');
      const auto id = NumberText::ParseInt64(pieces[0]);
      const auto reached = pieces.size() > 1 ? NumberText::ParseInt64(pieces[1]) : std::nullopt;
      if (id && reached) _reached->emplace_back(*id, *reached);
    }
  }
  fields[1].clear();
  if (!due) {
    // Taken already today: no calendar to show.
    fields[0] = "0";
  } else {
    std::vector<std::pair<int64_t, int64_t>> next;
    for (const auto& [calendar, reached] : *_reached) {
      fields[1] += std::to_string(calendar) + "\r" + std::to_string(reached) + "\n";
      // An unpaid day is just logged: the calendar is still shown and still moves on.
      if (!Pay(calendar, reached))
        std::printf("pitch_devserver: login bonus %lld has no day %lld to pay\n",
                    static_cast<long long>(calendar), static_cast<long long>(reached));
      // A calendar without a next day is left out of the new list and so ends here.
      if (const auto after = NextDay(calendar, reached)) next.emplace_back(calendar, *after);
    }
    *_reached = std::move(next);
  }
  fields[2] = TimeText(DayStart(day + kDay + 60));
  // The system keys go in first, so a canned key of the same name replaces them. The rebuilt
  // "login_bonus_data" is set last, or the canned text would overwrite it.
  Dict answer = _account ? _account->SystemKeys() : Dict{};
  for (const auto& [key, value] : canned) answer.Set(key, value);
  answer.Set("login_bonus_data", Value(fields[0] + "\t" + fields[1] + "\t" + fields[2]));
  return answer;
}

bool InstallLoginBonusRoutes(const RouteKit& kit, std::shared_ptr<LoginBonusDay> day) {
  const auto claim = kit.Canned(LoginBonusDay::CLAIM_ANSWER);
  const auto calendars = claim ? kit.Master("login_bonus_data_m") : std::nullopt;
  auto days = calendars ? kit.Master("login_bonus_reward_data_m") : std::nullopt;
  if (!days) return false;
  day->SetRewards(*calendars, std::move(*days), kit.account, kit.presents);
  const auto take = [day, claim = *claim, kit](const httplib::Request&, httplib::Response& res) {
    SealTextAnswer(kit.Stamped(day->Claim(claim)), kit.response_password, res);
  };
  // Both methods share one handler, so a claim by either takes the same day's bonus.
  kit.server->Post(LoginBonusDay::CLAIM_PATH, take);
  kit.server->Get(LoginBonusDay::CLAIM_PATH, take);
  return true;
}

}  // namespace devserver
