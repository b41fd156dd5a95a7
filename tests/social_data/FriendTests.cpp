// The friend store: the scene data, the answers to actions and searches, the limit codes, the
// fatal answer, and what the requests send.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "social_data/friend/StdFriend.h"
#include "tests/social_data/SocialFixture.h"

namespace socialtest {
namespace {

using Friend::FriendRequests;
using Friend::StdFriend;

// Builds server answers as JSON text, feeds them to the static StdFriend store and checks what its
// getters then return. Most tests go through the fixture's Set, which parses the text and passes
// it on with a type saying whether it is scene data, an action's answer or a search's. The last
// test instead sends real requests through an HttpLoader to the fixture's server and looks at the
// fields that arrived. The store keeps its state between calls, so a test usually loads scene data
// first and then checks what later answers replace or leave.
std::string User(int id, int new_flg,
                 const std::string& extra = R"(,"user_name":"U","league":"L","update_time":"T")") {
  // The extra text is pasted right after new_flg, so it has to begin with a comma. Passing one
  // replaces the default name, league and time, which is how a test leaves them out.
  return "{\"user_id\":" + std::to_string(id) +
         R"(,"lv":5,"captain_man_id":7,"captain_chara_id":3001,)"
         R"("pose":1,"costume":2,"new_flg":)" +
         std::to_string(new_flg) + extra + "}";
}

// The first three arguments are bare members, so "" makes an empty list, while rental is a whole
// object with its braces. Rows are keyed "0", "1" and so on without a gap. Mind the close names:
// approvals fill friend_applicate_list, applies fill friend_apply_list.
std::string Lists(const std::string& friends, const std::string& approvals,
                  const std::string& applies, const std::string& rental = "{}") {
  return R"("friend_list":{)" + friends + R"(},"friend_applicate_list":{)" + approvals +
         R"(},"friend_apply_list":{)" + applies + R"(},"friend_rental_data":)" + rental;
}

// A complete rental table of nine keys; an answer with only some of them is refused. The store
// hands the values back as text, so 40 is compared as "40".
const std::string kRental =
    R"({"rental_point":40,"rental_point_max":100,"rental_reward_get_flg":0,"rental_reward_type":1,)"
    R"("rental_reward_item_id":30010102,"rental_reward_num":1,"rental_next_reward_type":2,)"
    R"("rental_next_reward_item_id":5,"rental_next_reward_num":3})";

class FriendTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // Both resets are needed because the store is static: a limit dialog or a list left by one
    // test would otherwise be seen by the next.
    StdFriend::initFriendAppData();
    StdFriend::initFriendDBData();
  }
  // Takes the members without their outer braces. Text that does not parse fails the test and
  // never reaches the store; otherwise the result is the store's own, and its error text is kept
  // in last_error for the caller to print.
  bool Set(const std::string& members, int32_t type, bool applicate = false) {
    const std::optional<Dict> answer = Common::JsonData2DictionaryEx("{" + members + "}");
    EXPECT_TRUE(answer) << members;
    ReadStatus status;
    const bool ok = answer && StdFriend::setFriendDBData(*answer, type, applicate, status);
    last_error = status.error();
    return ok;
  }
  // The invitation marks of the sent requests, in list order, so that one comparison covers both
  // the count and the flags.
  std::vector<bool> Invitations() {
    std::vector<bool> marks;
    for (const auto& d : StdFriend::getFriendApplyList()) marks.push_back(d._is_invitation);
    return marks;
  }
  std::string last_error;
};

