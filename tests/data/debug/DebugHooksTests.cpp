// The developer hooks the running game shares with the debug tools: the settings file, the
// connection number and its file, the status overlay's lines and text.
#include <gtest/gtest.h>

#include <string>

#include "data/DataComponents.h"
#include "data/debug/DebugConnectionFolder.h"
#include "data/debug/DebugMemory.h"
#include "data/debug/DebugSettingData.h"
#include "data/debug/DebugStatus.h"
#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "net/cipher/TextUtil.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingText.h"
#include "tests/support/TempFolder.h"

namespace {

// Mirrors the three flags of DebugSettingData in one aggregate, so that a case can spell its
// expected result as {false, true, true}.
struct Switches {
  bool demo_tool_start;
  bool debug_menu;
  bool debug_disp;
};

// A file that is already gone is fine; only a deletion that fails counts as a test failure.
void Remove(const std::string& path) {
  if (engine::Files::Exists(path)) {
    EXPECT_TRUE(engine::Files::DeleteFile(path));
  }
}

Switches Read(const DebugSettingData& d) {
  return {d._enable_league_demo_tool_start, d._enable_league_debug_menu, d._enable_debug_disp};
}

// The data folder, the status lines and the connection number are process-wide, so both SetUp and
// TearDown reset them. The data folder is pointed at a temporary one, which keeps the files
// written here away from a real installation.
class DebugHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::SetDataDir(folder.path());
    DebugStatus::ClearLines();
    DebugConnectionFolder::GetInstance().Startup();
  }
  void TearDown() override {
    DebugStatus::ClearLines();
    DebugConnectionFolder::GetInstance().Startup();
    engine::Files::SetDataDir("");
  }
  testsupport::TempFolder folder;
};

