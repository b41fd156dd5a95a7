// The owner's choice data: the reply text read into the visit's state (sound and damaged),
// the candidate tables of the active periods with their indexes, and the had, registered,
// lock and opening rules.

#include <gtest/gtest.h>

#include <string>

#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "missions/owners_choice/MyStaMemData.h"
#include "tests/support/JsonRecords.h"

namespace {

using MyStaMem::DataManager;
using MyStaMem::ResponseData;
using MyStaMem::Utility;

// Feeds hand-built reply texts and small JSON master tables to ResponseData and DataManager and
// checks what they expose, with no scene or server involved. Reply joins the tab-separated fields
// that Init splits again, while kUnits and kList are the masters that the DataManager tests share,
// apart from the one with bad rows. DataManager::Init takes the reply, both tables and a costume
// lookup together, and the tests then read units, candidates and the visit's records through its
// managers. The tests build their own objects, so no record carries over from one to the next.
constexpr auto& Table = testsupport::JsonObject;

// Units 1 (any position, day 1), 2 (FW and DF, day 3) and 3 (locked by 300 paid hearts).
const char* kUnits = R"({
  "1": {"unit_id": 1, "rarity": 5, "position": "-1", "open_date": 1, "open_item_id": -1, "open_item_num": 0},
  "2": {"unit_id": 2, "rarity": 5, "position": "0,2", "open_date": 3, "open_item_id": -1, "open_item_num": 0},
  "3": {"unit_id": 3, "rarity": 6, "position": "3", "open_date": 1, "open_item_id": 2, "open_item_num": 300}})";

// Candidates: period 1 lists 1 (units 1 and 2) and 2 (unit 2), period 9 is not active.
const char* kList = R"({
  "1": {"period_id": 1, "list_id": 1, "unit_id_str": "1,2", "chara_data": "1,30010102,1,6", "is_favorite": 1},
  "2": {"period_id": 1, "list_id": 2, "unit_id_str": "2", "chara_data": "1,30020000,1,5", "is_favorite": 0},
  "3": {"period_id": 9, "list_id": 1, "unit_id_str": "1", "chara_data": "1,30030000,1,5", "is_favorite": 0},
  "4": {"period_id": 1, "list_id": 3, "unit_id_str": "3", "chara_data": "1,8020304,1,5", "is_favorite": 0}})";

// After the leading 1 come the first-visit flag, the active period ids, the start and end in
// seconds, the present box ids and the unit records. Records are separated by line feeds and their
// fields by carriage returns: after the first field come unit, period, list id and lock flag. So
// "0\r2\r1\r2\r0" is unit 2 with candidate 2 of period 1, not locked.
std::string Reply(const std::string& records, const std::string& box = "") {
  return "1\t1\t1,2\t1000\t900000\t" + box + "\t" + records;
}