TEST_F(FriendTest, SceneDataFillsLimitsListsRentalAndInvites) {
  ASSERT_TRUE(Set(
      R"("friend_max":30,"request_receive_num":2,"friend_apply_max":10,)"
      R"("friend_code":null,"friend_invite_num":4,)"
      R"("friend_invite_reward_data":{"1":{"a":"|2,5,1|","b":"x"}},)"
      R"("reward_chara_data_list":{"0":{"chara_id":"3001","name":"Aoi"}},)"
      R"("reward_chara_setting_list":{"3001":{"pose":"1","costume":2}},)"
      R"("code_data_list":{"start_time":"s","end_time":"e"},"web_page_url":5,)"
      R"("twitter_event_id":"12","line_event_id":"x",)" +
          Lists(R"("0":)" + User(1, 1) + R"(,"1":)" + User(2, 0, R"(,"lv2":1)"),
                R"("0":)" + User(3, 1), R"("0":)" + User(4, 1) + R"(,"1":)" + User(5, 0), kRental),
      StdFriend::DB_TYPE_START))
      << last_error;
  EXPECT_EQ(StdFriend::getFriendMaxNum(), 30);
  EXPECT_EQ(StdFriend::getFriendApplyMaxNum(), 10);
  EXPECT_EQ(StdFriend::getRequestRecieveNum(), 2);
  EXPECT_FALSE(StdFriend::getUserFriendCode());
  EXPECT_EQ(StdFriend::GetUserInviteNum(), 4);
  // The inner keys "a" and "b" are not kept as such: the values are reached by position, so index
  // 1 is b's "x".
  EXPECT_EQ(StdFriend::GetInviteRewardData().at(1).at(1), "x");
  EXPECT_EQ(StdFriend::GetRewardCharaData().at(3001).at("name"), "Aoi");
  EXPECT_EQ(StdFriend::GetRewardCharaSettingData().at(3001).at("costume"), 2);
  EXPECT_EQ(StdFriend::GetWebPageUrl(), "5");
  EXPECT_EQ(StdFriend::GetTwitterEventId(), 12);
  EXPECT_EQ(StdFriend::GetLineEventId(), -1) << "a text that is no number leaves the id";
  ASSERT_EQ(StdFriend::getFriendNum(), 2);
  const StdFriend::FriendData second = StdFriend::getFriendList()[1];
  EXPECT_EQ(second._user_name, "") << "no name: an empty text";
  EXPECT_EQ(second._league_name, "???");
  EXPECT_EQ(second._update_time, "???");
  EXPECT_EQ(StdFriend::getFriendList()[0]._league_name, "L");
  // User 4 has new_flg 1 and user 5 has 0, hence false, then true.
  EXPECT_EQ(Invitations(), (std::vector<bool>{false, true})) << "only the sent ones not new";
  EXPECT_EQ(StdFriend::getFriendRentalData().at("rental_point"), "40");
  EXPECT_EQ(StdFriend::getFriendRentalData().size(), 9u);
}

TEST_F(FriendTest, ActionAnswersReplaceTheListsAndSetTheLimitDialog) {
  ASSERT_TRUE(
      Set(R"("friend_max":30,"request_receive_num":0,"friend_apply_max":10,"friend_code":"F1",)" +
              Lists("", "", "", kRental),
          StdFriend::DB_TYPE_START));
  struct Case {
    int exe_result;
    bool applicate;
    int32_t limit_dialog;  // after the answer, from -1
    bool fatal;
    std::vector<bool> invitations;
  };
  // Codes -100, -10 and -1 select limit dialogs 1, 0 and 2, while -5 selects none. Result 0 is
  // fatal only when the answer is not to an applicate. With applicate set, user 4 is marked as an
  // invitation despite its new_flg of 1; without it only user 5 is.
  const Case cases[] = {
      {1, false, -1, false, {false, true}}, {1, true, -1, false, {true, true}},
      {0, true, -1, false, {true, true}},   {0, false, -1, true, {false, true}},
      {-100, true, 1, false, {true, true}}, {-10, false, 0, false, {false, true}},
      {-1, true, 2, false, {true, true}},   {-5, false, -1, false, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.exe_result) + (c.applicate ? " applicate" : ""));
    // Reset for each case, or the -5 case, which expects -1, would still see the 2 set by the case
    // before it.
    StdFriend::setMaxDialogViewType(StdFriend::MAX_DIALOG_NONE);
    ASSERT_TRUE(
        Set("\"exe_result\":" + std::to_string(c.exe_result) + "," +
                Lists("", R"("0":)" + User(9, 1), R"("0":)" + User(4, 1) + R"(,"1":)" + User(5, 0)),
            StdFriend::DB_TYPE_EXE, c.applicate))
        << last_error;
    EXPECT_EQ(StdFriend::getMaxDialogViewType(), c.limit_dialog);
    EXPECT_EQ(Invitations(), c.invitations);
    EXPECT_EQ(StdFriend::getFriendNum(), 0);
    EXPECT_EQ(StdFriend::getFriendApprovalList().size(), 1u);
    EXPECT_EQ(StdFriend::getFriendRentalData().at("rental_point"), "40")
        << "an empty rental table keeps the scene data's";
    EXPECT_EQ(StdFriend::getFriendMaxNum(), 30) << "an action leaves the limits";
    h.Step();
    EXPECT_EQ(Panel() != nullptr, c.fatal);
    if (c.fatal) {
      EXPECT_NE(PanelText("Window/CaseCancel/ErrorCode").find("5001"), std::string::npos);
      // The panel has to be closed and a frame run, or the next case, which expects none, would
      // find this one.
      GameLib::ErrorPanelCtrl::GetInstance()->EndErrorPanel();
      h.Step();
    }
  }
}

