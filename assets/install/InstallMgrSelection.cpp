// The install's list check and download selection, and the bookkeeping of the downloads in
// work: which files are written, which failed and go round again.

#include <algorithm>
#include <cctype>

#include "assets/cache/FileCache.h"
#include "assets/install/InstallMgr.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"

namespace GameLib {

namespace {

// With no slash, find gives npos and the whole path comes back. The result is a view into the
// argument, so the argument must outlive it.
std::string_view FirstComponent(std::string_view path) {
  return path.substr(0, path.find('/'));
}

// A name that GetConfinedInstallFilePath turns down counts as absent, just like a file that is not
// on disk.
bool IsInstalledFilePresent(const std::string& name) {
  const auto path = Common::GetConfinedInstallFilePath(name, "InstallMgr");
  return path && engine::Files::Exists(*path);
}

}  // namespace

// The cache kind follows from how the first folder's name begins, so "bgm2/x" is BGM as well; a
// name matching no prefix falls through to DATA.
std::optional<InstallMgr::SaveFileInfo> InstallMgr::GetFileWriterOne(std::string_view path) {
  const std::string_view first = FirstComponent(path);
  const bool sound = first.starts_with("bgm") || first.starts_with("se");
  // Sound paths are listed without their extension. It is added before the path is confined, so
  // the path that was checked is the very one handed to the writer.
  const auto full = Common::GetConfinedInstallFilePath(
      sound ? std::string(path) + std::string(AUDIO_EXTENSION) : std::string(path), "InstallMgr");
  if (!full) return std::nullopt;
  if (first.starts_with("bgm")) return SaveFileInfo{FileCache::BGM, *full};
  if (first.starts_with("se")) return SaveFileInfo{FileCache::SE, *full};
  if (first.starts_with("ssp")) return SaveFileInfo{FileCache::SSP, *full};
  return SaveFileInfo{FileCache::DATA, *full};
}

// Removes every equal entry and does nothing when there is none. It takes no lock itself: the
// callers here hold _install_file_lock.
void InstallMgr::RemoveFileList(std::vector<std::string>& list, std::string_view path) {
  std::erase(list, path);
}

std::string InstallMgr::GetFileHash(std::string_view path) const {
  const auto found = _file_list_data.find(std::string(path));
  return found == _file_list_data.end() ? std::string() : found->second.Hash;
}

// Returns the reason for turning the body down, or an empty string when it is accepted. A path
// that is not in the list has nothing to compare with and is accepted.
std::string InstallMgr::CheckFetchedBody(std::string_view listed,
                                         std::span<const std::uint8_t> body) const {
  const auto found = _file_list_data.find(std::string(listed));
  if (found == _file_list_data.end()) return {};
  const FileData& data = found->second;
  if (static_cast<int64_t>(body.size()) != data.Size) {
    return std::to_string(body.size()) + " bytes instead of the listed " +
           std::to_string(data.Size);
  }
  // A listed hash counts as MD5 if it is exactly 32 hex digits; with any other text the size alone
  // decides. The unsigned char parameter matters, since isxdigit is undefined for negative values.
  const bool md5 = data.Hash.size() == 32 && std::ranges::all_of(data.Hash, [](unsigned char c) {
                     return std::isxdigit(c) != 0;
                   });
  if (!md5) return {};
  // Lowered in a copy, so a list written in capitals still matches while the message shows the
  // hash as listed.
  std::string listed_hash = data.Hash;
  std::ranges::transform(listed_hash, listed_hash.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string digest = create_hash_from_bytes(body);
  return digest == listed_hash ? std::string()
                               : "MD5 " + digest + " instead of the listed " + data.Hash;
}

// Paths containing "C#" pass without a look at the disk. For a missing file the hash is emptied in
// the caller's own record, so it no longer equals a listed hash and SelectDownloadFiles picks the
// file again.
bool InstallMgr::KeepIfPresent(const std::string& path, std::string& hash) {
  if (path.find("C#") != std::string::npos) return true;
  if (IsInstalledFilePresent(GetInstalledFileName(path))) return true;
  hash.clear();
  return false;
}

void InstallMgr::LogFileCheck(std::optional<int32_t> reinstall) {
  if (!reinstall) {
    engine::LogInfo("-------- Install File Check ------------");
    return;
  }
  engine::LogInfo("-------- Install File Check End ------------ reinstall:" +
                  std::to_string(*reinstall));
}

// Has to run before SelectDownloadFiles, which compares the hashes emptied here. The loop binds by
// reference for that reason; a copy would lose the change.
int32_t InstallMgr::CheckInstalledFilesExist() {
  LogFileCheck(std::nullopt);
  int32_t reinstall = 0;
  for (auto& [path, hash] : _old_file_list_data)
    if (!KeepIfPresent(path, hash)) ++reinstall;
  LogFileCheck(reinstall);
  return reinstall;
}

// Leaves its answer in _drawLoadFlg, which SelectDownloadFiles reads later. A missing folder
// settles it at once; otherwise the first missing direct child does.
bool InstallMgr::CheckDrawFolder(bool light_mode) {
  const std::string folder = light_mode ? "uniform_light" : "uniform";
  _drawLoadFlg = !engine::Files::IsDirectory(Common::GetInstallDirPath() + folder);
  for (const auto& [path, data] : _file_list_data) {
    if (_drawLoadFlg) break;
    // Passes over other folders and an entry that is the bare folder name, with or without its
    // slash, as no child name would be left.
    if (FirstComponent(path) != folder || path.size() <= folder.size() + 1) continue;
    // For "uniform/a/b.png" the cut is at 8, leaving "a/b.png", and the presence of "uniform/a" is
    // tested, not that of the single file.
    const std::string_view rest = std::string_view(path).substr(folder.size() + 1);
    _drawLoadFlg = !IsInstalledFilePresent(folder + "/" + std::string(FirstComponent(rest)));
  }
  return _drawLoadFlg;
}

void InstallMgr::SelectDownloadFiles(bool is_first_install, bool light_mode) {
  std::vector<std::string> selected;
  _total_size = 0;
  const std::string_view other_uniform = light_mode ? "uniform" : "uniform_light";
  for (const auto& [path, data] : _file_list_data) {
    // These entries are neither fetched nor recorded through UpdateFileList; "C#" entries do take
    // part in a first install.
    if (path.starts_with("EC#") || (path.starts_with("C#") && !is_first_install)) continue;
    const std::string_view first = FirstComponent(path);
    const bool uniform = first == "uniform" || first == "uniform_light";
    const auto old = _old_file_list_data.find(path);
    const bool same = old != _old_file_list_data.end() && old->second == data.Hash;
    // With light_mode set, "uniform/x" is recorded without a download even if its hash changed.
    // With _drawLoadFlg set, "uniform_light/x" is fetched even if its hash is the same.
    if ((same && (!_drawLoadFlg || !uniform)) || first == other_uniform) {
      UpdateFileList(path, data.Hash);
      continue;
    }
    selected.push_back(path);
    _total_size += data.Size;
  }
  {
    // The choice is built in a local list, so the lock is held just for the swap.
    const std::lock_guard lock(_install_file_lock);
    _download_list = std::move(selected);
    _download_file_num = static_cast<int32_t>(_download_list.size());
  }
  _is_install_first_step = false;
  _waitForConfirm = _download_file_num >= 1;
}

// Hands out a copy, so the caller can walk it while finishing downloads shrink the list.
std::vector<std::string> InstallMgr::GetDownloadList() const {
  const std::lock_guard lock(_install_file_lock);
  return _download_list;
}

// Each call needs one matching OnDownloadWritten, OnDownloadRefused or OnDownloadFailed, which
// takes the count down again.
void InstallMgr::OnDownloadStart() {
  const std::lock_guard lock(_install_file_lock);
  ++_working_file_cnt;
}

void InstallMgr::OnDownloadWritten(std::string_view path, bool written) {
  if (!written) {
    // A file that did not reach the disk must not be recorded, or the next install would
    // take it as present.
    engine::LogError("InstallMgr: write failed, fetching again: " + std::string(path));
    // OnDownloadFailed takes _install_file_lock itself, so this call comes before the lock below.
    OnDownloadFailed(path);
    return;
  }
  UpdateFileList(path, GetFileHash(path));
  const std::lock_guard lock(_install_file_lock);
  RemoveFileList(_download_list, path);
  // Held at 0, so an end without a counted start cannot make the count negative.
  _working_file_cnt = std::max(0, _working_file_cnt - 1);
  ++_end_download_file_num;
}

// The file is neither recorded nor put in _error_list, so TakeErrorListForRetry does not bring it
// back in this install.
void InstallMgr::OnDownloadRefused(std::string_view path) {
  const std::lock_guard lock(_install_file_lock);
  RemoveFileList(_download_list, path);
  _working_file_cnt = std::max(0, _working_file_cnt - 1);
}

void InstallMgr::OnDownloadFailed(std::string_view path) {
  const std::lock_guard lock(_install_file_lock);
  _error_list.emplace_back(path);
  RemoveFileList(_download_list, path);
  _working_file_cnt = std::max(0, _working_file_cnt - 1);
  ++_loadCmpErrorFileNum;
}

int32_t InstallMgr::GetWorkingFileCount() const {
  const std::lock_guard lock(_install_file_lock);
  return _working_file_cnt;
}

int32_t InstallMgr::GetLoadErrorFileNum() const {
  const std::lock_guard lock(_install_file_lock);
  return _loadCmpErrorFileNum;
}

int32_t InstallMgr::GetEndDownLoadFileNum() const {
  const std::lock_guard lock(_install_file_lock);
  return _end_download_file_num;
}

// Replaces the whole download list, so it belongs after a round has ended; paths still waiting
// would be dropped. The totals stay: with 10 files chosen, 8 written and 2 failed, the next round
// lists 2 and _end_download_file_num goes on from 8.
bool InstallMgr::TakeErrorListForRetry() {
  const std::lock_guard lock(_install_file_lock);
  if (_error_list.empty()) return false;
  _download_list = std::move(_error_list);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
  // round's failures.
  _error_list.clear();
  _loadCmpErrorFileNum = 0;
  return true;
}

}  // namespace GameLib
