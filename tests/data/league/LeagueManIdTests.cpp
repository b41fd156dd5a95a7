// Match ids, the exhibition id ranges and the small record helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/league/common/DictionaryExtensions.h"
#include "data/league/common/LeagueManId.h"
#include "data/league/dragon/DragonLeague2Data.h"

namespace {

TEST(LeagueManId, PartsOfTenDigitsAndIdsThatDoNotRead) {
  struct Case {
    std::string id;
    bool reads;
    // The zeros only fill in the cases that do not read; their parts are never compared, as the
    // loop moves on first.
    int32_t type = 0, league = 0, division = 0, count = 0;
  };
  // The ten digits split as 2, 4, 2 and 2: "0001020305" is 00, 0102, 03, 05, giving type 0, league
  // 102, division 3 and count 5. The parts have no range check, so type 99 reads. A sign or a
  // space fails the id even when its length is right.
  const std::vector<Case> cases = {
      {"0001020305", true, 0, 102, 3, 5},
      {"0140010000", true, 1, 4001, 0, 0},
      {"9999999999", true, 99, 9999, 99, 99},
      {"0001020305XYZ", true, 0, 102, 3, 5},  // past the tenth character is not read
      {"000102030", false},
      {"", false},
      {"00010203x5", false},
      {"-001020305", false},
      {"00 1020305", false},
  };
  for (const Case& c : cases) {
    LeagueManIdStruct id;
    EXPECT_EQ(id.SetData_fromLeagueManId(c.id), c.reads) << c.id;
    // -7 is a value no case expects, so an output written by a failed parse would show. The struct
    // reader and PauseLeagueManId are run on the same text and must agree.
    int32_t type = -7, league = -7, division = -7, count = -7;
    EXPECT_EQ(League2Util::PauseLeagueManId(type, league, division, count, c.id), c.reads) << c.id;
    if (!c.reads) {
      // A failed read leaves the struct with the type NONE, so code that ignores the returned bool
      // can still tell that no id was taken.
      EXPECT_EQ(id.leauge_type, static_cast<int32_t>(LEAGUE_TYPE::NONE)) << c.id;
      EXPECT_EQ(type, -7) << "outputs unchanged: " << c.id;
      EXPECT_FALSE(League2Util::GetLeagueId_fromLeagueManId(c.id)) << c.id;
      continue;
    }
    EXPECT_EQ(std::vector<int32_t>({id.leauge_type, id.leauge_id, id.division_id, id.division_cnt}),
              std::vector<int32_t>({c.type, c.league, c.division, c.count}))
        << c.id;
    EXPECT_EQ(std::vector<int32_t>({type, league, division, count}),
              std::vector<int32_t>({c.type, c.league, c.division, c.count}))
        << c.id;
    EXPECT_EQ(League2Util::GetLeagueId_fromLeagueManId(c.id), c.league) << c.id;
  }
}

TEST(LeagueManId, OnlyExhibitionsOfTheTeamBattleRangeAreTeamBattles) {
  // Two parts decide: the type must be 1 and the league part must lie in 6001 to 6999.
  // "0060010000" has league 6001 but type 0, and "0170000000" has type 1 but league 7000.
  for (const auto& [text, team_battle] : std::vector<std::pair<const char*, bool>>{
           {"0160010000", true},
           {"0169990000", true},
           {"0140010000", false},
           {"0060010000", false},  // a league, not an exhibition
           {"0170000000", false}}) {
    LeagueManIdStruct id;
    // An id that did not read could also answer false below, so the read has to succeed for the
    // false cases to mean anything.
    ASSERT_TRUE(id.SetData_fromLeagueManId(text));
    EXPECT_EQ(id.IsTeamBtl(), team_battle) << text;
  }
}

TEST(LeagueManId, RangesHoldNineHundredNinetyNineIds) {
  struct Case {
    int32_t id;
    bool dragon, friendly, team_battle;
  };
  // Each range leaves out the round thousands on both sides: 4001 to 4999 are dragon leagues,
  // while 4000 and 5000 belong to no range. INT32_MIN is included because subtracting a range
  // start from it would overflow.
  for (const Case& c : {Case{4000, false, false, false}, Case{4001, true, false, false},
                        Case{4999, true, false, false}, Case{5000, false, false, false},
                        Case{5001, false, true, false}, Case{5999, false, true, false},
                        Case{6000, false, false, false}, Case{6001, false, false, true},
                        Case{6999, false, false, true}, Case{7000, false, false, false},
                        Case{-1, false, false, false}, Case{INT32_MIN, false, false, false}}) {
    EXPECT_EQ(DragonLeague2Data::IsDragonLeagueId(c.id), c.dragon) << c.id;
    EXPECT_EQ(League2Util::IsFriendMatchId(c.id), c.friendly) << c.id;
    EXPECT_EQ(League2Util::IsTeamBtlId(c.id), c.team_battle) << c.id;
  }
}

TEST(DictionaryExtensions, KeyTestsTellNullFromAbsent) {
  const Dict d{{"a", 1}, {"n", Value()}};
  EXPECT_TRUE(DictionaryExtensions::ContainsKeyAndNotNullValue(d, "a"));
  EXPECT_FALSE(DictionaryExtensions::ContainsKeyAndNotNullValue(d, "n"));
  EXPECT_FALSE(DictionaryExtensions::ContainsKeyAndNotNullValue(d, "x"));
  // This is the test that separates the two cases: a key holding null counts as present here. No
  // key at all, given as nullopt, is simply not found.
  EXPECT_TRUE(DictionaryExtensions::ContainsKeyNullable(d, "n"));
  EXPECT_FALSE(DictionaryExtensions::ContainsKeyNullable(d, std::nullopt));
  // The result is a pointer to the value, and nullptr covers a missing key as well as a null
  // dictionary, so callers need one check only.
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(&d, "a")->AsInt32(), 1);
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(&d, "x"), nullptr);
  const Dict empty;
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(&empty, "a"), nullptr);
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(nullptr, "a"), nullptr);

  // Numbers that arrive as numbers: any width that fits, never a text.
  int32_t field = -1;
  ReadStatus status;
  // A 64-bit value is accepted as long as it fits the 32-bit field; its stored width does not
  // matter.
  DictionaryExtensions::TakeInteger(Dict{{"v", int64_t{7}}}, "v", field, status);
  EXPECT_EQ(field, 7);
  DictionaryExtensions::TakeInteger(Dict{{"v", Value()}}, "v", field, status);
  EXPECT_EQ(field, 7) << "null is not taken";
  EXPECT_TRUE(status.ok());
  // A text is refused even when it spells a number, 1 << 40 is 1099511627776 and exceeds the
  // 32-bit maximum of 2147483647, and 1.5 is not whole. A refused value leaves the field at 7.
  for (const Value& bad : {Value("8"), Value(int64_t{1} << 40), Value(1.5)}) {
    // A new status for each value keeps one failure from being counted for the next.
    ReadStatus failed;
    DictionaryExtensions::TakeInteger(Dict{{"v", bad}}, "v", field, failed);
    EXPECT_FALSE(failed.ok()) << bad.ToText();
    EXPECT_EQ(field, 7);
  }
}

}  // namespace
