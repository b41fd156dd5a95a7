// The result answer's records: the match result with its derived arrays and reward lists, the
// nested player, owner and event records, and the records beside it; missing and null keys,
// JSON texts, short rows and bad numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/charamaster/CharaUtil.h"
#include "data/league/division/League2ResultDataI.h"
#include "foundation/common/CommonJson.h"
#include "league/result/records/ResultSideRecords.h"
#include "tests/support/JsonRecords.h"

namespace resulttest {
namespace {

// A short name for the shared helper that turns JSON text into the record object the readers take.
constexpr auto& Obj = testsupport::AnswerRecord;

// The result answer `json` as read, its faults in `status`.
League2ResultDataI Read(ReadStatus& status, const std::string& json) {
  // The status is the caller's, so a test can hand the same one to several reads and check them
  // together at the end.
  League2ResultDataI result;
  result.SetData_fromMetaObj(Obj(json), status);
  return result;
}

// Lenient does not mean that no fault is ever noted: a bad entry in the gold list becomes 0 and
// the status stays good, while a bad half of the score becomes 0 and does set a fault.
TEST(ResultRecords, ScoreAndRewardTextsGiveTheirArraysLeniently) {
  struct Case {
    const char* json;
    std::array<int32_t, 2> score;
    std::vector<int32_t> gold;
    bool ok;
  };
  // A missing, null or empty gold text gives a list holding one 0, not an empty list. A score
  // without its dash, such as "3", gives 0 for both sides and not 3 for the first.
  const Case cases[] = {
      {R"({})", {0, 0}, {0}, true},
      {R"({"score": "3"})", {0, 0}, {0}, true},
      {R"({"score": "2-1", "reward_gold": "10,x,30"})", {2, 1}, {10, 0, 30}, true},
      {R"({"score": null, "reward_gold": ""})", {0, 0}, {0}, true},
      {R"({"score": "2-y"})", {2, 0}, {0}, false},
  };
  for (const Case& c : cases) {
    ReadStatus status;
    League2ResultDataI result = Read(status, c.json);
    EXPECT_EQ(result.GetScoreValAry(), c.score) << c.json;
    EXPECT_EQ(result.GetRewardGoldAry(), c.gold) << c.json;
    EXPECT_EQ(status.ok(), c.ok) << c.json;
  }
}

TEST(ResultRecords, AMissingScalarOnASecondReadResetsItButTheEventPointNodesStay) {
  ReadStatus status;
  League2ResultDataI result = Read(status, R"({"result": 1, "play_mode": 2, "reward_join": "2,7,1",
      "league_man_id": "0100030101", "user_gold_str": "100,250"})");
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_TRUE(result.IsWinResult());
  EXPECT_TRUE(result.IsUseGameSkipTicket());
  EXPECT_TRUE(result.IsExhibition());
  EXPECT_EQ(result.GetUserGoldAry(), (std::vector<int64_t>{100, 250}));
  // The list of all rewards now holds the join reward and this event node. The event node comes
  // from a call, not from the answer, so a second read has nothing to rebuild it from.
  result.AddEventRewardToRewardAllList(RewardNode::CreateRewardNodeList_fromStr("3,0,500"));
  ASSERT_EQ(result.GetRewardItemAllList().size(), 2u);

