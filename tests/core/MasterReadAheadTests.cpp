#include "core/masters/MasterReadAhead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/common/Common.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::CoreTest;
using GameLib::MasterReadAhead;
using testsupport::WriteInstallMaster;

// A file built where it is read does not wait behind files whose rows wait for the load: with
// more such files before it than the helpers may hold, it is built before the load takes any,
// and every file still comes to the load whole and in its place.
TEST_F(CoreTest, AFileBuiltAheadIsReadPastFilesWaitingForTheLoad) {
  constexpr int kWaiting = 12;
  std::vector<MasterReadAhead::Request> requests;
  for (int i = 0; i < kWaiting; ++i) {
    const std::string name = "db/waiting" + std::to_string(i) + ".dat";
    WriteInstallMaster(name, R"({"1":{"id":")" + std::to_string(i) + R"("}})");
    requests.push_back({Common::GetLocalInstallFilePath(name), true, nullptr});
  }
  WriteInstallMaster("db/built.dat", R"({"1":{"id":"built"}})");
  std::mutex lock;
  std::condition_variable changed;
  std::string built_id;
  requests.push_back({Common::GetLocalInstallFilePath("db/built.dat"), true, [&](Dict& rows) {
                        {
                          const std::lock_guard hold(lock);
                          built_id = rows["1"]["id"].ToText();
                        }
                        changed.notify_all();
                        return ReadStatus();
                      }});
  MasterReadAhead reading(std::move(requests), Common::RESPONSE_ENCRYPT_STR());
  {
    std::unique_lock hold(lock);
    EXPECT_TRUE(changed.wait_for(hold, std::chrono::seconds(60), [&] { return !built_id.empty(); }))
        << "the built file waited for the load to take the files before it";
    EXPECT_EQ(built_id, "built");
  }
  for (int i = 0; i < kWaiting; ++i) {
    MasterReadAhead::File file = reading.Take(i);
    ASSERT_TRUE(file.rows) << i << ": " << file.reason;
    EXPECT_EQ((*file.rows)["1"]["id"].ToText(), std::to_string(i));
  }
  MasterReadAhead::File last = reading.Take(kWaiting);
  ASSERT_TRUE(last.built);
  EXPECT_TRUE(*last.built);
  EXPECT_FALSE(last.rows);
}

}  // namespace
