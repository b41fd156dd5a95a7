// Resource file writers: two writes at once, the callback on the main thread, and a write that
// keeps failing giving up with a report.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/write/ResFileWriterOne.h"
#include "engine/io/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

using GameLib::ResFileWriterOne;

class Host : public engine::Component {};

class ResFileWriterTest : public ::testing::Test {
 protected:
  // The root ends in a slash because the file name is relative to it. The zero pause keeps the
  // retries of a failing write from slowing the test.
  std::shared_ptr<ResFileWriterOne> Writer(const std::string& name) {
    auto writer = std::make_shared<ResFileWriterOne>();
    writer->_rootDicrectory = dir.path() + "/";
    writer->_fileName = name;
    writer->_retryPause = std::chrono::milliseconds(0);
    return writer;
  }
  testsupport::Harness h;
  testsupport::TempFolder dir;
  // Members are initialised in declaration order, so the harness is constructed before this object
  // is created.
  Host* host = engine::CreateObject("host")->AddComponent<Host>();
};

TEST_F(ResFileWriterTest, AtMostTwoWriteAtOnceAndEachReportsItsEnd) {
  std::vector<std::shared_ptr<ResFileWriterOne>> writers;
  // -1 means the callback has not run yet; 0 and 1 are the reported outcomes.
  std::vector<int> results(3, -1);
  for (int i = 0; i < 3; ++i) {
    writers.push_back(Writer("sub/f" + std::to_string(i)));
    // The index is captured by value because the callback runs after the loop has moved on, while
    // results keeps its size and outlives the waiting.
    writers.back()->Write(host, engine::Bytes{static_cast<std::uint8_t>(i)},
                          [&results, i](bool ok) { results[i] = ok ? 1 : 0; });
  }
  h.Step();
  // The third waits for a slot: the count never passes two.
  EXPECT_EQ(ResFileWriterOne::GetWriteCount(), 2);
  ASSERT_TRUE(
      h.StepUntilRealtime([&] { return results[0] >= 0 && results[1] >= 0 && results[2] >= 0; }));
  EXPECT_EQ(results, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(ResFileWriterOne::GetWriteCount(), 0);
  // f2 belongs to the last writer handed over, so its content shows that a write made to wait
  // still stores its own bytes.
  const auto bytes = engine::Files::ReadFile(dir / "sub/f2");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, engine::Bytes{2});
}

TEST_F(ResFileWriterTest, EndlessFailureGivesUpAndReports) {
  // A plain file stands where the writer needs a folder, so every attempt fails the same way and
  // the retries must come to an end.
  ASSERT_TRUE(engine::Files::WriteFile(dir / "blocker", std::string_view("x")));
  auto writer = Writer("blocker/inside");  // its folder is a file
  int result = -1;
  writer->Write(host, engine::Bytes{1}, [&](bool ok) { result = ok ? 1 : 0; });
  ASSERT_TRUE(h.StepUntilRealtime([&] { return result >= 0; }));
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(writer->Exist());
  // Giving up must return the slot too, or later writers would find fewer than two.
  EXPECT_EQ(ResFileWriterOne::GetWriteCount(), 0);
}

TEST_F(ResFileWriterTest, DestroyedHostGivesTheSlotBack) {
  auto writer = Writer("late");
  bool called = false;
  writer->Write(host, engine::Bytes{1}, [&](bool) { called = true; });
  h.Step();
  // The host goes while the write is under way. No step follows, so the slot has to come back
  // during the destruction itself, and the callback must stay silent.
  engine::DestroyImmediate(host->gameObject());
  EXPECT_EQ(ResFileWriterOne::GetWriteCount(), 0);
  EXPECT_FALSE(called);
}

}  // namespace
