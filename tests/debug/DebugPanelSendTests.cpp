// What the panels send: hostile typed text stays one value, empty fields send nothing, and
// nothing at all goes out of a build without the developer option.

#include <functional>
#include <string>
#include <vector>

#include "core/scene/SceneID.h"
#include "data/debug/DebugConnectionFolder.h"
#include "data/debug/DeveloperBuild.h"
#include "data/user/UserData.h"
#include "debug/panel/DebugAccountPanels.h"
#include "debug/panel/DebugButtonPanels.h"
#include "debug/panel/DebugInputOneParam.h"
#include "debug/panel/DebugInputTwoParam.h"
#include "debug/panel/DebugSend.h"
#include "engine/io/Files.h"
#include "net/request/HttpRequest2.h"
#include "tests/debug/DebugFixture.h"

namespace {

using debugtest::DebugTest;

// Presses the debug panels' buttons and compares what reaches the fixture's server with what was
// typed. Each test makes a panel on an object of its own, writes its fields, calls PressGo and
// then steps frames until the request arrives, or for a fixed number of frames where none may
// come. Tests that need sending skip themselves outside developer builds, and one test runs only
// there. The text below mixes separators, a space, a ready-made percent escape, a plus and a
// three-byte UTF-8 character, so that missing escaping or double decoding changes it.
constexpr const char* kHostile = "a&user_id=1#b c%2F+\xE3\x81\x82";

class DebugPanelTest : public DebugTest {
 protected:
  void SetUp() override {
    DebugTest::SetUp();
    Answer("web/test/probe.php", "");
  }
  // Builds a success answer: empty members give just res_code 0, and otherwise they follow after a
  // comma, so pass them without braces or a leading comma.
  void Answer(const std::string& path, const std::string& members) {
    server.Answer("/" + path, "{\"res_code\":0" + (members.empty() ? "" : "," + members) + "}");
  }

 public:
  // Public because the case table's lambdas call it through a DebugPanelTest reference, which
  // protected access would not allow from the derived test class.
  template <class T>
  T* MakePanel() {
    return engine::CreateObject("panel")->AddComponent<T>();
  }

