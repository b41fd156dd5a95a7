// Plain file operations: path joining, existence checks, whole-file reads and writes,
// deleting, making and removing folders and listing them.
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/io/FilesDetail.h"

namespace fs = std::filesystem;

namespace engine::Files {

using detail::AsBytes;
using detail::Fail;
using detail::WriteAll;

// Wraps POSIX calls and std::filesystem so that a failure comes back as the return value plus an
// optional one-line reason, mostly put together by Fail. Whole-file reads and writes work on raw
// descriptors, and the text variants convert and hand over to the byte ones. Creating and deleting
// accept work that is already done, so repeating such a call succeeds. No state is kept between
// calls.
std::string Join(std::string_view a, std::string_view b) {
  while (!a.empty() && a.back() == '/' && a.size() > 1) a.remove_suffix(1);
  while (!b.empty() && b.front() == '/') b.remove_prefix(1);
  // The slashes are stripped before this test, so an absolute `b` turns relative even without an
  // `a`: Join("", "/x") gives "x".
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  std::string out(a);
  // Only a lone "/" still ends in a slash here, so Join("/", "x") gives "/x" while Join("a//",
  // "/b") gives "a/b".
  if (out.back() != '/') out += '/';
  out += b;
  return out;
}

// lstat looks at the link itself, so a broken link exists. A path that cannot be examined counts
// as missing.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Follows links, unlike Exists: a link to a folder is a folder here.
bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<Bytes> ReadFile(const std::string& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Fail(error, "cannot open", path, errno);
    return std::nullopt;
  }
  Bytes out;
  struct stat st;
  // Opening a folder read-only succeeds, so it is turned away here with a clear reason.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Fail(error, "cannot read", path, EISDIR);
    return std::nullopt;
  }
  // The size is only a hint for the allocation; the loop reads until end of file, so a file that
  // grows or reports size 0 is still read whole.
  if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      // close can overwrite errno, so the reason is saved first.
      int err = errno;
      ::close(fd);
      Fail(error, "cannot read", path, err);
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  ::close(fd);
  return out;
}

std::optional<std::string> ReadText(const std::string& path, std::string* error) {
  auto bytes = ReadFile(path, error);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
  // O_TRUNC empties an existing file at once, so a write that fails later has already lost the old
  // content.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Fail(error, "cannot create", path, errno);
  if (!WriteAll(fd, bytes)) {
    int err = errno;
    ::close(fd);
    return Fail(error, "cannot write", path, err);
  }
  // Some file systems report a failed write only at close.
  if (::close(fd) != 0) return Fail(error, "cannot write", path, errno);
  return true;
}

bool WriteFile(const std::string& path, std::string_view text, std::string* error) {
  return WriteFile(path, AsBytes(text), error);
}

bool DeleteFile(const std::string& path, std::string* error) {
  // IsDirectory follows links, so a link to a folder is refused too; a link to a file is itself
  // unlinked, not its target.
  if (IsDirectory(path)) return Fail(error, "cannot delete", path, EISDIR);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    return Fail(error, "cannot delete", path, errno);
  }
  return true;
}

bool MakeDirs(const std::string& path, FileMode mode, std::string* error) {
  if (path.empty()) return Fail(error, "cannot create folder", path, ENOENT);
  const mode_t perms = mode == FileMode::OwnerOnly ? 0700 : 0777;
  std::string prefix;
  std::size_t pos = 0;
  while (pos != std::string::npos) {
    // Searching from pos + 1 steps over the slash just handled: "/a/b" gives "/a", then the whole
    // path once no slash is left.
    std::size_t next = path.find('/', pos + 1);
    prefix = path.substr(0, next);
    pos = next;
    if (prefix.empty() || prefix == "/") continue;
    if (::mkdir(prefix.c_str(), perms) == 0) {
      // The umask can only narrow the mode, but an owner-only folder must be 0700 whatever it says.
      if (mode == FileMode::OwnerOnly && ::chmod(prefix.c_str(), 0700) != 0) {
        return Fail(error, "cannot set mode of", prefix, errno);
      }
    } else if (errno != EEXIST) {
      return Fail(error, "cannot create folder", prefix, errno);
    }
  }
  // EEXIST is also what mkdir reports for a plain file, so the end result is checked.
  if (!IsDirectory(path)) return Fail(error, "cannot create folder", path, ENOTDIR);
  return true;
}

bool DeleteRecursive(const std::string& path, std::string* error) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    return errno == ENOENT ? true : Fail(error, "cannot delete", path, errno);
  }
  std::error_code ec;
  if (S_ISDIR(st.st_mode)) {
    // Read-only folders cannot have their entries removed: widen them first.
    ::chmod(path.c_str(), (st.st_mode & 07777) | S_IRWXU);
    for (auto it = fs::recursive_directory_iterator(path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      // is_directory follows links; without the second test the target of a link would be widened.
      // The walk enters a folder only on the next increment, after it was widened.
      if (it->is_directory(ec) && !it->is_symlink(ec)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
      }
    }
    // A failed walk is not an error yet: remove_all decides whether the deletion worked.
    ec.clear();
  }
  fs::remove_all(path, ec);
  if (ec) return Fail(error, "cannot delete", path, ec);
  return true;
}

std::vector<std::string> ListDir(const std::string& path, std::string* error) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator(path, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  // An error midway drops the names gathered so far, so a partial list is not taken for a full
  // one.
  if (ec) {
    Fail(error, "cannot list", path, ec);
    return {};
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine::Files
