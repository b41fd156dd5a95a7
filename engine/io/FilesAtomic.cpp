// Keeping files whole: atomic replacement, the temporaries it leaves after a crash, and moving
// a file aside instead of writing over it.
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <random>

#include "engine/io/Files.h"
#include "engine/io/FilesDetail.h"
#include "engine/io/Log.h"

namespace engine::Files {
namespace {

using detail::AsBytes;
using detail::Fail;

constexpr std::string_view kTempMark = ".tmp";
constexpr std::size_t kTokenDigits = 16;
// No atomic write takes this long, so such a temporary is left over even if its process id
// now belongs to a running process.
constexpr std::time_t kLiveTempMaxAgeSeconds = 600;

// Tells this process' temporaries from those of an earlier process that had the same id. A
// plain array, never destroyed: a writer thread may still write while the process exits.
std::string_view ProcessToken() {
  static const std::array<char, kTokenDigits + 1> token = [] {
    std::random_device device;
    const std::uint64_t value = (std::uint64_t{device()} << 32) | device();
    std::array<char, kTokenDigits + 1> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(value));
    return text;
  }();
  return {token.data(), kTokenDigits};
}

bool AllDigits(std::string_view text, bool hex = false) {
  if (text.empty()) return false;
  for (char c : text) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit && !(hex && c >= 'a' && c <= 'f')) return false;
  }
  return true;
}

struct TempOwner {
  pid_t pid = 0;
  std::string token;
};

// The writer named in a temporary's name; none for any other name.
std::optional<TempOwner> TempOwnerOf(std::string_view name) {
  std::string_view fields[3];  // pid, token, n
  for (int i = 2; i >= 0; --i) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    fields[i] = name.substr(dot + 1);
    name = name.substr(0, dot);
  }
  if (!name.ends_with(kTempMark) || name.size() == kTempMark.size()) return std::nullopt;
  if (!AllDigits(fields[0]) || fields[1].size() != kTokenDigits || !AllDigits(fields[1], true) ||
      !AllDigits(fields[2])) {
    return std::nullopt;
  }
  TempOwner owner;
  const auto [end, ec] =
      std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), owner.pid);
  if (ec != std::errc() || owner.pid <= 0) return std::nullopt;
  owner.token = fields[1];
  return owner;
}

bool IsStale(const TempOwner& owner, const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (owner.pid == ::getpid()) return owner.token != ProcessToken();
  if (::kill(owner.pid, 0) != 0 && errno == ESRCH) return true;
  return std::time(nullptr) - st.st_mtime > kLiveTempMaxAgeSeconds;
}

// Makes a rename or removal in the file's folder durable. The files themselves are whole
// either way, so a failure only risks the old name coming back after a power cut.
void SyncFolderOf(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  if (parent.empty()) parent = ".";
  int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
  return text;
}

// A rename that fails with EEXIST rather than replace; 0 or the error number.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without that rename: a second name, then the first one dropped.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) {
    const int err = errno;
    ::unlink(to.c_str());
    return err;
  }
  return 0;
}

}  // namespace

std::string AtomicTempName(const std::string& path, unsigned n) {
  return path + std::string(kTempMark) + "." + std::to_string(::getpid()) + "." +
         std::string(ProcessToken()) + "." + std::to_string(n);
}

bool WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes, FileMode mode,
                     std::string* error) {
  static std::atomic<unsigned> counter{0};
  const mode_t perms = mode == FileMode::OwnerOnly ? 0600 : 0666;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = AtomicTempName(path, counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, perms);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Fail(error, "cannot create", temp, errno);

  auto abandon = [&](std::string_view what, int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return Fail(error, what, path, err);
  };
  // The umask can only narrow the mode, but a secret must be 0600 whatever it says.
  if (mode == FileMode::OwnerOnly && ::fchmod(fd, 0600) != 0) {
    return abandon("cannot set mode of", errno);
  }
  if (!detail::WriteAll(fd, bytes)) return abandon("cannot write", errno);
  if (::fsync(fd) != 0) return abandon("cannot flush", errno);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon("cannot write", errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("cannot replace", errno);
  SyncFolderOf(path);
  return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view text, FileMode mode,
                     std::string* error) {
  return WriteFileAtomic(path, AsBytes(text), mode, error);
}

int RemoveStaleTemps(const std::string& folder) {
  std::string error;
  const std::vector<std::string> names = ListDir(folder, &error);
  if (!error.empty()) LogError("Files: cannot look for left-over temporaries: " + error);
  int removed = 0;
  for (const std::string& name : names) {
    const std::optional<TempOwner> owner = TempOwnerOf(name);
    const std::string path = Join(folder, name);
    if (!owner || !IsStale(*owner, path)) continue;
    if (DeleteFile(path, &error)) {
      ++removed;
    } else {
      LogError("Files: left-over temporary not removed: " + error);
    }
  }
  if (removed > 0) SyncFolderOf(Join(folder, "."));
  return removed;
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view why,
                                     std::string* error) {
  const std::string base = path + "." + std::string(why) + "-" + UtcStamp();
  int err = EEXIST;
  for (int n = 1; n <= 99 && err == EEXIST; ++n) {
    std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    err = RenameNoReplace(path, target);
    if (err == 0) {
      SyncFolderOf(path);
      return target;
    }
  }
  Fail(error, "cannot move aside", path, err);
  return std::nullopt;
}

}  // namespace engine::Files
