// The data and cache folder settings: finding the defaults, making the data folder
// owner-only and preparing it on first use.
#include "engine/io/FilesFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine::Files {
namespace {

// Decides where persistent and cached files go and creates those folders on first use. The
// settings sit in one mutex-guarded object. DataDir and PrepareDataDir both go through
// PrepareLocked, which picks the path, creates it, narrows its mode and clears left-over
// temporaries, in that order. TempDir takes the set folder, one below an explicit data folder, or
// the default. The setters clear the ready flags, so the next getter prepares again.
constexpr std::string_view kAppFolder = "pitchside";

// The folders are process settings: set once at start-up (or by a test), read from any thread.
struct Folders {
  std::mutex mutex;
  std::string data_dir;
  std::string temp_dir;
  // Set only by SetDataDir with a non-empty path; a default stored in data_dir leaves it false, so
  // TempDir can still choose the user's cache folder.
  bool data_explicit = false;
  // Means that preparing was tried, not that it worked.
  bool data_ready = false;
  bool temp_ready = false;
};

// A function-local static is built once, on first use, even when several threads arrive together.
Folders& TheFolders() {
  static Folders folders;
  return folders;
}

// A variable set to the empty string counts as unset.
std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

bool IsAbsolute(const std::optional<std::string>& path) {
  return path && !path->empty() && path->front() == '/';
}

bool SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Existing folders keep whatever mode they had; the data folder holds secrets, so it is
// narrowed. A shared folder (sticky bit, like /tmp) is refused rather than closed to others.
bool MakeOwnerOnly(const std::string& dir, std::string* error) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    return SetError(
        error, "cannot read the mode of " + dir + ": " + std::generic_category().message(errno));
  }
  if (st.st_mode & S_ISVTX) {
    return SetError(error, dir + " is a shared folder; give the data folder a folder of its own");
  }
  // Only the permission bits are compared, so a private folder with a set-group-ID bit passes
  // without a chmod.
  if ((st.st_mode & 0777) == 0700) return true;
  if (::chmod(dir.c_str(), 0700) != 0) {
    return SetError(
        error, "cannot make " + dir + " owner-only: " + std::generic_category().message(errno));
  }
  return true;
}

// Runs under the lock; the caller logs, so that no log hook runs while it is held.
bool PrepareLocked(Folders& f, std::string* error) {
  f.data_ready = true;  // tried once; later writes report their own errors
  // The default is stored, so later calls return the same path even if the environment changes.
  if (f.data_dir.empty()) f.data_dir = DefaultFoldersFor(ProcessEnvironment()).data;
  if (f.data_dir.empty()) {
    return SetError(error,
                    "no data folder: $HOME is unset or relative and the password database "
                    "has no home for this user; set XDG_DATA_HOME to an absolute path or pass "
                    "--data-dir");
  }
  if (!MakeDirs(f.data_dir, FileMode::OwnerOnly, error)) return false;
  // MakeDirs leaves the mode of an existing folder alone, so this step is what narrows it.
  if (!MakeOwnerOnly(f.data_dir, error)) return false;
  RemoveStaleTemps(f.data_dir);
  return true;
}

}  // namespace

// RemoveStaleTemps handles one folder without descending, so it is called for the top folder and
// then for each folder the walk meets.
int RemoveStaleTempsBelow(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // symlink_status does not follow links: a link given as the folder, like a missing folder, gives
  // 0 with no log line.
  if (!fs::is_directory(fs::symlink_status(folder, error))) return 0;
  int removed = RemoveStaleTemps(folder);
  for (fs::recursive_directory_iterator
           it(folder, fs::directory_options::skip_permission_denied, error),
       end;
       !error && it != end; it.increment(error)) {
    // Links to folders are skipped, which keeps the removal inside this tree.
    if (it->is_directory(error) && !it->is_symlink(error))
      removed += RemoveStaleTemps(it->path().string());
  }
  if (error)
    LogError("Files: cannot look below " + folder +
             " for left-over temporaries: " + error.message());
  return removed;
}

// AccountHome is passed as a function, not called, so the password database is read only when
// $HOME is no use.
FolderEnvironment ProcessEnvironment() {
  return {Env("HOME"), Env("XDG_DATA_HOME"), Env("XDG_CACHE_HOME"), AccountHome};
}

