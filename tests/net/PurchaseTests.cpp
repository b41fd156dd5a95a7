/*
 * Runs the purchase flow end to end against a scripted server and a scripted store plug-in, then
 * checks the purchase journal by itself. PurchaseTest cans one answer per server path, opens the
 * shop or runs the login's resume, steps frames until a flag or callback shows the outcome, and
 * compares what the server, the plug-in and the journal file recorded. PurchasePlugin, the plug-in
 * instance, the data folder and the base time are process-wide, so they are reset around the
 * tests, and Restart clears memory while leaving the files. PurchaseJournalTest works on
 * GameLib::PurchaseData directly, with only a data folder and the codec providers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/Base64.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/CodecProviders.h"
#include "net/device/DesktopTestStore.h"
#include "net/device/DevicePlugin.h"
#include "net/store/PurchaseAndroidBehaviour.h"
#include "net/store/PurchaseData.h"
#include "net/store/PurchasePlugin.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Call = kst7203Activity::Call;
using Result = std::pair<int, int>;

constexpr const char* kStartPath = "/web/shop/start_purchase.php";
constexpr const char* kShopPath = "/web/shop/exe_shop.php";
constexpr const char* kResumePath = "/web/shop/exe_resume_shop.php";
// The HTTP exchange itself succeeds; the non-zero res_code is what makes the request count as
// failed and raises the panel that DismissPanel taps away.
constexpr const char* kFailed = R"({"res_code":1})";

class Host : public engine::Component {};

// The login's resume step as the login runs it: a routine on the host, started before the
// resume's own, that ends the plug-in on the frame the store reports the resume over.
engine::Routine LoginResumeSteps(engine::Component* host, bool* ended) {
  PurchasePlugin::ResumePurchase(host);
  co_await engine::WaitUntil{[] { return PurchasePlugin::isResumeEnd(); }};
  // The flag is set after the plug-in has ended, so whoever sees it true can rely on the teardown
  // having run.
  PurchasePlugin::EndPaymentPlugin();
  *ended = true;
}

class PurchaseTest : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // The data folder becomes the test's own before anything is reset or opened, so no journal,
    // marker or store file of another test is picked up.
    engine::Files::SetDataDir(folder.path());
    TimeManager::SetBaseTime("2024-05-01 10:00:00");
    plugin.Reset();
    // The amount and the currency, without the price text, come back as arguments of
    // Analytics_send_user_purchase.
    plugin.SetProduct("gem_120", {"EUR 1.99", "1.99", "EUR"});
    PurchasePlugin::Reset();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"t1"})");
    // isOutPeriod 0 lets the purchase go on to the store; the developerPayload must turn up again
    // as the second argument of StartPurchase.
    server.Answer(kStartPath, R"({"res_code":0,"isOutPeriod":0,"developerPayload":"pl-9"})");
    // The number after the tab is what the pay point sink receives: this answer gives 3200.
    server.Answer(kShopPath, R"({"res_code":0,"response_str":"1\t3200"})");
    server.Answer(kResumePath, R"({"res_code":0})");
    log_hook = engine::AddLogHook([this](engine::LogLevel, std::string_view line) {
      // Pairs with the locks the tests take before reading log_lines, so a line logged on another
      // thread cannot change the vector under the reader.
      std::lock_guard lock(log_mutex);
      log_lines.emplace_back(line);
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to go before the fixture does; going first, it
    // also gathers nothing from the teardown.
    engine::RemoveLogHook(log_hook);
    PurchasePlugin::EndPaymentPlugin();
    PurchasePlugin::Reset();
    plugin.Reset();
    engine::Files::SetDataDir("");
    RoadTest::TearDown();
  }

  // The shop screen's set-up: the bridge with a payment callback, the product list fetched.
  // A host kept across scene loads outlives the return to the boot scene after a fatal panel.
  void OpenShop(bool kept_across_scenes = false) {
    host = engine::CreateObject("ShopManager")->AddComponent<Host>();
    if (kept_across_scenes) engine::DontDestroyOnLoad(host->gameObject());
    // Each payment outcome is appended as a pair of result and code; tests wait for the list to
    // fill, so they must clear it between two purchases.
    PurchasePlugin::SetupPaymentPlugin(
        host.get(), [this](int result, int code) { results.emplace_back(result, code); });
    PurchasePlugin::SetPayPointSink([this](int32_t points) { pay_points.push_back(points); });
    ASSERT_TRUE(StepUntil([] { return PurchasePlugin::IsSetupEnd(); }));
    // Products are asked for only once set-up has ended, and a purchase is started only after
    // their answer is in.
    PurchasePlugin::GetProduct({"gem_120"});
    ASSERT_TRUE(StepUntil([] { return !PurchasePlugin::IsWaitingProductRequest(); }));
  }

  // A new process: statics, objects, the request layer and the plug-in's memory start afresh
  // (a request still out is abandoned); the data folder remains, with the journal, the marker
  // and the store's unconsumed purchases.
  void Restart() {
    // The scripted server is not part of the process: its answers and recorded calls carry over,
    // so the call counts in the tests run across restarts.
    PurchasePlugin::EndPaymentPlugin();
    PurchasePlugin::Reset();
    HttpRequest2::ResetStatics();
    // The host may be gone already, since the return to the boot scene after a fatal panel removes
    // one that was not kept across scenes.
    if (host) engine::Destroy(host->gameObject());
    h.Step(2);
    plugin.Reset();
    // The reset plug-in starts without products, so the one on sale is registered again.
    plugin.SetProduct("gem_120", {"EUR 1.99", "1.99", "EUR"});
  }

  // The records a resume request sent, deciphered.
  Dict ResumedRecords(std::size_t call) const {
    // The index counts resume requests from zero over the whole test. A missing request or a
    // payload that is no JSON object records a failure and gives an empty Dict, because ASSERT
    // macros cannot be used in a function that returns a value.
    const auto resumes = server.Calls(kResumePath);
    EXPECT_GT(resumes.size(), call);
    if (resumes.size() <= call) return {};
    const auto data = Json::Parse(Decipher(*resumes[call].Field("data")));
    EXPECT_TRUE(data && data->IsDict());
    return data && data->IsDict() ? data->AsDict() : Dict();
  }
  static std::string TokenOf(const Value& record) {
    // The record's "data" is Base64 over a JSON text that holds the token. Undecodable data gives
    // an empty string, which then fails the comparison with the token the store reported.
    const auto bytes = Base64::Decode(record["data"].AsText());
    if (!bytes) return {};
    const auto data = Json::Parse(std::string(bytes->begin(), bytes->end()));
    return data ? std::string((*data)["purchaseToken"].AsText()) : std::string();
  }

  // The login step: set up without a payment callback, then the login's resume step.
  bool LoginResume() {
    host = engine::CreateObject("GameMgr")->AddComponent<Host>();
    engine::DontDestroyOnLoad(host->gameObject());
    PurchasePlugin::SetupPaymentPlugin(host.get(), nullptr);
    // A false return means set-up or the resume did not finish within the frames StepUntil allows;
    // callers assert on it.
    if (!StepUntil([] { return PurchasePlugin::IsSetupEnd(); })) return false;
    bool ended = false;
    host->StartRoutine(LoginResumeSteps(host.get(), &ended));
    const bool reached = StepUntil([&] { return ended; });
    h.Step(2);
    return reached;
  }

  // Taps away the error panel of a failed request.
  void DismissPanel() {
    // The panel object can exist while hidden, so the wait asks for it to be active too before its
    // button is looked up.
    ASSERT_TRUE(StepUntil([this] { return Panel() && Panel()->activeInHierarchy(); }));
    engine::SceneObject* cancel = Panel()->Find("Window/CaseCancel/CancelButton");
    ASSERT_NE(cancel, nullptr);
    h.TapOn(cancel->Path());
    h.Step(2);
  }

  // A store purchase whose payment request fails: the game returns to the boot scene.
  void BuyWithoutConfirmation() {
    OpenShop();
    // Only the payment request fails. The start request and the store purchase have gone through
    // by then, which leaves one unconsumed token in the store and one open entry in the journal.
    // The failing answer stays in force until a test sets another.
    server.Answer(kShopPath, kFailed);
    PurchasePlugin::StartPurchaseForge("gem_120");
    DismissPanel();
    // Time for the return to the boot scene, which takes the shop's host with it as it was not
    // kept across scenes.
    h.Step(30);
  }

  // Up while a store purchase is left unconfirmed; the tests expect it down after a confirmation,
  // after a store failure and when the store was never asked.
  bool Marker() const { return PurchasePlugin::CheckSuspendedPuchase(); }
  // Loads a fresh object from disk, so the tests see what was really saved and not what the
  // running flow holds in memory. A journal not written yet loads as an empty one.
  std::vector<Dict> Journal() const {
    GameLib::PurchaseData journal;
    EXPECT_TRUE(journal.Load());
    return journal.GetAllData();
  }
  std::vector<Call> PluginCalls(const std::string& name) const {
    std::vector<Call> calls;
    for (const Call& c : plugin.Calls())
      if (c.name == name) calls.push_back(c);
    return calls;
  }
  // Deciphers with the password the server side holds, so a request enciphered with another one
  // shows up as an error here.
  std::string Decipher(const std::string& text) const {
    int error = 0;
    std::string plain = TextUtil::DecryptText(text, server.request_password(), error);
    EXPECT_EQ(error, 0);
    return plain;
  }

  testsupport::TempFolder folder;
  // One instance serves the whole process, hence the resets in both SetUp and TearDown.
  kst7203Activity& plugin = kst7203Activity::GetInstance();
  engine::ObjRef<Host> host;
  std::vector<Result> results;
  std::vector<int32_t> pay_points;
  int log_hook = 0;
  std::mutex log_mutex;
  std::vector<std::string> log_lines;
};

// Follows one purchase through every station: start request, store, journal entry, payment
// request, confirmation in the journal, consumption in the store.
TEST_F(PurchaseTest, PurchaseIsJournaledConfirmedAndConsumed) {
  OpenShop();
  PurchasePlugin::StartPurchaseForge("gem_120");
  ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
  // Success is result 1 with NONE; failures arrive as result 0 with the code of their cause.
  EXPECT_EQ(results, (std::vector<Result>{{1, PurchasePlugin::NONE}}));

  const auto starts = server.Calls(kStartPath);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].Field("store_item_id"), "gem_120");
  EXPECT_EQ(PluginCalls("StartPurchase"),
            (std::vector<Call>{{"StartPurchase", {"gem_120", "pl-9"}}}));

  const auto shops = server.Calls(kShopPath);
  ASSERT_EQ(shops.size(), 1u);
  ASSERT_GE(shops[0].fields.size(), 2u);
  // The order of the fields is checked as well as their presence, so they are read by position.
  EXPECT_EQ(shops[0].fields.EntryAt(0).first, "receipt");
  EXPECT_EQ(shops[0].fields.EntryAt(1).first, "platform");
  EXPECT_EQ(shops[0].Field("platform"), "2");
  EXPECT_EQ(shops[0].Field("udreq"), "20000");  // duration passes (type 17) asked afresh
  const std::string receipt = Decipher(*shops[0].Field("receipt"));
  const auto parsed = Json::Parse(receipt);
  ASSERT_TRUE(parsed && parsed->IsDict());
  // The payment receipt goes out without the product id, unlike the records of a resume request,
  // which start with it.
  EXPECT_FALSE(parsed->Find("productId"));
  EXPECT_TRUE(parsed->Find("data"));

  const auto journal = Journal();
  ASSERT_EQ(journal.size(), 1u);
  // The journal keeps the very text that was sent, because SetEndFlag finds an entry again by its
  // receipt.
  EXPECT_EQ(journal[0].Find("receipt")->AsText(), receipt);
  // A "flg" of "0" is a receipt still open, "1" one the server has confirmed; "cnt" is the entry's
  // running number, kept as text like the rest.
  EXPECT_EQ(journal[0].Find("flg")->AsText(), "1");
  EXPECT_EQ(journal[0].Find("cnt")->AsText(), "1");
  EXPECT_EQ(journal[0].Find("date")->AsText().substr(0, 10), "2024-05-01");
  // This key appears only on entries dated by the device clock, and here a server time is set.
  EXPECT_FALSE(journal[0].Find("terminal_time"));
  struct stat st {};
  ASSERT_EQ(::stat(GameLib::PurchaseData::GetFileName().c_str(), &st), 0);
  // The mask drops the file type bits; 0600 is read and write for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  EXPECT_FALSE(Marker());
  EXPECT_TRUE(plugin.UnconsumedTokens().empty());
  EXPECT_EQ(pay_points, std::vector<int32_t>{3200});
  EXPECT_EQ(PluginCalls("Analytics_send_user_purchase"),
            (std::vector<Call>{{"Analytics_send_user_purchase", {"gem_120", "1.99", "EUR"}}}));
  const auto consumed = PluginCalls("AddConsumeTokenAndProductId");
  ASSERT_EQ(consumed.size(), 1u);
  // The store makes up the token while the test runs, so it is taken from the recorded consume
  // call; neither it nor the receipt may appear in a log line.
  const std::string token = consumed[0].args[0];
  std::lock_guard lock(log_mutex);
  for (const std::string& line : log_lines) {
    EXPECT_EQ(line.find(token), std::string::npos) << line;
    EXPECT_EQ(line.find(receipt), std::string::npos) << line;
  }
}

// A journal that cannot be written costs no purchase: the store keeps it unconsumed until the
// server confirms it, so the flow goes on and the log says what the file lacks.
TEST_F(PurchaseTest, AJournalThatCannotBeWrittenIsLoggedAndThePurchaseGoesOn) {
  for (const std::string& path :
       {GameLib::PurchaseData::GetFileName(), GameLib::PurchaseData::GetFileNameSub()}) {
    ASSERT_TRUE(engine::Files::MakeDirs(path));  // the names taken: every write fails
  }
  // The names were taken before this, so loading the journal fails too and not just saving it.
  OpenShop();
  PurchasePlugin::StartPurchaseForge("gem_120");
  ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, (std::vector<Result>{{1, PurchasePlugin::NONE}}));
  EXPECT_TRUE(plugin.UnconsumedTokens().empty());
  std::lock_guard lock(log_mutex);
  // Reads log_lines without locking, so it may be called only while log_mutex is held, as it is
  // here.
  const auto logged = [&](const std::string& text) {
    return std::ranges::any_of(
        log_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  // The three messages follow the flow: the load, then the save of the new receipt, then the save
  // of the confirmation.
  EXPECT_TRUE(logged("going on with an empty purchase journal"));
  EXPECT_TRUE(logged("the purchase journal lacks a new receipt"));
  EXPECT_TRUE(logged("the purchase journal lacks the server's confirmation"));
}

TEST_F(PurchaseTest, StoreFailuresReportTheirCodeAndLeaveNoMarker) {
  // Pairs of store code and the code the game is told. Two different store codes share
  // CONNECTION_ERROR, while -1005 must arrive as {0, USER_CANCELED}.
  const std::vector<std::pair<int, int>> cases = {
      {-1005, PurchasePlugin::USER_CANCELED},
      {3, PurchasePlugin::CONNECTION_ERROR},
      {-1008, PurchasePlugin::CONNECTION_ERROR},
  };
  OpenShop();
  for (const auto& [store_code, expected] : cases) {
    // Without this the wait below would end at once on the result of the case before.
    results.clear();
    plugin.QueuePurchaseOutcome({false, store_code});
    PurchasePlugin::StartPurchaseForge("gem_120");
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, (std::vector<Result>{{0, expected}})) << store_code;
    EXPECT_FALSE(Marker()) << store_code;
  }
  EXPECT_TRUE(Journal().empty());
  // A purchase the store turned down leaves no receipt, so nothing is journaled and no payment
  // request goes out.
  EXPECT_TRUE(server.Calls(kShopPath).empty());
}

TEST_F(PurchaseTest, PurchasesTheServerRefusesNeverReachTheStore) {
  // The second refusal raises the error panel, and dismissing it returns to the boot scene; the
  // host must outlive that for the callback to arrive.
  OpenShop(true);
  // The request succeeds here, and the refusal lies in isOutPeriod alone, so no panel appears and
  // the callback comes directly.
  server.Answer(kStartPath, R"({"res_code":0,"isOutPeriod":1})");
  PurchasePlugin::StartPurchaseForge("gem_120");
  ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, (std::vector<Result>{{0, PurchasePlugin::OUT_PERIOD_ERROR}}));

  results.clear();
  server.Answer(kStartPath, kFailed);
  PurchasePlugin::StartPurchaseForge("gem_120");
  DismissPanel();
  ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, (std::vector<Result>{{0, PurchasePlugin::CONNECTION_APPSERVER_ERROR}}));

  // No store purchase was started, so the shop has no suspended purchase to warn about.
  EXPECT_FALSE(Marker());
  EXPECT_TRUE(PluginCalls("StartPurchase").empty());
}

TEST_F(PurchaseTest, UnconfirmedPurchaseIsResumedAfterARestart) {
  BuyWithoutConfirmation();
  EXPECT_TRUE(results.empty());  // the request layer showed its panel; no payment callback
  EXPECT_TRUE(Marker());
  // The store still holds the purchase and the journal has it open, the two sources a resume can
  // draw on after the restart.
  ASSERT_EQ(plugin.UnconsumedTokens().size(), 1u);
  ASSERT_EQ(Journal().size(), 1u);
  EXPECT_EQ(Journal()[0].Find("flg")->AsText(), "0");

  Restart();
  server.Answer(kShopPath, R"({"res_code":0,"response_str":"1\t3200"})");
  ASSERT_TRUE(LoginResume());

  const auto resumes = server.Calls(kResumePath);
  ASSERT_EQ(resumes.size(), 1u);
  EXPECT_EQ(resumes[0].fields.EntryAt(0).first, "platform");
  EXPECT_EQ(resumes[0].fields.EntryAt(1).first, "data");
  const auto data = Json::Parse(Decipher(*resumes[0].Field("data")));
  ASSERT_TRUE(data && data->IsDict());
  // The records form an object keyed by their index as text, so a single purchase sits under "0".
  ASSERT_EQ(data->size(), 1u);
  EXPECT_EQ((*data)["0"]["productId"].AsText(), "gem_120");

  EXPECT_TRUE(plugin.UnconsumedTokens().empty());
  EXPECT_FALSE(Marker());
  EXPECT_FALSE(PurchasePlugin::IsNowResume());
  // The journal held the purchase open already: its entry is confirmed, no second one made.
  const auto journal = Journal();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].Find("flg")->AsText(), "1");
  EXPECT_EQ(PluginCalls("Analytics_send_user_purchase").size(), 1u);
}

// Killed while the payment request is out: the journal holds the receipt open and the store's
// file keeps the purchase, so the next start delivers it once; later starts have nothing to
// send, and tokens go on from where the killed process left them.
TEST_F(PurchaseTest, APurchaseKilledWhileItsPaymentIsOutIsDeliveredOnTheNextStart) {
  // The server records the payment request but never answers it, so Restart cuts the process off
  // with the outcome unknown.
  server.loopback().Serve("*", kShopPath, testsupport::LoopbackResponse().Stall());
  OpenShop();
  PurchasePlugin::StartPurchaseForge("gem_120");
  ASSERT_TRUE(StepUntil([&] { return !server.Calls(kShopPath).empty(); }));
  const std::vector<std::string> bought = plugin.UnconsumedTokens();
  ASSERT_EQ(bought.size(), 1u);
  Restart();

  ASSERT_TRUE(LoginResume());
  const Dict records = ResumedRecords(0);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records["0"]["productId"].AsText(), "gem_120");
  EXPECT_EQ(TokenOf(records["0"]), bought[0]);
  EXPECT_TRUE(plugin.UnconsumedTokens().empty());
  EXPECT_FALSE(Marker());
  const auto journal = Journal();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].Find("flg")->AsText(), "1");

  Restart();
  ASSERT_TRUE(LoginResume());
  // Still the one request of the first resume: the purchase is consumed and its entry confirmed,
  // so the second login finds nothing to send.
  EXPECT_EQ(server.Calls(kResumePath).size(), 1u);

  // Replaces the stalled response, so that this purchase can run to its end.
  server.Answer(kShopPath, R"({"res_code":0,"response_str":"1\t3200"})");
  OpenShop();
  PurchasePlugin::StartPurchaseForge("gem_120");
  ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
  const auto consumed = PluginCalls("AddConsumeTokenAndProductId");
  ASSERT_FALSE(consumed.empty());
  EXPECT_NE(consumed.back().args[0], bought[0]);
}

// A purchase the journal holds open and the store no longer reports (its file damaged) still
// reaches the server, in the store's record form; the damaged file is kept aside.
TEST_F(PurchaseTest, AnOpenJournalEntryTheStoreLostIsStillDelivered) {
  BuyWithoutConfirmation();
  const std::vector<std::string> bought = plugin.UnconsumedTokens();
  ASSERT_EQ(bought.size(), 1u);
  Restart();
  const std::string store_file = engine::Files::Join(folder.path(), DesktopTestStore::FILE_NAME);
  // An object cut off after its first key does not parse as JSON, so the store comes up without
  // the purchase and the open journal entry is the one trace left.
  ASSERT_TRUE(engine::Files::WriteFile(store_file, "{\"store_id\":"));

  ASSERT_TRUE(LoginResume());
  const Dict records = ResumedRecords(0);
  ASSERT_EQ(records.size(), 1u);
  // The journaled receipt carries no product id, so it has to be put back in front for the record
  // to look like one from the store.
  EXPECT_EQ(records.EntryAt(0).second.AsDict().EntryAt(0).first, "productId");
  EXPECT_EQ(records["0"]["productId"].AsText(), "gem_120");
  EXPECT_EQ(TokenOf(records["0"]), bought[0]);
  const auto journal = Journal();
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].Find("flg")->AsText(), "1");
  EXPECT_FALSE(Marker());
  std::size_t aside = 0;
  for (const std::string& name : engine::Files::ListDir(folder.path()))
    aside += name.starts_with(std::string(DesktopTestStore::FILE_NAME) + ".unreadable-");
  EXPECT_EQ(aside, 1u);

  // Confirmed: the next start sends nothing.
  Restart();
  ASSERT_TRUE(LoginResume());
  EXPECT_EQ(server.Calls(kResumePath).size(), 1u);
}

TEST_F(PurchaseTest, FailedResumeRequestEndsTheResumeAndKeepsThePurchase) {
  BuyWithoutConfirmation();
  Restart();

  server.Answer(kResumePath, kFailed);
  // Done by hand instead of through LoginResume, which ends the plug-in; here the bridge has to
  // stay up to be looked at afterwards.
  host = engine::CreateObject("GameMgr")->AddComponent<Host>();
  engine::DontDestroyOnLoad(host->gameObject());
  PurchasePlugin::SetupPaymentPlugin(host.get(), nullptr);
  ASSERT_TRUE(StepUntil([] { return PurchasePlugin::IsSetupEnd(); }));
  // The bridge outlives the panel's return to the boot scene, so only the failed request can
  // end the resume.
  engine::DontDestroyOnLoad(PurchasePlugin::Bridge()->gameObject());
  PurchasePlugin::ResumePurchase(host.get());
  DismissPanel();
  EXPECT_TRUE(StepUntil([] { return !PurchasePlugin::IsNowResume(); }));
  EXPECT_TRUE(PurchasePlugin::isResumeEnd());
  // With the bridge still there, its destruction cannot be what ended the resume.
  ASSERT_NE(PurchasePlugin::Bridge(), nullptr);
  // The purchase stays unconsumed and the marker up, so a later start can try again.
  EXPECT_EQ(plugin.UnconsumedTokens().size(), 1u);
  EXPECT_TRUE(Marker());
}

TEST_F(PurchaseTest, ResumeWithNothingInTheStoreEndsWithoutARequest) {
  ASSERT_TRUE(LoginResume());
  EXPECT_TRUE(server.Calls(kResumePath).empty());
  EXPECT_TRUE(Journal().empty());
}

TEST_F(PurchaseTest, ProductIdsAreJoinedByCommas) {
  OpenShop();
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"a", "b", "c"}, "a,b,c"}, {{"one"}, "one"}, {{}, ""}};
  for (const auto& [ids, joined] : cases) {
    // Drops the query made by OpenShop or by the case before, since the whole list of queries is
    // compared.
    plugin.ClearCalls();
    PurchasePlugin::GetProduct(ids);
    // Checked before a frame has passed: GetProduct hands the joined ids to the plug-in within the
    // call itself.
    EXPECT_EQ(PluginCalls("queryInventory"), (std::vector<Call>{{"queryInventory", {joined}}}));
    ASSERT_TRUE(StepUntil([] { return !PurchasePlugin::IsWaitingProductRequest(); }));
  }
}

TEST_F(PurchaseTest, PurchaseReportsReplaceEachOtherButResumeReportsAddUp) {
  OpenShop();
  PurchaseAndroidBehaviour* bridge = PurchasePlugin::Bridge();
  ASSERT_NE(bridge, nullptr);
  engine::MessageArg first{"{\"productId\":\"a\"}"};
  engine::MessageArg second{"{\"productId\":\"b\"}"};
  // The messages are handed to the bridge by name, without the plug-in, so the order of the
  // reports is fixed.
  bridge->OnMessage("AddPurchaseInfo", first);
  bridge->OnMessage("AddPurchaseInfo", second);
  EXPECT_EQ(bridge->PurchaseList(), std::vector<std::string>{second.text});

  // Starting a resume also empties the list: "b" was left over from above, yet the result is a, b
  // and not b, a, b.
  bridge->StartResume();
  bridge->OnMessage("AddPurchaseInfo", first);
  bridge->OnMessage("AddPurchaseInfo", second);
  EXPECT_EQ(bridge->PurchaseList(), (std::vector<std::string>{first.text, second.text}));
}

// Needs no scene, server or plug-in, but the codec providers must be installed because the journal
// is enciphered on disk.
class PurchaseJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::SetDataDir(folder.path());
    InstallCodecProviders();
  }
  void TearDown() override { engine::Files::SetDataDir(""); }
  // The names under which a file of the folder was moved aside.
  std::vector<std::string> KeptAside(std::string_view name, std::string dir = {}) const {
    std::vector<std::string> out;
    for (const std::string& entry : engine::Files::ListDir(dir.empty() ? folder.path() : dir)) {
      // The suffix is part of the prefix compared, which keeps the journal's set-aside files apart
      // from those of its backup.
      if (entry.starts_with(std::string(name) + ".unreadable-")) out.push_back(entry);
    }
    return out;
  }
  testsupport::TempFolder folder;
};

// Past thirty entries the oldest confirmed ones go; an open receipt is never dropped.
TEST_F(PurchaseJournalTest, CapDropsOnlyConfirmedEntriesAndNumbersOn) {
  TimeManager::SetBaseTime("2024-05-01 10:00:00");
  struct Case {
    const char* label;
    std::string flags;  // one per entry, oldest first: '1' confirmed, '0' open
    std::vector<int> kept;
  };
  const auto range = [](int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
  };
  // Entry 1 is open and may not go, so of 31 entries the oldest confirmed one, 2, is dropped: 1
  // and 3 to 31 remain, thirty in all.
  std::vector<int> open_first = range(3, 31);
  open_first.insert(open_first.begin(), 1);
  // With 25 open and 10 confirmed entries, five have to go to get from 35 to thirty. The oldest
  // confirmed ones are 26 to 30, which leaves 1 to 25 and 31 to 35.
  std::vector<int> confirmed_dropped = range(1, 25);
  for (int i : range(31, 35)) confirmed_dropped.push_back(i);
  // In "all open" nothing may be dropped, so the journal stays at 31, above the cap; "thirty" is
  // the largest journal that loses nothing.
  const Case cases[] = {
      {"all confirmed", std::string(31, '1'), range(2, 31)},
      {"oldest open", "0" + std::string(30, '1'), open_first},
      {"all open", std::string(31, '0'), range(1, 31)},
      {"open then confirmed", std::string(25, '0') + std::string(10, '1'), confirmed_dropped},
      {"thirty", std::string(30, '1'), range(1, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case gets a folder of its own, so its first Load finds no file of the case before.
    testsupport::TempFolder own;
    engine::Files::SetDataDir(own.path());
    GameLib::PurchaseData journal;
    ASSERT_TRUE(journal.Load());  // no file yet
    for (std::size_t i = 0; i < c.flags.size(); ++i) {
      // Receipts are named after the number their entry gets, starting at one, so "cnt" tells
      // which ones survived.
      const std::string receipt = "r" + std::to_string(i + 1);
      journal.AddReceipt(receipt);
      if (c.flags[i] == '1') journal.SetEndFlag(receipt);
    }
    ASSERT_TRUE(journal.Save());
    GameLib::PurchaseData reloaded;
    ASSERT_TRUE(reloaded.Load());
    std::vector<int> cnts;
    for (const Dict& entry : reloaded.GetAllData()) {
      cnts.push_back(std::stoi(entry.Find("cnt")->ToText()));
      // Numbers start at one and flags at zero, so entry 31 is compared with flags[30].
      EXPECT_EQ(entry.Find("flg")->AsText(), std::string(1, c.flags[cnts.back() - 1]));
    }
    EXPECT_EQ(cnts, c.kept);
    reloaded.AddReceipt("next");
    // Numbering goes on from the last entry and not from how many are left: after "all confirmed"
    // thirty remain, but the next is 32.
    EXPECT_EQ(reloaded.GetAllData().back().Find("cnt")->AsText(),
              std::to_string(c.flags.size() + 1));
  }
  // The cases' folders are gone by now, so the data folder goes back to the fixture's own.
  engine::Files::SetDataDir(folder.path());
}

TEST_F(PurchaseJournalTest, OpenReceiptsAndEncipheredFile) {
  GameLib::PurchaseData journal;
  journal.AddReceipt("r31");
  EXPECT_TRUE(journal.ExistReceipt("r31"));
  ASSERT_TRUE(journal.Save());
  journal.SetEndFlag("r31");
  // ExistReceipt asks for an open entry, so it turns false on confirmation although the entry
  // itself stays in the journal.
  EXPECT_FALSE(journal.ExistReceipt("r31"));
  // Enciphered on disk, the backup too: no receipt in the clear.
  for (const std::string& path :
       {GameLib::PurchaseData::GetFileName(), GameLib::PurchaseData::GetFileNameSub()}) {
    const auto raw = engine::Files::ReadText(path);
    ASSERT_TRUE(raw) << path;
    EXPECT_EQ(raw->find("r31"), std::string::npos) << path;
  }
}

TEST_F(PurchaseJournalTest, WithoutServerTimeTheDeviceClockIsUsedAndMarked) {
  // The minimum date stands for a server time that has not arrived; its year, 0001, must not end
  // up in the entry.
  TimeManager::SetBaseTime(DateTime::MinValue());
  GameLib::PurchaseData journal;
  journal.AddReceipt("r1");
  const Dict& entry = journal.GetAllData().front();
  std::vector<std::string> keys;
  for (const auto& [key, value] : entry) keys.push_back(key);
  // The marking key sits right after the date, and the order of the keys is part of what is
  // checked.
  EXPECT_EQ(keys, (std::vector<std::string>{"date", "terminal_time", "receipt", "flg", "cnt"}));
  EXPECT_EQ(entry.Find("terminal_time")->AsText(), "1");
  EXPECT_NE(entry.Find("date")->AsText().substr(0, 4), "0001");
  // The base time is static and would otherwise leak into the tests that follow.
  TimeManager::SetBaseTime("2024-05-01 10:00:00");
}

TEST_F(PurchaseJournalTest, AnUnreadableFileGivesAnEmptyJournal) {
  ASSERT_TRUE(engine::Files::WriteFile(GameLib::PurchaseData::GetFileName(), "not a journal"));
  GameLib::PurchaseData journal;
  // False tells an unreadable file from a missing one, which loads as an empty journal and returns
  // true.
  EXPECT_FALSE(journal.Load());
  EXPECT_TRUE(journal.GetAllData().empty());
  journal.AddReceipt("r1");
  ASSERT_TRUE(journal.Save());
  const std::vector<std::string> aside = KeptAside(GameLib::PurchaseData::FILE_PATH);
  ASSERT_EQ(aside.size(), 1u);
  // The unreadable file is moved aside with its content untouched before the new journal takes its
  // name.
  EXPECT_EQ(engine::Files::ReadText(folder / aside[0]), "not a journal");
}

// A damaged journal gives way to its backup, and the next save keeps the damaged file aside;
// nothing of the thirty receipts is lost.
TEST_F(PurchaseJournalTest, DamagedJournalFallsBackToItsBackup) {
  const auto flip_one_byte = [](std::string text) {
    // Replaces the middle character by 'A', or by 'B' where it is 'A' already, so the text is sure
    // to change.
    char& c = text[text.size() / 2];
    c = c == 'A' ? 'B' : 'A';
    return text;
  };
  struct Case {
    const char* label;
    std::function<std::optional<std::string>(const std::string&)> main, sub;  // none: deleted
    std::size_t loaded;                                                       // entries read back
  };
  const auto same = [](const std::string& text) { return std::optional<std::string>(text); };
  const auto damaged = [&](const std::string& text) {
    return std::optional<std::string>(flip_one_byte(text));
  };
  // Each case names what happens to the main file, what happens to the backup, and how many of the
  // thirty entries must come back; only damage to both loses them.
  const Case cases[] = {
      {"one byte of the main file", damaged, same, 30},
      {"main file cut short",
       [](const std::string& text) { return std::optional<std::string>(text.substr(0, 40)); }, same,
       30},
      {"main file gone", [](const std::string&) { return std::optional<std::string>(); }, same, 30},
      {"backup damaged", same, damaged, 30},
      {"both damaged", damaged, damaged, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testsupport::TempFolder own;
    engine::Files::SetDataDir(own.path());
    GameLib::PurchaseData journal;
    for (int i = 1; i <= 30; ++i) journal.AddReceipt("r" + std::to_string(i));
    ASSERT_TRUE(journal.Save());
    std::map<std::string, std::string> damage;  // file name -> what was put there
    for (const auto& [path, name, change] :
         {std::tuple{GameLib::PurchaseData::GetFileName(), GameLib::PurchaseData::FILE_PATH,
                     c.main},
          std::tuple{GameLib::PurchaseData::GetFileNameSub(), GameLib::PurchaseData::FILE_PATH_SUB,
                     c.sub}}) {
      // A deleted or unchanged file gets no entry in damage, so later no set-aside copy is
      // expected for it.
      const std::optional<std::string> changed = change(*engine::Files::ReadText(path));
      if (!changed) {
        ASSERT_TRUE(engine::Files::DeleteFile(path));
      } else if (*changed != *engine::Files::ReadText(path)) {
        ASSERT_TRUE(engine::Files::WriteFile(path, *changed));
        damage[std::string(name)] = *changed;
      }
    }

    GameLib::PurchaseData reloaded;
    // Being rescued by the backup counts as success; Load returns false only in the case where
    // both files are damaged.
    EXPECT_EQ(reloaded.Load(), c.loaded > 0);
    EXPECT_EQ(reloaded.GetAllData().size(), c.loaded);
    reloaded.AddReceipt("new");
    ASSERT_TRUE(reloaded.Save());
    for (const std::string_view name :
         {GameLib::PurchaseData::FILE_PATH, GameLib::PurchaseData::FILE_PATH_SUB}) {
      const std::vector<std::string> aside = KeptAside(name, own.path());
      const auto it = damage.find(std::string(name));
      // One copy for each damaged file, also for a damaged backup beside a sound journal.
      ASSERT_EQ(aside.size(), it == damage.end() ? 0u : 1u) << name;
      if (it != damage.end()) {
        EXPECT_EQ(engine::Files::ReadText(own / aside[0]), it->second);
      }
    }
    GameLib::PurchaseData after;
    ASSERT_TRUE(after.Load());
    // The receipts were never confirmed, so the cap drops none: 30 and the new one make 31, and
    // with both files damaged just the new one is left.
    EXPECT_EQ(after.GetAllData().size(), c.loaded + 1);
  }
  engine::Files::SetDataDir(folder.path());
}

}  // namespace
