// The popularity vote's records: the outgoing lists, the user's vote block and its hour, the
// period rows of the master file, the answers of the three requests and what they are sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/MenuHooks.h"
#include "data/user/UserDataManager.h"
#include "foundation/common/Common.h"
#include "net/cipher/TextUtil.h"
#include "net/request/HttpLoader.h"
#include "social_data/vote/RankingVoteDataM.h"
#include "social_data/vote/VoteData.h"
#include "social_data/vote/VoteLists.h"
#include "social_data/vote/VoteRequests.h"
#include "tests/social_data/SocialFixture.h"
#include "tests/support/JsonRecords.h"

namespace socialtest {
namespace {

using RankingVote::VoteData;
using DataType = GameLib::UserDataManager::DataType;

// Follows the popularity vote from the server's answers to the records a scene works on and back
// out to the request fields. Answers are first read into plain structures and change nothing until
// Apply() copies them into the scene's user and master records and the vote block held by the user
// data cache. That block is stamped from the game clock when its text is read, so the tests set
// the clock before they fill a block and move it before they ask whether it is still valid. The
// cache makes its vote blocks with a builder that the fixture installs before each test and
// removes afterwards.
DateTime At(const char* text, int milliseconds = 0) {
  return TimeManager::String2DateTime(text).Add(
      TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond));
}

constexpr auto& Parse = testsupport::AnswerRecord;

// A get answer: a running vote, ticket 1 at 100 fan points for 3 votes, no past winners, with
// the top-level members of `overrides` ("\"key\":value,...") in place of these.
Dict GetAnswer(const std::string& overrides = "") {
  // The tables stand as objects with the keys "0", "1" and so on instead of arrays. A ticket the
  // user holds is such a table too: in {"0":1,"1":4}, "0" is the ticket id and "1" the count. Some
  // numbers are texts, like the "6" votes, and must read the same.
  Dict answer =
      Parse(R"({"ranking_id":3,"round_id":2,"end_time":"2024-05-07 23:59:59","date_vote_max":10,)"
            R"("disp_chara_data":{"user_vote_chara":{"0":{"chara_id":3001,"vote_num":"6"}},)"
            R"("other_chara":{"0":{"chara_id":3002,"vote_num":0}}},)"
            R"("user_vote_data":{"fan_point":450,"today_vote_num":2,)"
            R"("last_vote_time":"2024-05-01 09:00:00","ticket_data":{"0":{"0":1,"1":4}}},)"
            R"("ticket_data":{"0":{"ticket_id":1,"use_fan":100,"vote_num":3}},)"
            R"("top_chara_data":{},"is_main":0,"announce_data":{}})");
  // Whole top-level members are replaced, not merged. An override of "ticket_data" swaps the
  // tickets on offer but leaves the table of the same name inside "user_vote_data" alone.
  for (auto&& [key, value] : Parse("{" + overrides + "}")) answer.Set(key, value);
  return answer;
}

class VoteTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // Without a builder for this type the cache could not turn the server's text into a VoteData,
    // and the tests that use Held() depend on it.
    GameLib::UserDataManager::SetBuilder(DataType::VOTE, &VoteData::Build);
  }
  void TearDown() override {
    GameLib::UserDataManager::SetBuilder(DataType::VOTE, nullptr);
    // The menu test installs a hook that refers to a local vector of its own, so the hook must be
    // gone before another test can call it.
    GameLib::MenuHooks::Installed() = {};
    SocialTest::TearDown();
  }
};

TEST_F(VoteTest, OutgoingListsAreEntriesBackToBackInTheOrderFirstAdded) {
  RankingVote::MultiVoteCharaData votes;
  EXPECT_EQ(votes.GetWebData(), "");
  // The arguments are the character, the ticket and the count, and they are sent in that order.
  votes.Set(3001, 1, 3);
  EXPECT_EQ(votes.GetWebData(), "|3001,1,3|");
  votes.Set(3002, 1, 1);
  votes.Set(3001, 1, 5);  // changes the entry, keeps its place
  // Every entry brings its own bar at both ends, so two neighbours meet in a double bar.
  EXPECT_EQ(votes.GetWebData(), "|3001,1,5||3002,1,1|");
  votes.Reset();
  EXPECT_EQ(votes.GetWebData(), "");

  RankingVote::MultiBuyTicketData tickets;
  EXPECT_EQ(tickets.GetWebData(), "");
  tickets.Set(1, 5);
  EXPECT_EQ(tickets.GetWebData(), "|1,5|");
  // A count of 0 does not remove the entry: it is still sent as "|2,0|".
  tickets.Set(2, 0);
  EXPECT_EQ(tickets.GetWebData(), "|1,5||2,0|");
}

