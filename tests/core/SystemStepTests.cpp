// The system step of every response, key by key, and the stores it fills.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/StartupAssetHooks.h"
#include "core/game/GameMgr.h"
#include "data/charascreen/CharaItemHolder.h"
#include "data/flags/LocalFlags.h"
#include "data/user/UserInfo.h"
#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::CoreTest;

// Only counts the calls and empties nothing, so a case can tell whether the step asked for the
// data cache to be dropped, and how often.
class DataCacheLog : public GameLib::StartupAssetHooks {
 public:
  void ClearDataCache() override { ++clears; }
  int clears = 0;
};

// Runs one system step at a time against the manager from CoreTest. The asset hooks, the item sink
// and the debug-time switch are process-wide, so the destructor puts all three back; otherwise one
// test's settings would reach the next.
class SystemStep : public CoreTest {
 protected:
  // The member initializer has already built the cache object when this body runs, so the hooks
  // never receive a null pointer here.
  SystemStep() { GameLib::StartupAssetHooks::Install(cache); }
  ~SystemStep() override {
    GameLib::StartupAssetHooks::Install(nullptr);
    GameLib::GameMgr::SetUserItemSink({});
    GameLib::GameMgr::SetAllowDebugTime(false);
  }
  // A literal that does not parse is reported with the parser's reason and becomes an empty
  // dictionary, so the step still runs and the test goes on to its next case.
  static Dict Parse(const std::string& json) {
    std::string why;
    auto value = Json::Parse(json, &why);
    EXPECT_TRUE(value && value->IsDict()) << why << ": " << json;
    return value && value->IsDict() ? *value->TryGetDict() : Dict();
  }
  ReadStatus Step(const std::string& json) { return Mgr()->UpdateSystemRespons(Parse(json)); }

  std::shared_ptr<DataCacheLog> cache = std::make_shared<DataCacheLog>();
};

// The cases run in order on one manager and one set of singletons, and nothing is reset between
// them. What one case stores is still there for the next, so moving or inserting a case can change
// what a later check sees.
TEST_F(SystemStep, EachKeyAppliesItsEffect) {
  struct Case {
    const char* label;
    std::string json;
    std::function<void(GameLib::GameMgr&)> before;
    std::function<bool(GameLib::GameMgr&)> holds;
  };
  // The lambdas below capture this reference, so they look at the same object the step fills.
  UserInfo& info = *UserInfo::GetInstance();
  const std::vector<Case> cases = {
      {"no system key at all", R"({"res_code":0,"other":1})", nullptr,
       [](auto& m) { return m.GetVirtualCurrancySum() == 0; }},
      {"set_timer moves the clock, also beside an error code",
       R"({"res_code":5,"set_timer":86400})", nullptr,
       [](auto&) {
         // At least, not equal: the clock may have run on between the step and this check.
         return TimeManager::GetNowDateTimeNoTimeOffs() >=
                TimeManager::ConvToDatetimeFromSquadSec(86400);
       }},
      {"an empty local_flag clears every local flag", R"({"local_flag":""})",
       [](auto&) {
         // The last digit 7 sets the three lowest flags of block 0. The check then looks for any 7
         // in the flag text, so a flag set that survived the empty member would show up.
         const auto flags = LocalFlags::ParseServerFlags("1:00000000000000000000000000000007");
         ASSERT_TRUE(flags);
         LocalFlags::SetFlags(*flags);
       },
       [](auto&) { return LocalFlags::GetFlagStr().find('7') == std::string::npos; }},
      {"update_review", R"({"update_review":1})", nullptr,
       [&info](auto&) { return info.ReviewFlg == 1; }},
      {"release_adv drops empty pieces", R"({"release_adv":"a||b"})", nullptr,
       [&info](auto&) {
         // Splitting "a||b" gives "a", an empty piece and "b"; the empty one must not become a
         // release entry.
         return info.ReleaseAdv == std::vector<std::string>{"a", "b"};
       }},
      {"currency: only pay sent, unknown key ignored",
       R"({"res_update_item":1,"res_res_ver_key":"3","user_item_str":"",)"
       R"("virtual_currancy_data":{"pay":"7","gems":9}})",
       [](auto& m) {
         // Puts free at 4 first. The response sends pay as the text "7" and an unknown gems, so
         // free must stay 4, pay must become the number 7 and the table must hold two entries.
         ASSERT_TRUE(m.SetVitrualCurrancyData(Value(Dict{{"free", 4}})));
       },
       [](auto& m) {
         return m.GetVirtualCurrancy().at("free") == 4 && m.GetVirtualCurrancy().at("pay") == 7 &&
                m.GetVirtualCurrancy().size() == 2;
       }},
      {"heroine items in the text form",
       R"({"res_update_chara_item":1,"res_res_ver_key":"3","chara_item_str":"3001:77:5"})", nullptr,
       [](auto&) { return CharaItemHolder::GetInstance()->GetItemNum(3001, "77") == 5; }},
      {"club level never goes down; rest time always replaced",
       R"({"user_info":"0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13","req_update_notice_info":1,)"
       R"("manage_company_lv":"2","manage_stadium_lv":"1","manage_clubhouse_lv":"1",)"
       R"("manage_company_start_time":"S","manage_stadium_start_time":null,)"
       R"("manage_clubhouse_start_time":null,"manage_company_rest_time":"R1",)"
       R"("manage_stadium_rest_time":"R2","manage_clubhouse_rest_time":"R3",)"
       R"("rental_reward_read_flg":1})",
       [&info](auto&) {
         // The held level 4 is above the sent 2 and must survive. The start time is emptied so
         // that the "S" checked below can only have come from this response.
         info.ManageCompanyLv = 4;
         info.ManageCompanyStartTime.clear();
       },
       [&info](auto&) {
         return info.ManageCompanyLv == 4 && info.ManageCompanyStartTime == "S" &&
                info.ManageCompanyRestTime == "R1" && info.rental_reward_read_flg == 1;
       }},
      {"a code result without message arrives unread with the default message",
       R"({"req_us_response":{"0":{"code_id":"5","code_name":"N","code_result":"1",)"
       R"("code_reward":"2,301,1"},"1":{"no_id":1}}})",
       nullptr,
       [](auto& m) {
         // The reward "2,301,1" is one reward of three fields, not three rewards. The second entry
         // carries only no_id and must add no code, which keeps the count at 1.
         const auto* code = m.GetCodeData(5);
         return code && code->_error_msg == "Code input error detected." && !code->_read_flg &&
                code->_reward.size() == 1 && m.GetCodeDataNum(false) == 1;
       }},
      {"a later cache time empties the data cache",
       R"({"res_cache_valid_time":"2031-01-01 00:00:01"})",
       [&info](auto&) {
         // One second before the time the response sends, so the smallest step forward is already
         // enough to empty the cache.
         info.LocalCacheValidTime = *TimeManager::TryString2DateTime("2031-01-01 00:00:00");
       },
       [this](auto&) { return cache->clears == 1; }},
      {"the same cache time leaves it", R"({"res_cache_valid_time":"2031-01-01 00:00:01"})",
       nullptr, [this](auto&) { return cache->clears == 1; }},
      {"developer clock keys are ignored unless allowed",
       R"({"dbg_time_offs":"3600","dbg_time_base":"0","dbg_time_scale":"1"})", nullptr,
       [](auto&) {
         // The sent offset of 3600 seconds would put the two clocks an hour apart. A gap below a
         // minute shows it was not applied and leaves room for the time between the two reads.
         return TimeManager::GetNowDateTime() - TimeManager::GetNowDateTimeNoTimeOffs() <
                TimeSpan::FromSeconds(60);
       }},
  };
  // The expectations do not stop the loop, so each case reports under its label. As state carries
  // over, the first failure listed is the one to look at first.
  for (const Case& c : cases) {
    if (c.before) c.before(*Mgr());
    const ReadStatus status = Step(c.json);
    EXPECT_TRUE(status) << c.label << ": " << status.error();
    EXPECT_TRUE(c.holds(*Mgr())) << c.label;
  }
}

