// The treatment records: costs on the game clock, the friends' and log list texts (stray
// separators, short and damaged records), the user's injured cards, and the requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/chara/CharaDataEx.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/master/MasterTables.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "social_data/treatment/TreatmentCost.h"
#include "social_data/treatment/TreatmentLists.h"
#include "social_data/treatment/TreatmentRequests.h"
#include "tests/social_data/SocialFixture.h"

namespace socialtest {
namespace {

using namespace Treatment;

// Checks the treatment records against a fixed game clock: what healing costs, how list texts
// split into records, which of the user's own cards count as injured, and what the requests send
// and read. The text helpers build comma-joined records whose end times are counted from the
// clock's present, so a test sets its clock before it builds its records. The lists parse those
// texts in their constructors and number their records from 0, and the update calls then change
// them in place. The request test starts its calls on one shared loader, steps until it is done
// and takes the answers out by key.
constexpr const char* kNow = "2024-05-01 10:00:00";

// The end time this many seconds after the game clock's present.
std::string In(double seconds) {
  return TimeManager::DateTime2String(TimeManager::GetNowDateTime().AddSeconds(seconds),
                                      TimeManager::kStandardFormat);
}

// A friend record with its fifteen fields.
std::string FriendRecord(int user, int man, const std::string& end, const std::string& name) {
  // The end time is the twelfth field and the name the last, so a comma inside the name yields a
  // sixteenth piece and an empty name still leaves fifteen fields.
  return std::to_string(user) + "," + std::to_string(man) + ",3001,1,2,30,50,1200,5,3,1," + end +
         ",10,5," + name;
}

std::string LogRecord(int user, const std::string& name, const std::string& division, int state) {
  // Eleven fields, with the friend state seventh and the division path eighth. The closing 3001 is
  // what TreatmentCharaId() gives back, while the 3002 in the fourth field belongs to another
  // value.
  return std::to_string(user) + "," + name + ",12,3002,1,0," + std::to_string(state) + "," +
         division + ",2024-04-30 08:00:00,2024-05-01 09:00:00,3001";
}

class TreatmentTest : public SocialTest {
 protected:
  void TearDown() override {
    // The tables are reached through a static instance and outlive a test, so rows left here would
    // be seen by the next one.
    GameLib::MasterTables::Instance().Clear();
    SocialTest::TearDown();
  }
  // A card of the user injured until `end` (none: not injured).
  std::shared_ptr<StdChara::CharaDataEx> Card(int32_t man_id, std::optional<std::string> end) {
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = man_id;
    card->_chara_id = 3001;
    // The injury flag and the end time are set together; without an end the card keeps the
    // defaults of both.
    if (end) {
      card->_injury = 1;
      card->_injury_time = TimeManager::String2DateTime(*end);
    }
    return card;
  }
};

// Hearts count started hours and points started half hours: 3601 seconds cost 2 hearts and 3
// points. The friends' flag caps the points at 2, so a full day falls from 48 points to 2.
TEST_F(TreatmentTest, CostsCountStartedUnitsOfTheTimeLeft) {
  struct Case {
    double seconds_left;
    int32_t hearts;
    int32_t points;          // without the friends' flag
    int32_t points_limited;  // with "use_act_ver_response" 1
  };
  // The rows sit on both sides of the unit borders. 59 seconds already cost a whole unit, yet 0.9
  // seconds cost nothing, the same as an end that has passed.
  const Case cases[] = {
      {3600, 1, 2, 2}, {3601, 2, 3, 2}, {59, 1, 1, 1},  {1800, 1, 1, 1},    {7200, 2, 4, 2},
      {0.9, 0, 0, 0},  {0, 0, 0, 0},    {-30, 0, 0, 0}, {86400, 24, 48, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds_left);
    const std::string end = In(c.seconds_left);
    EXPECT_EQ(UseTokenNum(end), c.hearts);
    EXPECT_EQ(UseActNum(end, 0), c.points);
    EXPECT_EQ(UseActNum(end, 1), c.points_limited);
  }
  EXPECT_EQ(UseTokenNum(std::nullopt), 0);
  // The server's constants replace the defaults.
  Mgr()->SetConstData(&static_cast<const Dict&>(
      Dict{{"TREATMENT_TOKEN_BASE_TIME", "600"}, {"TREATMENT_TOKEN_BASE_POWER", "60"}}));
  // With a unit of 600 seconds, the hour that cost 1 heart above now costs 3600 / 600 = 6.
  EXPECT_EQ(UseTokenNum(In(3600)), 6);
  // The flag's cap follows the new base power: two hours gave 2 points under the defaults and give
  // 60 here.
  EXPECT_EQ(UseActNum(In(7200), 1), 60);
}

TEST_F(TreatmentTest, FriendListTextsWithStraySeparators) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int32_t> user_ids;  // the records kept, in order
    size_t logged;                  // lines about records left out
  };
  const std::string a = FriendRecord(11, 101, In(7200), "Anna");
  const std::string b = FriendRecord(12, 102, In(60), "Bo");
  // Empty pieces between bars are dropped without a log line, while a record that cannot be read
  // costs one line and leaves its neighbours in the list. The short record has fourteen fields. In
  // the number case, replace(3, 1, "x") turns "13,0,3001" into "13,x,3001".
  const Case cases[] = {
      {"two records", "1\t" + a + "|" + b, {11, 12}, 0},
      {"empty list", "1\t", {}, 0},
      {"no list field", "1", {}, 1},
      {"stray marks around and between", "1\t|" + a + "||" + b + "|", {11, 12}, 0},
      {"a record short of its name",
       "1\t" + a + "|12,102,3001,1,2,30,50,1200,5,3,1,x,10,5",
       {11},
       1},
      {"a number field that is not one",
       "1\t" + FriendRecord(13, 0, In(10), "C").replace(3, 1, "x"),
       {},
       1},
      {"an empty name stays empty", "1\t" + FriendRecord(14, 104, In(10), ""), {14}, 0},
      {"a comma in the name", "1\t" + FriendRecord(15, 105, In(10), "D,E"), {15}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Errors gather over the whole test, so they are emptied before each text to make the count
    // belong to this case.
    h.ClearErrors();
    TreatmentInjuryFriendList list(c.text, 0);
    std::vector<int32_t> ids;
    for (auto& [index, record] : list.FindAll()) {
      // Indices must run on from 0 without gaps even where a record was left out, so the index
      // equals the number of ids gathered so far.
      EXPECT_EQ(index, static_cast<int32_t>(ids.size()));
      ids.push_back(record.TargetUserId());
    }
    EXPECT_EQ(ids, c.user_ids);
    EXPECT_EQ(h.errors().size(), c.logged);
  }
  // The second argument is the friends' flag that the records' UseActNum() works with: two hours
  // would cost 4 points without it.
  TreatmentInjuryFriendList list(
      "1\t" + a + "|" + FriendRecord(14, 104, "0", "") + "|" + FriendRecord(15, 105, In(10), "D,E"),
      1);
  ASSERT_EQ(list.FindAll().size(), 3u);
  const TreatmentInjuryFriend& anna = list.FindAll().at(0);
  EXPECT_EQ(anna.ManId(), 101);
  EXPECT_EQ(anna.Rarity(), 5);
  EXPECT_EQ(anna.TargetUserName(), "Anna");
  EXPECT_EQ(anna.UseActNum(), 2) << "two hours with the flag";
  EXPECT_FALSE(list.FindAll().at(1).InjuryTime()) << "\"0\" stands for no end time";
  EXPECT_EQ(list.FindAll().at(1).UseActNum(), 0);
  EXPECT_EQ(list.FindAll().at(2).TargetUserName(), "D") << "names stand between the separators";
  EXPECT_EQ(list.GetByFriendUserId(14)->ManId(), 104);
  EXPECT_EQ(list.GetByFriendUserId(99), nullptr);

  // Healed and ended records go; the rest are numbered again.
  list.UpdateListItemByCharaManId(101, 0, std::nullopt);
  // Man 101 was just healed and man 104 has no end time, so man 105 with ten seconds left is the
  // one that stays, moving from index 2 to 0.
  list.UpdateListItemFromInjuryTime();
  ASSERT_EQ(list.FindAll().size(), 1u);
  EXPECT_EQ(list.FindAll().at(0).ManId(), 105);
}

TEST_F(TreatmentTest, LogRecordsAndTheirDeepestDivision) {
  // The league name ends in a space of its own, and the expected full name shows a single space
  // before "Div 2".
  ASSERT_TRUE(GameLib::LeagueMasterTables::SetLeagueDataM(
      Dict{{"0", Value(Dict{{"league_id", 1}, {"name", "Spring League "}})}}));
  ASSERT_TRUE(GameLib::LeagueMasterTables::SetLeagueDivisionDataM(
      Dict{{"0", Value(Dict{{"league_id", 1}, {"division_id", 2}, {"name", "Div 2"}})}}));
  struct Case {
    const char* division;
    const char* name;
  };
  // A path needs a league and a division that are both in the tables. Empty pieces do not count:
  // "1::2" still gives the two ids, while "1:" and ":2" are left with one and get the placeholder.
  const Case cases[] = {
      {"1:2", "Spring League Div 2"},
      {"1", "????"},
      {"1:", "????"},
      {":2", "????"},
      {"1:9", "????"},
      {"9:2", "????"},
      {"a:b", "????"},
      {"1::2", "Spring League Div 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TreatmentInjuryLog::DeepestDivisionName(c.division), c.name) << c.division;
  }

  // Users 21 and 22 both come twice, but the second record of 22 is a field short. That leaves 21,
  // 22, 21 at the indices 0, 1 and 2.
  TreatmentInjuryLogList logs("1\t" + LogRecord(21, "Kai", "1:2", 0) + "|" +
                              LogRecord(22, "Lu", "1", 3) + "|22,Mo,12,3002,1,0,1,1:2,a,b" + "|" +
                              LogRecord(21, "Kai", "1:2", 0));
  ASSERT_EQ(logs.FindAll().size(), 3u) << "the record of ten fields is skipped";
  EXPECT_EQ(logs.FindAll().at(0).DeepestDivisionNameText(), "Spring League Div 2");
  EXPECT_EQ(logs.FindAll().at(1).DeepestDivisionNameText(), "????");
  EXPECT_EQ(logs.FindAll().at(1).OwnerName(), "Lu");
  EXPECT_EQ(logs.FindAll().at(0).TreatmentCharaId(), 3001);
  // The new state goes to all records of user 21, at both index 0 and index 2, and leaves user 22
  // at 3.
  logs.UpdateFriendStateByTargetUserId(21, static_cast<int32_t>(FriendState::APPLYING));
  EXPECT_EQ(logs.FindAll().at(0).FriendStateValue(), 2);
  EXPECT_EQ(logs.FindAll().at(2).FriendStateValue(), 2);
  EXPECT_EQ(logs.FindByUserId(22)->FriendStateValue(), 3);
}

TEST_F(TreatmentTest, OwnInjuredCardsUntilTheirEndLatestFirst) {
  TimeManager::SetBaseTime(kNow);
  GameLib::GameMgr::CharaDataMap cards;
  // The cards are entered out of order of their end times, so the expected 3, 1, 4 comes from
  // sorting and not from the map's keys.
  cards.emplace(1, Card(1, In(600)));
  cards.emplace(2, Card(2, std::nullopt));
  cards.emplace(3, Card(3, In(7200)));
  cards.emplace(4, Card(4, kNow));  // ends exactly now
  cards.emplace(5, Card(5, In(-1)));
  // The list takes no argument and finds its cards through the game manager, so they must be in
  // place before it is built.
  Mgr()->SetCharaDataArray(cards);

  TreatmentInjurySelfList list;
  std::vector<int32_t> ids;
  for (auto& [index, self] : list.FindAll()) ids.push_back(self.ManId());
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 1, 4}));
  EXPECT_EQ(list.FindAll().at(0).UseTokenNum(), 2);
  EXPECT_EQ(list.FindAll().at(1).UseTokenNum(), 1);

  // A second list is built after the clock moves. Card 4 ended at the old present and drops out,
  // while card 1 still has 599 seconds.
  TimeManager::SetBaseTime(TimeManager::String2DateTime(kNow).AddSeconds(1));
  TreatmentInjurySelfList later;
  ids.clear();
  for (auto& [index, self] : later.FindAll()) ids.push_back(self.ManId());
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 1})) << "one second after its end it is gone";
  later.UpdateListItemByCharaManId(3, 0, std::nullopt);
  later.UpdateListItemFromInjuryTime();
  ASSERT_EQ(later.FindAll().size(), 1u);
  EXPECT_EQ(later.FindAll().at(0).ManId(), 1);
}

