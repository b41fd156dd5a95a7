/*
 * Exercises engine::Files against a real file system, with a TempFolder in each test that touches
 * the disk: where the data and temporary folders lie, whole-file reading and writing, atomic
 * replacement, folder creation, recursive deletion and path joining. The environment, the umask,
 * the file size limit and the folder overrides belong to the whole process, so the tests change
 * them through scope guards or put them back by hand. Results are checked on disk as well as
 * through return values, down to permission bits and leftover names in a folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Files.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::FileMode;
namespace Files = engine::Files;
using testsupport::TempFolder;

// Uses lstat, so a symbolic link is judged by itself and not by its target. The mask drops the
// file type and keeps the permission bits together with setuid, setgid and sticky.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Sets (or, with nullopt, removes) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
    // The old value is copied into a string, because the pointer from getenv may become invalid
    // once setenv changes the variable. A null result leaves _old empty, so the destructor can
    // tell "was unset" from "was set to nothing".
    if (const char* old = std::getenv(name)) _old = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (_old) {
      ::setenv(_name, _old->c_str(), 1);
    } else {
      ::unsetenv(_name);
    }
  }

 private:
  // Kept as a pointer, so the name must outlive the guard; the string literals used here do.
  const char* _name;
  std::optional<std::string> _old;
};

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : _old(::umask(mask)) {}
  ~ScopedUmask() { ::umask(_old); }

 private:
  mode_t _old;
};

TEST(FilesFolders, DataAndTempFoldersFollowSettingsThenEnvironmentThenHome) {
  TempFolder tmp;
  struct Case {
    const char* label;
    std::optional<std::string> xdg_data, xdg_cache;
    std::string data_dir;  // SetDataDir; empty = default
    std::string expect_data, expect_temp;
  };
  // An explicit data folder beats the XDG variables, and it takes the temporary folder with it, as
  // d/TemporaryCache instead of xc/pitchside. An XDG variable set to an empty string counts as
  // unset and falls back to HOME.
  const Case cases[] = {
      {"xdg", tmp / "xd", tmp / "xc", "", tmp / "xd/pitchside", tmp / "xc/pitchside"},
      {"home", std::nullopt, std::nullopt, "", tmp / "home/.local/share/pitchside",
       tmp / "home/.cache/pitchside"},
      {"empty xdg is unset", "", "", "", tmp / "home/.local/share/pitchside",
       tmp / "home/.cache/pitchside"},
      {"--data-dir", tmp / "xd", tmp / "xc", tmp / "d", tmp / "d", tmp / "d/TemporaryCache"},
  };
  ScopedEnv home("HOME", tmp / "home");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScopedEnv data("XDG_DATA_HOME", c.xdg_data);
    ScopedEnv cache("XDG_CACHE_HOME", c.xdg_cache);
    Files::SetDataDir(c.data_dir);
    Files::SetTempDir("");
    EXPECT_EQ(Files::DataDir(), c.expect_data);
    EXPECT_EQ(Files::TempDir(), c.expect_temp);
    EXPECT_TRUE(Files::IsDirectory(c.expect_data));
    EXPECT_EQ(ModeOf(c.expect_data), 0700u);
    EXPECT_TRUE(Files::IsDirectory(c.expect_temp));
  }
  Files::SetTempDir(tmp / "t");
  EXPECT_EQ(Files::TempDir(), tmp / "t");
  Files::SetTempDir("");
  Files::SetDataDir("");
}

TEST(FilesReadWrite, WholeFilesRoundTripBytesAndReplace) {
  TempFolder tmp;
  const std::string path = tmp / "f.bin";
  const engine::Bytes bytes = {0, 1, 0xff, 0, 'a', '\n'};
  ASSERT_TRUE(Files::WriteFile(path, bytes));
  EXPECT_EQ(Files::ReadFile(path), bytes);
  // Five bytes over six: a write that did not cut the old file would leave its last byte, the
  // newline, behind.
  ASSERT_TRUE(Files::WriteFile(path, std::string_view("short")));
  EXPECT_EQ(Files::ReadText(path), "short");  // replaced, not overwritten in place
  ASSERT_TRUE(Files::WriteFile(tmp / "empty", std::string_view()));
  EXPECT_EQ(Files::ReadFile(tmp / "empty"), engine::Bytes{});

  std::string error;
  EXPECT_EQ(Files::ReadFile(tmp / "missing", &error), std::nullopt);
  EXPECT_NE(error.find(tmp / "missing"), std::string::npos) << error;
  EXPECT_EQ(Files::ReadFile(tmp.path(), &error), std::nullopt);  // a folder
  EXPECT_FALSE(Files::WriteFile(tmp / "no/such/folder", std::string_view("x"), &error));
  EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;
}

TEST(FilesReadWrite, ExistsDeleteAndListDir) {
  TempFolder tmp;
  ASSERT_TRUE(Files::WriteFile(tmp / "b", std::string_view("1")));
  ASSERT_TRUE(Files::WriteFile(tmp / "a", std::string_view("2")));
  ASSERT_TRUE(Files::MakeDirs(tmp / "c"));
  EXPECT_EQ(Files::ListDir(tmp.path()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(Files::Exists(tmp / "a"));
  EXPECT_TRUE(Files::DeleteFile(tmp / "a"));
  EXPECT_FALSE(Files::Exists(tmp / "a"));
  EXPECT_TRUE(Files::DeleteFile(tmp / "a"));  // already gone
  std::string error;
  EXPECT_FALSE(Files::DeleteFile(tmp / "c", &error));  // folders need DeleteRecursive
  EXPECT_TRUE(Files::IsDirectory(tmp / "c"));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(Files::ListDir(tmp / "missing", &error).empty());
  EXPECT_FALSE(error.empty());
}

TEST(FilesAtomic, ModesAndNoTemporaryLeftBehind) {
  TempFolder tmp;
  struct Case {
    FileMode mode;
    mode_t umask;
    mode_t expect;
  };
  // Normal starts from 0666 and lets the umask take bits away: 0666 without 022 is 0644, without
  // 077 it is 0600. OwnerOnly gives 0600 in both of its rows.
  const Case cases[] = {
      {FileMode::Normal, 022, 0644},
      {FileMode::Normal, 077, 0600},
      {FileMode::OwnerOnly, 0, 0600},  // a permissive umask must not widen a secret
      {FileMode::OwnerOnly, 022, 0600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.umask);
    ScopedUmask mask(c.umask);
    const std::string path = tmp / "secret.dat";
    // Starts each row without a file, so the mode comes from this row's writes and not from the
    // file of the row before.
    ASSERT_TRUE(Files::DeleteFile(path));
    ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("v1"), c.mode));
    ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("version 2"), c.mode));
    EXPECT_EQ(Files::ReadText(path), "version 2");
    EXPECT_EQ(ModeOf(path), c.expect);
    EXPECT_EQ(Files::ListDir(tmp.path()), std::vector<std::string>{"secret.dat"});
  }
}

TEST(FilesAtomic, FailureKeepsTheOldFileWhole) {
  TempFolder tmp;
  std::string error;

  // The rename cannot replace a folder: the folder stays and no temporary is left.
  ASSERT_TRUE(Files::MakeDirs(tmp / "taken"));
  EXPECT_FALSE(
      Files::WriteFileAtomic(tmp / "taken", std::string_view("x"), FileMode::Normal, &error));
  EXPECT_NE(error.find("taken"), std::string::npos) << error;
  EXPECT_TRUE(Files::IsDirectory(tmp / "taken"));

  EXPECT_FALSE(Files::WriteFileAtomic(tmp / "missing/f", std::string_view("x")));

  // A write that runs out of room part-way (here: the file size limit) must not touch the old
  // file.
  const std::string path = tmp / "user.dat";
  ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("old content")));
  const std::string big(64 * 1024, 'n');
  {
    struct rlimit old_limit {};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    // By default SIGXFSZ ends the process when the limit is passed. With the signal ignored, the
    // write fails with an error instead, which is the case wanted here.
    auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is held until the limit and the signal handler are back, so that a failure
    // message is not itself caught by the 4096-byte limit. Only the soft limit was lowered, which
    // is why it can be raised again.
    bool written = Files::WriteFileAtomic(path, big, FileMode::Normal, &error);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    ::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(written);
  }
  EXPECT_EQ(Files::ReadText(path), "old content");
  EXPECT_EQ(Files::ListDir(tmp.path()), (std::vector<std::string>{"taken", "user.dat"}));
}

TEST(FilesFolders, MakeDirsCreatesParentsWithTheirMode) {
  TempFolder tmp;
  ScopedUmask mask(022);
  ASSERT_TRUE(Files::MakeDirs(tmp / "a/b/c"));
  EXPECT_TRUE(Files::IsDirectory(tmp / "a/b/c"));
  EXPECT_EQ(ModeOf(tmp / "a/b"), 0755u);
  EXPECT_TRUE(Files::MakeDirs(tmp / "a/b/c"));  // already there

  ASSERT_TRUE(Files::MakeDirs(tmp / "s/t", FileMode::OwnerOnly));
  EXPECT_EQ(ModeOf(tmp / "s"), 0700u);
  EXPECT_EQ(ModeOf(tmp / "s/t"), 0700u);
  // The mode applies just to folders this call creates: a existed with 0755 and keeps it, while
  // the new o gets 0700.
  ASSERT_TRUE(Files::MakeDirs(tmp / "a/o", FileMode::OwnerOnly));  // existing parents stay
  EXPECT_EQ(ModeOf(tmp / "a"), 0755u);
  EXPECT_EQ(ModeOf(tmp / "a/o"), 0700u);
  {
    ScopedUmask open_mask(0);  // a permissive umask must not widen an owner-only folder
    ASSERT_TRUE(Files::MakeDirs(tmp / "u", FileMode::OwnerOnly));
    EXPECT_EQ(ModeOf(tmp / "u"), 0700u);
  }

  ASSERT_TRUE(Files::WriteFile(tmp / "file", std::string_view("x")));
  std::string error;
  EXPECT_FALSE(Files::MakeDirs(tmp / "file/sub", FileMode::Normal, &error));
  EXPECT_FALSE(Files::MakeDirs(tmp / "file", FileMode::Normal, &error));
  EXPECT_FALSE(error.empty());
}

TEST(FilesFolders, DeleteRecursiveClearsReadOnlyEntriesAndDoesNotFollowLinks) {
  TempFolder tmp;
  ASSERT_TRUE(Files::MakeDirs(tmp / "outside"));
  ASSERT_TRUE(Files::WriteFile(tmp / "outside/keep", std::string_view("k")));
  ASSERT_TRUE(Files::MakeDirs(tmp / "data/db/sub"));
  ASSERT_TRUE(Files::WriteFile(tmp / "data/db/sub/x.dat", std::string_view("x")));
  ASSERT_TRUE(Files::WriteFile(tmp / "data/top", std::string_view("t")));
  ASSERT_EQ(::symlink((tmp / "outside").c_str(), (tmp / "data/link").c_str()), 0);
  ::chmod((tmp / "data/db/sub/x.dat").c_str(), 0400);
  ::chmod((tmp / "data/db/sub").c_str(), 0500);
  ::chmod((tmp / "data/db").c_str(), 0500);

  // Entries cannot be removed from a folder with mode 0500 by an ordinary user, so the write
  // permission has to be given back before db and sub can be emptied. The link is removed as an
  // entry of its own, which leaves outside/keep in place.
  EXPECT_TRUE(Files::DeleteRecursive(tmp / "data"));
  EXPECT_FALSE(Files::Exists(tmp / "data"));
  EXPECT_EQ(Files::ReadText(tmp / "outside/keep"), "k");
  EXPECT_TRUE(Files::DeleteRecursive(tmp / "data"));  // already gone

  ASSERT_TRUE(Files::WriteFile(tmp / "single", std::string_view("s")));
  EXPECT_TRUE(Files::DeleteRecursive(tmp / "single"));
  EXPECT_FALSE(Files::Exists(tmp / "single"));
}

TEST(FilesPaths, JoinPutsOneSlash) {
  struct Case {
    const char *a, *b, *expect;
  };
  // Slashes at the joint collapse into one, and an empty side adds none. A lone "/" stays, so "/"
  // and "f" give "/f" and not "f".
  const Case cases[] = {{"d", "f", "d/f"},     {"d/", "f", "d/f"}, {"d", "/f", "d/f"},
                        {"d//", "//f", "d/f"}, {"", "f", "f"},     {"d", "", "d"},
                        {"/", "f", "/f"}};
  for (const Case& c : cases) EXPECT_EQ(Files::Join(c.a, c.b), c.expect) << c.a << " + " << c.b;
}

}  // namespace