TEST_F(VoteTest, BlockIsValidUntilTheNextFullHourOfTheGameClock) {
  struct Case {
    const char* set_at;
    int set_ms;
    const char* checked_at;
    int checked_ms;
    bool valid;
  };
  // The limit is the stamp moved on to the next full hour in whole seconds, so its milliseconds
  // stay. A block set at 10:59:30.250 gets 30 seconds and ends at 11:00:00.250: it is valid at
  // .249 and expired at .250. A clock set back a little does not end it.
  const Case cases[] = {
      {"2024-05-01 10:59:30", 0, "2024-05-01 10:59:59", 0, true},
      {"2024-05-01 10:59:30", 0, "2024-05-01 11:00:00", 0, false},
      {"2024-05-01 10:00:05", 0, "2024-05-01 10:59:59", 999, true},
      {"2024-05-01 10:00:05", 0, "2024-05-01 11:00:00", 0, false},
      {"2024-05-01 10:59:30", 250, "2024-05-01 11:00:00", 249, true},
      {"2024-05-01 10:59:30", 250, "2024-05-01 11:00:00", 250, false},
      {"2024-05-01 10:30:00", 0, "2024-05-01 10:10:00", 0, true},
      {"2024-05-01 10:30:00", 0, "2024-05-01 09:59:59", 0, true},  // earlier by under an hour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.set_at) + " -> " + c.checked_at);
    // The block takes its stamp from the game clock while it reads its text, so this must come
    // before SetResponseStr().
    TimeManager::SetBaseTime(At(c.set_at, c.set_ms));
    VoteData block;
    ASSERT_TRUE(block.SetResponseStr("1\t3"));
    TimeManager::SetBaseTime(At(c.checked_at, c.checked_ms));
    EXPECT_EQ(block.IsValid(), c.valid);
    EXPECT_EQ(block.IsExpires(), !c.valid);
  }
}

TEST_F(VoteTest, BlockTextAndTheDataCache) {
  struct Case {
    const char* text;
    bool reads;
    int32_t today;
  };
  // The count is the second field. The first may be 0 or 1 and further fields are ignored, but a
  // missing or non-numeric count makes the read fail and leaves 0.
  const Case cases[] = {
      {"1\t3", true, 3},  {"0\t0\textra", true, 0}, {"7", false, 0},
      {"1\tx", false, 0}, {"", false, 0},
  };
  for (const Case& c : cases) {
    VoteData block;
    EXPECT_EQ(block.SetResponseStr(c.text), c.reads) << c.text;
    EXPECT_EQ(block._today_vote_num, c.today) << c.text;
  }
  // A block never stamped is never valid.
  EXPECT_FALSE(VoteData().IsValid());

  auto cache = GameLib::UserDataManager::GetInstance();
  // Data stored under 7 goes to the vote builder and comes back through Held(), already stamped
  // and so valid.
  cache->SetServerResponseData(7, Value("0\t4"));
  ASSERT_NE(VoteData::Held(false), nullptr);
  EXPECT_EQ(VoteData::Held(false)->_today_vote_num, 4);
  EXPECT_TRUE(VoteData::Held(false)->IsValid());
  cache->SetServerResponseData(7, Value("garbage"));
  ASSERT_NE(VoteData::Held(false), nullptr) << "an unreadable block keeps the one held";
  EXPECT_EQ(VoteData::Held(false)->_today_vote_num, 4);
}

