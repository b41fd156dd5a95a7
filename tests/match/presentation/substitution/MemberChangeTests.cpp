// The in-match substitution rules: reservations, resets, carried-out changes and the save
// conversions.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/Value.h"
#include "match/presentation/lineup/MemberChangeData.h"
#include "match/presentation/substitution/MemberChange.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "net/codec/ReadStatus.h"
#include "tests/match/presentation/substitution/UserSideLeague.h"

namespace LeagueGame2 {
namespace {

using STATE = MemberChange::STATE;
using UNIT = MemberChange::UNIT_STATE;

// The user's side: member indexes 0..10 on the pitch, keeper first ("5-0".."5-10"), `bench` more
// after.
class MemberChangeTest : public ::testing::Test, public UserSideLeague {
 protected:
  void SetUp() override { MakeSide(4); }
  // Builds the side from nothing, so a test can call it again after SetUp for another bench size.
  // The lists must be emptied first, or the new players would be added behind the old ones and the
  // member indexes would be wrong. The dialog is replaced too, so no reservation or player pointer
  // carries over.
  void MakeSide(int32_t bench) {
    owned.clear();
    players.clear();
    pitch.clear();
    for (int32_t i = 0; i < 11 + bench; ++i) AddPlayer();
    for (int32_t i = 0; i < 11; ++i) pitch.push_back(players[static_cast<std::size_t>(i)]);
    dialog = MemberChange{};
    dialog.Init(this, SlotPtrs());
  }

  // Bench slot `bench` came on for member `field` as change `order`.
  void CarriedOut(int32_t bench, int32_t field, int32_t order) {
    // The change is recorded on the player who left, with the id of the one who came on. The
    // players list keeps its order, so member indexes still hold, while the pitch entry is
    // replaced. Call this before Open, which picks up the recorded change.
    Chara* off = players[static_cast<std::size_t>(field)];
    Chara* on = players[static_cast<std::size_t>(11 + bench)];
    off->SetExchange(order, field, bench, on->GetGlobalManId(), "20", 30);
    pitch[static_cast<std::size_t>(field)] = on;
  }

