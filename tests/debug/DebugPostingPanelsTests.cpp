// The posting panels against the stand-in posting service: the typed text is what gets
// posted (after the link by PIN), and the menu panel opens the service's menu on that link.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "debug/panel/DebugPostingPanels.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "social_data/SocialDataComponents.h"
#include "social_data/posting/PostingMgr.h"
#include "social_data/posting/PostingOAuthClient.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/servers/ServerThread.h"
#include "tools/devserver/PostingService.h"
#include "ui/input/InputTextField.h"

namespace {

using debugtest::DebugTest;

constexpr const char* kPin = "2468013";
// The dialogs are found by their run-time object names, "(Clone)" included, and these strings
// begin the paths used below.
const std::string kPinDialog = "TwitterConnectionCertification(Clone)";
const std::string kPostDialog = "TweetDlg_NH100(Clone)";
const std::string kMenu = "TwitterConnection(Clone)";

class DebugPostingPanelsTest : public DebugTest {
 protected:
  // The routes are installed before the server starts, and the manager is configured after it,
  // when the service's address is known. Key and secret must match in both places.
  void SetUp() override {
    DebugTest::SetUp();
    RegisterSocialDataComponents();
    h.MakeCamera();
    devserver::PostingService::Options options;
    options.consumer_key = "debug-key";
    options.consumer_secret = "debug-secret";
    options.pin = kPin;
    service = std::make_unique<devserver::PostingService>(options);
    service->Install(http);
    ASSERT_TRUE(run.Start(http));
    PostingMgr::GetInstance()->SetConfig({run.Url("/posting/"), "debug-key", "debug-secret"});
    // Drops link data the manager may hold, so that the first post has to ask for the PIN.
    PostingMgr::GetInstance()->ClearData();
    // Replaces the browser with a flag. The function holds this fixture's pointer, so TearDown
    // must take it out again.
    Posting::PostingOAuthClient::SetBrowserOpener([this](const std::string&) { opened = true; });
    server.Answer(std::string("/") + PostingMgr::LINK_PATH, R"({"res_code":0})");
  }
  void TearDown() override {
    run.Stop();
    Posting::PostingOAuthClient::SetBrowserOpener({});
    PostingMgr::FreeInstance();
    DebugTest::TearDown();
  }
  template <class T>
  static T* MakePanel() {
    return engine::CreateObject("panel")->AddComponent<T>();
  }
  static std::string LabelText(const std::string& path) {
    engine::SceneObject* obj = engine::FindObject(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }

  // Members are destroyed in reverse order, so the thread helper goes before the service and the
  // server it runs.
  httplib::Server http;
  std::unique_ptr<devserver::PostingService> service;
  testsupport::ServerThread run;
  bool opened = false;
};

TEST_F(DebugPostingPanelsTest, PostPanelPostsTheTypedTextAndTheMenuShowsTheLink) {
  const std::string text = "Kick-off at 19:00 & \xE3\x81\x82 #cup";
  auto* post = MakePanel<DebugInputOneParam_post>();
  post->_inputText = text;
  post->PressGo();

  // No link yet: the PIN dialog comes first.
  ASSERT_TRUE(StepUntil([] { return engine::FindObject(kPinDialog + "/MainObj/input_code"); }));
  ASSERT_TRUE(StepUntil([this] { return opened; }));
  engine::FindObject(kPinDialog + "/MainObj/input_code")
      ->GetComponent<InputTextField>()
      ->SetText(kPin);
  ASSERT_TRUE(h.TapOn(kPinDialog + "/MainObj/code_issue/btn_code_issue"));

  // The confirmation shows the post itself (no confirmation text of its own), then posts it.
  ASSERT_TRUE(StepUntil([] { return engine::FindObject(kPostDialog) != nullptr; }));
  h.Step(2);
  EXPECT_EQ(LabelText(kPostDialog + "/twitter_transmission_dialog/dialog/text/dytext_tweet_detail"),
            text);
  EXPECT_EQ(
      LabelText(kPostDialog + "/twitter_transmission_dialog/dialog/text/dytext_tweet_detail2"), "");
  ASSERT_TRUE(h.TapOn(kPostDialog + "/twitter_transmission_dialog/dialog/btn_transmission"));
  ASSERT_TRUE(StepUntil([this] { return !service->Posts().empty(); }));
  // Exactly one post, with the ampersand, the hash and the UTF-8 bytes unchanged.
  EXPECT_EQ(service->Posts(), std::vector<std::string>{text});
  // The service records the post before the manager has handled the reply, so success needs a wait
  // of its own.
  EXPECT_TRUE(StepUntil([] { return PostingMgr::GetInstance()->IsPostSuccess(); }));

  // The menu panel has no field: its press opens the menu, which names the linked account.
  auto* menu = MakePanel<DebugInputOneParam_post_menu>();
  EXPECT_FALSE(menu->HasField());
  menu->PressGo();
  ASSERT_TRUE(StepUntil([] { return engine::FindObject(kMenu + "/user_name/text_detail"); }));
  h.Step();
  EXPECT_EQ(LabelText(kMenu + "/user_name/text_detail"), "sample_owner");
  ASSERT_TRUE(h.TapOn(kMenu + "/ButtonClose"));
  ASSERT_TRUE(StepUntil([] { return engine::FindObject(kMenu) == nullptr; }));
}

TEST_F(DebugPostingPanelsTest, AnEmptyTextPostsNothing) {
  auto* post = MakePanel<DebugInputOneParam_post>();
  post->_inputText.clear();
  post->PressGo();
  // With no link held, a post that got through would open the PIN dialog, so a few frames are
  // allowed for it to appear.
  h.Step(3);
  EXPECT_EQ(engine::FindObject(kPinDialog), nullptr);
  EXPECT_EQ(engine::FindObject(kPostDialog), nullptr);
  EXPECT_FALSE(opened);
}

}  // namespace