  // Reads into the same object on purpose. Keys missing from this answer must fall back to their
  // defaults and not keep the first answer's values: the result goes back to a loss and the join
  // list is emptied.
  result.SetData_fromMetaObj(Obj(R"({"reward_win": "2,8,2"})"), status);
  EXPECT_EQ(result.GetResult(), League2ResultDataI::RESULT::LOSE);
  EXPECT_FALSE(result.IsUseGameSkipTicket());
  EXPECT_TRUE(result.GetRewardJoinList().empty());
  // Rebuilt in order: win, then the event point node kept from before.
  ASSERT_EQ(result.GetRewardItemAllList().size(), 2u);
  // The size was 2 before the second read as well, so only the contents show that the win reward
  // has taken the join reward's place.
  EXPECT_EQ(result.GetRewardItemAllList()[0]._id, 8);
  EXPECT_EQ(result.GetRewardItemAllList()[1]._type, RewardNode::TYPE_G);
}

// Result 4 counts both as a win and as a shoot-out, yet an empty reward text makes it no
// championship. The second read has a plain win with a reward text, and that is enough.
TEST(ResultRecords, ChampionshipNeedsItsRewardTextNotOnlyAWin) {
  ReadStatus status;
  League2ResultDataI result = Read(status, R"({"result": 4, "reward_championship": ""})");
  EXPECT_TRUE(result.IsWinResult());
  EXPECT_TRUE(result.IsPKResult());
  EXPECT_FALSE(result.IsChampionShip());
  result.SetData_fromMetaObj(Obj(R"({"result": 1, "reward_championship": "2,5,1"})"), status);
  EXPECT_TRUE(result.IsWinChampionShip());
}

// The first entry, of version 2, is dropped without a fault. Three of the others have type 1,
// those of events 501, 503 and 504, while 502 has type 3.
TEST(ResultRecords, SpecialEntriesBelowVersionThreeAreRejectedAndFoundByTypeAndIndex) {
  ReadStatus status;
  League2ResultDataI result = Read(status, R"({"reward_event_special":
          "2,501,5,1,1,1,1,100|3,501,5,1,10,12,15,150|3,502,5,3,7,8,9,100|3,503,5,1,1,2,3,100|3,504,5,1,4,5,6,100"})");
  ASSERT_TRUE(status.ok()) << status.error();
  // The index counts from 0 among entries of the asked type. Index 1 is therefore event 503; had
  // the version 2 entry been kept, it would be 501. Index 3 is past the last of the three and
  // gives null.
  const EventSpecialNode* second = result.GetEventSpecialNode_fromSpecialType(1, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->_event_id, 503);
  EXPECT_EQ(result.GetEventSpecialNode_fromSpecialType(1, 3), nullptr);
  // Here the index counts entries of the same type and event. The points 12 and 15 prove that the
  // version 3 entry was found, as the dropped one for the same event holds only 1s there.
  const EventSpecialNode* first = result.GetEventSpecialNode_fromEventId(1, 501, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_base_event_point, 12);
  EXPECT_EQ(first->_event_point, 15);
  // None of the entry's eight fields is 0, so this is the value that remains when the text gives
  // none.
  EXPECT_EQ(first->_param_type, 0);
  // The event exists, but under type 3, so both the type and the event have to match.
  EXPECT_EQ(result.GetEventSpecialNode_fromEventId(1, 502, 0), nullptr);

  EventSpecialNode short_entry;
  ReadStatus short_status;
  // Four fields are too few: the call returns false and also sets the fault, so a caller can rely
  // on either.
  EXPECT_FALSE(short_entry.SetData_fromStr("3,501,5,1", short_status));
  EXPECT_FALSE(short_status.ok());
}

TEST(ResultRecords, PlayerRowsReadElevenOrTwelveFieldsAndTheInjuryCountIsKept) {
  League2ResultCharaInfoData info;
  ReadStatus status;
  // The first row has eleven fields and the second twelve. The third counts as empty although one
  // of its fields is 1, so an empty row need not be zero throughout, and it still takes a place in
  // the list.
  info.fromValueString(R"({"n": {"a": "1-5,3001,0,0,50,0,1,1,100,180,2",
                                 "b": "2-6,3002,0,0,50,1,0,0,10,20,0,1",
                                 "c": "0,0,0,0,0,0,0,1,0,0,0"}})",
                       status);
  ASSERT_TRUE(status.ok()) << status.error();
  ASSERT_EQ(info.GetCharaInfoNodeList().size(), 3u);
  EXPECT_FALSE(info.GetCharaInfoNodeList()[0].IsSpecialMvp());
  EXPECT_TRUE(info.GetCharaInfoNodeList()[1].IsSpecialMvp());
  EXPECT_TRUE(info.GetCharaInfoNodeList()[2].IsEmpty());
  EXPECT_EQ(info.GetMvpCharaGlobalManId(), "1-5");
  EXPECT_EQ(info.GetMyCharaNum(), 1);
  EXPECT_EQ(info.GetInjuryCharaNum(), 1);
  // A second text adds its row to the three already there and does not replace them, and the
  // injury count remains 1.
  info.fromValueString(R"({"n": {"d": "3-7,3003,0,0,50,0,0,1,0,0,0"}})", status);
  EXPECT_EQ(info.GetCharaInfoNodeList().size(), 4u);
  EXPECT_EQ(info.GetInjuryCharaNum(), 1);

  struct Bad {
    const char* text;
  };
  // A wrong outer key, a row of three fields, a letter in a number field and a text that is no
  // JSON. Unlike the gold list, player rows forgive nothing here: each text sets a fault and
  // leaves no row behind.
  for (const Bad& bad : {Bad{R"({"m": {}})"}, Bad{R"({"n": {"a": "1-5,3001,0"}})"},
                         Bad{R"({"n": {"a": "1-5,x,0,0,50,0,1,1,100,180,2"}})"}, Bad{"not json"}}) {
    League2ResultCharaInfoData broken;
    ReadStatus bad_status;
    broken.fromValueString(bad.text, bad_status);
    EXPECT_FALSE(bad_status.ok()) << bad.text;
    EXPECT_TRUE(broken.GetCharaInfoNodeList().empty()) << bad.text;
  }
}

