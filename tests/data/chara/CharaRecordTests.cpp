/*
 * Checks how one comma-joined record becomes a card. The fixture publishes the masters first,
 * because a card looks up its heroine, costumes, skills and aptitude types while it is being
 * built. A test then takes the item list of an own card (key "_") or of another user's card (key
 * "n"), changes single items by index, joins them and reads the finished fields. Faults come out
 * in two ways: a ReadStatus that fails the record, and error lines in the log for a card that is
 * still built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/skill/SkillData.h"
#include "engine/io/Log.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace {

using charatest::OtherItems;
using charatest::OwnItems;
using charatest::Record;
using StdChara::CharaDataEx;

// Collects the error lines logged while it lives.
class ErrorLines {
 public:
  // The hook keeps this object's address and appends to it until the destructor removes the hook;
  // levels other than Error are dropped.
  ErrorLines()
      : _hook(engine::AddLogHook([this](engine::LogLevel level, std::string_view line) {
          if (level == engine::LogLevel::Error) _lines.emplace_back(line);
        })) {}
  ~ErrorLines() { engine::RemoveLogHook(_hook); }
  bool Contains(std::string_view part) const {
    for (const auto& line : _lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  // Declared before _hook so that the vector already exists when the constructor registers a hook
  // that appends to it.
  std::vector<std::string> _lines;
  int _hook;
};

class CharaRecordTest : public charatest::CharaMasterFixture {
 protected:
  // Leaves the status to the caller, for records that are expected to fail.
  static CharaDataEx Build(const Dict& record, ReadStatus& status) {
    return CharaDataEx(record, status);
  }
  // Takes the list by value so that a test can pass its own edited items. The check is an EXPECT
  // because a fatal ASSERT needs a function returning void; after a failed read the card is still
  // returned.
  static CharaDataEx Own(std::vector<std::string> items = OwnItems()) {
    ReadStatus status;
    CharaDataEx card(Dict{{"_", Record(items)}}, status);
    EXPECT_TRUE(status.ok()) << status.error();
    return card;
  }
};

TEST_F(CharaRecordTest, OwnRecordFillsEveryItemAndTheDerivedTables) {
  CharaDataEx card = Own();
  EXPECT_EQ(card._user_id, 12);
  EXPECT_EQ(card._man_id, 345);
  EXPECT_EQ(card._chara_id, 3001);
  EXPECT_EQ(card._type, 1);
  EXPECT_EQ(card._rarity, 7);
  EXPECT_EQ(card._rank_exp, 150);
  EXPECT_EQ(card._captain, 1);
  EXPECT_EQ(card._favorite, 2);
  EXPECT_EQ(card._lv, 30);
  EXPECT_EQ(card._exp, 5000);
  EXPECT_EQ(card._pose, 1);
  EXPECT_EQ(card._costume, 2);
  EXPECT_EQ(card._get_time, TimeManager::ConvToDatetimeFromSquadSec(0));
  // These follow items 27 to 34 of the list, then item 40. Compared as one vector, a swap of two
  // fields shows up with the whole row.
  EXPECT_EQ((std::vector<int32_t>{card._league_game, card._league_get_point, card._league_shoot,
                                  card._exhibition_game, card._exhibition_get_point,
                                  card._exhibition_shoot, card._house_id, card._new_scenario_num,
                                  card._prev_rank_exp}),
            (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 2, 100}));
  EXPECT_EQ(card._max_lv, 70);
  // Training covers parameters 0 to 3 and board 0 to 4, so stamina (4) has no training entry.
  EXPECT_EQ(card._training_param, (StdChara::ParamDict{{0, 300}, {1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(card._board_param, (StdChara::ParamDict{{0, 20}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(card._exStatusLvParam, (StdChara::ParamDict{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}));
  EXPECT_EQ(card._exStatusParam, (StdChara::ParamDict{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}));
  EXPECT_EQ(card._ai_skill_use_per, -1);

  // Base: heroine 100 + rarity gains 120; stamina from item 39, not the master's 800.
  EXPECT_EQ(StdChara::ParamAt(card._base_param, 0), 220);
  EXPECT_EQ(StdChara::ParamAt(card._base_param, 4), 900);
  // min(700, 220 + 300) + board 20 + skills 15 + costume 15 + extra 5.
  EXPECT_EQ(card._shoot(), 575);
  // 900 + costume 15 + extra 5; recovery 5 + costume 15.
  EXPECT_EQ(card._stamina(), 920);
  EXPECT_EQ(card._recovery(), 20);

  ASSERT_NE(card._now_appearance_user_data, nullptr);
  EXPECT_EQ(card._now_appearance_user_data->Appearance(), "0102");
  ASSERT_NE(card._now_appearance_user_data->_dataM, nullptr);
  // The trust 40 belongs to costume 0000; the worn 0102 has 10, so favor() does not simply read
  // the current costume.
  EXPECT_EQ(card.favor(), 40);
  ASSERT_NE(card._charaDataM, nullptr);
  EXPECT_EQ(card.ToString(), "Heroine 3001[id:3001,man_id:345]");
}

TEST_F(CharaRecordTest, LearnedSkillsKeepRecordOrderAndOnlyPassivesAddToTheSkillSum) {
  CharaDataEx card = Own();
  ASSERT_EQ(card._lern_skill.size(), 3u);
  EXPECT_EQ(card._lern_skill[0]._skill_id, 501);
  EXPECT_EQ(card._lern_skill[0]._lern, 0);
  // The entry with id -1 keeps its place with a null skill, so indexes still match the record.
  EXPECT_EQ(card._lern_skill[1]._skill_id, -1);
  EXPECT_EQ(card._lern_skill[1]._skillData, nullptr);
  EXPECT_EQ(card._lern_skill[2]._skill_id, 502);
  // Pointer equality: the card refers to the table's own skill object, not to a copy.
  EXPECT_EQ(card._lern_skill[2]._skillData, SkillTable::GetSkillData(502));
  // Skill 501 gives shoot 10, 502 gives shoot 5 and pass 5, so parameter 0 is 10 + 5 = 15 and
  // parameter 2 is 5. All nine parameters have an entry, even at 0.
  EXPECT_EQ(card._skill_param,
            (StdChara::ParamDict{
                {0, 15}, {1, 0}, {2, 5}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}));

  // An active skill learned instead adds nothing.
  auto items = OwnItems();
  items[42] = "345\t0\t601";
  EXPECT_EQ(StdChara::ParamAt(Own(items)._skill_param, 0), 0);
}

TEST_F(CharaRecordTest, AptitudesTakeTheHighestLevelOfEveryListedType) {
  CharaDataEx card = Own();
  EXPECT_EQ(card._properIdList, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(card._proper.begin()->first, "position10");  // added from 10 down to 1
  // Type 1 gives position1 level 1 and type 2 gives it level 3; the larger stays, they are not
  // added up to 4.
  EXPECT_EQ(card.GetPositionProperLv("position1"), 3);
  EXPECT_EQ(card.GetPositionProperLv("position5"), 2);
  EXPECT_EQ(card.GetPositionProperLv("position10"), 1);
  EXPECT_EQ(card.GetPositionProperLv("position7"), 0);
  EXPECT_TRUE(card.IsGoodFW());
  EXPECT_TRUE(card.IsGoodMF());
  EXPECT_FALSE(card.IsGoodDF());
  // position10 has level 1, which is already enough here.
  EXPECT_TRUE(card.IsGoodGK());
}

TEST_F(CharaRecordTest, NovaSkillOnlyFromTheTopRarity) {
  auto items = OwnItems();
  // Item 4 is the rarity. At 13 the skill stays null although the heroine row names skill 900.
  items[4] = "13";
  EXPECT_EQ(Own(items)._nova_skill, nullptr);
  items[4] = "14";
  CharaDataEx top = Own(items);
  EXPECT_EQ(top._nova_skill, SkillTable::GetSkillData(900));
  EXPECT_EQ(top._max_lv, 80);
}

TEST_F(CharaRecordTest, CostumeEntries) {
  auto items = OwnItems();
  // A later entry of the same costume replaces the earlier one.
  items[41] =
      "0\t0\t40\t0\t0\t1\t0\t-1\t-1|1\t2\t10\t0\t0\t0\t0\t-1\t-1|1\t2\t99\t0\t0\t0\t0\t7\t8";
  CharaDataEx card = Own(items);
  // Three entries but two costumes: the second 0102 takes the place of the first, and its trust 99
  // replaces 10.
  ASSERT_EQ(card._appearance_data.size(), 2u);
  const auto costume = card.GetAppearanceData(1, 2);
  ASSERT_NE(costume, nullptr);
  EXPECT_EQ(costume->_favor, 99);
  EXPECT_EQ(costume->_ability_id, 7);
  EXPECT_EQ(costume->_sub_skill_id, 8);
  EXPECT_EQ(costume, card._now_appearance_user_data);

  // Eight pieces: reported, the eighth ignored; a bad ability id: reported, -1 kept.
  const struct {
    const char* entry;
    const char* report;
    int32_t ability;
    int32_t sub_skill;
  } cases[] = {
      {"1\t2\t10\t0\t0\t0\t0\t5", "AppearanceUserData error", -1, -1},
      {"1\t2\t10\t0\t0\t0\t0\tx\t8", "_ability_id error", -1, 8},
      {"1\t2\t10\t0\t0\t0\t0\t7\ty", "_sub_skill_id error", 7, -1},
  };
  for (const auto& c : cases) {
    // A new collector and status for each case, so a report from one case cannot satisfy the next.
    ErrorLines errors;
    ReadStatus status;
    StdChara::AppearanceUserData entry(3001, c.entry, status);
    // These faults are logged without failing the status, unlike a bad trust value or an entry of
    // fewer than seven pieces.
    EXPECT_TRUE(status.ok()) << c.entry;
    EXPECT_TRUE(errors.Contains(c.report)) << c.entry;
    EXPECT_EQ(entry._ability_id, c.ability) << c.entry;
    // The two ids are read separately: with "x" as the ability, the sub skill 8 is still taken.
    EXPECT_EQ(entry._sub_skill_id, c.sub_skill) << c.entry;
    EXPECT_EQ(entry._lock, 0) << c.entry;
  }
}

TEST_F(CharaRecordTest, MissingCurrentCostumeAddsNothingAndIsReported) {
  const struct {
    const char* name;
    const char* costume;
    const char* owned;
    const char* report;
  } cases[] = {
      {"no owned costumes", "2", "", "0102 is not among the owned costumes"},
      {"current costume not owned", "2", "0\t0\t40\t0\t0\t1\t0\t-1\t-1",
       "0102 is not among the owned costumes"},
      {"owned costume without master row", "3", "1\t3\t10\t0\t0\t0\t0\t-1\t-1",
       "0103 is not in the costume master"},
  };
  for (const auto& c : cases) {
    auto items = OwnItems();
    // Item 25 is the costume number in use and item 41 the owned list; the pose stays 1, which
    // gives 0102 or 0103.
    items[25] = c.costume;
    items[41] = c.owned;
    // Must exist before the card is built, since the missing costume is reported during
    // construction.
    ErrorLines errors;
    CharaDataEx card = Own(items);
    EXPECT_TRUE(errors.Contains(c.report)) << c.name;
    // min(700, 520) + board 20 + skills 15 + extra 5, no costume bonus.
    EXPECT_EQ(card._shoot(), 560) << c.name;
    EXPECT_EQ(card._recovery(), 5) << c.name;
  }
}

TEST_F(CharaRecordTest, OtherUsersRecordKeepsItsParametersAndDerivesTheTrainingGains) {
  ReadStatus status;
  CharaDataEx card(Dict{{"n", Record(OtherItems())}}, status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(card._user_id, 77);
  EXPECT_EQ(card._man_id, 9);
  EXPECT_EQ(card._condition, 50);
  EXPECT_EQ(card._ai_skill_use_per, 15);
  EXPECT_EQ(card._type, 0);
  // No item supplies a house id here, so it has the same -1 as an empty card.
  EXPECT_EQ(card._house_id, -1);
  EXPECT_EQ(card._condition_time, DateTime::MinValue());
  EXPECT_TRUE(card._lern_skill.empty());
  // Parameters 0 to 4 as sent; 5 to 8 recomputed from base and costume (bonus 0 on "0000").
  EXPECT_EQ(card._shoot(), 240);
  EXPECT_EQ(card._stamina(), 950);
  EXPECT_EQ(card._recovery(), 5);
  EXPECT_EQ(card._clubhouse(), 8);
  // Base 220, 206, 312, 418 (heroine plus the rarity gains).
  EXPECT_EQ(card._training_param, (StdChara::ParamDict{{0, 20}, {1, 4}, {2, 8}, {3, 12}}));
  EXPECT_EQ(card._board_param, (StdChara::ParamDict{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_TRUE(card.IsRental());
}

TEST_F(CharaRecordTest, AiSkillPercentageOfTheRecordWins) {
  ReadStatus status;
  // Item 22 of the text says 15; the separate key outranks it with 40.
  CharaDataEx card(Dict{{"n", Record(OtherItems())}, {"ai_skill_use_per", 40}}, status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(card._ai_skill_use_per, 40);
}

TEST_F(CharaRecordTest, ShortOrDamagedRecordsFailWithAClearError) {
  struct Case {
    const char* name;
    Dict record;
    const char* error;
  };
  // Damages one item of an otherwise complete own card, so the failure can be traced to that item.
  auto own = [](int index, std::string value) {
    auto items = OwnItems();
    items[static_cast<std::size_t>(index)] = std::move(value);
    return Dict{{"_", Record(items)}};
  };
  auto own_short = OwnItems();
  // The full list has 54 items; dropping the last leaves 53, the number the error must state.
  own_short.pop_back();
  auto other_short = OtherItems();
  other_short.resize(20);
  const Case cases[] = {
      {"empty", Dict{}, "neither"},
      {"empty own text", Dict{{"_", ""}}, "items"},
      {"own one item short", Dict{{"_", Record(own_short)}}, "53 items"},
      {"other short", Dict{{"n", Record(other_short)}}, "20 items"},
      {"letters for the card id", own(1, "abc"), "abc"},
      {"level past 32 bits", own(13, "99999999999"), "99999999999"},
      {"bad extra status", own(53, "x"), "\"x\""},
      {"costume of six pieces", own(41, "0\t0\t40\t0\t0\t1"), "fewer than 7"},
      {"costume with a bad trust", own(41, "0\t0\tmany\t0\t0\t1\t0"), "many"},
      {"skill of two fields", own(42, "345\t0"), "learned skill"},
      {"bad aptitude id", own(43, "1\tx"), "aptitude type id"},
      {"bad ai percentage", Dict{{"n", Record(OtherItems())}, {"ai_skill_use_per", "lots"}},
       "ai_skill_use_per"},
  };
  for (const Case& c : cases) {
    ReadStatus status;
    // The card itself is dropped; what counts is a failed status whose text names the cause.
    Build(c.record, status);
    EXPECT_FALSE(status.ok()) << c.name;
    EXPECT_NE(status.error().find(c.error), std::string::npos) << c.name << ": " << status.error();
  }
}

TEST_F(CharaRecordTest, EmptyCardIsAPlaceholder) {
  CharaDataEx card;
  EXPECT_EQ(card._ai_skill_use_per, -1);
  EXPECT_EQ(card._house_id, -1);
  EXPECT_EQ(card._lv, 0);
  EXPECT_EQ(card._condition_time, DateTime::MinValue());
  EXPECT_EQ(card._charaDataM, nullptr);
  EXPECT_TRUE(card._lern_skill.empty());
  // With no master row the name part is empty.
  EXPECT_EQ(card.ToString(), "[id:0,man_id:0]");
}

TEST_F(CharaRecordTest, CloneSharesCostumeEntriesAndRecords) {
  CharaDataEx card = Own();
  auto copy = card.Clone();
  EXPECT_EQ(copy->_now_appearance_user_data, card._now_appearance_user_data);
  EXPECT_EQ(copy->_charaDataM, card._charaDataM);
  // The parameter table is the copy's own, so this write leaves the first card at 575. A change
  // inside a shared costume entry would show in both cards.
  copy->_param[0] = 1;
  EXPECT_EQ(card._shoot(), 575);
}

}  // namespace
