// The hand-over of a finished match: what the store keeps between scenes, the result record's
// texts and dictionaries, the friend entries and a refused result.

#include <gtest/gtest.h>

#include <string>

#include "foundation/common/CommonJson.h"
#include "league/result/LeagueResultScene.h"
#include "league/result/records/StdLeagueResult.h"
#include "league/select/LeagueSelectHooks.h"
#include "match/scene/game/LeagueResultHandOff.h"
#include "tests/support/Harness.h"
#include "tests/support/JsonRecords.h"
#include "ui/scene/FadeManager.h"

namespace resulttest {
namespace {

using League::LeagueResultData;
using League::StdLeagueResult;

// A short name for the helper that turns JSON text into the answer record the store takes.
constexpr auto& Obj = testsupport::AnswerRecord;

class HandOff : public ::testing::Test {
 protected:
  // The store is static and outlives a test, so it is emptied before and after each one.
  void SetUp() override { StdLeagueResult::Reset(); }
  void TearDown() override {
    StdLeagueResult::Reset();
    // A refused result leaves the home scene as the next scene; releasing the switcher drops that
    // request.
    FadeManager::InstanceRelease();
  }
  // Reads one record directly, without touching the store. The data is returned even when reading
  // fails, and the status must agree with `expect_ok`; on a mismatch the JSON and the error are
  // printed.
  LeagueResultData Read(const std::string& json, bool expect_ok = true) {
    LeagueResultData data;
    ReadStatus status;
    data.SetLeagueResultData(Obj(json), status);
    EXPECT_EQ(status.ok(), expect_ok) << json << ": " << status.error();
    return data;
  }
  // The scene switcher lives on the engine.
  testsupport::Harness h;
};

TEST_F(HandOff, TheEndStoryIdIsClearedByEveryCallAndRecordsStayWhenAbsent) {
  ASSERT_TRUE(StdLeagueResult::SetLeagueResultDBData(
      Obj(R"({"league_game_result_data": {"result": 1}, "end_adv_id": "0012001"})")));
  ASSERT_TRUE(StdLeagueResult::GetLeagueEndAdvId());
  // The id stays text: read as a number it would lose its leading zeros.
  EXPECT_EQ(*StdLeagueResult::GetLeagueEndAdvId(), "0012001");
  const auto first = StdLeagueResult::GetLeagueResultData();
  ASSERT_TRUE(first);

  // This answer has neither key. The story id is cleared, so an old story cannot play again, while
  // the result stays the very same object.
  ASSERT_TRUE(StdLeagueResult::SetLeagueResultDBData(Obj(R"({"time": 5})")));
  EXPECT_FALSE(StdLeagueResult::GetLeagueEndAdvId());
  EXPECT_EQ(StdLeagueResult::GetLeagueResultData(), first);
  // An id that is null counts as no id, and the call still succeeds.
  ASSERT_TRUE(StdLeagueResult::SetLeagueResultDBData(Obj(R"({"end_adv_id": null})")));
  EXPECT_FALSE(StdLeagueResult::GetLeagueEndAdvId());
}

TEST_F(HandOff, ARefusedResultGoesHomeAndStillStoresTheRecord) {
  // The return value is not checked here; what matters is the scene asked for and the record
  // stored in spite of the refusal.
  StdLeagueResult::SetLeagueResultDBData(
      Obj(R"({"result_success_flg": 0, "league_game_result_data": {"result": 2}})"));
  // The switcher names the home scene by its current version.
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext().rfind(StdLeagueResult::HOME_SCENE, 0), 0u);
  ASSERT_TRUE(StdLeagueResult::GetLeagueResultData());
  EXPECT_EQ(StdLeagueResult::GetLeagueResultData()->_result, LeagueResultData::GAME_RESULT::DRAW);
}

TEST_F(HandOff, ScoresAndShootOutKicksCountPerSide) {
  // The score gives the first number to "myself" and the second to "target". Of the three kicks
  // one counts for each side, so listing a kick is not enough to count it.
  LeagueResultData data = Read(R"({"score": "3-1", "pk_result": "0,1,1,1|1,1,1,0|1,2,2,1"})");
  EXPECT_EQ(data._score, (std::map<std::string, int32_t>{{"myself", 3}, {"target", 1}}));
  EXPECT_EQ(data._pk_result, (std::map<std::string, int32_t>{{"myself", 1}, {"target", 1}}));
  // With a single number the other side gets no entry at all, which is not the same as an entry of
  // 0.
  EXPECT_EQ(Read(R"({"score": "2"})")._score, (std::map<std::string, int32_t>{{"myself", 2}}));
  EXPECT_TRUE(Read(R"({"pk_result": null})")._pk_result.empty());
}

TEST_F(HandOff, PlayModeAndFirstWinTextsGiveTheirFlagsAndBonuses) {
  struct Case {
    const char* json;
    int32_t mode;
    float mode_bonus;
    int32_t first_win;
    float first_win_bonus;
  };
  // An absent key, a null and an empty text differ. An absent key leaves -1 for both flags; null
  // gives mode 1 and first win 0; an empty text gives mode -1 and first win 0. In a full text the
  // second number is a percentage: "2,150" is mode 2 with a bonus of 1.5.
  const Case cases[] = {
      {R"({})", -1, 0, -1, 0},
      {R"({"game_play_mode": null, "game_first_win": null})", 1, 0, 0, 0},
      {R"({"game_play_mode": "", "game_first_win": ""})", -1, 0, 0, 0},
      {R"({"game_play_mode": "2,150", "game_first_win": "1,100"})", 2, 1.5f, 1, 1.0f},
  };
  for (const Case& c : cases) {
    const LeagueResultData data = Read(c.json);
    EXPECT_EQ(data._game_play_mode, c.mode) << c.json;
    EXPECT_FLOAT_EQ(data._game_play_mode_bonus, c.mode_bonus) << c.json;
    EXPECT_EQ(data._game_first_win, c.first_win) << c.json;
    EXPECT_FLOAT_EQ(data._game_first_win_bonus, c.first_win_bonus) << c.json;
  }
}

TEST_F(HandOff, PlayerEntriesFillTheirDictionariesAndBadValuesStopWithAnError) {
  const LeagueResultData data =
      Read(R"({"chara_exp": "101,30,200|102,40", "chara_mvp": "101,1", "reward_join": null})");
  // The third field is optional and goes to a dictionary of its own: 101 has experience 30 and
  // base 200, while 102 has 40 and no base entry.
  EXPECT_EQ(data._chara_exp, (std::map<int32_t, int32_t>{{101, 30}, {102, 40}}));
  EXPECT_EQ(data._chara_base_exp, (std::map<int32_t, int32_t>{{101, 200}}));
  EXPECT_EQ(data._chara_mvp.at(101), 1);
  EXPECT_EQ(data._reward_join, "");
  // Refused in turn: the same player twice, an entry without its value, null for a number, text
  // for a number, and a bare number where a record's data belongs. Null is thus fine for
  // `reward_join`, where it reads as empty text, but not for `reward_g`.
  for (const char* bad :
       {R"({"chara_exp": "101,30|101,40"})", R"({"chara_fan": "101"})", R"({"reward_g": null})",
        R"({"result": "win"})", R"({"rental_point_log_data": 4})"}) {
    Read(bad, false);
  }
}

// Entry "0" is empty and is passed over, so entry "1" fills the record; its null level becomes -1.
TEST_F(HandOff, TheLastNonEmptyFriendEntryFillsTheRecord) {
  ASSERT_TRUE(StdLeagueResult::SetLeagueResultDBData(Obj(R"({"friend_data": {"0": {},
      "1": {"user_id": 77, "user_name": "Rival", "lv": null, "user_friend_num": 12}}})")));
  const auto friend_data = StdLeagueResult::GetLeagueResultFriendData();
  ASSERT_TRUE(friend_data);
  EXPECT_EQ(friend_data->_friend_user_id, 77);
  EXPECT_EQ(friend_data->_friend_user_name, "Rival");
  EXPECT_EQ(friend_data->_friend_user_lv, -1);
  EXPECT_EQ(friend_data->_friend_num, 12);
  // When every entry is empty there is nothing to fill the record from, and the call reports
  // failure.
  EXPECT_FALSE(StdLeagueResult::SetLeagueResultDBData(Obj(R"({"friend_data": {"1": {}}})")));
}

TEST_F(HandOff, TheMatchSceneAndTheSelectHubsSkipBothHandOverToTheStore) {
  // Registering connects both hubs to the store, so it has to come before either of them is used.
  League2Result::RegisterLeagueResultScene();
  LeagueGame2::LeagueResultHandOff::Get().SetLeagueResultDBData(
      Obj(R"({"end_adv_id": "0012001"})"));
  ASSERT_TRUE(StdLeagueResult::GetLeagueEndAdvId());
  EXPECT_EQ(*StdLeagueResult::GetLeagueEndAdvId(), "0012001");
  // The second hub's answer has no story id, so the one stored through the first hub is cleared.
  // This shows that both write to the same store.
  League2Select::LeagueSelectHooks::Get().SetLeagueResultDBData(
      Obj(R"({"league_game_result_data": {"result": 0}})"));
  EXPECT_FALSE(StdLeagueResult::GetLeagueEndAdvId());
  ASSERT_TRUE(StdLeagueResult::GetLeagueResultData());
  EXPECT_EQ(StdLeagueResult::GetLeagueResultData()->_result, LeagueResultData::GAME_RESULT::LOSE);
  // Both hubs are disconnected again, so that later tests do not write to the store through them.
  LeagueGame2::LeagueResultHandOff::Install(nullptr);
  League2Select::LeagueSelectHooks::Install(nullptr);
}

}  // namespace
}  // namespace resulttest