  MemberChange dialog;
};

TEST_F(MemberChangeTest, ReservationRules) {
  dialog.Open(players);
  struct Step {
    const char* what;
    char op;  // 'r' reserve (bench, field), 'x' reset
    int32_t bench, field;
    bool ok;
    int32_t left;
  };
  // The steps share one dialog and build on each other, so their order is part of the test. A
  // refused step must leave the count as it was. For example, after the first reservation the six
  // refusals all stay at 2.
  const std::vector<Step> steps = {
      {"first reservation", 'r', 1, 4, true, 2},
      {"same slot again", 'r', 1, 5, false, 2},
      {"same pitch player again", 'r', 2, 4, false, 2},
      {"member index beyond the pitch", 'r', 2, 11, false, 2},
      {"negative member index", 'r', 2, -1, false, 2},
      {"bench slot beyond the bench", 'r', 4, 5, false, 2},
      {"negative bench slot", 'r', -1, 5, false, 2},
      {"second reservation", 'r', 0, 10, true, 1},
      {"third reservation", 'r', 3, 0, true, 0},
      {"no change left", 'r', 2, 6, false, 0},
      {"reset gives all back", 'x', 0, 0, true, 3},
      {"the freed player again", 'r', 2, 4, true, 2},
  };
  for (const Step& s : steps) {
    if (s.op == 'r') {
      EXPECT_EQ(dialog.ExeReserve(s.bench, s.field), s.ok) << s.what;
    } else {
      dialog.ExeReset();
    }
    EXPECT_EQ(dialog.change_num(), s.left) << s.what;
  }
  // After the reset one reservation was made, slot 2 for member 4, so 3 - 1 = 2 are left.
  EXPECT_EQ(dialog.GetTextLeft(), "2 left");
  EXPECT_EQ(dialog.GetUnit(4)->_state, UNIT::OUT);
  EXPECT_TRUE(dialog.GetUnit(4)->_lock_flg);
  // Member 10 was reserved before the reset, so this shows that the reset also frees the pitch
  // tile and not just the count.
  EXPECT_EQ(dialog.GetUnit(10)->_state, UNIT::NONE);
  EXPECT_FALSE(dialog.GetUnit(10)->_lock_flg);
  const auto& slot = dialog.GetBench()[2];
  EXPECT_EQ(slot._bench._state, UNIT::IN);
  EXPECT_EQ(slot._field._chara, players[4]);
  // The tile points at the fixture's own formation row rather than a copy, so the rows must
  // outlive the dialog.
  EXPECT_EQ(slot._field._position, &slots[4]);
}

TEST_F(MemberChangeTest, ReserveListAndItsRestore) {
  dialog.Open(players);
  ASSERT_TRUE(dialog.ExeReserve(1, 7));
  const auto reserve = dialog.GetReserveData();
  // The list has one entry for each bench slot, reserved or not, so the position in the list
  // matches the slot.
  ASSERT_EQ(reserve.size(), 4u);
  // Each triple is state, bench slot and member index. A free slot has state 0 and member -1, and
  // the reserved slot 1 has state 1 and member 7.
  const std::vector<std::array<int32_t, 3>> expected = {
      {0, 0, -1}, {1, 1, 7}, {0, 2, -1}, {0, 3, -1}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ((std::array<int32_t, 3>{static_cast<int32_t>(reserve[i]._state), reserve[i]._index,
                                      reserve[i]._field_index}),
              expected[i]);
  }

  // Through the save form into a resumed dialog, with entries that must not apply.
  std::vector<MemberChange::ChangeData> read;
  for (const auto& entry : reserve) {
    MemberChange::ChangeData back{STATE::NONE, -1, -1};
    ReadStatus status;
    SetChangeDataFromMetaObj(back, CreateChangeDataMetaObj(entry), status);
    EXPECT_TRUE(status.ok());
    read.push_back(back);
  }
  // These two entries name a slot and a member that do not exist. They must be dropped without
  // using up a change or disturbing the valid entry for slot 1.
  read.push_back({STATE::RESERVE, 9, 3});   // no such bench slot
  read.push_back({STATE::RESERVE, 2, 40});  // no such pitch player
  MemberChange resumed;
  std::vector<const FormationData*> slot_ptrs;
  for (auto& s : slots) slot_ptrs.push_back(&s);
  resumed.Init(this, slot_ptrs);
  // The players are handed over before the saved reservations, and Open comes last. The checks
  // below show that opening keeps the restored reservation.
  resumed.UpdateData(players);
  resumed.SetReserveData(read);
  resumed.Open(players);
  // Only the valid entry counts, so 3 - 1 = 2.
  EXPECT_EQ(resumed.change_num(), 2);
  EXPECT_TRUE(resumed.GetUnit(7)->_lock_flg);
  EXPECT_FALSE(resumed.ExeReserve(2, 7));  // the same player cannot be reserved twice
  // Slot 2 is still free, which shows both that the entry for member 40 was dropped and that the
  // refused attempt left nothing behind.
  EXPECT_EQ(resumed.GetBench()[2]._state, STATE::NONE);

  MemberChange::ChangeData bad{STATE::NONE, 0, 0};
  ReadStatus status;
  // A record that cannot be read is reported through the status, and the state keeps the value it
  // had before.
  SetChangeDataFromMetaObj(bad, Dict{{"state", "8"}}, status);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(bad._state, STATE::NONE);
}

TEST_F(MemberChangeTest, CarriedOutChangesAreFinalAndCountAgainstTheMatch) {
  CarriedOut(0, 3, 0);
  dialog.Open(players);
  ASSERT_TRUE(dialog.ExeReserve(2, 6));
  // Opening a second time must keep the reservation made after the first opening, and must not
  // count the carried-out change twice.
  dialog.Open(players);
  // One exchanged, one reserved: one change left.
  EXPECT_EQ(dialog.change_num(), 1);
  EXPECT_EQ(dialog.GetBench()[0]._state, STATE::EXCHANGE);
  // In an exchanged slot the field side holds the player who left and the bench side the one now
  // playing. The stamina of 30 is the value recorded at the change.
  EXPECT_EQ(dialog.GetBench()[0]._field._chara, players[3]);
  EXPECT_EQ(dialog.GetBench()[0]._bench._chara, players[11]);
  EXPECT_EQ(dialog.GetBench()[0]._exchange_stamina, 30);
  EXPECT_FALSE(dialog.ExeReserve(0, 5));  // an exchanged slot takes no reservation
  // The reset gives back the reservation but not the carried-out change, so the count goes from 1
  // to 2 and not to 3.
  dialog.ExeReset();
  EXPECT_EQ(dialog.GetBench()[0]._state, STATE::EXCHANGE);
  EXPECT_EQ(dialog.change_num(), 2);

  const LeagueHalfTime2::MemberChangeData data = dialog.CreateMemberChangeData(players);
  // The pitch ids run in reverse member order, with the keeper last at index 10. Member 3 is
  // therefore at index 7, where the substitute's id now stands.
  EXPECT_EQ(data.GetFieldGlobalManIdAry()[10 - 3], "5-11");
  EXPECT_EQ(data.GetBenchNodeAry()[0].ToString(), "5-11->5-3");
  EXPECT_EQ(data.GetBenchNodeAry()[0].GetOrderIndex(), 0);
  EXPECT_FALSE(data.GetBenchNodeAry()[1].IsChanged());

  // The log is keyed by the order of the change, and the reversed pitch index is turned back into
  // member index 3.
  const auto log = MemberChange::GetChangeLog_fromMemberChangeData(data, players);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.at(0)._index, 0);
  EXPECT_EQ(log.at(0)._field_index, 3);
}

TEST_F(MemberChangeTest, ASmallBenchHidesItsEmptySlots) {
  // With two substitutes, members 11 and 12 fill slots 0 and 1. The dialog still has its other
  // slots, but they are hidden and refuse reservations, and the saved data marks the last one as
  // empty.
  MakeSide(2);
  dialog.Open(players);
  EXPECT_TRUE(dialog.GetBench()[1]._shown);
  EXPECT_FALSE(dialog.GetBench()[2]._shown);
  EXPECT_FALSE(dialog.ExeReserve(2, 5));
  const auto data = dialog.CreateMemberChangeData(players);
  EXPECT_TRUE(data.GetBenchNodeAry()[3].IsEmpty());
  EXPECT_EQ(data.GetBenchNodeAry()[1].GetGlobalManId(), "5-12");
}

TEST(MemberChangeLogTest, ChangeLogOfTheSavedPlayers) {
  // Entries "a" and "d" are the usable ones. The others have a negative or missing order, a bench
  // slot that is out of range, a field that is not a number, or no record at all.
  const auto saved = CommonJson::JsonData2DictionaryEx(std::string(R"({
    "a": {"exchange_order": 1, "exchange_bench": 2, "exchange_field": 7},
    "b": {"exchange_order": -1, "exchange_bench": 0, "exchange_field": 0},
    "c": {"exchange_bench": 1},
    "d": {"exchange_order": 0, "exchange_bench": 0, "exchange_field": 4},
    "e": {"exchange_order": 2, "exchange_bench": 9, "exchange_field": 4},
    "f": {"exchange_order": 3, "exchange_bench": 1, "exchange_field": "x"},
    "g": 5})"));
  ASSERT_TRUE(saved);
  ReadStatus status;
  const auto log = MemberChange::GetChangeLog(*saved, status);
  // A bad entry fails the status but does not throw away the good ones. The log is keyed by order,
  // so "d" with order 0 comes before "a" although it was saved later.
  EXPECT_FALSE(status.ok());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log.at(0)._field_index, 4);
  EXPECT_EQ(log.at(1)._index, 2);
  EXPECT_EQ(log.at(1)._state, MemberChange::STATE::EXCHANGE);
}

}  // namespace
}  // namespace LeagueGame2
