/*
 * Writes files asynchronously through the manager and checks its count of pending writes, the
 * bytes on disk and the failure handed to the callback. The writes run as ThreadManager tasks, so
 * the test steps the harness until both callbacks have run. Teardown empties that pool before it
 * destroys the manager.
 */
#include "foundation/framework/LocalFileManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Component.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "foundation/framework/ThreadManager.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

class Owner : public engine::Component {};

class LocalFileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.MakeScene("files", [] {});
    owner = engine::CreateObject("Owner")->AddComponent<Owner>();
    manager = Kestrel::LocalFileManager::CreateInstance();
  }
  void TearDown() override {
    Kestrel::ThreadManager::AbortThreadAll();
    Kestrel::LocalFileManager::DestroyInstance();
    Kestrel::LocalIO::LocalFileIO::DestroyInstance();
  }

  testsupport::Harness h;
  testsupport::TempFolder temp;
  Owner* owner = nullptr;
  std::shared_ptr<Kestrel::LocalFileManager> manager;
};

TEST_F(LocalFileManagerTest, WritesCountUpAndDownAndReportFailures) {
  const std::string folder = temp.path() + "/a/b/";
  int ended = 0;
  std::string failure;
  // Runs for success and failure alike, so the count reaches 2 although one write fails.
  auto end = [&](Kestrel::ThreadTask& task) {
    ++ended;
    if (task.IsFailed()) failure = task.FailReason();
  };
  manager->writeAsyncFileData(folder, "one.bin", {1, 2, 3}, owner, end, true);
  // Without the folder check the missing folder makes the write fail.
  manager->writeAsyncFileData(temp.path() + "/missing/", "two.bin", {4}, owner, end, false);
  // Both writes count from the moment they are requested, before any step.
  EXPECT_EQ(manager->WritingNum(), 2);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return ended == 2; }));
  EXPECT_EQ(manager->WritingNum(), 0);
  EXPECT_EQ(engine::Files::ReadFile(folder + "one.bin"), (engine::Bytes{1, 2, 3}));
  EXPECT_NE(failure.find("two.bin"), std::string::npos) << failure;
  EXPECT_EQ(Kestrel::ThreadManager::TaskNum(), 0);

  // Cancelling with nothing pending must leave the count at 0, not push it below.
  manager->cancelWrite();
  EXPECT_EQ(manager->WritingNum(), 0);
}

}  // namespace
