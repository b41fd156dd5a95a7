// Background file access: reads, writes with their ranges, order, and the stopped worker.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/disk/DiskAccess.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

namespace {

using GameLib::DiskAccess;
using Obj = DiskAccess::DiskAccessObj;

// The requests are finished on a worker thread, so the tests wait through Ended before they look
// at a result.
class DiskAccessTest : public ::testing::Test {
 protected:
  // This body runs before the dir member is destroyed, so the shared instance is let go while the
  // temporary folder still exists.
  ~DiskAccessTest() override { DiskAccess::ReleaseForEditor(); }
  static bool Ended(const std::shared_ptr<Obj>& obj) {
    return testsupport::WaitUntil([&] { return obj->IsEnd(); });
  }
  testsupport::TempFolder dir;
};

TEST_F(DiskAccessTest, WriteMakesTheFolderAndReadsBack) {
  const std::string path = dir / "a/b/file.bin";
  auto write = std::make_shared<Obj>();
  // The last two arguments are an offset and a length: from 1, 2, 3, 4, 5 the range (1, 3) leaves
  // 2, 3, 4 in the file. The folders a/b do not exist yet.
  write->Write(path, engine::Bytes{1, 2, 3, 4, 5}, 1, 3);
  ASSERT_TRUE(Ended(write));
  EXPECT_FALSE(write->IsError());
  auto read = std::make_shared<Obj>();
  read->Read(path);
  ASSERT_TRUE(Ended(read));
  EXPECT_FALSE(read->IsError());
  EXPECT_EQ(read->Data(), (engine::Bytes{2, 3, 4}));
}

TEST_F(DiskAccessTest, BadRequestsFailAndTheWorkerGoesOn) {
  // The file is really there with zero bytes, so this case differs from the missing one.
  ASSERT_TRUE(engine::Files::WriteFile(dir / "empty", std::string_view()));
  struct Case {
    const char* what;
    std::shared_ptr<Obj> obj;
  };
  auto empty = std::make_shared<Obj>();
  auto missing = std::make_shared<Obj>();
  auto past_end = std::make_shared<Obj>();
  auto negative = std::make_shared<Obj>();
  empty->Read(dir / "empty");
  missing->Read(dir / "missing");
  // Offset 1 plus length 2 reaches 3, one past the two bytes given.
  past_end->Write(dir / "x", engine::Bytes{1, 2}, 1, 2);
  negative->Write(dir / "y", engine::Bytes{1, 2}, -1, 1);
  for (const Case& c : {Case{"empty", empty}, Case{"missing", missing}, Case{"past end", past_end},
                        Case{"negative", negative}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Ended(c.obj));
    EXPECT_TRUE(c.obj->IsError());
  }
  // A refused range must leave no file behind, not even an empty or partial one.
  EXPECT_FALSE(engine::Files::Exists(dir / "x"));
  EXPECT_FALSE(DiskAccess::GetInstance()->LastError().empty());
  // A valid request after four failures shows that a failure ends its own request and not the
  // worker.
  auto good = std::make_shared<Obj>();
  good->Write(dir / "z", engine::Bytes{9});
  ASSERT_TRUE(Ended(good));
  EXPECT_FALSE(good->IsError());
}

TEST_F(DiskAccessTest, RequestsEndInHandOverOrder) {
  const std::string path = dir / "same";
  auto first = std::make_shared<Obj>();
  auto second = std::make_shared<Obj>();
  auto read = std::make_shared<Obj>();
  first->Write(path, engine::Bytes{1});
  second->Write(path, engine::Bytes{2});
  read->Read(path);
  // Waiting for the last request alone is deliberate: both writes must already have ended by then,
  // and the value 2 shows that the second write came after the first.
  ASSERT_TRUE(Ended(read));
  EXPECT_TRUE(first->IsEnd());
  EXPECT_TRUE(second->IsEnd());
  EXPECT_EQ(read->Data(), engine::Bytes{2});
}

TEST_F(DiskAccessTest, ReleasedWorkerServesNothing) {
  DiskAccess::GetInstance()->Release();
  auto obj = std::make_shared<Obj>();
  obj->Write(dir / "never", engine::Bytes{1});
  // Release joined the worker, so nothing can take the request any more.
  EXPECT_FALSE(obj->IsEnd());
  EXPECT_FALSE(engine::Files::Exists(dir / "never"));
}

}  // namespace
