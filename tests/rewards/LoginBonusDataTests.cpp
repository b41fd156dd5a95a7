// The login bonus's data: the answer's calendar block, the masters' containers, title keys,
// appearance numbers and the cell numbering of the calendars.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "rewards/loginbonus/LoginBonusData.h"
#include "rewards/loginbonus/LoginBonusVer5Calender.h"

namespace {

// Pairs each calendar id with its day count, in the order the id list gives them. The lookup is
// dereferenced without a check, so every listed id must have response data or the test crashes
// instead of failing.
std::vector<std::pair<int32_t, int32_t>> Calendars(const LoginBonusVer5Response& answer) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const int32_t id : answer.GetLoginBonusIdList())
    out.emplace_back(id, answer.GetLoginResponseDataByLoginBonusId(id)->_loginNumCount);
  return out;
}

TEST(LoginBonusAnswer, CalendarBlockAndNextTime) {
  // Tabs split the answer into fields, newlines split the middle field into calendars, and a
  // carriage return parts id from day count: "7\r3\n1\r9" reads as calendar 7 at day 3, then
  // calendar 1 at day 9.
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<int32_t, int32_t>> calendars;
    bool ok;
  };
  const Case cases[] = {
      {"answer order, not id order", "5\t7\r3\n1\r9\t2030-01-01 05:00:00", {{7, 3}, {1, 9}}, true},
      {"empty lines skipped", "5\t\n1\r2\n\n7\r1\n\t2030-01-01 05:00:00", {{1, 2}, {7, 1}}, true},
      {"no calendar", "5\t\t2030-01-01 05:00:00", {}, true},
      {"a calendar named twice keeps its place",
       "5\t1\r2\n7\r1\n1\r4\t2030-01-01 05:00:00",
       {{1, 4}, {7, 1}},
       true},
      {"an unreadable line is dropped, the rest kept",
       "5\tx\r2\n7\r1\t2030-01-01 05:00:00",
       {{7, 1}},
       false},
      {"two fields", "5\t1\r2", {}, false},
  };
  // A fresh answer and status per case keep one case's error or calendars from leaking into the
  // next.
  for (const Case& c : cases) {
    LoginBonusVer5Response answer;
    ReadStatus status;
    answer.Init(c.text, status);
    // Compared for failing cases too: a bad line such as "x\r2" clears the status, yet calendar 7
    // after it must still be listed.
    EXPECT_EQ(Calendars(answer), c.calendars) << c.name;
    EXPECT_EQ(static_cast<bool>(status), c.ok) << c.name;
    // The time is checked only where the whole text was readable, and the assert guards the
    // dereference that follows.
    if (c.ok) {
      ASSERT_TRUE(answer.GetNextLoginBonusTime()) << c.name;
      EXPECT_EQ(answer.GetNextLoginBonusTime()->Format("yyyy-MM-dd HH:mm:ss"),
                "2030-01-01 05:00:00");
    }
  }
}

TEST(LoginBonusData, TitleKeysAndAppearanceNumbers) {
  EXPECT_EQ(LoginBonusVer5Define::TitleImageKey(12), "login_title/0012.png");
  EXPECT_EQ(LoginBonusVer5Define::TitleImageKey(1), "login_title/0001.png");
  struct Case {
    int32_t id;
    LoginBonusAppearance look;
  };
  // The last two digits are the costume, the two before them the pose, the rest the heroine:
  // 30010102 splits into 3001, 01 and 02. The seven-digit 1020304 shows that the split counts from
  // the right.
  const Case cases[] = {
      {30010102, {3001, 1, 2}}, {30020000, {3002, 0, 0}}, {1020304, {102, 3, 4}}, {0, {0, 0, 0}}};
  for (const Case& c : cases) {
    const auto look = LoginBonusAppearance::Split(c.id);
    EXPECT_EQ(look.chara_id, c.look.chara_id) << c.id;
    EXPECT_EQ(look.pose, c.look.pose) << c.id;
    EXPECT_EQ(look.costume, c.look.costume) << c.id;
  }
}