 protected:
  // Requests on a path once they arrived (or after the time limit).
  std::vector<testsupport::EnvelopeServer::Call> CallsOn(const std::string& path, size_t n = 1) {
    // The result of the wait is dropped: on a timeout the caller gets the calls that did arrive,
    // so it must check the size before indexing.
    StepUntil([&] { return server.Calls(path).size() >= n; });
    return server.Calls(path);
  }
  // The query pairs as the server decodes them.
  std::vector<std::string> QueryValues(const std::string& path, const std::string& name) {
    // Keeps repeated keys as separate entries in order of arrival, so a pair smuggled in by typed
    // text would show up as an extra value.
    std::vector<std::string> values;
    for (const auto& request : server.loopback().Requests())
      if (request.path == path)
        for (const auto& [key, value] : request.form)
          if (key == name) values.push_back(value);
    return values;
  }
};

TEST_F(DebugPanelTest, TypedTextTravelsAsOneValueInEveryWayOfSending) {
  if (!Developer::IsDeveloperBuild()) GTEST_SKIP() << "sends only in developer builds";
  struct Case {
    const char* name;
    std::function<void(DebugPanelTest&)> press;
    bool is_get;
    const char* field;
    std::string expected;
  };
  const Case cases[] = {
      {"queued request with a fixed field of the same name",
       [](DebugPanelTest& t) {
         auto* p = t.MakePanel<DebugInputOneParam>();
         p->_url = "web/test/probe.php";
         // The fixed pair shares the name "key" with the typed field; the typed text has to
         // replace "fixed".
         p->_constParam = {{"dbg_type", "1"}, {"key", "fixed"}};
         p->_inputText = kHostile;
         p->PressGo();
       },
       false, "key", kHostile},
      {"plain GET after the fixed pairs",
       [](DebugPanelTest& t) {
         auto* p = t.MakePanel<DebugInputOneParam2>();
         p->_url = "web/test/probe.php";
         p->_inputParamKey = "dbg_param";
         p->_constParam = {{"dbg_type", "2"}};
         p->_inputText = kHostile;
         p->PressGo();
       },
       true, "dbg_param", kHostile},
      {"two fields joined by a comma",
       [](DebugPanelTest& t) {
         auto* p = t.MakePanel<DebugInputTwoParam>();
         p->_url = "web/test/probe.php";
         p->_defaultInputText1 = kHostile;
         // The second text is left empty, yet the comma is still sent, so the expected value ends
         // in one.
         p->_defaultInputText2 = "";
         p->PressGo();
       },
       false, "dbg_param", std::string(kHostile) + ","},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one path, so leftovers would end the wait at once and break the count of
    // one.
    server.loopback().ClearRequests();
    c.press(*this);
    const auto calls = CallsOn("/web/test/probe.php");
    ASSERT_EQ(calls.size(), 1u);
    if (c.is_get) {
      // A plain GET has no envelope to read fields from, so its values are taken from the query
      // pairs instead.
      EXPECT_FALSE(calls[0].enveloped);
      EXPECT_EQ(QueryValues("/web/test/probe.php", c.field), std::vector<std::string>{c.expected});
      // The typed "user_id=1" added no key: the one user id is the device's.
      EXPECT_EQ(QueryValues("/web/test/probe.php", "user_id"),
                std::vector<std::string>{std::to_string(UserData::GetUserId())});
      EXPECT_EQ(QueryValues("/web/test/probe.php", "dbg_type"), std::vector<std::string>{"2"});
    } else {
      ASSERT_TRUE(calls[0].enveloped);
      EXPECT_EQ(calls[0].Field(c.field), c.expected);
      // The token goes with every queued request.
      EXPECT_TRUE(calls[0].Field(HttpRequest2::TokenParamName).has_value());
    }
  }
}

TEST_F(DebugPanelTest, EmptyFieldsAndEmptyPathsSendNothing) {
  auto* one = MakePanel<DebugInputOneParam>();
  one->_url = "web/test/probe.php";
  // The path is valid here, so the empty text alone must hold the request back; the next panel
  // tests the empty path.
  one->_inputText.clear();
  one->PressGo();
  auto* fnc = MakePanel<DebugFncBaseButton>();
  fnc->_url.clear();
  fnc->PressGo();
  auto* two = MakePanel<DebugInputTwoParam>();
  two->PressGo();
  h.Step(10);
  EXPECT_TRUE(server.loopback().Requests().empty());
}

TEST_F(DebugPanelTest, NoTestRequestLeavesABuildWithoutTheOption) {
  if (Developer::IsDeveloperBuild()) GTEST_SKIP() << "a developer build sends";
  // Without the option the caller gets null in place of a request.
  EXPECT_EQ(DebugSend::Queued("web/test/probe.php", Dict{}), nullptr);
  auto* get = MakePanel<DebugFncBaseButton>();
  get->PressGo();
  h.Step(10);
  EXPECT_TRUE(server.loopback().Requests().empty());
}

TEST_F(DebugPanelTest, SceneTutorialSendsOneHundredPerSceneIdInOrder) {
  if (!Developer::IsDeveloperBuild()) GTEST_SKIP() << "sends only in developer builds";
  auto* panel = MakePanel<DebugSceneTutorial>();
  panel->_url = "web/test/probe.php";
  panel->PressGo();
  auto calls = CallsOn("/web/test/probe.php");
  ASSERT_EQ(calls.size(), 1u);
  const std::string ids = calls[0].Field("scene_id_ary").value_or("");
  const std::string nums = calls[0].Field("num_ary").value_or("");
  std::string expected_ids, expected_nums;
  // Expects ids from 1 to the list's size without gaps. For three scenes that is "1,2,3" with
  // "100,100,100".
  for (size_t id = 1; id <= GameLib::SceneID::GetSceneIdList().size(); ++id) {
    expected_ids += (id > 1 ? "," : "") + std::to_string(id);
    expected_nums += id > 1 ? ",100" : "100";
  }
  EXPECT_EQ(ids, expected_ids);
  EXPECT_EQ(nums, expected_nums);

  // Without this the wait would be satisfied by the first request, and the check below would read
  // its fields.
  server.loopback().ClearRequests();
  // With the flag set the request still goes out, but without the list of ids.
  panel->_resetFlg = true;
  panel->PressGo();
  calls = CallsOn("/web/test/probe.php");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].Field("scene_id_ary").has_value());
}

TEST_F(DebugPanelTest, ConnectionChangeStoresANumberAndAlwaysForgetsTheAccount) {
  struct Case {
    const char* typed;
    int32_t connection_after;
  };
  // The order matters, as each case starts from the number the last one stored: "x" is no number
  // and leaves 7 in place, while "-3" ends as 0.
  const Case cases[] = {{"0", 0}, {"7", 7}, {"x", 7}, {"-3", 0}};
  DebugConnectionFolder::GetInstance().Startup();
  const std::string user_file = Common::GetLocalFilePath("user_data.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Written anew for each case, so its removal is also proved for "x", where the connection
    // stays the same.
    ASSERT_TRUE(engine::Files::WriteFile(user_file, std::string_view("account")));
    auto* panel = MakePanel<DebugServerConnectChange>();
    h.Step();  // Start: the field takes the number in use
    EXPECT_EQ(panel->_inputText,
              std::to_string(DebugConnectionFolder::GetInstance().GetConnectionNo()));
    panel->_inputText = c.typed;
    panel->PressGo();
    EXPECT_EQ(DebugConnectionFolder::GetInstance().GetConnectionNo(), c.connection_after);
    EXPECT_FALSE(engine::Files::Exists(user_file));
    EXPECT_EQ(UserData::GetUserId(), -1);
  }
  DebugConnectionFolder::GetInstance().Startup();
}

TEST_F(DebugPanelTest, SoundEffectNamesHaveAtLeastFourDigits) {
  EXPECT_EQ(DebugInputSETest::EffectName(7), "se_0007");
  // Four digits are a minimum: 7 is padded to 0007, while 12345 is not cut.
  EXPECT_EQ(DebugInputSETest::EffectName(12345), "se_12345");
}

}  // namespace