// Each case starts from the defaults {false, true, true} and shows which members the file can
// change. A nonzero integer turns a flag on, so 5 and -1 both give true, and 0 turns it off.
// Unreadable content, a JSON true or false and a real number leave the default in place.
TEST_F(DebugHooksTest, SettingsFileReadsOnlyIntegerMembers) {
  struct Case {
    const char* name;
    const char* file;  // null: no file
    Switches expected;
  };
  const Case cases[] = {
      {"no file", nullptr, {false, true, true}},
      {"empty file", "", {false, true, true}},
      {"not JSON", "enable_debug_disp=0", {false, true, true}},
      {"a JSON array", "[1,2]", {false, true, true}},
      {"only the display off", R"({"enable_debug_disp":0})", {false, true, false}},
      {"all three set",
       R"({"enable_league_demo_tool_start":5,"enable_league_debug_menu":0,)"
       R"("enable_debug_disp":-1})",
       {true, false, true}},
      {"a digit in a string counts",
       R"({"enable_league_demo_tool_start":"1"})",
       {true, true, true}},
      {"a JSON true changes nothing",
       R"({"enable_league_demo_tool_start":true,)"
       R"("enable_league_debug_menu":false})",
       {false, true, true}},
      {"a real number changes nothing", R"({"enable_debug_disp":0.5})", {false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / "debug_setting.txt";
    // Clears the file of the previous case, or the "no file" case could read leftovers.
    Remove(path);
    if (c.file) {
      ASSERT_TRUE(TextUtil::SaveTextFile(path, c.file));
    }
    // A new object for each case, since members that the file does not set keep the value they
    // had.
    DebugSettingData data;
    data.Load(path);
    const Switches s = Read(data);
    EXPECT_EQ(s.demo_tool_start, c.expected.demo_tool_start);
    EXPECT_EQ(s.debug_menu, c.expected.debug_menu);
    EXPECT_EQ(s.debug_disp, c.expected.debug_disp);
  }
}

// The exact text is compared, so member order, the 0 and 1 spelling and the lack of spaces are all
// part of the file format.
TEST_F(DebugHooksTest, SettingsSaveInFileOrderWithoutSpacesAndReadBack) {
  const std::string path = folder / "debug_setting.txt";
  DebugSettingData fresh;
  std::string error;
  ASSERT_TRUE(fresh.Save(path, &error)) << error;
  EXPECT_EQ(
      TextUtil::LoadTextFile(path),
      R"({"enable_league_demo_tool_start":0,"enable_league_debug_menu":1,"enable_debug_disp":1})");

  // Two flags are moved off their defaults and one is left alone, so the read back shows that the
  // values come from the file and are not the defaults of a new object.
  DebugSettingData changed;
  changed._enable_league_demo_tool_start = true;
  changed._enable_debug_disp = false;
  ASSERT_TRUE(changed.Save(path));
  DebugSettingData loaded;
  loaded.Load(path);
  EXPECT_TRUE(loaded._enable_league_demo_tool_start);
  EXPECT_TRUE(loaded._enable_league_debug_menu);
  EXPECT_FALSE(loaded._enable_debug_disp);

  // A write that cannot happen reaches the caller.
  EXPECT_FALSE(changed.Save(folder / "missing/debug_setting.txt", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(DebugSettingData::FilePath(), Common::GetLocalInstallFilePath("debug_setting.txt"));
}

TEST_F(DebugHooksTest, ConnectionNumberAndItsFile) {
  DebugConnectionFolder& connection = DebugConnectionFolder::GetInstance();
  EXPECT_EQ(connection.GetConnectionNo(), 0);
  struct Set {
    int32_t given;
    int32_t kept;
  };
  // Negative numbers are kept as 0, so -4 gives 0.
  for (const Set s : {Set{3, 3}, Set{0, 0}, Set{-4, 0}, Set{1, 1}}) {
    connection.SetConnectionNo(s.given);
    EXPECT_EQ(connection.GetConnectionNo(), s.kept) << s.given;
  }

  EXPECT_EQ(connection.GetFilePath(), folder / "connect_dbg.txt");
  connection.SetConnectionNo(7);
  ASSERT_TRUE(connection.Save());
  EXPECT_EQ(TextUtil::LoadTextFile(connection.GetFilePath()), "7");

  struct LoadCase {
    const char* file;  // null: no file
    int32_t before;
    int32_t after;
  };
  // Starting from 5 tells a kept number from a loaded one: an absent, empty or wordy file keeps 5,
  // spaces around a number are accepted, and -2 is read but raised to 0.
  const LoadCase loads[] = {
      {nullptr, 5, 5}, {"", 5, 5}, {"two", 5, 5}, {"12", 5, 12}, {" 4 ", 5, 4}, {"-2", 5, 0},
  };
  for (const LoadCase& l : loads) {
    Remove(connection.GetFilePath());
    if (l.file) {
      ASSERT_TRUE(TextUtil::SaveTextFile(connection.GetFilePath(), l.file));
    }
    // Load leaves the number alone when it finds nothing usable, so the starting value has to be
    // set anew for each case.
    connection.SetConnectionNo(l.before);
    connection.Load();
    EXPECT_EQ(connection.GetConnectionNo(), l.after) << (l.file ? l.file : "<no file>");
  }
  // A new process starts at the default whatever the file holds.
  connection.Startup();
  EXPECT_EQ(connection.GetConnectionNo(), 0);
}

TEST_F(DebugHooksTest, RecentLinesKeepTheLastSevenUntilStopped) {
  EXPECT_EQ(DebugStatus::makeString(), "");
  for (int i = 1; i <= 8; ++i) DebugStatus::SetDebugString("line " + std::to_string(i));
  ASSERT_EQ(DebugStatus::Lines().size(), 7u);
  EXPECT_EQ(DebugStatus::Lines().front(), "line 2");
  EXPECT_EQ(DebugStatus::makeString().substr(0, 7), "line 2\n");
  EXPECT_EQ(DebugStatus::makeString().back(), '\n');

  DebugStatus::SetDebugString2("second");
  DebugStatus::IsStop(true);
  DebugStatus::SetDebugString("dropped");
  DebugStatus::SetDebugString2("dropped too");
  EXPECT_EQ(DebugStatus::Lines().back(), "line 8");
  EXPECT_EQ(DebugStatus::GetDebugString2(), "second");
  // Adding directly is not stopped.
  DebugStatus::AddString("direct");
  EXPECT_EQ(DebugStatus::Lines().back(), "direct");
}

TEST_F(DebugHooksTest, StatusOverlayShowsUserAndConnectionEachFrame) {
  testsupport::Harness h;
  RegisterDataComponents();
  engine::SceneObject* overlay = engine::CreateObject("DebugStatus");
  // The label is a child named "text_version" and is in place before the component is added and
  // the first step runs.
  auto* label =
      engine::CreateObject("text_version", overlay)->AddComponent<testsupport::RecordingText>();
  auto* status = overlay->AddComponent<DebugStatus>();
  h.Step();
  // The user id is taken from UserData at run time, so the test does not depend on a particular
  // user being set.
  const std::string user = std::to_string(UserData::GetUserId());
  EXPECT_EQ(label->text, "ver:2019-07-23 17:05:30\nuser_id:" + user + "\nconnection: dbg0");
  DebugConnectionFolder::GetInstance().SetConnectionNo(3);
  // The new connection number reaches the label with the next step, as the text is rebuilt while
  // the overlay runs.
  h.Step();
  EXPECT_EQ(label->text, "ver:2019-07-23 17:05:30\nuser_id:" + user + "\nconnection: dbg3");
  EXPECT_EQ(status->UpdateStatus(), label->text);
  // The recent lines are not part of the status.
  DebugStatus::SetDebugString("purchase");
  h.Step();
  EXPECT_EQ(label->text.find("purchase"), std::string::npos);
}

TEST_F(DebugHooksTest, MemoryOverlayHasNoRateBeforeItsFirstInterval) {
  testsupport::Harness h;
  RegisterDataComponents();
  engine::SceneObject* overlay = engine::CreateObject("DebugMemory");
  auto* label = engine::CreateObject("text", overlay)->AddComponent<testsupport::RecordingText>();
  overlay->AddComponent<DebugMemory>();
  // Two short steps do not complete a measuring interval, so the text begins with a space where
  // the rate would stand and goes on to the memory figures.
  h.Step();
  h.Step();
  // Stops the test on an empty text, because front() on an empty string is undefined.
  ASSERT_FALSE(label->text.empty());
  EXPECT_EQ(label->text.front(), ' ');
  EXPECT_NE(label->text.find(" / "), std::string::npos);
  EXPECT_TRUE(label->text.ends_with(" MB"));
  // A step of 1.1 seconds completes the interval, and the frame rate then appears in the text.
  h.StepSeconds(1.1);
  EXPECT_NE(label->text.find(":FPS  "), std::string::npos) << label->text;
}

}  // namespace