TEST_F(VoteTest, MenuRequestMarksTheBlockWhenMissingOrFromAnEarlierHour) {
  std::vector<DataType> marked;
  // The hook records the types in a local vector, in place of a real request for the data.
  GameLib::MenuHooks::Installed().mark_data_request = [&marked](DataType t) {
    marked.push_back(t);
  };
  const auto marks_vote = [&] {
    // Emptied on each call, so that a mark from an earlier check cannot count for this one. Other
    // types may be marked as well, which is why the search is for VOTE alone.
    marked.clear();
    Mgr()->RequestMenuResponse();
    return std::find(marked.begin(), marked.end(), DataType::VOTE) != marked.end();
  };
  EXPECT_TRUE(marks_vote()) << "no block held";
  GameLib::UserDataManager::GetInstance()->SetServerResponseData(7, Value("0\t1"));
  EXPECT_FALSE(marks_vote());
  // The block was stamped at 10:00:00, so the full hour is the first moment at which it counts as
  // missing again.
  TimeManager::SetBaseTime("2024-05-01 11:00:00");
  EXPECT_TRUE(marks_vote());
}

TEST_F(VoteTest, GetAnswerFillsTheSceneRecordsAndTheBlock) {
  RankingVote::VoteMasterData master;
  RankingVote::VoteUserData user;
  ReadStatus status;
  // Ticket 1 and character 3003 are both listed twice with different values, to show which of two
  // rows wins.
  auto answer = RankingVote::GetVoteAnswer::Read(
      GetAnswer(R"("ticket_data":{"0":{"ticket_id":1,"use_fan":100,"vote_num":3},)"
                R"("1":{"ticket_id":1,"use_fan":1,"vote_num":99}},)"
                R"("top_chara_data":{"0":{"ranking_id":1,"chara_id":3003,"rank":1},)"
                R"("1":{"ranking_id":2,"chara_id":3003,"rank":5}})"),
      status);
  ASSERT_TRUE(answer) << status.error();
  EXPECT_TRUE(answer->IsRunning());
  ASSERT_EQ(answer->user_vote_chara.size(), 1u);
  EXPECT_EQ(answer->user_vote_chara[0].chara_id, 3001);
  EXPECT_EQ(answer->user_vote_chara[0].vote_num, 6);
  ASSERT_EQ(answer->other_chara.size(), 1u);
  // One call fills three places: the master record, the user record and the held block.
  answer->Apply(master, user);
  EXPECT_EQ(master.GetRankingData().ranking_id, 3);
  EXPECT_EQ(master.GetRankingData().end_date, "2024-05-07 23:59:59");
  ASSERT_NE(master.GetTicketData(1), nullptr);
  EXPECT_EQ(master.GetTicketData(1)->use_fan, 100) << "the first row of a ticket stays";
  ASSERT_NE(master.GetTopRankCharaData(3003), nullptr);
  EXPECT_EQ(master.GetTopRankCharaData(3003)->rank, 1) << "a past winner keeps her first record";
  EXPECT_EQ(user.fan_point, 450);
  EXPECT_EQ(user.GetTicketNum(1), 4);
  // A ticket the user has no row for counts as 0 and is no error.
  EXPECT_EQ(user.GetTicketNum(2), 0);
  // No block was held: a new empty one takes today's count and is never valid.
  ASSERT_NE(VoteData::Held(false), nullptr);
  EXPECT_EQ(VoteData::Held(false)->_today_vote_num, 2);
  EXPECT_FALSE(VoteData::Held(false)->IsValid());

  // What the counts allow: 4 held, 8 left today; 450 / 100 buyable; 3 votes a ticket.
  EXPECT_EQ(RankingVote::SpendableTickets(user, master), 4);
  // Division is in whole tickets: 450 points at 100 each buy 4, and 50 points are left over.
  EXPECT_EQ(RankingVote::BuyableTickets(user, master), 4);
  // Two tickets of kind 1 at 3 votes each make 6.
  EXPECT_EQ(RankingVote::VotesCast(master, 1, 2), 6);
  user.today_vote_num = 9;
  // With 9 of the 10 daily votes used, the day's remainder of 1 is now smaller than the 4 tickets
  // held, and the smaller number counts.
  EXPECT_EQ(RankingVote::SpendableTickets(user, master), 1);

  // A later get in the same scene keeps the first ticket values.
  auto again = RankingVote::GetVoteAnswer::Read(
      GetAnswer(R"("ticket_data":{"0":{"ticket_id":1,"use_fan":7,"vote_num":7}})"), status);
  ASSERT_TRUE(again);
  again->Apply(master, user);
  EXPECT_EQ(master.GetTicketData(1)->use_fan, 100);
}