std::shared_ptr<LoginBonusDataM> Calendar(int32_t id, int32_t img) {
  auto row = std::make_shared<LoginBonusDataM>();
  row->_loginBonusId = id;
  row->_imgId = img;
  return row;
}

std::shared_ptr<LoginBonusRewardDataM> Day(int32_t id, int32_t day) {
  auto row = std::make_shared<LoginBonusRewardDataM>();
  row->_loginBonusId = id;
  row->_loginNumCount = day;
  return row;
}

TEST(LoginBonusData, ContainersReplaceCalendarsAndDropStrayDays) {
  LoginBonusVer5DataManager data;
  LoginBonusDBManager& db = data.GetLoginBonusDBManager();
  // Days need their calendar's row first; a day added before it is refused, not kept for later, so
  // the final count below is two and not three.
  EXPECT_FALSE(db.AddLoginBonusRewardDataM(Day(7, 1))) << "no calendar yet";
  db.AddLoginBonusDataM(Calendar(7, 3));
  EXPECT_TRUE(db.AddLoginBonusRewardDataM(Day(7, 1)));
  // Same id, new picture number: the row is swapped inside the container while day 1, added
  // earlier, survives.
  db.AddLoginBonusDataM(Calendar(7, 12));
  EXPECT_TRUE(db.AddLoginBonusRewardDataM(Day(7, 2)));
  const auto container = db.GetLoginBonusDataContainer(7);
  ASSERT_TRUE(container);
  EXPECT_EQ(container->_loginBonusDataM->_imgId, 12) << "the later row replaced the first";
  EXPECT_EQ(container->_loginBonusRewardDataMList.size(), 2u) << "its days stay together";
  EXPECT_FALSE(db.GetLoginBonusDataContainer(1));
  EXPECT_FALSE(data.GetLoginBonusDataContainer(1)) << "a calendar the master lacks";

  // Two calendars with one title key: the first picture that arrived stays.
  auto texture = engine::Texture::Create(2, 2, engine::Color::White(), "t");
  auto first = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100.0f, "first");
  // The sprites have the same texture and area, so only the pointer comparison below can tell
  // which one was kept.
  auto second = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100.0f, "second");
  auto& pictures = data.GetLoginBonusVer5ResourceManager();
  pictures.AddSprite("login_title/0012.png", first);
  pictures.AddSprite("login_title/0012.png", second);
  ReadStatus status;
  // Feeding the answer makes the lookup succeed: calendar 7 at count 2 makes day 2 today's row,
  // and picture number 12 leads to the key "login_title/0012.png".
  data.GetLoginBonusVer5Response().Init("5\t7\r2\t2030-01-01 05:00:00", status);
  const auto shown = data.GetLoginBonusDataContainer(7);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->_spriteTitle, first);
  EXPECT_EQ(shown->DayCount(), 2);
  ASSERT_TRUE(shown->TodayRow());
  EXPECT_EQ(shown->TodayRow()->_loginNumCount, 2);
}

TEST(LoginBonusCalender, PagesAndDayTexts) {
  struct Case {
    int32_t day;
    int32_t per_page;
    int32_t page;
  };
  // Pages count from zero while days count from one: with 8 per page, day 8 is still on page 0 and
  // day 9 opens page 1. Days of zero or below land on page 0.
  const Case cases[] = {{1, 8, 0},   {8, 8, 0},   {9, 8, 1}, {16, 8, 1}, {17, 8, 2},
                        {10, 10, 0}, {11, 10, 1}, {0, 8, 0}, {-3, 10, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(LoginBonusVer5CalenderBase::PageOfDay(c.day, c.per_page), c.page)
        << "day " << c.day << " of " << c.per_page;
  using Cell = LoginBonusVer5CalenderBase::Cell;
  // One day is plain singular text; larger counts wrap the number in a size tag.
  EXPECT_EQ(Cell::DayText(1), "1 day");
  EXPECT_EQ(Cell::DayText(2), "<size=24>2</size> days");
  EXPECT_EQ(Cell::DayText(28), "<size=24>28</size> days");
}

}  // namespace
