#pragma once

// The stand-in server's daily login bonus, as a game server keeps it for its one account: the
// day's bonus is due from the day's start (05:00 local time) until the account takes it
// ("web/login/exe_login_bonus_ver5.php"), then again from the next day's start; none while the
// account plays its opening. Both logins
// ("web/user/create_user.php", "web/user/get_user_data.php") say so in "is_login_bonus" and
// "next_login_bonus_time", so the first start of a day meets the bonus. The state lives as long
// as the process.

#include <ctime>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class LoginBonusDay {
 public:
  static constexpr const char* CLAIM_PATH = "/web/login/exe_login_bonus_ver5.php";
  static constexpr const char* CLAIM_ANSWER = "answers/web/login/exe_login_bonus_ver5.php.answer";
  static constexpr int kDayStartHour = 5;

  explicit LoginBonusDay(Clock clock = SystemSeconds);

  // The login's two bonus fields at the clock's time.
  void PatchLogin(Dict& login) const;
  // The bonus answer: `canned`'s "login_bonus_data" (unread count, calendars, next time,
  // tab-separated) with its calendars while the day's bonus is due, none once it was taken, and
  // the next day's start as the next time. Taking it marks the day.
  Dict Claim(const Dict& canned);
  // From now on no bonus is due (the account plays its opening).
  void Hold();

  // The latest day start at or before `t`, and its text "yyyy-MM-dd HH:mm:ss" (local time).
  static std::time_t DayStart(std::time_t t);
  static std::string TimeText(std::time_t t);

 private:
  bool IsDue(std::time_t day) const { return !_held && (!_taken_day || *_taken_day != day); }

  mutable std::mutex _mutex;
  Clock _clock;
  std::optional<std::time_t> _taken_day;
  bool _held = false;
};

// Routes the bonus to `day` (the logins, a new device's too, take its fields through the deck
// routes' login patch); install before InstallRoutes so it wins over the canned answer. False
// (and `error`) when the canned answer does not read.
bool InstallLoginBonusRoutes(const RouteKit& kit, std::shared_ptr<LoginBonusDay> day);

}  // namespace devserver