TEST(MyStaMemData, ReadsTheReply) {
  ResponseData state;
  // Unit 1 has chosen candidate 1 of period 1; unit 3 has -1 for both ids, meaning no choice, and
  // its lock flag set.
  state.Init(Reply("0\r1\r1\r1\r0\n0\r3\r-1\r-1\r1", "30010102,30020000"));
  EXPECT_TRUE(state.IsFirst());
  EXPECT_EQ(state.PeriodIdList(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(state.StartTime(), TimeManager::ConvToDatetimeFromSquadSec(1000));
  EXPECT_EQ(state.EndTime(), TimeManager::ConvToDatetimeFromSquadSec(900000));
  EXPECT_EQ(state.CharaPoseCosListInPresentBox().size(), 2u);
  const auto& records = state.GetMyStaMemUnitDataIManager();
  ASSERT_EQ(records.GetMyStaMemUnitDataIList().size(), 2u);
  ASSERT_TRUE(records.GetMyStaMemUnitDataI(3));
  EXPECT_EQ(records.GetMyStaMemUnitDataI(3)->ListId(), -1);
  EXPECT_TRUE(records.GetMyStaMemUnitDataI(3)->IsLock());
  // A unit the reply does not mention has no record at all, rather than one with default values.
  EXPECT_FALSE(records.GetMyStaMemUnitDataI(2));
}

// A bad record costs only itself: after the short and the non-numeric record, the sound record of
// unit 2 is still read. A line feed at the end must not count as one more record, and a unit named
// twice keeps a single record.
TEST(MyStaMemData, DamagedRecordsAreSkipped) {
  struct Case {
    const char* what;
    std::string records;
    size_t kept;
  };
  const Case cases[] = {
      {"none", "", 0},
      {"trailing line feed", "0\r1\r1\r1\r0\n", 1},
      {"short record", "0\r1\r1\n0\r2\r1\r2\r0", 1},
      {"no number", "0\r1\rx\r1\r0\n0\r2\r1\r2\r0", 1},
      {"second record of a unit", "0\r1\r1\r1\r0\n0\r1\r1\r2\r0", 1},
  };
  for (const Case& c : cases) {
    ResponseData state;
    state.Init(Reply(c.records));
    EXPECT_EQ(state.GetMyStaMemUnitDataIManager().GetMyStaMemUnitDataIList().size(), c.kept)
        << c.what;
  }
  // The first-visit flag is no number and the later fields are absent, so the state must read as
  // empty: no first visit, no periods, no records.
  ResponseData broken;
  broken.Init("1\tx");
  EXPECT_FALSE(broken.IsFirst());
  EXPECT_TRUE(broken.PeriodIdList().empty());
  EXPECT_TRUE(broken.GetMyStaMemUnitDataIManager().GetMyStaMemUnitDataIList().empty());
}

// The reply names periods 1 and 2, so the row of period 9 drops out and three remain. The unit
// index comes from unit_id_str: "1,2" puts candidate 1 under both units, which gives unit 1 one
// entry and unit 2 two. An unknown unit yields an empty list, not a failure.
TEST(MyStaMemData, CandidatesOfTheActivePeriodsByUnit) {
  DataManager data;
  data.Init(Reply("0\r1\r1\r1\r0"), Table(kUnits), Table(kList), nullptr);
  const auto& list = data.GetMyStaMemListDataManager();
  ASSERT_EQ(list._containerList.size(), 3u) << "period 9 is not active";
  EXPECT_FALSE(list.GetContainer(9, 1));
  EXPECT_FALSE(list.GetContainer(1, 7));
  EXPECT_EQ(list.GetContainerListByUnitId(1).size(), 1u);
  EXPECT_EQ(list.GetContainerListByUnitId(2).size(), 2u);
  EXPECT_TRUE(list.GetContainerListByUnitId(4).empty());
  // Registered in unit 1, so registered in unit 2's list too: one container for both.
  EXPECT_TRUE(list.GetContainerListByUnitId(2)[0]->IsStamem());
  EXPECT_FALSE(list.GetContainerListByUnitId(2)[1]->IsStamem());
  // Ids decode by number: heroine 802, pose 3, costume 4 (fewer than eight digits).
  const auto short_id = list.GetContainer(1, 3);
  ASSERT_TRUE(short_id);
  EXPECT_EQ(short_id->GetMyStaMemListDataM().CharaKey(), "08020304");
  // The fourth number of chara_data, 6 in "1,30010102,1,6".
  EXPECT_EQ(list.GetContainer(1, 1)->GetMyStaMemListDataM().CharaData()._extra, 6);
}

// Either source is enough for IsHave: the id in the present box field or a hit in the costume
// lookup. Candidate 1's 30010102 reaches the lookup split into heroine 3001 and key "0102", so
// owning "0000" of the same heroine does not count. A null lookup means that no costume is owned.
TEST(MyStaMemData, HadCandidates) {
  struct Case {
    const char* what;
    std::string box;
    MyStaMem::CostumeLookup owned;
    bool had;
  };
  const Case cases[] = {
      {"waiting in the present box", "30010102", nullptr, true},
      {"owns the costume", "",
       [](int32_t id, const std::string& key) { return id == 3001 && key == "0102"; }, true},
      {"owns another costume", "",
       [](int32_t id, const std::string& key) { return id == 3001 && key == "0000"; }, false},
      {"nothing", "", nullptr, false},
  };
  for (const Case& c : cases) {
    DataManager data;
    data.Init(Reply("", c.box), Table(kUnits), Table(kList), c.owned);
    EXPECT_EQ(data.GetMyStaMemListDataManager().GetContainer(1, 1)->IsHave(), c.had) << c.what;
  }
}

// The middle row of each table is bad, with an empty position or empty chara_data. Reading ends
// there, so the sound third row is lost as well and one row remains, unlike the reply's records,
// where reading goes on after a bad one.
TEST(MyStaMemData, BadMasterRowsEndTheirTable) {
  const char* units = R"({
    "1": {"unit_id": 1, "position": "0", "open_date": 1, "open_item_id": -1},
    "2": {"unit_id": 2, "position": "", "open_date": 1, "open_item_id": -1},
    "3": {"unit_id": 3, "position": "1", "open_date": 1, "open_item_id": -1}})";
  const char* list = R"({
    "1": {"period_id": 1, "list_id": 1, "unit_id_str": "1", "chara_data": "1,30010000,1,5"},
    "2": {"period_id": 1, "list_id": 2, "unit_id_str": "1", "chara_data": ""},
    "3": {"period_id": 1, "list_id": 3, "unit_id_str": "1", "chara_data": "1,30020000,1,5"}})";
  DataManager data;
  data.Init(Reply(""), Table(units), Table(list), nullptr);
  EXPECT_EQ(data.GetMyStaMemUnitDataMManager().GetMyStaMemUnitDataMList().size(), 1u);
  EXPECT_EQ(data.GetMyStaMemListDataManager()._containerList.size(), 1u);
}

