/*
 * Exercises the device plugin and the local store behind its purchase calls. The plugin answers
 * through messages to a named scene object, which here carries a component that collects them, and
 * the tests step one frame and take what came. The data directory is a temporary folder, so the
 * store file and the advertising id are written there. Reset followed by a new billing setup plays
 * the part of a process restart. The plugin is a singleton, so the fixture resets it before and
 * after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/record/Json.h"
#include "net/cipher/Base64.h"
#include "net/device/DesktopTestStore.h"
#include "net/device/DevicePlugin.h"
#include "tests/support/Harness.h"
#include "tests/support/JsonRecords.h"
#include "tests/support/TempFolder.h"

namespace {

using Message = std::pair<std::string, std::string>;

// Keeps each message as a pair of method name and text, in order of arrival, so a test can compare
// a whole exchange at once.
class Receiver : public engine::Component {
 public:
  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override {
    messages.emplace_back(std::string(method), arg.text);
    return true;
  }
  std::vector<Message> messages;
};

class DevicePluginTest : public ::testing::Test {
 protected:
  testsupport::Harness harness;
  testsupport::TempFolder folder;
  kst7203Activity& plugin = kst7203Activity::GetInstance();
  Receiver* receiver = nullptr;

  void SetUp() override {
    // The folder is set before the plugin is reset and set up, so that a store opened from here on
    // lies in this test's own folder.
    engine::Files::SetDataDir(folder.path());
    plugin.Reset();
    receiver = engine::CreateObject("androidTest")->AddComponent<Receiver>();
    // The name must be that of the object created above, since the plugin's answers find the
    // Receiver through it.
    plugin.SetupInAppBilling("androidTest");
  }
  void TearDown() override { plugin.Reset(); }

  // Messages delivered by the next frame.
  std::vector<Message> NextFrame() {
    harness.Step();
    // The exchange leaves an empty list behind, so each call returns just the messages that came
    // since the last one.
    return std::exchange(receiver->messages, {});
  }
  static constexpr auto& Parse = testsupport::JsonObject;
  // A purchase record is JSON whose "data" field holds a second JSON text in Base64, and the token
  // is inside that one. If the Base64 is bad, the expectation fails and an empty token comes back,
  // so the test goes on to its own checks.
  static std::string DataToken(const std::string& record) {
    std::optional<std::vector<std::uint8_t>> data = Base64::Decode(Parse(record)["data"].ToText());
    EXPECT_TRUE(data);
    if (!data) return {};
    return Parse(std::string(data->begin(), data->end()))["purchaseToken"].ToText();
  }
};

TEST_F(DevicePluginTest, ProductQueryAnswersTheKnownIdsBetweenFrames) {
  EXPECT_TRUE(plugin.IsEnabledPurchase());
  plugin.SetProduct("pack1", {"JPY 120", "120", "JPY"});
  // Only "pack1" has been set up, so "unknown" is left out of the answer without an error message.
  // The price value stays a text in the JSON, "120" and not 120.
  plugin.queryInventory("pack1,unknown");
  EXPECT_TRUE(receiver->messages.empty()) << "answers arrive with the next frame";
  const auto messages = NextFrame();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, "ProductRequestCallBack");
  EXPECT_EQ(messages[0].second,
            "{\"pack1\":{\"price\":\"JPY 120\",\"priceValue\":\"120\",\"currencyCode\":\"JPY\"}}");
}

TEST_F(DevicePluginTest, PurchaseResumeAndConsumeFollowTheStore) {
  plugin.StartPurchase("pack1", "payload-1");
  auto messages = NextFrame();
  // One purchase gives two messages: the record itself, then SendPurchaseInfo with an empty text.
  // The resume below answers with the same pair.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].first, "AddPurchaseInfo");
  EXPECT_EQ(messages[1], Message("SendPurchaseInfo", ""));
  Dict record = Parse(messages[0].second);
  EXPECT_EQ(record["productId"].ToText(), "pack1");
  const std::string token = DataToken(messages[0].second);
  ASSERT_FALSE(token.empty());

  // Not consumed yet: a resume hands it over again.
  plugin.StartResume();
  messages = NextFrame();
  ASSERT_EQ(messages.size(), 2u);
  // The token is the same as before: a resume repeats the open purchase and does not make a new
  // one.
  EXPECT_EQ(DataToken(messages[0].second), token);

  // Consuming takes two calls: the token is handed over first, and StartConsume then answers with
  // a single EndConsumeFromAndroid.
  plugin.AddConsumeTokenAndProductId(token, "pack1");
  plugin.StartConsume();
  EXPECT_EQ(NextFrame(), std::vector<Message>{Message("EndConsumeFromAndroid", "")});
  EXPECT_TRUE(plugin.UnconsumedTokens().empty());
  plugin.StartResume();
  // With nothing left to hand over, a resume answers FailedResume instead of sending an empty
  // list.
  EXPECT_EQ(NextFrame(), std::vector<Message>{Message("FailedResume", "")});
}

// The store keeps its purchases and token counter in the data folder, owner-only: a new process
// finds what was bought and not consumed, and its tokens never repeat an earlier one.
TEST_F(DevicePluginTest, TheStoreOutlivesTheProcess) {
  plugin.StartPurchase("pack1", "p1");
  plugin.StartPurchase("pack2", "p2");
  NextFrame();
  const std::vector<std::string> bought = plugin.UnconsumedTokens();
  ASSERT_EQ(bought.size(), 2u);
  EXPECT_NE(bought[0], bought[1]);
  plugin.AddConsumeTokenAndProductId(bought[0], "pack1");
  plugin.StartConsume();
  NextFrame();
  struct stat st {};
  ASSERT_EQ(::stat((folder / std::string(DesktopTestStore::FILE_NAME)).c_str(), &st), 0);
  // The mask leaves just the permission bits of the mode; 0600 is read and write for the owner and
  // nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  plugin.Reset();
  plugin.SetupInAppBilling("androidTest");
  // The first purchase was consumed before the restart, so only the second may come back from the
  // file.
  EXPECT_EQ(plugin.UnconsumedTokens(), std::vector<std::string>{bought[1]});
  plugin.StartResume();
  const auto messages = NextFrame();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(DataToken(messages[0].second), bought[1]);

  plugin.StartPurchase("pack1", "p3");
  NextFrame();
  const std::vector<std::string> now = plugin.UnconsumedTokens();
  ASSERT_EQ(now.size(), 2u);
  // The new token is compared with the consumed one too. That token is no longer among the
  // unconsumed ones, so their list alone could not rule out a repeat.
  EXPECT_NE(now[1], bought[0]);
  EXPECT_NE(now[1], bought[1]);
}

// A damaged store file is logged and kept aside as it was; the store starts empty under a new
// id (no token of the lost store comes again) and the folder's other files stay untouched.
TEST_F(DevicePluginTest, ADamagedStoreFileIsKeptAsideAndTheStoreStartsAnew) {
  // Asking for the id first puts its file into the folder, so the check further down can show that
  // setting the damaged store aside left it alone.
  const std::string id = plugin.GetAdvertisingId();
  const std::string path = folder / std::string(DesktopTestStore::FILE_NAME);
  // The text breaks off inside a token, so it is not valid JSON, but its store id can still be
  // read by eye and is looked for in the new token later.
  const std::string damaged =
      R"({"store_id":"00000000000000aa","next_purchase":2,"unconsumed":[{"token":"t)";
  ASSERT_TRUE(engine::Files::WriteFile(path, damaged));
  std::vector<std::string> errors;
  // The hook writes into a local vector by reference, so it has to be removed before that vector
  // goes away.
  const int hook = engine::AddLogHook([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  plugin.Reset();
  plugin.SetupInAppBilling("androidTest");
  plugin.StartResume();
  EXPECT_EQ(NextFrame(), std::vector<Message>{Message("FailedResume", "")});
  engine::RemoveLogHook(hook);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path + " is unreadable"), std::string::npos) << errors[0];
  std::vector<std::string> aside;
  // The end of the name after ".unreadable-" is not fixed, so the file is searched for by its
  // beginning.
  for (const std::string& name : engine::Files::ListDir(folder.path())) {
    if (name.starts_with(std::string(DesktopTestStore::FILE_NAME) + ".unreadable-"))
      aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(engine::Files::ReadText(folder / aside[0]), damaged);
  EXPECT_EQ(plugin.GetAdvertisingId(), id);

  plugin.StartPurchase("pack1", "p1");
  NextFrame();
  const std::vector<std::string> tokens = plugin.UnconsumedTokens();
  ASSERT_EQ(tokens.size(), 1u);
  // Tokens carry the id of their store, so a token without the old id shows that the store was
  // given a new one.
  EXPECT_EQ(tokens[0].find("00000000000000aa"), std::string::npos);
  plugin.Reset();
  // Read after another Reset, so the tokens must come from the file that took the damaged one's
  // place.
  EXPECT_EQ(plugin.UnconsumedTokens(), tokens);
}

// The store file reads back only as written: anything else is refused with a reason.
TEST(DesktopTestStoreFile, ReadsBackWhatWasWrittenAndRefusesTheRest) {
  // Shows what is allowed: an empty payload, and a token that does not contain the store id.
  const DesktopTestStore::Contents kept{
      "0123456789abcdef", 7, {{"token5.0123456789abcdef", "pack1", "p"}, {"t6", "pack2", ""}}};
  DesktopTestStore::Contents read;
  std::string why;
  ASSERT_TRUE(DesktopTestStore::Read(DesktopTestStore::Write(kept), read, why)) << why;
  EXPECT_EQ(read.store_id, kept.store_id);
  EXPECT_EQ(read.next_purchase, kept.next_purchase);
  EXPECT_EQ(read.unconsumed, kept.unconsumed);

  // In turn: empty text, no object, a missing list, upper-case hex, an id of 15 digits, a counter
  // of 0, a counter given as text, an entry that is no object, an empty token, a missing payload
  // and a token used twice. A payload may be empty, as in the purchase above, but not absent.
  const char* const refused[] = {
      "",
      "[]",
      R"({"store_id":"0123456789abcdef","next_purchase":1})",
      R"({"store_id":"0123456789ABCDEF","next_purchase":1,"unconsumed":[]})",
      R"({"store_id":"0123456789abcde","next_purchase":1,"unconsumed":[]})",
      R"({"store_id":"0123456789abcdef","next_purchase":0,"unconsumed":[]})",
      R"({"store_id":"0123456789abcdef","next_purchase":"2","unconsumed":[]})",
      R"({"store_id":"0123456789abcdef","next_purchase":2,"unconsumed":[1]})",
      R"({"store_id":"0123456789abcdef","next_purchase":2,"unconsumed":[{"token":"",)"
      R"("productId":"a","payload":""}]})",
      R"({"store_id":"0123456789abcdef","next_purchase":2,"unconsumed":[{"token":"t",)"
      R"("productId":"a"}]})",
      R"({"store_id":"0123456789abcdef","next_purchase":2,"unconsumed":[{"token":"t",)"
      R"("productId":"a","payload":""},{"token":"t","productId":"b","payload":""}]})",
  };
  for (const char* text : refused) {
    // Cleared each time, so that the reason checked below comes from this text and not from the
    // one before.
    why.clear();
    EXPECT_FALSE(DesktopTestStore::Read(text, read, why)) << text;
    EXPECT_FALSE(why.empty()) << text;
    EXPECT_EQ(read.store_id, kept.store_id) << "a refused text changed what was read: " << text;
  }
}

TEST_F(DevicePluginTest, ScriptedStoreFailures) {
  // Queued outcomes are used up in order, one for each StartPurchase, and the code arrives as the
  // message text. A failed purchase leaves no token behind.
  plugin.QueuePurchaseOutcome({false, -1005});
  plugin.QueuePurchaseOutcome({false, 6});
  plugin.StartPurchase("pack1", "p");
  plugin.StartPurchase("pack1", "p");
  EXPECT_EQ(NextFrame(), (std::vector<Message>{{"FailedPurchaseProcess", "-1005"},
                                               {"FailedPurchaseProcess", "6"}}));
  EXPECT_TRUE(plugin.UnconsumedTokens().empty());

  plugin.SetBillingAvailable(false);
  plugin.SetupInAppBilling("androidTest");
  EXPECT_FALSE(plugin.IsEnabledPurchase());
}

TEST_F(DevicePluginTest, CallsAreRecordedInOrder) {
  // SetUp has already called the plugin, so the record is emptied to let the whole list be
  // compared.
  plugin.ClearCalls();
  plugin.AddConsumeTokenAndProductId("t", "p");
  plugin.Analytics_send("tutorial_end", {"3"});
  plugin.DisposeInAppBilling();
  // The event name becomes part of the recorded call name, while its values stay arguments:
  // "tutorial_end" with "3" is kept as "Analytics_send_tutorial_end" with {"3"}.
  EXPECT_EQ(plugin.Calls(),
            (std::vector<kst7203Activity::Call>{{"AddConsumeTokenAndProductId", {"t", "p"}},
                                                {"Analytics_send_tutorial_end", {"3"}},
                                                {"DisposeInAppBilling", {}}}));
  EXPECT_FALSE(plugin.IsEnabledPurchase());
}

TEST_F(DevicePluginTest, UiThreadWorkRunsOffTheGameThread) {
  std::thread::id ran_on;
  plugin.runOnUiThread([&] { ran_on = std::this_thread::get_id(); });
  // The other thread writes to a local variable here, so the test must wait for it before reading
  // ran_on or returning.
  plugin.WaitUiThreadIdle();
  // A default thread id belongs to no thread; still having it would mean that the work never ran.
  EXPECT_NE(ran_on, std::thread::id());
  EXPECT_NE(ran_on, std::this_thread::get_id());
}

TEST_F(DevicePluginTest, LaunchLinkParameters) {
  struct Case {
    const char* url;
    bool exists;
    std::optional<std::string> id, param;
  };
  // A missing parameter is nullopt, but "id=" gives an empty text. Both "%20" and "+" become
  // blanks, the part from '#' on is cut off, and an escape that is not hex, "%zz", stays as
  // written.
  const Case cases[] = {
      {"app://open?id=2001&param=abc", true, "2001", "abc"},
      {"app://open?id=5", true, "5", std::nullopt},
      {"app://open", false, std::nullopt, std::nullopt},
      {"app://x?param=a%20b+c&id=1#top", true, "1", "a b c"},
      {"app://x?id=&param=%zz", true, "", "%zz"},
  };
  for (const Case& c : cases) {
    plugin.SetLaunchLink(c.url);
    EXPECT_EQ(plugin.existURLSchemeData(), c.exists) << c.url;
    EXPECT_EQ(plugin.getURLSchemeParam("id"), c.id) << c.url;
    EXPECT_EQ(plugin.getURLSchemeParam("param"), c.param) << c.url;
  }
  plugin.deleteURLSchemeData();
  EXPECT_FALSE(plugin.existURLSchemeData());
}

TEST_F(DevicePluginTest, DeviceNamesTheSystemAndMachine) {
  utsname name{};
  ASSERT_EQ(uname(&name), 0);
  EXPECT_EQ(plugin.GetDevice(), std::string(name.sysname) + " " + name.machine);
  // atoi stops at the first character that is no digit, so a release such as "6.8.0" gives 6.
  EXPECT_EQ(plugin.GetOSVersion(), std::atoi(name.release));
}

TEST_F(DevicePluginTest, AdvertisingIdIsKeptOwnerOnlyInTheDataFolder) {
  const std::string path = folder / "advertising_id";
  // Content that is no id must not be handed out: the file is replaced by a new id of 36
  // characters, which the second call then returns again.
  ASSERT_TRUE(engine::Files::WriteFile(path, "junk"));
  const std::string id = plugin.GetAdvertisingId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_NE(id, "junk");
  EXPECT_EQ(plugin.GetAdvertisingId(), id);
  EXPECT_EQ(engine::Files::ReadText(path), id);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(plugin.GetSystemInfoStr().empty());
}

}  // namespace