TEST_F(VoteTest, NoVoteRunningReadsNoCandidatesNoEndAndNoDailyMaximum) {
  ReadStatus status;
  // The per-vote keys are not even looked at while no vote runs.
  const auto answer = RankingVote::GetVoteAnswer::Read(
      Parse(R"({"ranking_id":0,"round_id":0,"end_time":"2024-05-07 23:59:59",)"
            R"("user_vote_data":{"fan_point":0,"today_vote_num":0,"last_vote_time":"",)"
            R"("ticket_data":{}},"ticket_data":{},"top_chara_data":{},"is_main":1,)"
            R"("announce_data":{"ranking_id":2,"is_main":0}})"),
      status);
  ASSERT_TRUE(answer) << status.error();
  EXPECT_FALSE(answer->IsRunning());
  EXPECT_TRUE(answer->user_vote_chara.empty());
  EXPECT_TRUE(answer->other_chara.empty());
  // The answer does carry an end time, but with a ranking id of 0 it is not taken over.
  EXPECT_EQ(answer->end_time, "");
  EXPECT_EQ(answer->date_vote_max, 0);
  // The top-level flag is 1 and the one inside "announce_data" is 0, so mixing them up would show
  // here.
  EXPECT_TRUE(answer->is_main);
  ASSERT_TRUE(answer->announce);
  EXPECT_EQ(answer->announce->first, 2);

  // A running vote lacking a key it must carry does not read.
  ReadStatus missing;
  // The ranking id 3 means a running vote, and then the daily maximum and the candidates are
  // required.
  EXPECT_FALSE(RankingVote::GetVoteAnswer::Read(Parse(R"({"ranking_id":3,"round_id":1,)"
                                                      R"("end_time":"x"})"),
                                                missing));
  EXPECT_FALSE(missing.ok());
}

TEST_F(VoteTest, VoteAndPurchaseAnswers) {
  RankingVote::VoteUserData user;
  user.SetTicket(1, 4);
  // A block is already held this time, so the vote's answer must update its count from 2 to 5.
  GameLib::UserDataManager::GetInstance()->SetServerResponseData(7, Value("0\t2"));
  ReadStatus status;
  // The success flag is text in any case: "TRUE" here, "false" below and "True" in the request
  // test.
  const auto voted = RankingVote::VoteAnswer::Read(
      Parse(R"({"is_success":"TRUE","user_base_data":{"today_vote_num":5,"last_vote_time":"t",)"
            R"("ticket_data":{"0":{"0":1,"1":1}}},"vote_chara_data":{"0":{"chara_id":3001,)"
            R"("vote_num":15}}})"),
      status);
  ASSERT_TRUE(voted) << status.error();
  voted->Apply(user);
  EXPECT_EQ(user.today_vote_num, 5);
  // The server sends the number of tickets left, which replaces the old 4 and is not subtracted
  // from it.
  EXPECT_EQ(user.GetTicketNum(1), 1);
  EXPECT_EQ(VoteData::Held(false)->_today_vote_num, 5);
  ASSERT_EQ(voted->vote_chara.size(), 1u);
  EXPECT_EQ(voted->vote_chara[0].vote_num, 15);

  // A refusal is a readable answer, not a read failure. The user and vote tables may then be
  // absent, and the title and message explain it.
  const auto refused = RankingVote::VoteAnswer::Read(
      Parse(R"({"is_success":"false","error_message":{"title":"Closed","message":"Over."}})"),
      status);
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->is_success);
  EXPECT_EQ(refused->error_title, "Closed");
  refused->Apply(user);
  EXPECT_EQ(user.today_vote_num, 5) << "a refused vote changes nothing";

  const auto bought = RankingVote::BuyTicketAnswer::Read(
      Parse(R"({"fan_point":"50","user_ticket_data":{"0":{"0":"1","1":"8"}}})"), status);
  ASSERT_TRUE(bought) << status.error();
  // Points and tickets are new totals as well: the count of ticket 1 becomes 8, not 1 + 8.
  bought->Apply(user);
  EXPECT_EQ(user.fan_point, 50);
  EXPECT_EQ(user.GetTicketNum(1), 8);
}

