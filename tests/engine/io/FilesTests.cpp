/*
 * Checks the Files functions against a real file system: where the data and temporary folders lie,
 * whole-file reads and writes, atomic replacement, the sweep of leftover temporaries, and making
 * and deleting folder trees. Tests that touch files work in a TempFolder of their own and compare
 * results, error texts, contents and permission bits. The environment, the umask and the chosen
 * folders outlive a single test, so ScopedEnv and ScopedUmask put the old value back on leaving
 * scope, and tests that choose folders end by setting them to empty again.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/FilesFolders.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::FileMode;
namespace Files = engine::Files;
using testsupport::TempFolder;

// lstat reads a link itself and not what it points to. The mask drops the file type and keeps the
// permission, set-id and sticky bits, so 0100644 becomes 0644. If lstat fails, the zeroed struct
// gives 0 and the failure is recorded.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Sets (or, with nullopt, removes) an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied into a string because the pointer from getenv may stop being valid
  // once the environment changes.
  ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    // An empty string sets the variable to empty, which is a different case from nullopt removing
    // it; the tables below use both.
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that was not set before is removed again, not left behind empty.
  ~ScopedEnv() {
    if (_old) {
      ::setenv(_name, _old->c_str(), 1);
    } else {
      ::unsetenv(_name);
    }
  }

 private:
  // Kept as a pointer, not copied, so the name must outlive the object. The callers pass string
  // literals.
  const char* _name;
  std::optional<std::string> _old;
};

// "yyyyMMdd-HHmmss", optionally followed by "-<n>".
bool IsStamp(std::string_view text) {
  // Tells whether count characters starting at from exist and are all digits. With a count of 0 it
  // is true, which callers must rule out where a digit is required.
  const auto digits = [&](std::size_t from, std::size_t count) {
    if (text.size() < from + count) return false;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
  };
  // Eight digits, a dash and six digits make 15 characters. The length is tested before text[8] is
  // read.
  if (!digits(0, 8) || text.size() < 15 || text[8] != '-' || !digits(9, 6)) return false;
  // A suffix needs a dash at index 15 and at least one digit: a text of 17 characters checks
  // digits(16, 1). The test for more than 16 characters refuses a dash with nothing behind it.
  return text.size() == 15 || (text[15] == '-' && text.size() > 16 && digits(16, text.size() - 16));
}

// Sets the umask of the whole process for one scope. umask() returns the previous mask as it sets
// the new one, so the initialiser does both at once.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : _old(::umask(mask)) {}
  ~ScopedUmask() { ::umask(_old); }

 private:
  mode_t _old;
};

// An explicit data folder wins over the XDG variables, and those win over HOME. With an explicit
// data folder the temporary folder lies inside it, even when XDG_CACHE_HOME is set.
TEST(FilesFolders, DataAndTempFoldersFollowSettingsThenEnvironmentThenHome) {
  TempFolder tmp;
  struct Case {
    const char* label;
    std::optional<std::string> xdg_data, xdg_cache;
    std::string data_dir;  // SetDataDir; empty = default
    std::string expect_data, expect_temp;
  };
  // An XDG variable that is empty or relative counts as unset, so those rows expect the same
  // folders as the "home" row.
  const Case cases[] = {
      {"xdg", tmp / "xd", tmp / "xc", "", tmp / "xd/pitchside", tmp / "xc/pitchside"},
      {"home", std::nullopt, std::nullopt, "", tmp / "home/.local/share/pitchside",
       tmp / "home/.cache/pitchside"},
      {"empty xdg is unset", "", "", "", tmp / "home/.local/share/pitchside",
       tmp / "home/.cache/pitchside"},
      {"relative xdg is ignored", "rel/xd", "rel/xc", "", tmp / "home/.local/share/pitchside",
       tmp / "home/.cache/pitchside"},
      {"--data-dir", tmp / "xd", tmp / "xc", tmp / "d", tmp / "d", tmp / "d/TemporaryCache"},
  };
  // Set for all cases, so that no default can land in the real home of whoever runs the tests.
  ScopedEnv home("HOME", tmp / "home");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScopedEnv data("XDG_DATA_HOME", c.xdg_data);
    ScopedEnv cache("XDG_CACHE_HOME", c.xdg_cache);
    Files::SetDataDir(c.data_dir);
    // An empty setting returns to the default, so each case works out its temporary folder from
    // its own variables.
    Files::SetTempDir("");
    EXPECT_EQ(Files::DataDir(), c.expect_data);
    EXPECT_EQ(Files::TempDir(), c.expect_temp);
    // Nothing in this test creates the folder, so asking for its path must have done it.
    EXPECT_TRUE(Files::IsDirectory(c.expect_data));
    EXPECT_EQ(ModeOf(c.expect_data), 0700u);
    EXPECT_TRUE(Files::IsDirectory(c.expect_temp));
  }
  // The data folder of the last case is still set here, so this shows that an explicit temporary
  // folder wins over the one inside it.
  Files::SetTempDir(tmp / "t");
  EXPECT_EQ(Files::TempDir(), tmp / "t");
  Files::SetTempDir("");
  Files::SetDataDir("");
}

// Only absolute paths make a default; the password database stands in for a missing or relative
// $HOME and is asked only then.
TEST(FilesFolders, DefaultsComeFromAbsolutePathsOnly) {
  // The environment is passed in as values, so the paths in the table need not exist and the
  // process' own variables play no part.
  struct Case {
    const char* label;
    std::optional<std::string> home, xdg_data, xdg_cache;
    std::string account;  // the password database's home
    std::string expect_data, expect_temp;
    bool asks_account;
  };
  // The last row has a usable data variable but no home at all. The account is still asked,
  // because the cache has no source of its own, and the temporary folder then falls back to one
  // inside the data folder. Where no absolute path is found, both results are empty.
  const Case cases[] = {
      {"xdg", "/h", "/xd", "/xc", "/acct", "/xd/pitchside", "/xc/pitchside", false},
      {"home", "/h", std::nullopt, std::nullopt, "/acct", "/h/.local/share/pitchside",
       "/h/.cache/pitchside", false},
      {"relative xdg", "/h", "xd", "./xc", "/acct", "/h/.local/share/pitchside",
       "/h/.cache/pitchside", false},
      {"no HOME", std::nullopt, std::nullopt, std::nullopt, "/acct", "/acct/.local/share/pitchside",
       "/acct/.cache/pitchside", true},
      {"relative HOME", "home", "xd", std::nullopt, "/acct", "/acct/.local/share/pitchside",
       "/acct/.cache/pitchside", true},
      {"no home at all", std::nullopt, "xd", std::nullopt, "", "", "", true},
      {"relative account home", "", std::nullopt, std::nullopt, "acct", "", "", true},
      {"only xdg data", std::nullopt, "/xd", std::nullopt, "", "/xd/pitchside",
       "/xd/pitchside/TemporaryCache", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Counts the calls to the account lookup: none when HOME is absolute, and one at most even if
    // both folders need it.
    int asked = 0;
    const Files::FolderEnvironment env{c.home, c.xdg_data, c.xdg_cache, [&] {
                                         ++asked;
                                         return c.account;
                                       }};
    const Files::DefaultFolders folders = Files::DefaultFoldersFor(env);
    EXPECT_EQ(folders.data, c.expect_data);
    EXPECT_EQ(folders.temp, c.expect_temp);
    EXPECT_EQ(asked > 0, c.asks_account);
    EXPECT_LE(asked, 1);
  }
  const struct passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(Files::AccountHome(), entry->pw_dir);
}

// An existing data folder is closed to others and cleared of what crashed writes left; a shared
// folder is refused rather than closed.
TEST(FilesFolders, PrepareDataDirMakesAnExistingFolderPrivate) {
  TempFolder tmp;
  const std::string dir = tmp / "data";
  ASSERT_TRUE(Files::MakeDirs(dir));
  // Set with chmod, which ignores the umask, so the folder is certain to start out open to others.
  ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
  // The name follows the pattern of an atomic write's temporary: file, "tmp", process id, token
  // and counter. No running process has this id, so the file counts as abandoned.
  const std::string stale = dir + "/data0001.dat.tmp.2147483646.0123456789abcdef.3";
  ASSERT_TRUE(Files::WriteFile(stale, std::string_view("half")));
  Files::SetDataDir(dir);
  std::string error;
  EXPECT_TRUE(Files::PrepareDataDir(&error)) << error;
  EXPECT_EQ(ModeOf(dir), 0700u);
  EXPECT_FALSE(Files::Exists(stale));

  const std::string shared = tmp / "shared";
  ASSERT_TRUE(Files::MakeDirs(shared));
  // Sticky and writable by everybody, as /tmp is. Closing such a folder would lock out its other
  // users, so the call must fail, name the folder and leave the mode alone.
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  Files::SetDataDir(shared);
  EXPECT_FALSE(Files::PrepareDataDir(&error));
  EXPECT_NE(error.find("shared"), std::string::npos) << error;
  EXPECT_EQ(ModeOf(shared), 01777u);
  Files::SetDataDir("");
}

TEST(FilesReadWrite, WholeFilesRoundTripBytesAndReplace) {
  TempFolder tmp;
  const std::string path = tmp / "f.bin";
  // Zero bytes, 0xff and a newline show that nothing is cut at a NUL or converted as text.
  const engine::Bytes bytes = {0, 1, 0xff, 0, 'a', '\n'};
  ASSERT_TRUE(Files::WriteFile(path, bytes));
  EXPECT_EQ(Files::ReadFile(path), bytes);
  ASSERT_TRUE(Files::WriteFile(path, std::string_view("short")));
  // "short" has five bytes and the old content six, so a write without truncation would leave the
  // old newline at the end.
  EXPECT_EQ(Files::ReadText(path), "short");  // replaced, not overwritten in place
  ASSERT_TRUE(Files::WriteFile(tmp / "empty", std::string_view()));
  // An empty file gives an empty value, while a missing one gives nullopt; callers can tell the
  // two apart.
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
  // "b" is written before "a", so the expected list shows that ListDir sorts its names.
  ASSERT_TRUE(Files::WriteFile(tmp / "b", std::string_view("1")));
  ASSERT_TRUE(Files::WriteFile(tmp / "a", std::string_view("2")));
  ASSERT_TRUE(Files::MakeDirs(tmp / "c"));
  EXPECT_EQ(Files::ListDir(tmp.path()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(Files::Exists(tmp / "a"));
  EXPECT_TRUE(Files::DeleteFile(tmp / "a"));
  EXPECT_FALSE(Files::Exists(tmp / "a"));
  // Deleting what does not exist counts as success, so a caller need not check first.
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
  // Normal files follow the umask: 0666 without 022 is 0644, and without 077 it is 0600.
  // Owner-only files are 0600 under either mask.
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
    // Removes the file of the previous case, so the first write below creates a new one under this
    // case's mask.
    ASSERT_TRUE(Files::DeleteFile(path));
    ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("v1"), c.mode));
    // The first write creates the file and this one replaces it, so the mode checked below is that
    // of a replacement.
    ASSERT_TRUE(Files::WriteFileAtomic(path, std::string_view("version 2"), c.mode));
    EXPECT_EQ(Files::ReadText(path), "version 2");
    EXPECT_EQ(ModeOf(path), c.expect);
    // A temporary that was not renamed or removed would appear here as a second entry.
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
  // 64 KiB against a limit of 4096 bytes makes the write fail after it has begun, not when the
  // file is opened.
  const std::string big(64 * 1024, 'n');
  {
    // Lives in a block of its own, so that the limit is gone before the checks below.
    const testsupport::FileSizeLimit full(4096);
    EXPECT_FALSE(Files::WriteFileAtomic(path, big, FileMode::Normal, &error));
  }
  EXPECT_EQ(Files::ReadText(path), "old content");
  // Covers all three failures: none left a temporary, and the write to "missing/f" did not create
  // its folder.
  EXPECT_EQ(Files::ListDir(tmp.path()), (std::vector<std::string>{"taken", "user.dat"}));
}

// The sweep removes exactly the temporaries no running write can own.
TEST(FilesAtomic, StaleTemporariesAreRemovedOthersStay) {
  TempFolder tmp;
  const std::string pid = std::to_string(::getpid());
  // Stands for another running process whose write may still be in progress.
  const std::string parent = std::to_string(::getppid());  // alive while the test runs
  const std::string dead = "2147483646";                   // above any pid_max
  const std::string token = "0123456789abcdef";
  struct Case {
    std::string name;
    bool removed;
    bool old = false;  // last changed an hour ago
  };
  // Both an id that belongs to no live process and this process' id with a foreign token mean an
  // abandoned file. The last rows each break the pattern in one place, with a short token, a
  // counter that is no number, process id 0, no file name in front, or "bak" for "tmp", and so
  // must stay.
  const Case cases[] = {
      {Files::AtomicTempName("a.dat", 7), false},       // this process' write in flight
      {"a.dat.tmp." + pid + "." + token + ".1", true},  // an earlier process with this id
      {"a.dat.tmp." + dead + "." + token + ".1", true},
      {"a.dat.tmp." + parent + "." + token + ".2", false},       // a live writer
      {"a.dat.tmp." + parent + "." + token + ".3", true, true},  // ... but no write takes so long
      {"notes.tmp", false},
      {"a.dat", false},
      {"a.dat.tmp." + dead + ".short.1", false},
      {"a.dat.tmp." + dead + "." + token + ".x", false},
      {"a.dat.tmp.0." + token + ".1", false},
      {".tmp." + dead + "." + token + ".1", false},
      {"a.dat.bak." + dead + "." + token + ".1", false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Files::WriteFile(tmp / c.name, std::string_view("x"))) << c.name;
    if (c.old) {
      // Puts access and modification time back by 3600 seconds. The parent's files .2 and .3 then
      // differ in age, which decides that one stays and the other goes.
      const struct timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, (tmp / c.name).c_str(), times, 0), 0);
    }
  }
  // A folder whose name fits the pattern exactly must survive, since the sweep takes files only.
  const std::string folder_like_a_temp = "d.tmp." + dead + "." + token + ".1";
  ASSERT_TRUE(Files::MakeDirs(tmp / folder_like_a_temp));

  int expect_removed = 0;
  // Adds each bool as 0 or 1. The table marks three names for removal, and the sweep must return
  // that same number.
  for (const Case& c : cases) expect_removed += c.removed;
  EXPECT_EQ(Files::RemoveStaleTemps(tmp.path()), expect_removed);
  for (const Case& c : cases) EXPECT_EQ(Files::Exists(tmp / c.name), !c.removed) << c.name;
  EXPECT_TRUE(Files::IsDirectory(tmp / folder_like_a_temp));
}

// Moves in the same second get names of their own: none replaces another.
TEST(FilesAtomic, MoveAsideKeepsTheFileUnderANewNameAndReplacesNothing) {
  TempFolder tmp;
  const std::string path = tmp / "data0001.dat";
  const std::vector<std::string> contents = {"first", "second", "third"};
  std::vector<std::string> kept;
  // The stamp counts whole seconds and the loop is usually quicker than that, so later moves
  // normally need the "-<n>" ending to avoid an earlier name.
  for (const std::string& content : contents) {
    ASSERT_TRUE(Files::WriteFile(path, content));
    std::string error;
    const std::optional<std::string> moved = Files::MoveAside(path, "unreadable", &error);
    ASSERT_TRUE(moved) << error;
    EXPECT_FALSE(Files::Exists(path));
    kept.push_back(*moved);
  }
  const std::string prefix = path + ".unreadable-";
  for (std::size_t i = 0; i < kept.size(); ++i) {
    ASSERT_TRUE(kept[i].starts_with(prefix)) << kept[i];
    EXPECT_TRUE(IsStamp(kept[i].substr(prefix.size()))) << kept[i];
    // Each kept name still holds the content of its own round, so no move overwrote another.
    EXPECT_EQ(Files::ReadText(kept[i]), contents[i]);
  }

  std::string error;
  EXPECT_EQ(Files::MoveAside(tmp / "missing", "unreadable", &error), std::nullopt);
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST(FilesFolders, MakeDirsCreatesParentsWithTheirMode) {
  TempFolder tmp;
  ScopedUmask mask(022);
  ASSERT_TRUE(Files::MakeDirs(tmp / "a/b/c"));
  EXPECT_TRUE(Files::IsDirectory(tmp / "a/b/c"));
  // Folders start from 0777, and the umask 022 takes that to 0755.
  EXPECT_EQ(ModeOf(tmp / "a/b"), 0755u);
  EXPECT_TRUE(Files::MakeDirs(tmp / "a/b/c"));  // already there

  ASSERT_TRUE(Files::MakeDirs(tmp / "s/t", FileMode::OwnerOnly));
  // The parent made on the way gets the owner-only mode too, not just the last folder.
  EXPECT_EQ(ModeOf(tmp / "s"), 0700u);
  EXPECT_EQ(ModeOf(tmp / "s/t"), 0700u);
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
  // An existing path counts as success only if it is a folder; a file of that name is an error.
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
  // The link sits inside the tree to be deleted and points to a folder beside it, whose file must
  // survive.
  ASSERT_EQ(::symlink((tmp / "outside").c_str(), (tmp / "data/link").c_str()), 0);
  ::chmod((tmp / "data/db/sub/x.dat").c_str(), 0400);
  ::chmod((tmp / "data/db/sub").c_str(), 0500);
  ::chmod((tmp / "data/db").c_str(), 0500);

  // Entries cannot be removed from a folder with mode 0500 by an ordinary user, so the deletion
  // has to restore write permission on the way down.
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
  // All slashes where the parts meet become one, and an empty part adds none. "/" with "f" keeps
  // the leading slash, so an absolute path stays absolute.
  const Case cases[] = {{"d", "f", "d/f"},     {"d/", "f", "d/f"}, {"d", "/f", "d/f"},
                        {"d//", "//f", "d/f"}, {"", "f", "f"},     {"d", "", "d"},
                        {"/", "f", "/f"}};
  for (const Case& c : cases) EXPECT_EQ(Files::Join(c.a, c.b), c.expect) << c.a << " + " << c.b;
}

}  // namespace
