// The download-cache clearing after the install against the loopback asset server: only the
// categories whose cache number changed fetch their header list, the cache follows the list,
// and only a finished category keeps its new number.

#include <gtest/gtest.h>

#include "assets/cache/FileCache.h"
#include "assets/cache/FileCacheClearRun.h"
#include "tests/assets/install/InstallRunFixture.h"

namespace {

using GameLib::FileCache;
using GameLib::FileCacheClear;
using GameLib::FileListNoFile;

class CacheClearRun : public installtest::InstallRunTest {
 protected:
  CacheClearRun() {
    for (int32_t* number : Numbers()) *number = -1;
    host = engine::CreateObject("host")->AddComponent<Host>();
  }
  ~CacheClearRun() override {
    for (int32_t* number : Numbers()) *number = -1;
  }
  static std::vector<int32_t*> Numbers() {
    return {&Common::ITEM_CACHE_NO, &Common::BG_CACHE_NO,    &Common::LEAGUE_BG_CACHE_NO,
            &Common::SSP_CACHE_NO,  &Common::ASSET_CACHE_NO, &Common::UNIFORM_CACHE_NO,
            &Common::CHARA_CACHE_NO};
  }
  bool Run() {
    bool done = false;
    host->StartRoutine(Clear(done));
    return h.StepUntilRealtime([&] { return done; });
  }
  engine::Routine Clear(bool& done) {
    FileCacheClear clearing(host);
    engine::Routine run = clearing.ClearCache();
    co_await run;
    done = true;
  }
  static void Put(const std::string& rel) {
    const std::string path = Common::GetDataCacheDirPath() + rel;
    ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(engine::Files::WriteFile(path, std::string_view("x")));
  }
  static bool Cached(const std::string& rel) {
    return engine::Files::Exists(Common::GetDataCacheDirPath() + rel);
  }
  class Host : public engine::Component {};
  Host* host = nullptr;
};

TEST_F(CacheClearRun, OnlyChangedCategoriesFetchTheirListAndTheCacheFollowsIt) {
  Put("bg/bg_1.dat");
  Put("bg/bg_2.dat");
  server.loopback().Serve("GET", "/android/bg_file_list.txt",
                          testsupport::LoopbackResponse("bg_1.dat,1\nbg_2.dat,1"));
  Common::BG_CACHE_NO = 4;
  ASSERT_TRUE(Run());
  ASSERT_EQ(server.loopback().RequestCount(), 1u) << "categories at -1 are never fetched";
  EXPECT_EQ(server.loopback().Requests()[0].query, "t=4");
  EXPECT_EQ(FileListNoFile::GetInstance()->GetHeaderFileType(FileCache::BG)->GetPrevNumber(), 4);

  // Unchanged numbers ask for nothing.
  server.loopback().ClearRequests();
  ASSERT_TRUE(Run());
  EXPECT_EQ(server.loopback().RequestCount(), 0u);

  // A new number: the list drops bg_2, so its cached file goes.
  server.loopback().Serve("GET", "/android/bg_file_list.txt",
                          testsupport::LoopbackResponse("bg_1.dat,1"));
  Common::BG_CACHE_NO = 5;
  ASSERT_TRUE(Run());
  EXPECT_TRUE(Cached("bg/bg_1.dat"));
  EXPECT_FALSE(Cached("bg/bg_2.dat"));
}

// Checking an up-to-date cache is in-memory work: it ends in the frame it starts, not a
// frame per category.
TEST_F(CacheClearRun, AnUpToDateCacheIsCheckedWithinAFrame) {
  bool done = false;
  host->StartRoutine(Clear(done));
  int frames = 0;
  for (; !done && frames < 30; ++frames) h.Step();
  EXPECT_TRUE(done);
  EXPECT_LE(frames, 1);
  EXPECT_EQ(server.loopback().RequestCount(), 0u);
}

TEST_F(CacheClearRun, AFailedHeaderFetchKeepsTheOldNumberUntilARetrySucceeds) {
  server.loopback().Serve("GET", "/android/item_file_list.txt",
                          testsupport::LoopbackResponse("", 404));
  Common::ITEM_CACHE_NO = 2;
  bool done = false;
  host->StartRoutine(Clear(done));
  ASSERT_TRUE(h.StepUntilRealtime([] { return PanelShown(); }));
  FileListNoFile::Release();
  EXPECT_EQ(FileListNoFile::GetInstance()->GetHeaderFileType(FileCache::ITEM)->GetPrevNumber(), -1)
      << "the saved record keeps the old number";
  server.loopback().Serve("GET", "/android/item_file_list.txt",
                          testsupport::LoopbackResponse("i.dat,1"));
  PressRetry();
  ASSERT_TRUE(h.StepUntilRealtime([&] { return done; }));
}

}  // namespace