std::string AccountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it knows no limit; the buffer then starts at 4096 bytes.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 4096);
  for (;;) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    const int err = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    // ERANGE means the entry did not fit. Doubling stops at 1 MiB, eight steps up from 4096, so
    // the loop ends.
    if (err == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    // A user without an entry is no error for getpwuid_r: it returns 0 and leaves `found` null.
    if (err != 0 || !found || !found->pw_dir) return {};
    // pw_dir points into the local buffer; the returned string copies it before the buffer goes.
    return found->pw_dir;
  }
}

DefaultFolders DefaultFoldersFor(const FolderEnvironment& env) {
  std::optional<std::string> home;
  // Looks the home up at most once for both folders; an empty answer is remembered too.
  const auto the_home = [&]() -> const std::optional<std::string>& {
    if (!home) {
      home = IsAbsolute(env.home) ? *env.home
                                  : (env.account_home ? env.account_home() : std::string());
    }
    return home;
  };
  const auto base = [&](const std::optional<std::string>& xdg, std::string_view sub) {
    // A relative XDG value is treated as unset. With only HOME=/home/u, the data folder becomes
    // /home/u/.local/share/pitchside and the cache /home/u/.cache/pitchside.
    if (IsAbsolute(xdg)) return *xdg;
    return IsAbsolute(the_home()) ? Join(*the_home(), sub) : std::string();
  };
  DefaultFolders out;
  const std::string data = base(env.xdg_data_home, ".local/share");
  const std::string cache = base(env.xdg_cache_home, ".cache");
  if (!data.empty()) out.data = Join(data, kAppFolder);
  if (!cache.empty()) {
    out.temp = Join(cache, kAppFolder);
  } else if (!out.data.empty()) {
    // Reached with no home but an absolute XDG_DATA_HOME: /d gives /d/pitchside/TemporaryCache.
    out.temp = Join(out.data, "TemporaryCache");
  }
  return out;
}

std::string DataDir() {
  Folders& f = TheFolders();
  std::string error;
  std::string dir;
  {
    std::lock_guard lock(f.mutex);
    // `error` is filled only by the call that does the preparing, so later calls return the path
    // without logging again.
    if (!f.data_ready) PrepareLocked(f, &error);
    dir = f.data_dir;
  }
  if (!error.empty()) LogError("Files: " + error);
  return dir;
}

void SetDataDir(std::string dir) {
  Folders& f = TheFolders();
  std::lock_guard lock(f.mutex);
  f.data_explicit = !dir.empty();
  f.data_dir = std::move(dir);
  f.data_ready = false;
  // The cache folder may lie below the data folder, so it has to be created anew as well.
  f.temp_ready = false;
}

// Prepares again even when that was already tried, and hands the reason to the caller instead of
// logging it.
bool PrepareDataDir(std::string* error) {
  Folders& f = TheFolders();
  std::lock_guard lock(f.mutex);
  return PrepareLocked(f, error);
}

std::string TempDir() {
  Folders& f = TheFolders();
  std::string error;
  std::string dir;
  {
    std::lock_guard lock(f.mutex);
    dir = f.temp_dir;
    if (dir.empty()) {
      // The derived path is not stored in temp_dir, so it follows a later SetDataDir.
      dir = f.data_explicit ? Join(f.data_dir, "TemporaryCache")
                            : DefaultFoldersFor(ProcessEnvironment()).temp;
    }
    if (!f.temp_ready) {
      f.temp_ready = true;  // logged once; later writes report their own errors
      if (dir.empty()) {
        error = "no temporary folder: no absolute XDG_CACHE_HOME, home or data folder";
      } else if (!MakeDirs(dir, FileMode::OwnerOnly, &error)) {
        error = "cannot create folder: " + error;
      }
    }
  }
  if (!error.empty()) LogError("Files: " + error);
  return dir;
}

void SetTempDir(std::string dir) {
  Folders& f = TheFolders();
  std::lock_guard lock(f.mutex);
  f.temp_dir = std::move(dir);
  f.temp_ready = false;
}

}  // namespace engine::Files
