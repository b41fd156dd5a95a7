// The stand-in server's league match answers: a start clears the match, the save record a save,
// a goal or the first half leaves is what the continue answer carries, the result ends the
// match, half time answers its start-up, keeps its line-up for the second half and restores
// the user's players' stamina for hearts, and a request that does not open is refused.

#include <gtest/gtest.h>

#include <string>

#include "foundation/common/CommonJson.h"
#include "foundation/record/Json.h"
#include "match/presentation/lineup/MemberChangeData.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/ReadStatus.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/EnvelopeTalk.h"
#include "tests/tools/SampleClient.h"

namespace {

using devserver::LeagueMatch;

// Plays league matches on a LeagueMatch object directly, with no HTTP server between. The object
// keeps the match's state and save record from one request to the next, so the order of the
// requests in each test matters. Ask seals the fields, hands them to Answer and opens what comes
// back, and GameData and Code pick one text out of it. The usual path is start, saves and goals,
// first half, half time and result, with the continue answer showing what was kept. A request out
// of turn, such as a save after the result, gets NO_MATCH_CODE.
class LeagueMatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sampletest::BuildSampleWorld(folder / "world", &error)) << error;
    // Made after the world is written, and anew for each test, so no test begins with a match
    // under way.
    match = std::make_unique<LeagueMatch>(folder / "world", request_password, response_password);
  }

  // The answer to `fields` on `path`, opened; an empty record when it was refused.
  Dict Ask(const std::string& path, const Dict& fields = {}) {
    std::string error;
    // The request goes in under one password and the answer is opened with the other; they cannot
    // be swapped, as the last test shows.
    const auto body = match->Answer(path, sampletest::Envelope(fields, request_password), &error);
    if (!body) return {};
    Dict answer;
    EXPECT_TRUE(sampletest::OpenTextAnswer(*body, response_password, &answer)) << path;
    return answer;
  }
  static std::string GameData(const Dict& answer, const char* key) {
    const Value* data = answer.Find("league_game_data");
    const Value* v = data && data->IsDict() ? data->TryGetDict()->Find(key) : nullptr;
    return v ? v->ToText() : "<none>";
  }
  static std::string Code(const Dict& answer) {
    const Value* v = answer.Find("res_code");
    return v ? v->ToText() : "<none>";
  }

  testsupport::TempFolder folder;
  const sampletest::Passwords passwords = sampletest::ReadPasswords();
  const std::string& request_password = passwords.request;
  const std::string& response_password = passwords.response;
  // Declared last, so it is destroyed before the passwords and the folder it was made with.
  std::unique_ptr<LeagueMatch> match;
};