TEST(ResultRecords, OwnerValuesReadOnlyPresentMembersWithTheirNestedTexts) {
  ReadStatus status;
  // The team and type five records are JSON texts inside a JSON text that is itself a string,
  // hence the double escaping.
  League2ResultDataI result = Read(status, R"({"result_etc_data_json_str":
          "{\"before_lv\":4,\"after_lv\":5,\"before_exp\":\"9000000000\",\"unlock_formation_ids_str\":\"3,7\",\"team_btl_info_data\":\"{\\\"base_point\\\":10,\\\"deck_bonus\\\":5}\",\"event_type5_data\":\"{\\\"ver\\\":1}\"}"})");
  ASSERT_TRUE(status.ok()) << status.error();
  League2ResultEtcData& etc = result.GetResultEtcData();
  EXPECT_EQ(etc.GetBeforeOwnerLevel(), 4);
  EXPECT_EQ(etc.GetAfterOwnerLevel(), 5);
  // Sent as text and larger than a 32-bit integer can hold, so the value has to be read and kept
  // in 64 bits.
  EXPECT_EQ(etc.GetBeforeOwnerExp(), 9000000000LL);
  // The key is missing, which gives 0 and no fault.
  EXPECT_EQ(etc.GetAfterOwnerFriendNum(), 0);
  EXPECT_EQ(etc.GetUnlockFormationIdAry(status), (std::vector<int32_t>{3, 7}));
  ASSERT_TRUE(etc.GetTeamBtlInfoData());
  // The base of 10 and the deck bonus of 5 add up to 15. No rate is given, and it reads as 1,
  // which leaves both totals equal.
  EXPECT_EQ(etc.GetTeamBtlInfoData()->GetTotalPoint(), 15);
  EXPECT_EQ(etc.GetTeamBtlInfoData()->GetTotalPointPlain(), 15);
  EXPECT_FLOAT_EQ(etc.GetTeamBtlInfoData()->GetTeamRate(), 1.0f);
  ASSERT_TRUE(etc.GetEventType5Data());
  // A record that is there but names no choice reads as index 0 and counts as selected. An empty
  // text, tested below, gives -1 and not selected.
  EXPECT_EQ(etc.GetEventType5Data()->GetSelectIndex(), 0);
  EXPECT_TRUE(etc.GetEventType5Data()->IsSelected());

  League2ResultEtcData null_member;
  ReadStatus null_status;
  // A member that is present but null is a fault, unlike a missing one. Reading still goes on, so
  // the level after it arrives as 3.
  null_member.fromValueString(R"({"before_lv": null, "after_lv": 3})", null_status);
  EXPECT_FALSE(null_status.ok());
  EXPECT_EQ(null_member.GetAfterOwnerLevel(), 3);
}

TEST(ResultRecords, TypeFiveChoiceReadsValuesLenientlyAndPicksTheLastLargest) {
  League2ResultEtcDataEventType5Data data;
  ReadStatus status;
  data.fromValueString("", status);
  EXPECT_EQ(data.GetSelectIndex(), -1);
  EXPECT_FALSE(data.IsSelected());
  EXPECT_EQ(data.GetMaxValueIndex(), -1);

  data.fromValueString(R"({"value_ary": "5,x,7", "select_index": 2, "is_bonus_effect": true})",
                       status);
  // A bad entry becomes 1 in this list, not 0 as in the gold list, and it sets no fault. The
  // selected index 2 then picks 7.
  EXPECT_EQ(data.GetValueList(), (std::vector<int32_t>{5, 1, 7}));
  EXPECT_EQ(data.GetSelectValue(), 7);
  EXPECT_EQ(data.GetBonusEffectCharaFullId(), CharaUtil::CreateCharaPoseCosId(3249, 0, 0));
  // The two 9s tie and the later one wins, giving index 2. The selected index 5 lies outside the
  // three values, so the selected value is 0 and nothing past the end is read.
  data.fromValueString(R"({"value_ary": "4,9,9", "select_index": 5})", status);
  EXPECT_EQ(data.GetMaxValueIndex(), 2);
  EXPECT_EQ(data.GetSelectValue(), 0);
  EXPECT_TRUE(status.ok()) << status.error();
}