TEST_F(VoteTest, RequestsCarryTheirListsAndTheRunningRound) {
  Answer("web/ranking_vote/exe_ranking_vote.php", R"("is_success":"True")");
  Answer("web/ranking_vote/exe_buy_vote_ticket.php", R"("fan_point":0)");
  RankingVote::VoteMasterData master;
  // The requests take the ranking id 3 and the round 2 from this record, so it has to be filled
  // before they start.
  master.SetRankingData(3, 2, 10, "end");
  RankingVote::MultiVoteCharaData votes;
  votes.Set(3001, 1, 3);
  RankingVote::MultiBuyTicketData tickets;
  auto loader = std::make_shared<HttpLoader>();
  RankingVote::VoteRequests::StartVote(*loader, votes, master.GetRankingData());
  ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));
  // The purchase starts after the vote has finished, on the same loader, and its answer is kept
  // under a key of its own.
  RankingVote::VoteRequests::StartBuy(*loader, tickets, master.GetRankingData());
  ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));

  const auto vote = server.Calls("/web/ranking_vote/exe_ranking_vote.php");
  ASSERT_EQ(vote.size(), 1u);
  EXPECT_EQ(vote[0].Field("vote_chara_data_list"), "|3001,1,3|");
  EXPECT_EQ(vote[0].Field("ranking_id"), "3");
  EXPECT_EQ(vote[0].Field("round_id"), "2");
  const auto buy = server.Calls("/web/ranking_vote/exe_buy_vote_ticket.php");
  ASSERT_EQ(buy.size(), 1u);
  EXPECT_EQ(buy[0].Field("ticket_data"), "") << "an empty list is an empty field";
  EXPECT_NE(loader->GetResponceData(RankingVote::VoteRequests::BUY_KEY), nullptr);
}

TEST_F(VoteTest, PeriodRowsOfTheMasterFile) {
  const std::string path = Common::GetLocalInstallFilePath(RankingVoteDataM::FILE_PATH);
  EXPECT_TRUE(RankingVoteDataM::GetDataMList().empty()) << "no file";
  // The folder has to exist before the file can be written into it.
  ASSERT_TRUE(engine::Files::MakeDirs(Common::GetInstallDirPath() + "db"));
  const auto write = [&path](const std::string& json) {
    // A failed ASSERT leaves just this lambda, which is allowed because the lambda returns
    // nothing; the test body itself goes on.
    ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(path, json, Common::RESPONSE_ENCRYPT_STR()));
  };
  // This row has its id and maximum as texts and no "limit_disp_num", which then reads as 0.
  const std::string row1 =
      R"({"ranking_id":"1","round_id":1,"date_vote_max":"10","html_img":"a.png",)"
      R"("announce_time":"20240510120000","start_time":"20240501000000","end_time":"20240507235959"})";
  // The third row lacks its end: the list ends before it.
  write(
      R"({"1":)" + row1 +
      R"(,"2":{"ranking_id":2,"round_id":1,"limit_disp_num":5,"date_vote_max":3,"html_img":"",)"
      R"("announce_time":"20240601000000","start_time":"20240520000000","end_time":"20240525000000"},)"
      R"("3":{"ranking_id":3,"round_id":1,"date_vote_max":3,"html_img":"",)"
      R"("announce_time":"20240601000000","start_time":"20240520000000"}})");
  const auto rows = RankingVoteDataM::GetDataMList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]._limit_disp_num, 0);
  EXPECT_EQ(rows[1]._limit_disp_num, 5);

  const RankingVoteDataM& row = rows[0];
  struct Case {
    const char* at;
    bool in_period, started, ended;
  };
  // Both borders belong to the period: the last second, 23:59:59, is still inside and the next one
  // is past the end. IsStart() stays true after the end, so it does not by itself mean that the
  // vote is open.
  const Case cases[] = {
      {"20240430235959", false, false, false},
      {"20240501000000", true, true, false},
      {"20240507235959", true, true, false},
      {"20240508000000", false, true, true},
  };
  for (const Case& c : cases) {
    const DateTime t = TimeManager::String2DateTime2(c.at);
    EXPECT_EQ(row.IsInPeriod(t), c.in_period) << c.at;
    EXPECT_EQ(row.IsStart(t), c.started) << c.at;
    EXPECT_EQ(row.IsEnd(t), c.ended) << c.at;
  }
  // Content that is no table gives an empty list, the same result as a missing file.
  write("not a table");
  EXPECT_TRUE(RankingVoteDataM::GetDataMList().empty());
}

}  // namespace
}  // namespace socialtest