TEST_F(FriendTest, SearchAnswersKeepTheLastHitOrNone) {
  StdFriend::setFriendUserData(StdFriend::ResetFriendData());
  // Two hits come back but the store holds one user, so 32 overwrites 31.
  ASSERT_TRUE(Set(R"("exe_result":1,"seach_friend_data":{"0":)" + User(31, 0) + R"(,"1":)" +
                      User(32, 1, R"(,"user_name":"Found")") + "}",
                  StdFriend::DB_TYPE_SEARCH))
      << last_error;
  EXPECT_EQ(StdFriend::getFriendUserData()._user_id, 32);
  EXPECT_EQ(StdFriend::getFriendUserData()._user_name, "Found");
  EXPECT_FALSE(StdFriend::getFriendUserData()._is_invitation);
  // An empty result clears the previous hit, unlike an empty rental table, which leaves the old
  // one in place.
  ASSERT_TRUE(Set(R"("exe_result":1,"seach_friend_data":{})", StdFriend::DB_TYPE_SEARCH));
  EXPECT_FALSE(StdFriend::getFriendUserData()._user_name) << "nobody found";
  EXPECT_EQ(StdFriend::getFriendUserData()._user_id, 0);
}

TEST_F(FriendTest, ABadAnswerStopsWhereItIsAndClearingKeepsThePendingDialog) {
  ASSERT_TRUE(
      Set(R"("friend_max":30,"request_receive_num":0,"friend_apply_max":10,"friend_code":"F",)" +
              Lists(R"("0":)" + User(1, 0), "", "", kRental),
          StdFriend::DB_TYPE_START));
  struct Case {
    const char* name;
    std::string members;
  };
  // Each case spoils one thing in an action's answer. The user id "2" is refused for being text,
  // although the scene data's chara_id is accepted as text. The gap case starts its list at key
  // "1" with no "0".
  const Case cases[] = {
      {"no result", Lists("", "", "")},
      {"a list missing",
       R"("exe_result":1,"friend_list":{},"friend_apply_list":{},"friend_rental_data":{})"},
      {"a text id",
       R"("exe_result":1,)" + Lists(R"("0":)" + User(1, 0) + R"(,"1":{"user_id":"2"})", "", "")},
      {"a gap in the keys", R"("exe_result":1,)" + Lists(R"("1":)" + User(1, 0), "", "")},
      {"rental keys missing", R"("exe_result":1,)" + Lists("", "", "", R"({"rental_point":1})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Set(c.members, StdFriend::DB_TYPE_EXE));
    EXPECT_FALSE(last_error.empty());
  }
  // The last case carried rental_point 1, so the old "40" shows that an incomplete table is not
  // stored even in part.
  EXPECT_EQ(StdFriend::getFriendRentalData().at("rental_point"), "40");

  StdFriend::setMaxDialogViewType(2);
  StdFriend::setAppDialogViewFlg(true);
  // Clearing empties the limits and the rental data and drops the app dialog flag, but the pending
  // limit dialog stays at 2 until initFriendAppData sets it back to -1.
  StdFriend::ClearFriendData();
  EXPECT_EQ(StdFriend::getMaxDialogViewType(), 2);
  EXPECT_FALSE(StdFriend::getAppDialogViewFlg());
  EXPECT_TRUE(StdFriend::getFriendRentalData().empty());
  EXPECT_EQ(StdFriend::getFriendMaxNum(), 0);
  StdFriend::initFriendAppData();
  EXPECT_EQ(StdFriend::getMaxDialogViewType(), -1);
}

TEST_F(FriendTest, RequestsSendTheSelectedUserAndTheScene) {
  const std::string lists = R"("exe_result":1,)" + Lists("", "", "");
  for (const char* path :
       {"web/friend/exe_friend_applicate.php", "web/friend/exe_friend_refuse.php",
        "web/friend/exe_friend_permit.php", "web/friend/exe_friend_release.php",
        "web/friend/exe_friend_withdraw.php"}) {
    Answer(path, lists);
  }
  Answer("web/friend/exe_friend_search.php", R"("exe_result":1,"seach_friend_data":{})");
  Answer("web/friend/get_friend_data.php",
         R"("friend_max":1,"request_receive_num":0,"friend_apply_max":1,"friend_code":"C",)" +
             Lists("", "", ""));
  auto loader = std::make_shared<HttpLoader>();
  FriendRequests::StartSceneData(*loader);
  // One loader serves every request in this test, so each has to finish before the next starts.
  ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));
  ASSERT_NE(loader->GetResponceData(FriendRequests::START_KEY), nullptr);
  using Action = FriendRequests::Action;
  for (Action action :
       {Action::APPLICATE, Action::REFUSE, Action::PERMIT, Action::RELEASE, Action::WITHDRAW}) {
    FriendRequests::StartAction(*loader, action, 4242);
    ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));
    // The server records paths with a leading slash, which ActionPath does not include. Exactly
    // one call per path shows that each action reaches its own script.
    const auto calls = server.Calls(std::string("/") + FriendRequests::ActionPath(action));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Field("target_user_id"), "4242");
    EXPECT_EQ(calls[0].Field("scene"), "3");
  }
  FriendRequests::StartSearch(*loader, "000123");
  ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));
  // The searched id is sent as the text given, so its leading zeros survive; as a number it would
  // arrive as 123.
  EXPECT_EQ(server.Calls("/web/friend/exe_friend_search.php")[0].Field("target_user_id"), "000123");
}

}  // namespace
}  // namespace socialtest
