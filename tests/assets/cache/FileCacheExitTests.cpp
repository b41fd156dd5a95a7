// The process exits while the file cache's writer thread still has work: nothing the writer
// uses may be gone before it stops. Each case runs in a process of its own (the threadsafe
// death-test style starts the test afresh), which ends through std::exit as the client does.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "assets/cache/FileCache.h"
#include "engine/io/Files.h"
#include "tests/support/Wait.h"

namespace {

using GameLib::FileCache;

// What the exiting process's own exit step (registered with std::atexit) and the writer's
// completions share. Plain statics with constant initialisation: never torn down at exit.
std::atomic<bool> g_first_written{false};
std::atomic<bool> g_exit_begun{false};
std::atomic<bool> g_second_written{false};
char g_folder[256];

engine::Bytes Bytes(std::string_view text) {
  return engine::Bytes(text.begin(), text.end());
}

// A fresh data folder (removed by the exit step; a test that fails leaves it in the temp folder).
void UseFreshDataDir() {
  const std::string pattern =
      (std::filesystem::temp_directory_path() / "pitch-exit-XXXXXX").string();
  std::snprintf(g_folder, sizeof g_folder, "%s", pattern.c_str());
  if (!mkdtemp(g_folder)) std::_Exit(10);
  engine::Files::SetDataDir(g_folder);
}

void RemoveDataDir() {
  std::error_code ignored;
  std::filesystem::remove_all(g_folder, ignored);
}

// Threads of this process with the writer's name.
int WriterThreads() {
  int count = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name == "FileCache") ++count;
  }
  return count;
}

// The first write is done before the exit begins and the second happens only once it has:
// whatever was made after this step was registered (the atomic writes' process token, made by
// the first write) is destroyed by then. Under the sanitizer, a write that reads a destroyed
// object fails the process.
TEST(FileCacheExit, AWriteDuringTheExitUsesNothingDestroyed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        UseFreshDataDir();
        auto cache = FileCache::GetInstance();
        std::atexit(+[] {
          g_exit_begun = true;
          if (!testsupport::WaitUntil([] { return g_second_written.load(); })) std::_Exit(11);
          RemoveDataDir();
        });
        cache->SaveFile(FileCache::BG, FileCache::GetFileFullPath(FileCache::BG, "first.dat"),
                        Bytes("first"), [] {
                          g_first_written = true;
                          if (!testsupport::WaitUntil([] { return g_exit_begun.load(); }))
                            std::_Exit(12);
                        });
        cache->SaveFile(FileCache::BG, FileCache::GetFileFullPath(FileCache::BG, "second.dat"),
                        Bytes("second"), [] { g_second_written = true; });
        cache.reset();
        if (!testsupport::WaitUntil([] { return g_first_written.load(); })) std::_Exit(15);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// The writer is stopped as the process exits, before anything made ahead of the cache (the log,
// the files' state, this step) goes.
TEST(FileCacheExit, TheWriterStopsBeforeWhatItUsesIsDestroyed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit(+[] {
          const int left = WriterThreads();
          RemoveDataDir();
          if (left != 0) std::_Exit(20 + left);
        });
        UseFreshDataDir();
        std::atomic<bool> written{false};
        FileCache::GetInstance()->SaveFile(FileCache::ITEM,
                                           FileCache::GetFileFullPath(FileCache::ITEM, "a.dat"),
                                           Bytes("a"), [&] { written = true; });
        if (!testsupport::WaitUntil([&] { return written.load(); })) std::_Exit(13);
        if (WriterThreads() != 1) std::_Exit(14);  // the probe sees the writer while it runs
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
