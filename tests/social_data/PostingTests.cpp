// The posting service link against the stand-in service of tools/devserver (which checks
// every request's signature): the token record and its place in the local settings, the
// duplicate rule, the post with its confirmation, the link by PIN through the menu, the
// unlink, and the run-time configuration.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "data/LocalData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "social_data/posting/PostingConfig.h"
#include "social_data/posting/PostingConnectionDlg.h"
#include "social_data/posting/PostingMenuDlg.h"
#include "social_data/posting/PostingMgr.h"
#include "social_data/posting/PostingOAuthClient.h"
#include "tests/social_data/SocialFixture.h"
#include "tests/support/servers/ServerThread.h"
#include "tools/devserver/PostingService.h"
#include "ui/input/InputTextField.h"

namespace socialtest {
namespace {

using Posting::AccessTokenResponse;

constexpr const char* kKey = "test-consumer-key";
constexpr const char* kSecret = "test-consumer-secret-not-for-logs";
// The game server's path for both saving and clearing a link: is_delete is "0" after an accepted
// PIN and "1" on unlinking. Calls to it are counted through `server`, whereas posts are counted
// through `service`.
constexpr const char* kLinkPath = "/web/user/exe_set_twitter_data.php";
// Dialogs are looked up by the name an instantiated prefab carries in the scene, "(Clone)"
// included, so a null from Find is how the tests see that a dialog is not open.
constexpr const char* kPostDialog = "TweetDlg_NH100(Clone)";
constexpr const char* kPinDialog = "TwitterConnectionCertification(Clone)";
constexpr const char* kMenu = "TwitterConnection(Clone)";

// nullptr leaves a field as constructed while "" sets an empty string, so the table of cases can
// tell a missing value from an empty one. Either must make the token count as empty.
AccessTokenResponse Token(const char* token, const char* secret, const char* user,
                          const char* name) {
  AccessTokenResponse t;
  if (token) t.Token = token;
  if (secret) t.TokenSecret = secret;
  if (user) t.UserId = user;
  if (name) t.ScreenName = name;
  return t;
}

// Runs a routine on its own object and tells when it has ended.
struct Runner {
  // Set after the inner routine returns, so it stays false while that routine waits. The Runner
  // has to live until then, because the wrapper writes through a pointer to this field.
  bool done = false;
  // Takes `inner` by value so that the coroutine's own frame holds the routine after Start has
  // returned. A reference parameter would be left pointing at Start's argument.
  static engine::Routine Wrap(engine::Routine inner, bool* done) {
    co_await inner;
    *done = true;
  }
  // Start does not wait for the end: the test steps the engine with StepUntil and reads `done`.
  // The new object keeps the routine off the dialogs, so it does not lose its component when one
  // of them closes.
  void Start(engine::Routine routine) {
    engine::CreateObject("runner")->AddComponent<engine::Component>()->StartRoutine(
        Wrap(std::move(routine), &done));
  }
};

class PostingTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    h.MakeCamera();
    devserver::PostingService::Options options;
    options.consumer_key = kKey;
    options.consumer_secret = kSecret;
    service = std::make_unique<devserver::PostingService>(options);
    // The handlers are installed before the server thread starts, and the manager is configured
    // after it, since the configured URL is asked of the running server.
    service->Install(http);
    ASSERT_TRUE(run.Start(http));
    PostingMgr::GetInstance()->SetConfig({run.Url("/posting/"), kKey, kSecret});
    // No browser opens: the authorisation URL lands in `opened`, where EnterPin waits for it and
    // PinFromPage reads it. The function holds `this`, so TearDown has to replace it before the
    // fixture goes.
    Posting::PostingOAuthClient::SetBrowserOpener([this](const std::string& url) { opened = url; });
    // The first function supplies the dictionary saved with the local settings, the second takes
    // it back on loading. The menu test needs both when it reloads the settings file.
    GameLib::LocalData::SetPostingLink(
        {[] { return PostingMgr::GetInstance()->CreateDictionary(); },
         [](const Dict& d) { PostingMgr::GetInstance()->SetMetaData(d); }});
    // By default the game server accepts a link. The refusal test puts its own answer on the same
    // path before it starts.
    Answer("web/user/exe_set_twitter_data.php", "");
  }
  void TearDown() override {
    run.Stop();
    Posting::PostingOAuthClient::SetBrowserOpener({});
    GameLib::LocalData::SetPostingLink({});
    SocialTest::TearDown();
  }
  static engine::SceneObject* Find(const std::string& path) { return engine::FindObject(path); }
  static std::string LabelText(const std::string& path) {
    engine::SceneObject* obj = Find(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
  // The PIN the service's page shows for the opened authorisation.
  std::string PinFromPage() {
    httplib::Client client("127.0.0.1", run.port());
    // The client already has the host and port, so the URL is cut to its part from "/posting/" on.
    // `opened` must hold a URL by now, as substr throws when the search finds nothing.
    const auto page = client.Get(opened.substr(opened.find("/posting/")));
    if (!page || page->status != 200) return "";
    // 6 is the length of "<code>". With that tag at 100 and "</code>" at 113, the PIN starts at
    // 106 and has 113 - 100 - 6 = 7 characters.
    const std::size_t at = page->body.find("<code>");
    return page->body.substr(at + 6, page->body.find("</code>") - at - 6);
  }
  // Types the PIN (none: the one the opened page shows) and presses OK.
  void EnterPin(std::optional<std::string> pin = std::nullopt) {
    // The input field and the URL are awaited separately, because the presence of one does not
    // show that the other has arrived.
    ASSERT_TRUE(
        StepUntil([] { return Find(std::string(kPinDialog) + "/MainObj/input_code") != nullptr; }));
    ASSERT_TRUE(StepUntil([this] { return !opened.empty(); }));
    // An explicit "" is typed as it is; the PIN is fetched from the page just for nullopt.
    Find(std::string(kPinDialog) + "/MainObj/input_code")
        ->GetComponent<InputTextField>()
        ->SetText(pin ? *pin : PinFromPage());
    ASSERT_TRUE(h.TapOn(std::string(kPinDialog) + "/MainObj/code_issue/btn_code_issue"));
  }
  // Leaves the manager without a usable link: an AccessTokenResponse entry with no values in it
  // does not count as a token. A post started after this begins with the PIN dialog.
  void StoreToken() {
    PostingMgr::GetInstance()->SetMetaData(Dict{{"AccessTokenResponse", Value(Dict{})}});
    ASSERT_FALSE(PostingMgr::GetInstance()->IsAccessToken());
  }

  // Members are destroyed in reverse order, so `run` goes before the service and the server it was
  // started with. Keep it declared after both.
  httplib::Server http;
  std::unique_ptr<devserver::PostingService> service;
  testsupport::ServerThread run;
  std::string opened;
};

TEST_F(PostingTest, TokenRecordAndItsDictionary) {
  struct Case {
    AccessTokenResponse token;
    bool empty;
  };
  // One complete token, then each of the four fields missing or empty in turn: a single gap is
  // enough to make the record empty.
  const Case cases[] = {
      {Token("t", "s", "1", "n"), false}, {Token(nullptr, "s", "1", "n"), true},
      {Token("t", "", "1", "n"), true},   {Token("t", "s", nullptr, "n"), true},
      {Token("t", "s", "1", ""), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.token.IsEmpty(), c.empty);

  const Dict d = Token("t", "s", "1", "n").CreateDictionary();
  std::vector<std::string> keys;
  for (const auto& [key, value] : d) keys.push_back(key);
  // The vector comparison checks the order too: ScreenName comes before UserId.
  EXPECT_EQ(keys, (std::vector<std::string>{"Token", "TokenSecret", "ScreenName", "UserId"}));
  AccessTokenResponse partial = Token("old", "old-s", "9", "old-n");
  // Keys that are present overwrite and the others keep their value, so ScreenName stays "old-n".
  // The number 12 arrives as the text "12".
  partial.SetMetaData(Dict{{"Token", "new"}, {"UserId", 12}});
  EXPECT_EQ(partial.Token, "new");
  EXPECT_EQ(partial.UserId, "12");
  EXPECT_EQ(partial.ScreenName, "old-n");

  // The manager forgets what it held before taking a dictionary; an empty one means no link.
  auto mgr = PostingMgr::GetInstance();
  mgr->SetMetaData(
      Dict{{"AccessTokenResponse", Value(Token("t", "s", "1", "n").CreateDictionary())}});
  EXPECT_TRUE(mgr->IsAccessToken());
  EXPECT_TRUE(mgr->CreateDictionary().Find("AccessTokenResponse"));
  mgr->SetMetaData(Dict{});
  EXPECT_FALSE(mgr->IsAccessToken());
  EXPECT_TRUE(mgr->CreateDictionary().empty());
  mgr->SetMetaData(Dict{{"AccessTokenResponse", Value(Dict{{"Token", "t"}})}});
  EXPECT_FALSE(mgr->IsReadyPost()) << "a token lacking its other values is not usable";
}

TEST_F(PostingTest, DuplicateStatusRule) {
  struct Case {
    const char* name;
    const char* error;
    const char* body;
    bool duplicate;
  };
  // A duplicate needs both an error text and code 187 somewhere in the "errors" list, as a number
  // or as a string. {"code":5},{"code":"187"} therefore counts, while 187 without an error text,
  // or in place of the list, does not. An unreadable body gives false.
  const Case cases[] = {
      {"code 187", "403 Forbidden", R"({"errors":[{"code":187,"message":"m"}]})", true},
      {"187 among others", "403 Forbidden", R"({"errors":[{"code":5},{"code":"187"}]})", true},
      {"another code", "403 Forbidden", R"({"errors":[{"code":186}]})", false},
      {"no error text", "", R"({"errors":[{"code":187}]})", false},
      {"empty body", "403 Forbidden", "", false},
      {"not JSON", "403 Forbidden", "<html>", false},
      {"errors not a list", "403 Forbidden", R"({"errors":187})", false},
  };
  for (const Case& c : cases) {
    engine::HttpResponse www;
    www.error = c.error;
    // Copies the characters without the terminating zero, so the "empty body" case really has a
    // length of 0.
    www.body.assign(c.body, c.body + std::strlen(c.body));
    EXPECT_EQ(PostingMgr::IsErrorStatus_CodeDuplicate(&www), c.duplicate) << c.name;
  }
  EXPECT_FALSE(PostingMgr::IsErrorStatus_CodeDuplicate(nullptr));
}

TEST_F(PostingTest, PostWithAStoredLinkConfirmsThenPostsSigned) {
  // Link by PIN once, then post twice: the second is a duplicate.
  StoreToken();
  Runner link;
  link.Start(PostingMgr::GetInstance()->PostStatusText("Match day!", std::nullopt, "sub", nullptr));
  // The dialog must survive this press, since the EnterPin call after it types into the same input
  // field.
  EnterPin("");  // no PIN yet: the OK button takes an empty field and nothing happens
  h.Step(3);
  EXPECT_TRUE(service->Posts().empty());
  EnterPin();
  ASSERT_TRUE(StepUntil([] { return Find(kPostDialog) != nullptr; }));
  EXPECT_TRUE(PostingMgr::GetInstance()->IsAccessToken());
  // The empty press has not reached the game server; the single call comes from the accepted PIN.
  ASSERT_EQ(server.Calls(kLinkPath).size(), 1u);
  EXPECT_EQ(server.Calls(kLinkPath)[0].Field("is_delete"), "0");
  EXPECT_EQ(server.Calls(kLinkPath)[0].Field("twitter_user_name"), "sample_owner");
  h.Step(2);
  EXPECT_EQ(LabelText(std::string(kPostDialog) +
                      "/twitter_transmission_dialog/dialog/text/dytext_tweet_detail"),
            "Match day!")
      << "without a confirmation text the post itself is shown";
  ASSERT_TRUE(
      h.TapOn(std::string(kPostDialog) + "/twitter_transmission_dialog/dialog/btn_transmission"));
  ASSERT_TRUE(StepUntil([&] { return link.done; }));
  EXPECT_TRUE(PostingMgr::GetInstance()->IsPostSuccess());
  EXPECT_FALSE(PostingMgr::GetInstance()->IsCancel());
  EXPECT_EQ(service->Posts(), std::vector<std::string>{"Match day!"});

  struct Case {
    bool duplicate_counts;
    bool success;
  };
  // The service refuses the same text a second time, and the flag decides how that refusal is
  // reported: with true the post counts as a success, with false it does not. Neither round adds a
  // post, so the service still holds one at the end.
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    PostingMgr::GetInstance()->SetStatusDuplicateSuccess(c.duplicate_counts);
    // A new Runner for each round starts with `done` false; a reused one would end the wait below
    // at once.
    Runner again;
    again.Start(PostingMgr::GetInstance()->PostStatusText("Match day!", "Post this?", "", nullptr));
    ASSERT_TRUE(StepUntil([] { return Find(kPostDialog) != nullptr; }));
    EXPECT_EQ(Find(kPinDialog), nullptr) << "a usable link goes straight to the confirmation";
    h.Step(2);
    EXPECT_EQ(LabelText(std::string(kPostDialog) +
                        "/twitter_transmission_dialog/dialog/text/dytext_tweet_detail"),
              "Post this?");
    ASSERT_TRUE(
        h.TapOn(std::string(kPostDialog) + "/twitter_transmission_dialog/dialog/btn_transmission"));
    ASSERT_TRUE(StepUntil([&] { return again.done; }));
    EXPECT_EQ(PostingMgr::GetInstance()->IsPostSuccess(), c.success);
  }
  EXPECT_EQ(service->Posts().size(), 1u);
}

TEST_F(PostingTest, ClosingTheConfirmationOrThePinDialogCancels) {
  // The confirmation's close button and the back key cancel.
  PostingMgr::GetInstance()->SetMetaData(
      Dict{{"AccessTokenResponse", Value(Token("access-x", "s", "1", "n").CreateDictionary())}});
  // The token is made up here rather than issued by the service. That is enough, because both ways
  // of closing end the post before anything is sent.
  for (bool by_back_key : {false, true}) {
    Runner post;
    post.Start(PostingMgr::GetInstance()->PostStatusText("text", std::nullopt, "", nullptr));
    ASSERT_TRUE(StepUntil([] { return Find(kPostDialog) != nullptr; }));
    h.Step();
    if (by_back_key) {
      h.PressBack();
    } else {
      ASSERT_TRUE(
          h.TapOn(std::string(kPostDialog) + "/twitter_transmission_dialog/dialog/ButtonClose"));
    }
    ASSERT_TRUE(StepUntil([&] { return post.done; }));
    EXPECT_TRUE(PostingMgr::GetInstance()->IsCancel());
    EXPECT_FALSE(PostingMgr::GetInstance()->IsPostSuccess());
    h.Step();
  }
  // Without a link the PIN dialog comes first; closing it ends the post.
  StoreToken();
  Runner post;
  post.Start(PostingMgr::GetInstance()->PostStatusText("text", std::nullopt, "", nullptr));
  ASSERT_TRUE(
      StepUntil([] { return Find(std::string(kPinDialog) + "/MainObj/ButtonClose") != nullptr; }));
  // Waiting for the URL makes sure the request token has been obtained before the dialog is
  // closed, so the cancel is tested with an authorisation under way. Afterwards neither the
  // service nor the game server may have heard of a link or a post.
  ASSERT_TRUE(StepUntil([this] { return !opened.empty(); }));
  EXPECT_NE(opened.find("/posting/oauth/authorize?oauth_token=request-"), std::string::npos);
  ASSERT_TRUE(h.TapOn(std::string(kPinDialog) + "/MainObj/ButtonClose"));
  ASSERT_TRUE(StepUntil([&] { return post.done; }));
  EXPECT_TRUE(PostingMgr::GetInstance()->IsCancel());
  EXPECT_TRUE(service->Posts().empty());
  EXPECT_TRUE(server.Calls(kLinkPath).empty());
}

TEST_F(PostingTest, MenuLinksByPinRetryingAWrongOneAndUnlinks) {
  StoreToken();
  Runner menu;
  menu.Start(PostingMenuDlg::CreatePostingMenuDlg_Coroutine(nullptr));
  ASSERT_TRUE(
      StepUntil([] { return Find(std::string(kMenu) + "/user_name/text_detail") != nullptr; }));
  h.Step();
  EXPECT_EQ(LabelText(std::string(kMenu) + "/user_name/text_detail"), "Unregistered");
  ASSERT_TRUE(h.TapOn(std::string(kMenu) + "/code_issue/btn_code_issue"));

  // A PIN the service did not issue. It must lead to the error panel and leave no token, with the
  // PIN dialog still usable for the second try.
  EnterPin("0000000");
  ASSERT_TRUE(
      StepUntil([] { return engine::FindObjectOfType<ErrorPanelGeneralPurpose>() != nullptr; }));
  h.Step();
  EXPECT_NE(LabelText("ErrorPanelGeneral-purpose(Clone)/Window/Message")
                .find("Twitter connection failed."),
            std::string::npos);
  EXPECT_FALSE(PostingMgr::GetInstance()->IsAccessToken());
  ASSERT_TRUE(h.TapOn("ErrorPanelGeneral-purpose(Clone)/Window/CloseButton"));
  h.Step(2);
  EnterPin();
  // Both conditions are needed: the PIN dialog has gone, and the menu has changed to its linked
  // form with the unlink button.
  ASSERT_TRUE(StepUntil([] {
    return Find(kPinDialog) == nullptr && Find(std::string(kMenu) + "/link_clear") != nullptr;
  }));
  h.Step(2);
  EXPECT_EQ(LabelText(std::string(kMenu) + "/user_name/text_detail"), "sample_owner");
  EXPECT_TRUE(PostingMgr::GetInstance()->IsAccessToken());
  // The link was saved with the local settings (owner-only file) and comes back with them.
  GameLib::LocalData reloaded(Mgr()->Loacl_data()._file_path);
  // Clearing the manager first means the token checked below can come from nothing but the file,
  // by way of the functions set in SetUp.
  PostingMgr::GetInstance()->ClearData();
  ASSERT_TRUE(reloaded.Load());
  ASSERT_TRUE(PostingMgr::GetInstance()->IsAccessToken());
  EXPECT_EQ(PostingMgr::GetInstance()->GetAccessToken()->UserId, "900001");

  ASSERT_TRUE(h.TapOn(std::string(kMenu) + "/link_clear/btn_link_clear"));
  ASSERT_TRUE(StepUntil([] { return !PostingMgr::GetInstance()->IsAccessToken(); }));
  h.Step(2);
  EXPECT_EQ(LabelText(std::string(kMenu) + "/user_name/text_detail"), "Unregistered");
  // Two calls in all, the link and the unlink: the wrong PIN was not reported to the game server.
  ASSERT_EQ(server.Calls(kLinkPath).size(), 2u);
  EXPECT_EQ(server.Calls(kLinkPath)[1].Field("is_delete"), "1");
  ASSERT_TRUE(h.TapOn(std::string(kMenu) + "/ButtonClose"));
  ASSERT_TRUE(StepUntil([&] { return menu.done; }));
}

TEST_F(PostingTest, ALinkTheGameServerRefusesIsNoLink) {
  // Replaces the accepting answer from SetUp. The service still accepts the PIN, so the refusal
  // comes from the game server alone.
  server.Answer(kLinkPath, R"({"res_code":4})");
  StoreToken();
  Runner menu;
  menu.Start(PostingMenuDlg::CreatePostingMenuDlg_Coroutine(nullptr));
  ASSERT_TRUE(
      StepUntil([] { return Find(std::string(kMenu) + "/code_issue/btn_code_issue") != nullptr; }));
  ASSERT_TRUE(h.TapOn(std::string(kMenu) + "/code_issue/btn_code_issue"));
  EnterPin();
  // The request layer's panel answers the failure; its cancel resets the system, which ends
  // the menu with the request.
  ASSERT_TRUE(StepUntil([this] { return Panel() != nullptr; }));
  h.Step();
  ASSERT_TRUE(h.TapOn(Panel()->Path() + "/Window/CaseCancel/CancelButton"));
  ASSERT_TRUE(StepUntil([] { return Find(kMenu) == nullptr; }));
  h.Step(5);
  // The service granted a token, yet it must not be kept once the game server has refused the
  // link. The single call below shows that cancelling does not send the request again.
  EXPECT_FALSE(PostingMgr::GetInstance()->IsAccessToken());
  EXPECT_EQ(server.Calls(kLinkPath).size(), 1u);
}

TEST_F(PostingTest, ConsumerCredentialsComeFromTheEnvironmentOrTheSettingsFile) {
  ASSERT_TRUE(TextUtil::SaveTextFile(
      Common::GetLocalFilePath(Posting::ServiceConfig::FILE_NAME),
      R"({"service_url":"http://127.0.0.1:1/p","consumer_key":"file-key","consumer_secret":"file-secret"})"));
  // Just the key is set in the environment, which shows that each value is settled by itself: the
  // key comes from the environment, the secret from the file. The URL also gains its closing
  // slash.
  setenv(Posting::ServiceConfig::KEY_ENV, "env-key", 1);
  Posting::ServiceConfig config = Posting::ServiceConfig::Load();
  // Removed directly after the load, so that the later Load in this test and other tests in the
  // process do not see it.
  unsetenv(Posting::ServiceConfig::KEY_ENV);
  EXPECT_EQ(config.consumer_key, "env-key");
  EXPECT_EQ(config.consumer_secret, "file-secret");
  EXPECT_EQ(config.service_url, "http://127.0.0.1:1/p/");
  EXPECT_TRUE(config.IsComplete());

  // A request signed with another secret is refused; without any configuration nothing is
  // sent; no secret reaches the log either way.
  ASSERT_TRUE(
      engine::Files::DeleteFile(Common::GetLocalFilePath(Posting::ServiceConfig::FILE_NAME)));
  EXPECT_FALSE(Posting::ServiceConfig::Load().IsComplete());
  // The URL and key are right and the secret alone differs, so the refusal can come from nothing
  // but the signature.
  const Posting::ServiceConfig wrong{PostingMgr::GetInstance()->Config().service_url, kKey,
                                     "another-secret"};
  for (const Posting::ServiceConfig& given : {wrong, Posting::ServiceConfig{}}) {
    bool done = false;
    // Starts as true so that the check after the wait proves the callback reported a failure.
    bool ok = true;
    engine::CreateObject("runner")->AddComponent<engine::Component>()->StartRoutine(
        Posting::PostingOAuthClient::GetRequestToken(
            given, [&](bool success, const Posting::RequestTokenResponse&) {
              done = true;
              ok = success;
            }));
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_FALSE(ok);
  }
  for (const std::string& line : h.errors()) {
    // The secrets used here all contain this word, so one search finds them all. It also fails on
    // a line that merely names a secret field.
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace socialtest