TEST_F(TreatmentTest, RequestsAndTheirAnswers) {
  Answer("web/treatment/get_treatment_data.php",
         R"("injury_friend_response":"1\t","injury_log_response":"1\t","use_act_ver_response":1)");
  Answer("web/treatment/exe_treatment.php",
         R"("injury":0,"injury_time":null,"is_update":1,"rental_point":30,)"
         R"("injury_friend_response":"1\t","use_act_ver_response":0)");
  Answer("web/treatment/exe_friend_applicate.php",
         R"("message":"#RED#Sent#COLOR#","update_state":"2")");
  // One loader carries the three requests in turn; waiting for IsCmpAll() before reading matters
  // because the answers are dereferenced at once.
  auto loader = std::make_shared<HttpLoader>();
  ReadStatus status;

  TreatmentRequests::StartGet(*loader);
  ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));
  const auto data =
      TreatmentDataAnswer::Read(*loader->GetResponceData(TreatmentRequests::GET_KEY), status);
  ASSERT_TRUE(data) << status.error();
  EXPECT_EQ(data->use_act_ver_response, 1);

  TreatmentRequests::StartTreat(*loader, 77, 501);
  ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));
  // A copy of the answer, because Read() also writes into it: the man id passed in is added as
  // "chara_man_id", which the server did not send.
  Dict answer = *loader->GetResponceData(TreatmentRequests::TREAT_KEY);
  const auto treated = TreatAnswer::Read(answer, 501, true, status);
  ASSERT_TRUE(treated) << status.error();
  EXPECT_TRUE(treated->IsHealed());
  EXPECT_FALSE(treated->injury_time);
  EXPECT_EQ(treated->rental_point, 30);
  ASSERT_NE(answer.Find("chara_man_id"), nullptr);
  EXPECT_EQ(answer.Find("chara_man_id")->ToText(), "501");
  const auto calls = server.Calls("/web/treatment/exe_treatment.php");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("user_id"), "77");
  EXPECT_EQ(calls[0].Field("man_id"), "501");

  TreatmentRequests::StartFriendApplicate(*loader, 88);
  ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));
  const auto applied =
      FriendApplicateAnswer::Read(*loader->GetResponceData(TreatmentRequests::FRIEND_KEY), status);
  ASSERT_TRUE(applied) << status.error();
  // Here the number arrives as the text "2" and is still read, unlike the integers of the
  // treatment's answer.
  EXPECT_EQ(applied->update_state, 2);
  // The caller gives just the user id; the request adds the scene by itself.
  EXPECT_EQ(server.Calls("/web/treatment/exe_friend_applicate.php")[0].Field("scene"), "2");

  // An integer that arrives as text does not read in the treatment's answer.
  ReadStatus typed;
  // The text "0" in "injury" is enough to make the whole read fail. A fresh status keeps this
  // failure apart from the reads above.
  Dict texts{{"injury", "0"}, {"injury_time", "x"}, {"is_update", 1}};
  EXPECT_FALSE(TreatAnswer::Read(texts, 1, false, typed));
}

}  // namespace
}  // namespace socialtest
