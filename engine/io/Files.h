// Local files: the data and cache folders, whole-file reads and writes, atomic replacement and
// folder handling, all reporting errors instead of throwing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Local files: the client's folders and whole-file reads and writes.
// Paths are UTF-8 text. Nothing here throws: each call says whether it worked and, when the
// caller passes `error`, puts a one-line reason there.
namespace engine {

using Bytes = std::vector<std::uint8_t>;

// OwnerOnly is for secrets (identity, purchase journal): folders 0700, files 0600.
enum class FileMode { Normal, OwnerOnly };

namespace Files {

// The persistent data folder: the one set by SetDataDir (--data-dir), else
// $XDG_DATA_HOME/pitchside when that is an absolute path, else <home>/.local/share/pitchside
// with the home from $HOME when absolute, else from the password database (FilesFolders.h).
// Prepared on first use (PrepareDataDir); a failure is logged once and the path is still
// returned, which is empty when no folder could be found.
std::string DataDir();
// An empty dir goes back to the default.
void SetDataDir(std::string dir);
// Finds and creates the data folder, makes it owner-only (0700, also when it already existed)
// and removes the temporaries that crashed atomic writes left in it. False, with the reason,
// when there is no absolute folder to use or it cannot be made private (a shared folder with
// the sticky bit, like /tmp, is refused); start-up stops then.
[[nodiscard]] bool PrepareDataDir(std::string* error = nullptr);

// The temporary cache folder: the one set by SetTempDir; else "<data dir>/TemporaryCache" when
// the data folder was set explicitly (so a --data-dir run leaves nothing elsewhere); else
// $XDG_CACHE_HOME/pitchside when absolute, else <home>/.cache/pitchside, else
// "<data dir>/TemporaryCache". Created on first use.
std::string TempDir();
// An empty dir goes back to the default.
void SetTempDir(std::string dir);

// Joins two path parts with exactly one '/' between them.
std::string Join(std::string_view a, std::string_view b);

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);

std::optional<Bytes> ReadFile(const std::string& path, std::string* error = nullptr);
std::optional<std::string> ReadText(const std::string& path, std::string* error = nullptr);

// Creates or replaces the file in place. Prefer WriteFileAtomic for anything the client keeps.
[[nodiscard]] bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes,
                             std::string* error = nullptr);
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view text,
                             std::string* error = nullptr);

// Writes a temporary file in the same folder, flushes it to disk and renames it over `path`,
// so a reader sees either the old or the new whole file. On failure the old file is untouched
// and no temporary file is left behind; a crash can leave one, which RemoveStaleTemps clears.
// The folder must exist.
[[nodiscard]] bool WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                                   FileMode mode = FileMode::Normal, std::string* error = nullptr);
[[nodiscard]] bool WriteFileAtomic(const std::string& path, std::string_view text,
                                   FileMode mode = FileMode::Normal, std::string* error = nullptr);

// The name of this process' n-th temporary for an atomic write of `path`:
// "<path>.tmp.<process id>.<process token>.<n>", the token telling this process from an earlier
// one that had the same id.
std::string AtomicTempName(const std::string& path, unsigned n);

// Removes the temporaries of atomic writes in a folder (not below it) that no running write
// owns: those of a process that is gone, of an earlier process with this one's id, or older
// than ten minutes. Other files stay. Gives how many went; a failure to remove one is logged.
int RemoveStaleTemps(const std::string& folder);

// Renames a file that must be kept but not used to "<path>.<why>-<yyyyMMdd-HHmmss>" (UTC;
// "-2", "-3", ... added when that name is taken, never replacing anything). Gives the new
// path; none, with the reason, when it could not be moved (it then stays where it was).
std::optional<std::string> MoveAside(const std::string& path, std::string_view why,
                                     std::string* error = nullptr);

// Deletes one file (not a folder). A missing file counts as deleted.
[[nodiscard]] bool DeleteFile(const std::string& path, std::string* error = nullptr);

// mkdir -p. With OwnerOnly the folders it creates get 0700; existing ones are left as they are.
[[nodiscard]] bool MakeDirs(const std::string& path, FileMode mode = FileMode::Normal,
                            std::string* error = nullptr);

// Deletes a folder and everything below it, first making read-only entries writable. Symbolic
// links are removed, never followed. A missing folder counts as deleted.
[[nodiscard]] bool DeleteRecursive(const std::string& path, std::string* error = nullptr);

// Names of the entries directly in a folder, sorted; empty when it cannot be read.
std::vector<std::string> ListDir(const std::string& path, std::string* error = nullptr);

}  // namespace Files
}  // namespace engine