TEST_F(LeagueMatchTest, TheSaveRecordCarriesTheMatchFromStartToResult) {
  EXPECT_EQ(Code(Ask(LeagueMatch::CONTINUE_PATH)), std::to_string(LeagueMatch::NO_MATCH_CODE))
      << "nothing to continue before a start";

  const Dict start = Ask(LeagueMatch::START_PATH, Dict{{"play_mode", "3"}});
  EXPECT_EQ(Code(start), "0");
  // State is 1 from the start and 3 once the first half is reported, which is how the continue
  // answer tells where to resume.
  EXPECT_EQ(GameData(start, "state"), "1");
  EXPECT_EQ(GameData(start, "play_mode"), "3");
  EXPECT_EQ(GameData(start, "play_data_str"), "");
  EXPECT_TRUE(start.Contains("my_deck_chara_data_ex_meta_ary")) << "the sample decks";

  EXPECT_EQ(Code(Ask(LeagueMatch::SAVE_PATH, Dict{{"play_data_str", R"({"turn_cnt":4})"}})), "0");
  EXPECT_EQ(GameData(Ask(LeagueMatch::CONTINUE_PATH), "play_data_str"), R"({"turn_cnt":4})");
  const Dict goal =
      Ask(LeagueMatch::GOAL_PATH,
          Dict{{"play_data_str", R"({"turn_cnt":5})"}, {"score_1p", "1"}, {"score_2p", "0"}});
  EXPECT_EQ(goal["score_1p"].ToText(), "1") << "the client's count stands";
  // The goal request saves as well: turn 5 has replaced turn 4 with no save request between.
  EXPECT_EQ(match->SavedRecord(), R"({"turn_cnt":5})");

  EXPECT_EQ(Code(Ask(LeagueMatch::FIRST_HALF_PATH, Dict{{"play_data_str", R"({"turn_cnt":0})"}})),
            "0");
  const Dict second_half = Ask(LeagueMatch::CONTINUE_PATH);
  EXPECT_EQ(GameData(second_half, "state"), "3");
  EXPECT_EQ(GameData(second_half, "play_data_str"), R"({"turn_cnt":0})");
  // The first half request sent no play mode; the 3 is still the one given at the start.
  EXPECT_EQ(GameData(second_half, "play_mode"), "3");

  EXPECT_EQ(Code(Ask(LeagueMatch::RESULT_PATH,
                     Dict{{"result_val", "1"}, {"result", 1}, {"score", "2-1"}})),
            "0");
  EXPECT_EQ(Code(Ask(LeagueMatch::CONTINUE_PATH)), std::to_string(LeagueMatch::NO_MATCH_CODE));
  EXPECT_EQ(Code(Ask(LeagueMatch::SAVE_PATH, Dict{{"play_data_str", "{}"}})),
            std::to_string(LeagueMatch::NO_MATCH_CODE))
      << "a save after the end keeps nothing";
  EXPECT_TRUE(match->SavedRecord().empty());

  // A new start forgets the last match's record; a play mode out of range is semi-automatic.
  Ask(LeagueMatch::START_PATH);
  // Gives the match a record, so that the empty text after the restart shows it was forgotten.
  Ask(LeagueMatch::SAVE_PATH, Dict{{"play_data_str", "{}"}});
  const Dict restart = Ask(LeagueMatch::START_PATH, Dict{{"play_mode", "9"}});
  EXPECT_EQ(GameData(restart, "play_data_str"), "");
  EXPECT_EQ(GameData(restart, "play_mode"), "1");
  // A cancel ends the match as a result does: there is nothing to continue afterwards.
  EXPECT_EQ(Code(Ask(LeagueMatch::CANCEL_PATH)), "0");
  EXPECT_EQ(Code(Ask(LeagueMatch::CONTINUE_PATH)), std::to_string(LeagueMatch::NO_MATCH_CODE));
}

// The opening's tutorial match starts as a league match does, played by hand whatever the
// request asks, and goes on through the same save record.
TEST_F(LeagueMatchTest, TheTutorialStartBeginsAHandPlayedMatch) {
  const Dict start = Ask(LeagueMatch::TUTORIAL_START_PATH, Dict{{"play_mode", "3"}});
  EXPECT_EQ(Code(start), "0");
  EXPECT_EQ(GameData(start, "state"), "1");
  // The request asked for 3, so this also shows that the asked mode is not taken over.
  EXPECT_EQ(GameData(start, "play_mode"), std::to_string(LeagueMatch::TUTORIAL_PLAY_MODE));
  EXPECT_TRUE(start.Contains("my_deck_chara_data_ex_meta_ary")) << "the sample decks";
  EXPECT_EQ(Code(Ask(LeagueMatch::SAVE_PATH, Dict{{"play_data_str", R"({"turn_cnt":2})"}})), "0");
  EXPECT_EQ(GameData(Ask(LeagueMatch::CONTINUE_PATH), "play_data_str"), R"({"turn_cnt":2})");
}