// Each input is a head that opens the object and ends in a comma, joined to a tail that closes it.
// The tail would store code 6, so finding no code 6 shows that the step stopped at the bad key.
TEST_F(SystemStep, AMalformedKeyFailsAndTheKeysAfterItAreNotApplied) {
  // Each case ends with a well-formed code result, a later step.
  const std::string later =
      R"("req_us_response":{"9":{"code_id":"6","code_name":"N","code_result":"1",)"
      R"("code_reward":""}}})";
  // A head must leave its object open and end with a comma, or the joined text is no longer valid
  // JSON and the case fails in Parse instead of in the step. Some heads are wrong by what they
  // lack: the item update has no virtual_currancy_data, and the club block has none of the manage_
  // keys.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"timer not a number", R"({"set_timer":"soon",)"},
      {"currency not a dictionary",
       R"({"res_update_item":1,"user_item":{},"virtual_currancy_data":"lots",)"},
      {"item update without currency", R"({"res_update_item":1,"user_item":{},)"},
      {"malformed item entry",
       R"({"res_update_item":1,"user_item":{"0":"301:x:0"},"virtual_currancy_data":{},)"},
      {"club block short of a level",
       R"({"user_info":"0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13",)"
       R"("req_update_notice_info":1,)"},
      {"local flag entry without a colon", R"({"local_flag":"17",)"},
      {"cache time not a date", R"({"res_cache_valid_time":"tomorrow",)"},
  };
  // The manager is shared by these cases too: if one of them let code 6 through, the null check
  // would fail for the cases after it as well.
  for (const auto& [label, head] : cases) {
    EXPECT_FALSE(Step(head + later)) << label;
    EXPECT_EQ(Mgr()->GetCodeData(6), nullptr) << label;
  }
  // Here the fault sits inside the code result itself: "2,x" is not a whole reward. The step must
  // fail, and code 5 must not be kept without its reward.
  EXPECT_FALSE(Step(R"({"req_us_response":{"0":{"code_id":"5","code_name":"N",)"
                    R"("code_result":"1","code_reward":"2,x"}}})"))
      << "a code result with a bad reward";
  EXPECT_EQ(Mgr()->GetCodeData(5), nullptr);
}

}  // namespace