TEST(MyStaMemData, LockAndOpeningRules) {
  DataManager data;
  data.Init(Reply("0\r1\r-1\r-1\r1\n0\r3\r-1\r-1\r1\n0\r2\r-1\r-1\r0"), Table(kUnits), Table(kList),
            nullptr);
  const auto& units = data.GetMyStaMemUnitDataMManager();
  const auto& records = data.GetResponseData().GetMyStaMemUnitDataIManager();
  // Unit 1's record does carry the lock flag, but its master row has open_item_id -1, so the flag
  // alone does not lock a unit.
  EXPECT_FALSE(Utility::IsLockByItem(*units.GetMyStaMemUnitDataMByUnitId(1),
                                     *records.GetMyStaMemUnitDataI(1)))
      << "no opening item: never locked";
  EXPECT_TRUE(Utility::IsLockByItem(*units.GetMyStaMemUnitDataMByUnitId(3),
                                    *records.GetMyStaMemUnitDataI(3)));
  EXPECT_FALSE(Utility::IsRegisteredUnit(*records.GetMyStaMemUnitDataI(2)));
  const DateTime start = data.GetResponseData().StartTime();
  // Opening days count from 1: open_date 1 is the campaign's start itself, and open_date 3 is two
  // days after it.
  EXPECT_EQ(Utility::OpenTime(*units.GetMyStaMemUnitDataMByUnitId(1), data.GetResponseData()),
            start);
  EXPECT_EQ(Utility::OpenTime(*units.GetMyStaMemUnitDataMByUnitId(2), data.GetResponseData()),
            start.Add(TimeSpan(2 * TimeSpan::TicksPerDay)));

  auto& writable = data.GetResponseData().GetMyStaMemUnitDataIManager();
  // SetupOne reads a single record, as an answer to a later request brings it. It replaces the
  // unit's record, leaves it alone when the text cannot be read, and adds one for a unit not yet
  // known: units 1, 3 and 2 plus 7 make four.
  EXPECT_TRUE(writable.SetupOne(2, "0\r2\r1\r2\r0"));
  EXPECT_EQ(writable.GetMyStaMemUnitDataI(2)->ListId(), 2);
  EXPECT_FALSE(writable.SetupOne(2, "garbage"));
  EXPECT_EQ(writable.GetMyStaMemUnitDataI(2)->ListId(), 2) << "a bad answer keeps the record";
  EXPECT_TRUE(writable.SetupOne(7, "0\r7\r1\r1\r0"));
  EXPECT_EQ(writable.GetMyStaMemUnitDataIList().size(), 4u);
}

}  // namespace
