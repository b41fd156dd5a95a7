// The stand-in server's home answers: the banner pages' base at the server's own address, and
// the daily login bonus (due from the day's start, 05:00, until taken, the logins saying so,
// the claim answering the calendars once a day with the next day's start).
#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>
#include <string>

#include "foundation/record/Json.h"
#include "net/cipher/TextUtil.h"
#include "tests/tools/EnvelopeTalk.h"
#include "tools/devserver/routes/DeckRoutes.h"
#include "tools/devserver/routes/HomeRoutes.h"
#include "tools/devserver/routes/LoginBonusRoutes.h"

namespace {

using devserver::LoginBonusDay;

// A time of the game clock's zone (UTC), in which the day begins at 05:00.
std::time_t Utc(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return timegm(&t);
}

std::string Text(const Dict& record, const char* key) {
  const Value* value = record.Find(key);
  return value ? value->ToText() : std::string();
}

const Dict kCanned{{"res_code", 0}, {"login_bonus_data", "5\t1\r9\n7\r11\n\t2030-01-01 05:00:00"}};

TEST(HomeFirstResponse, TheBannerPagesLieAtTheServersOwnAddress) {
  struct Case {
    const char* host;
    const char* path;
    const char* url;
  } cases[] = {{"127.0.0.1:8080", "web/html/banner/", "http://127.0.0.1:8080/web/html/banner/"},
               {"localhost:9", "/web/html/", "http://localhost:9/web/html/"},
               {"", "web/html/banner/", "web/html/banner/"},
               {"evil.test/x?y", "web/html/banner/", "web/html/banner/"},
               {"127.0.0.1:8080", "https://cdn.test/p/", "https://cdn.test/p/"}};
  for (const Case& c : cases) EXPECT_EQ(devserver::ServerPageUrl(c.host, c.path), c.url) << c.host;
}

// The home's first response carries booleans ("is_tap"): the client's JSON reader takes them.
TEST(HomeFirstResponse, ASealedAnswerKeepsItsBooleansReadable) {
  httplib::Response res;
  devserver::SealTextAnswer(Dict{{"res_code", 0}, {"row", Dict{{"is_tap", true}}}}, "pw", res);
  Dict answer;
  ASSERT_TRUE(sampletest::OpenTextAnswer(res.body, "pw", &answer));
  const Value* row = answer.Find("row");
  ASSERT_TRUE(row && row->IsDict());
  EXPECT_EQ(row->TryGetDict()->Find("is_tap")->TryGetBool(), std::optional<bool>(true));
}

TEST(LoginBonusDay, TheDayBeginsAtFiveInTheMorning) {
  struct Case {
    std::time_t now;
    const char* start;
  } cases[] = {{Utc(2024, 5, 2, 4, 59), "2024-05-01 05:00:00"},
               {Utc(2024, 5, 2, 5, 0), "2024-05-02 05:00:00"},
               {Utc(2024, 5, 2, 23, 30), "2024-05-02 05:00:00"}};
  for (const Case& c : cases)
    EXPECT_EQ(LoginBonusDay::TimeText(LoginBonusDay::DayStart(c.now)), c.start);
}

TEST(LoginBonusDay, TheFirstLoginOfADayMeetsTheBonusUntilItIsTaken) {
  std::time_t now = Utc(2024, 5, 2, 9, 0);
  LoginBonusDay day([&now] { return now; });
  Dict login{{"is_login_bonus", "False"}, {"next_login_bonus_time", "2030-01-01 05:00:00"}};
  day.PatchLogin(login);
  EXPECT_EQ(Text(login, "is_login_bonus"), "True");
  EXPECT_EQ(Text(login, "next_login_bonus_time"), "2024-05-02 05:00:00") << "already passed";

  const Dict first = day.Claim(kCanned);
  EXPECT_EQ(Text(first, "login_bonus_data"), "5\t1\r9\n7\r11\n\t2024-05-03 05:00:00");
  EXPECT_EQ(Text(first, "res_code"), "0");
  day.PatchLogin(login);
  EXPECT_EQ(Text(login, "is_login_bonus"), "False");
  EXPECT_EQ(Text(login, "next_login_bonus_time"), "2024-05-03 05:00:00");
  // Asked again the same day: no calendar.
  EXPECT_EQ(Text(day.Claim(kCanned), "login_bonus_data"), "0\t\t2024-05-03 05:00:00");

  now = Utc(2024, 5, 3, 5, 1);
  day.PatchLogin(login);
  EXPECT_EQ(Text(login, "is_login_bonus"), "True") << "the next day's bonus";
  EXPECT_EQ(Text(day.Claim(kCanned), "login_bonus_data"), "5\t1\r10\n7\r12\n\t2024-05-04 05:00:00")
      << "each calendar a day on";
}

TEST(LoginBonusDay, NoBonusIsDueWhileTheOpeningLasts) {
  const std::time_t now = Utc(2024, 5, 2, 9, 0);
  LoginBonusDay day([now] { return now; });
  day.Hold();
  Dict login{{"is_login_bonus", "True"}};
  day.PatchLogin(login);
  EXPECT_EQ(Text(login, "is_login_bonus"), "False");
  EXPECT_EQ(Text(day.Claim(kCanned), "login_bonus_data"), "0\t\t2024-05-03 05:00:00");
}

}  // namespace