TEST_F(LeagueMatchTest, HalfTimeAnswersItsStartAndKeepsItsLineUpForTheSecondHalf) {
  // Kept to show that half time goes on with the same match and does not begin another.
  const std::string match_id = GameData(Ask(LeagueMatch::START_PATH), "league_man_id");
  EXPECT_EQ(Code(Ask(LeagueMatch::HALFTIME_START_PATH)), std::to_string(LeagueMatch::NO_MATCH_CODE))
      << "the first half is not over";
  Ask(LeagueMatch::FIRST_HALF_PATH, Dict{{"play_data_str", R"({"turn_cnt":14,"score_1p":"1"})"}});

  const Dict start = Ask(LeagueMatch::HALFTIME_START_PATH);
  EXPECT_EQ(Code(start), "0");
  const Value* cards = start.Find("chara_data_ary");
  ASSERT_TRUE(cards && cards->IsDict());
  EXPECT_EQ(cards->TryGetDict()->size(), 14u) << "the user's cards of the start answer";
  EXPECT_EQ(GameData(start, "league_man_id"), match_id);
  EXPECT_EQ(GameData(start, "select_formation_id"), "1");
  EXPECT_EQ(GameData(start, "play_data_str"), R"({"turn_cnt":14,"score_1p":"1"})");
  EXPECT_EQ(start.Find("is_enable_field_position_change")->ToText(), "1");

  // The client's line-up as it sends it, read back from the record the second half resumes.
  LeagueHalfTime2::MemberChangeData lineup;
  // Places 0 to 10 get cards 101 to 111, so place 5 first holds 106.
  for (int i = 0; i < 11; ++i)
    lineup.GetFieldGlobalManIdAry()[i] = "1001-" + std::to_string(101 + i);
  // Card 112 takes the place of 106, a substitution made at half time.
  lineup.GetFieldGlobalManIdAry()[5] = "1001-112";
  // The bench holds 112, 113 and 114, and its fourth place stays empty.
  for (int b = 0; b < 4; ++b)
    lineup.GetBenchNodeAry()[b].Init(b, b < 3 ? "1001-" + std::to_string(112 + b) : "");
  // Bench place 0, the one of card 112, notes 106 as the card it was changed with, to match field
  // place 5.
  lineup.GetBenchNodeAry()[0].SetChangeValue(0, "1001-106");
  EXPECT_EQ(Code(Ask(LeagueMatch::HALFTIME_LINEUP_PATH,
                     Dict{{"member_change_data", lineup.CreateHttpParamString()}})),
            "0");
  // Read through the continue answer and not from the object, since that is the text the second
  // half starts from.
  const auto record =
      CommonJson::JsonData2DictionaryEx(GameData(Ask(LeagueMatch::CONTINUE_PATH), "play_data_str"));
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)["turn_cnt"].ToText(), "14") << "the rest of the record stays";
  ASSERT_TRUE((*record)["member_change_data"].IsDict());
  LeagueHalfTime2::MemberChangeData kept;
  ReadStatus status;
  kept.SetData_fromMetaObj((*record)["member_change_data"].AsDict(), status);
  EXPECT_TRUE(status.ok()) << status.error();
  // Comparing the two written forms covers field and bench together; a change lost on the way
  // through the record would make them differ.
  EXPECT_EQ(kept.CreateAJString(), lineup.CreateAJString());

  // A copy of the text from before the refused line-up, to compare with afterwards.
  const std::string kept_record = match->SavedRecord();
  EXPECT_EQ(Code(Ask(LeagueMatch::HALFTIME_LINEUP_PATH, Dict{{"member_change_data", "AJ[!"}})),
            std::to_string(LeagueMatch::BAD_LINEUP_CODE));
  EXPECT_EQ(match->SavedRecord(), kept_record) << "a line-up that does not read changes nothing";
}

