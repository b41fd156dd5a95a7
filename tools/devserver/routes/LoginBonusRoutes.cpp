#include "tools/devserver/routes/LoginBonusRoutes.h"

#include <httplib.h>

#include <vector>

#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {

namespace {

constexpr std::time_t kDay = 24 * 60 * 60;

std::vector<std::string> SplitTabs(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t tab = text.find('\t', start);
    fields.push_back(
        text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

LoginBonusDay::LoginBonusDay(Clock clock) : _clock(std::move(clock)) {}

std::time_t LoginBonusDay::DayStart(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  std::tm start = local;
  start.tm_hour = kDayStartHour;
  start.tm_min = 0;
  start.tm_sec = 0;
  start.tm_isdst = -1;
  std::time_t day = std::mktime(&start);
  // Before 05:00 the day began yesterday.
  if (day > t) {
    start = local;
    start.tm_mday -= 1;
    start.tm_hour = kDayStartHour;
    start.tm_min = 0;
    start.tm_sec = 0;
    start.tm_isdst = -1;
    day = std::mktime(&start);
  }
  return day;
}

std::string LoginBonusDay::TimeText(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

void LoginBonusDay::PatchLogin(Dict& login) const {
  std::lock_guard lock(_mutex);
  const std::time_t day = DayStart(static_cast<std::time_t>(_clock()));
  const bool due = IsDue(day);
  login.Set("is_login_bonus", Value(std::string(due ? "True" : "False")));
  login.Set("next_login_bonus_time", Value(TimeText(due ? day : DayStart(day + kDay + 60))));
}

void LoginBonusDay::Hold() {
  std::lock_guard lock(_mutex);
  _held = true;
}

Dict LoginBonusDay::Claim(const Dict& canned) {
  std::lock_guard lock(_mutex);
  const std::time_t day = DayStart(static_cast<std::time_t>(_clock()));
  const bool due = IsDue(day);
  _taken_day = day;
  const Value* text = canned.Find("login_bonus_data");
  std::vector<std::string> fields =
      SplitTabs(text && text->TryGetText() ? std::string(*text->TryGetText()) : std::string());
  fields.resize(3);
  if (!due) {
    // Taken already today: no calendar to show.
    fields[0] = "0";
    fields[1].clear();
  }
  fields[2] = TimeText(DayStart(day + kDay + 60));
  Dict answer = canned;
  answer.Set("login_bonus_data", Value(fields[0] + "\t" + fields[1] + "\t" + fields[2]));
  return answer;
}

bool InstallLoginBonusRoutes(const RouteKit& kit, std::shared_ptr<LoginBonusDay> day) {
  const auto claim = kit.Canned(LoginBonusDay::CLAIM_ANSWER);
  if (!claim) return false;
  const auto take = [day, claim = *claim, kit](const httplib::Request&, httplib::Response& res) {
    SealTextAnswer(kit.Stamped(day->Claim(claim)), kit.response_password, res);
  };
  kit.server->Post(LoginBonusDay::CLAIM_PATH, take);
  kit.server->Get(LoginBonusDay::CLAIM_PATH, take);
  return true;
}

}  // namespace devserver
