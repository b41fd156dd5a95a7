// What a division row shows: the button mode by unlock, clear and play marks, the joining
// mark, the grade's form by its name, the row a page scrolls to, and the lock line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "foundation/singleton/Singleton.h"
#include "league/select/windows/division/DivisionRowState.h"

namespace selecttest {
namespace {

using League2Select::BTN_MODE;
using League2Select::DivisionGrade;

// Holds the record beside its division, so the record lives as long as the Row does, whatever the
// division itself keeps of it. A null record means the user has none for this division.
struct Row {
  std::shared_ptr<League2DivisionDataM> division = std::make_shared<League2DivisionDataM>();
  std::shared_ptr<League2DivisionDataI> record;
};

// A division with a user record when any mark is given (has_record false: no record).
Row MakeRow(bool has_record, bool unlock, bool clear, bool pre_playing) {
  Row row;
  // Without a record there is nowhere to put the marks, so the other three arguments have no
  // effect when has_record is false.
  if (has_record) {
    row.record = std::make_shared<League2DivisionDataI>();
    row.record->_unlock_flg = unlock ? 1 : 0;
    row.record->_clear_flg = clear ? 1 : 0;
    row.record->SetPrePlaying(pre_playing);
    row.division->SetDivisionDataI(row.record);
  }
  return row;
}

// gtest destroys the fixture after each test, whether it passed or not, so the singleton clean-up
// in the destructor also runs when an assertion ends a test early.
class DivisionRowState : public ::testing::Test {
 protected:
  ~DivisionRowState() override { SingletonDestroyer::RemoveAllInheritancedClass(); }
};

TEST_F(DivisionRowState, ModeAndJoiningMark) {
  struct Case {
    bool has_record, unlock, clear, playing;
    BTN_MODE mode;
    bool joining;
  };
  // The play mark outranks the clear mark: unlocked and cleared gives RETRY, but with play added
  // the mode goes back to CHALLENGE and the joining mark appears. A missing record and a record
  // that is not unlocked both read as LOCK.
  for (const Case& c : {
           Case{false, false, false, false, BTN_MODE::LOCK, false},
           Case{true, false, false, false, BTN_MODE::LOCK, false},
           Case{true, true, false, false, BTN_MODE::CHALLENGE, false},
           Case{true, true, true, false, BTN_MODE::RETRY, false},
           Case{true, true, true, true, BTN_MODE::CHALLENGE, true},
           Case{true, true, false, true, BTN_MODE::CHALLENGE, true},
       }) {
    const Row row = MakeRow(c.has_record, c.unlock, c.clear, c.playing);
    // The four marks become four digits, so a failure printed with "1110" is the unlocked and
    // cleared division that is not in play.
    const std::string label = std::to_string(c.has_record) + std::to_string(c.unlock) +
                              std::to_string(c.clear) + std::to_string(c.playing);
    EXPECT_EQ(League2Select::GetDivisionBtnMode(*row.division), c.mode) << label;
    EXPECT_EQ(League2Select::IsDivisionJoining(*row.division), c.joining) << label;
  }
}

TEST_F(DivisionRowState, GradeByName) {
  struct Case {
    std::string name;
    DivisionGrade::Kind kind;
    std::string text;
  };
  // The three-byte suffix is tested before the plus sign: "1+" followed by it is of kind BU and
  // keeps "1+" as its text, while a bare "2+" is PLUS and loses the sign. A name with neither
  // ending is kept whole.
  for (const Case& c : {
           Case{"3\xE9\x83\xA8", DivisionGrade::Kind::BU, "3"},
           Case{"2+", DivisionGrade::Kind::PLUS, "2"},
           Case{"1+\xE9\x83\xA8", DivisionGrade::Kind::BU, "1+"},
           Case{"Final", DivisionGrade::Kind::OTHER, "Final"},
       }) {
    const DivisionGrade grade = League2Select::GetDivisionGrade(c.name);
    EXPECT_EQ(grade.kind, c.kind) << c.name;
    EXPECT_EQ(grade.text, c.text) << c.name;
  }
}

TEST_F(DivisionRowState, ViewIndexIsTheLastRowInPlayElseTheLastRow) {
  struct Case {
    std::vector<bool> playing;  // per division row, in list order
    int32_t index;
  };
  // With no rows the index is -1, which callers must not use as a position. With rows 0 and 1 both
  // in play the later one wins, giving 1; with none in play, three rows give 2.
  for (const Case& c : {Case{{}, -1}, Case{{false, false, false}, 2}, Case{{true, false, false}, 0},
                        Case{{true, true, false}, 1}}) {
    auto league = std::make_shared<League2DataM>();
    // Keeps the divisions and records alive until the index has been read.
    std::vector<Row> rows;
    for (bool playing : c.playing) {
      rows.push_back(MakeRow(true, true, false, playing));
      league->AddDivisionDataM(rows.back().division);
    }
    EXPECT_EQ(League2Select::GetDivisionViewIndex(*league), c.index) << c.playing.size();
  }
}

TEST_F(DivisionRowState, LockLineByUnlockRule) {
  League2DivisionDataM division;
  // A division with no unlock rule and no start time has an empty lock line.
  EXPECT_EQ(League2Select::GetDivisionLockText(division), "");
  division._unlock_type = 2;
  division._unlock_val = 5;
  EXPECT_EQ(League2Select::GetDivisionLockText(division), "5 Unlocked ");
  // The type and value set above are still there, so this also shows that a start time takes the
  // place of the rule's text. Month and day lose their leading zeros, while hour and minute keep
  // them: 03-04 05:06 becomes "3/4 05:06".
  division._unlock_start_time = "2026-03-04 05:06:00";
  EXPECT_EQ(League2Select::GetDivisionLockText(division), "3/4 05:06Unlocked after");
}

}  // namespace
}  // namespace selecttest