TEST_F(LeagueMatchTest, HalfTimeRecoveryTakesItsHeartsAndRestoresTheUsersPlayers) {
  // Two of the user's players (one at 90 of 100, one at 50), a rental and an opponent, saved
  // as the client saves them (a list in member order) and as a keyed object.
  const char* players[] = {
      R"({"owner_user_id":1001,"is_rental":0,"stamina":"90","stamina_max":"100"})",
      R"({"owner_user_id":1001,"is_rental":0,"stamina":"50","stamina_max":"100"})",
      R"({"owner_user_id":3005,"is_rental":1,"stamina":"10","stamina_max":"80"})",
      R"({"owner_user_id":2001,"is_rental":0,"stamina":"10","stamina_max":"100"})"};
  const std::string as_list = std::string(R"({"turn_cnt":14,"player_ary":[)") + players[0] + "," +
                              players[1] + "," + players[2] + "," + players[3] + "]}";
  const std::string as_object = std::string(R"({"turn_cnt":14,"player_ary":{"0":)") + players[0] +
                                R"(,"1":)" + players[1] + R"(,"2":)" + players[2] + R"(,"3":)" +
                                players[3] + "}}";
  // Both shapes of player_ary must give the same result, so the whole course from start to refused
  // second recovery runs once for each.
  for (const std::string& first_half : {as_list, as_object}) {
    const std::string match_id = GameData(Ask(LeagueMatch::START_PATH), "league_man_id");
    EXPECT_EQ(Code(Ask(LeagueMatch::HALFTIME_RECOVERY_PATH)),
              std::to_string(LeagueMatch::NO_MATCH_CODE))
        << "the first half is not over";
    Ask(LeagueMatch::FIRST_HALF_PATH, Dict{{"play_data_str", first_half}});

    int64_t hearts = 40;
    // Stands in for the account: it takes the price and answers the new balance, or answers
    // nullopt and takes nothing when the hearts fall short.
    match->SetHeartSpender([&hearts](int64_t price) -> std::optional<Dict> {
      if (hearts < price) return std::nullopt;
      hearts -= price;
      return Dict{{"res_update_item", 1}, {"virtual_currancy_data", Dict{{"free", hearts}}}};
    });
    const Dict answer = Ask(LeagueMatch::HALFTIME_RECOVERY_PATH);
    EXPECT_EQ(Code(answer), "0") << first_half;
    // The recovery took 30 of the 40 hearts, which leaves too few for a second one.
    EXPECT_EQ(hearts, 10);
    EXPECT_EQ(answer.Find("virtual_currancy_data")->AsDict().Find("free")->ToText(), "10")
        << "the balance in the system keys";
    EXPECT_EQ(GameData(answer, "league_man_id"), match_id);
    const auto record = CommonJson::JsonData2DictionaryEx(GameData(answer, "play_data_str"));
    ASSERT_TRUE(record);
    // Lists read keyed "0", "1", ... too.
    const Dict& saved = (*record)["player_ary"].AsDict();
    // Each gain is a quarter of the player's stamina_max, capped at that maximum: 90 + 25 stops at
    // 100, 50 + 25 is 75, and the rental's 10 + 20 of 80 is 30. The opponent keeps 10. The rental
    // counts as the user's although its owner is 3005, so the owner id alone does not decide.
    const char* restored[] = {"100", "75", "30", "10"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(saved.Find(std::to_string(i))->AsDict().Find("stamina")->ToText(), restored[i])
          << "player " << i;
    }
    EXPECT_EQ(match->SavedRecord(), GameData(answer, "play_data_str"))
        << "the second half resumes with it";

    const std::string kept = match->SavedRecord();
    // With 10 hearts left against a price of 30 the spender answers nullopt, and the match has to
    // stop before it touches the record.
    EXPECT_EQ(Code(Ask(LeagueMatch::HALFTIME_RECOVERY_PATH)),
              std::to_string(LeagueMatch::SHORT_HEARTS_CODE));
    EXPECT_EQ(hearts, 10);
    EXPECT_EQ(match->SavedRecord(), kept) << "a recovery not paid for restores nothing";
  }
}

TEST_F(LeagueMatchTest, RequestsThatDoNotOpenAndAMissingStartAnswerAreRefused) {
  std::string error;
  EXPECT_FALSE(match->Answer(LeagueMatch::START_PATH, "not an envelope", &error));
  EXPECT_NE(error.find("req_data"), std::string::npos) << error;
  // Under the response password instead of the request password.
  const std::string wrong = TextUtil::EncryptText("{}", response_password).value();
  EXPECT_FALSE(match->Answer(LeagueMatch::START_PATH, wrong, &error));

  // Making the object on a folder without a world does not fail by itself; the missing start
  // answer shows when a start is asked for.
  LeagueMatch empty(folder / "no-world", request_password, response_password);
  // Emptied so that the text checked below can only come from this call and not from the refusals
  // above.
  error.clear();
  EXPECT_FALSE(empty.Answer(LeagueMatch::START_PATH, "", &error));
  EXPECT_NE(error.find(LeagueMatch::START_ANSWER), std::string::npos) << error;
}

}  // namespace