TEST(ResultRecords, EventLeagueNodesAppendAndDistinctHeroinesKeepFirstOrder) {
  ReadStatus status;
  // The third node repeats the first one's heroine and has no effect id. All three nodes stay in
  // the list, but the heroine list drops the repeat and follows the order of first appearance, not
  // the effect ids.
  League2ResultDataI result = Read(status, R"({"event_league_info_json":
          "{\"a\":{\"effect_id\":2,\"chara_id\":3001},\"b\":{\"effect_id\":1,\"chara_id\":3002},\"c\":{\"chara_id\":3001}}"})");
  ASSERT_TRUE(status.ok()) << status.error();
  League2EventLeagueInfoData& info = result.GetEventLeagueInfoData();
  ASSERT_EQ(info.GetNodeList().size(), 3u);
  const auto charas = info.CreateCharaNodeList();
  ASSERT_EQ(charas.size(), 2u);
  EXPECT_EQ(charas[0]._chara_id, 3001);
  EXPECT_EQ(charas[1]._chara_id, 3002);
}

TEST(ResultRecords, DragonGamesReadFromTheHighestIndexAndSplitTheLatestPoints) {
  struct Case {
    const char* now;
    std::vector<int32_t> list;
    int32_t base;
    int32_t up;
  };
  // The list begins with the latest game: points 3, 1, 0 for games 0 to 2 give 0, 1, 3. A latest 4
  // gives base 3 and up 1, but the two need not add up to the points, as a latest 2 gives 1 and 0.
  // In the last case game 1 is missing, so game 2 with its 5 is left out.
  const Case cases[] = {
      {R"({"0": {"0": 3}, "1": {"0": 1}, "2": {"0": 0}})", {0, 1, 3}, 0, 0},
      {R"({"0": {"0": 1}, "1": {"0": 4}})", {4, 1}, 3, 1},
      {R"({"0": {"0": 2}})", {2}, 1, 0},
      {R"({"0": {"0": 1}, "2": {"0": 5}})", {1}, 1, 0},
  };
  for (const Case& c : cases) {
    DragonLeague2ResultData dragon;
    ReadStatus status;
    dragon.SetData_fromMetaObj(
        Obj(std::string(R"({"period": 2, "stage": null, "now": )") + c.now + "}"), status);
    ASSERT_TRUE(status.ok()) << status.error();
    // Checked before the list is used, as the getter's result can be empty; the missing "max"
    // gives such an empty result below.
    ASSERT_TRUE(dragon.GetNow());
    EXPECT_EQ(*dragon.GetNow(), c.list) << c.now;
    EXPECT_EQ(dragon.GetLatestPointBase(), c.base) << c.now;
    EXPECT_EQ(dragon.GetLatestPointUp(), c.up) << c.now;
    // The null stage reads as -1 without a fault. With that and no "max", a period and a list of
    // games are not enough to make the record valid.
    EXPECT_EQ(dragon.GetStage(), -1);
    EXPECT_FALSE(dragon.IsValid());
    EXPECT_FALSE(dragon.GetMax());
  }
  DragonLeague2ResultData text_period;
  ReadStatus status;
  text_period.SetData_fromMetaObj(Obj(R"({"period": "0x", "max": 4})"), status);
  EXPECT_FALSE(status.ok());
  // A text that is not a number leaves the period at -1, not 0, and sets a fault.
  EXPECT_EQ(text_period.GetPeriod(), -1);
}

TEST(ResultRecords, SideRecordsTakeDefaultsForMissingKeysAndParseTheirRewardTexts) {
  // Shared by the reads below, so a fault in one of the first three shows at the single check. The
  // record with the bad number has to come last, because its fault is meant to spoil the status.
  ReadStatus status;
  RentalRewardDataM row;
  row.SetData_fromMetaObj(Obj(R"({"reward_id": 3, "reward_list": "2,5,1|3,0,100"})"), status);
  EXPECT_EQ(row.GetRewardId(), 3);
  EXPECT_EQ(row.GetRewardNextId(), 0);
  EXPECT_EQ(row._reward_node_list.size(), 2u);
  RentalPointData points;
  points.SetData_fromMetaObj(Obj(R"({"after_rental_point": 80, "reward_get_flg": 2})"), status);
  EXPECT_EQ(points.GetAfterRentalPoint(), 80);
  // The flag is 2 here, so a value other than 1 also counts as set; the missing one reads as
  // false.
  EXPECT_TRUE(points.GetRewardGetFlg());
  EXPECT_FALSE(points.GetMultiGetFlg());
  ResultFrindData friends;
  friends.SetData_fromMetaObj(Obj(R"({"friend_num": null, "is_friend": 1})"), status);
  // Null gives 0 with no fault in this record, unlike the owner values, where a null member is a
  // fault.
  EXPECT_EQ(friends.GetFriendNum(), 0);
  EXPECT_TRUE(friends.GetIsFriend());
  EXPECT_TRUE(status.ok()) << status.error();
  EventPointCnvDataM cnv;
  cnv.SetData_fromMetaObj(Obj(R"({"min": "a"})"), status);
  EXPECT_FALSE(status.ok());
}

}  // namespace
}  // namespace resulttest
