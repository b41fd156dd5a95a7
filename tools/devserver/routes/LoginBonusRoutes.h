#pragma once

// The stand-in server's daily login bonus, as a game server keeps it for its one account: the
// day's bonus is due from the day's start (05:00 of the game clock, UTC) until the account takes it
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

  explicit LoginBonusDay(Clock clock = SystemSeconds);

  // The login's two bonus fields at the clock's time.
  void PatchLogin(Dict& login) const;
  // The bonus answer: `canned`'s "login_bonus_data" (unread count, calendars, next time,
  // tab-separated) with the calendars and the day each has reached while the day's bonus is
  // due, none once it was taken, and the next day's start as the next time. Taking it marks the
  // day, pays each calendar's reward of the day reached (items and gold to the account, a heroine
  // to the present box) and moves each calendar on a day (after its last day a looping calendar
  // starts again, another ends); the answer carries the account's system keys.
  Dict Claim(const Dict& canned);
  // The calendars ("login_bonus_data_m") and their days' rewards ("login_bonus_reward_data_m"),
  // and where the rewards go; without them a bonus pays nothing.
  void SetRewards(Dict calendars, Dict days, std::shared_ptr<AccountStore> account,
                  std::shared_ptr<PresentBox> presents);
  // From now on no bonus is due while `held` (the account plays its opening).
  void Hold(bool held = true);

  // The latest day start at or before `t`, and its text "yyyy-MM-dd HH:mm:ss" (UTC, the game
  // clock's zone, in which the client compares it).
  static std::time_t DayStart(std::time_t t);
  static std::string TimeText(std::time_t t);

 private:
  bool IsDue(std::time_t day) const { return !_held && (!_taken_day || *_taken_day != day); }

  // Pays the reward of `calendar`'s `day`; false when the masters have no such day.
  bool Pay(int64_t calendar, int64_t day) const;
  // The day after `day` of `calendar`: none once a calendar that does not loop has ended.
  std::optional<int64_t> NextDay(int64_t calendar, int64_t day) const;

  mutable std::mutex _mutex;
  Clock _clock;
  std::optional<std::time_t> _taken_day;
  bool _held = false;
  // The calendars and the day each has reached, seeded from the canned answer.
  std::optional<std::vector<std::pair<int64_t, int64_t>>> _reached;
  Dict _calendars;
  Dict _days;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<PresentBox> _presents;
};

// Routes the bonus to `day` (the logins, a new device's too, take its fields through the deck
// routes' login patch); install before InstallRoutes so it wins over the canned answer. False
// (and `error`) when the canned answer does not read.
bool InstallLoginBonusRoutes(const RouteKit& kit, std::shared_ptr<LoginBonusDay> day);

}  // namespace devserver
