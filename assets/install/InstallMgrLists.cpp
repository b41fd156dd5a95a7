// The install's own lists: parsing the server and installed lists, the stored installed list,
// the list hash, the file that proves an entry installed, and the installed-file index.

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "assets/cache/FileCache.h"
#include "assets/install/InstallMgr.h"
#include "assets/install/InstallText.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/text/Strings.h"
#include "foundation/common/Common.h"
#include "net/cipher/TextUtil.h"

namespace GameLib {

namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    bool keep_empty) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (keep_empty || end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// Lines ended by LF, a CR before it tolerated; the pieces are comma fields.
template <class Apply>
void ForEachLine(std::string_view text, Apply&& apply) {
  for (std::string_view line : Split(text, "\n", false)) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    apply(Split(line, ",", true));
  }
}

// A listed path is relative under the platform folder; one that would climb out of it (or is
// absolute) is refused with its line. "C#" and "EC#" mark an entry, they are no folder.
bool IsListedPath(std::string_view path) {
  for (const std::string_view mark : {"EC#", "C#"}) {
    if (path.starts_with(mark)) {
      path.remove_prefix(mark.size());
      break;
    }
  }
  return engine::IsRelativeName(path, "InstallMgr: file list");
}

std::string InstallFilePath() {
  return Common::GetLocalFilePath(InstallMgr::INSTALL_FILE_NAME);
}

bool IsCueFile(std::string_view name) {
  return name.ends_with(".acb") || name.ends_with(".awb");
}

std::optional<int32_t> ParseDigits(std::string_view text) {
  const auto value = ParseWholeNumber<int32_t>(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

// Heroine id (4 characters ending `id_end` before the end) and, for the sets that have one,
// costume (last 2) of a voice name; none when the name is too short or they are no numbers.
struct VoiceIds {
  int32_t id = 0;
  int32_t costume = 0;
};
std::optional<VoiceIds> ReadVoiceIds(std::string_view name, size_t id_end, bool has_costume) {
  if (name.size() < 4 + id_end) return std::nullopt;
  const auto id = ParseDigits(name.substr(name.size() - id_end - 4, 4));
  if (!id) return std::nullopt;
  if (!has_costume) return VoiceIds{*id, 0};
  const auto costume = ParseDigits(name.substr(name.size() - 2));
  if (!costume) return std::nullopt;
  return VoiceIds{*id, *costume};
}

std::string_view WithoutExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// The voice-set file of a listed voice path; none when the name carries no ids.
std::optional<std::string> VoiceInstalledName(std::string_view first, std::string_view second,
                                              std::string_view file_name, bool cue) {
  const int set = first[11] - '0';  // "chara_voiceN"
  const auto ids = ReadVoiceIds(cue ? WithoutExtension(file_name) : second, set == 1 ? 0 : 3,
                                set == 3 || set == 4);
  if (!ids) return std::nullopt;
  const std::string tail(file_name);
  switch (set) {
    case 1:
      return cue ? GameAssetMgr::GetLocalVoice1Path(ids->id) + tail
                 : GameAssetMgr::GetLocalVoice1ExistFilePath(ids->id);
    case 3:
      return cue ? GameAssetMgr::GetLocalVoice3Path(ids->id, ids->costume) + tail
                 : GameAssetMgr::GetLocalVoice3ExistFilePath(ids->id, ids->costume);
    case 4:
      return cue ? GameAssetMgr::GetLocalVoice4Path(ids->id, ids->costume, -1) + tail
                 : GameAssetMgr::GetLocalVoice4ExistFilePath(ids->id, ids->costume, -1);
    default:
      return cue ? GameAssetMgr::GetLocalVoice5Path(ids->id, -1) + tail
                 : GameAssetMgr::GetLocalVoice5ExistFilePath(ids->id, -1);
  }
}

}  // namespace

void InstallMgr::PaseAddFileData(std::map<std::string, FileData>& map, std::string_view text) {
  ForEachLine(text, [&](const std::vector<std::string_view>& fields) {
    if (fields.size() < 3 || !IsListedPath(fields[0])) return;
    const auto size = ParseWholeNumber<int64_t>(fields[2]);
    if (!size || *size < 0) {
      engine::LogError("InstallMgr: file list line of \"" + std::string(fields[0]) +
                       "\" has no valid size");
      return;
    }
    map.insert_or_assign(std::string(fields[0]), FileData(std::string(fields[1]), *size));
  });
}

void InstallMgr::PaseAddFileListData(std::map<std::string, std::string>& map,
                                     std::string_view text) {
  ForEachLine(text, [&](const std::vector<std::string_view>& fields) {
    if (fields.size() < 2 || !IsListedPath(fields[0])) return;
    map.insert_or_assign(std::string(fields[0]), std::string(fields[1]));
  });
}

std::optional<std::string> InstallMgr::ReadLocalInstallFile() {
  const std::string path = InstallFilePath();
  if (!engine::Files::Exists(path)) return std::nullopt;
  int error = 0;
  std::string text = TextUtil::LoadTextFile_Cryptography(path, Common::DES_PASS(), error);
  if (error != 0) {
    engine::LogError("InstallMgr: installed list fails its check (error " + std::to_string(error) +
                     ")");
    return std::nullopt;
  }
  return text;
}

std::vector<std::string> InstallMgr::GetInstallFileList() {
  std::vector<std::string> paths;
  const auto text = ReadLocalInstallFile();
  if (!text) return paths;
  ForEachLine(*text, [&](const std::vector<std::string_view>& fields) {
    if (fields.size() >= 2) paths.emplace_back(fields[0]);
  });
  return paths;
}

bool InstallMgr::QueueFileListWrite(std::string_view a_data,
                                    std::function<void(bool written)> done) {
  std::optional<std::string> enciphered = TextUtil::EncryptText(a_data, Common::DES_PASS());
  if (!enciphered) {
    engine::LogError("InstallMgr: installed list not saved: no password");
    return false;
  }
  _list_writes_queued->fetch_add(1);
  FileCache::GetInstance()->SaveFileReporting(
      FileCache::DATA, InstallFilePath(), engine::Bytes(enciphered->begin(), enciphered->end()),
      [queued = _list_writes_queued, done = std::move(done)](bool written) {
        if (!written) engine::LogError("InstallMgr: installed list not saved");
        if (done) done(written);
        queued->fetch_sub(1);
      });
  return true;
}

bool InstallMgr::SaveFileList(std::string_view a_data) {
  std::string error;
  if (!TextUtil::SaveTextFile_Cryptography(InstallFilePath(), a_data, Common::DES_PASS(),
                                           engine::FileMode::Normal, &error)) {
    engine::LogError("InstallMgr: installed list not saved: " + error);
    return false;
  }
  return true;
}

std::string InstallMgr::GetInstalledFileName(std::string_view local_path) {
  const std::vector<std::string_view> parts = Split(local_path, "/", false);
  if (parts.size() < 2) return std::string(local_path);
  const std::string_view first = parts[0];
  const bool cue = IsCueFile(local_path);
  if (first.starts_with("bgm") || first.starts_with("se"))
    return cue ? std::string(local_path) : std::string(local_path) + std::string(AUDIO_EXTENSION);
  for (const std::string_view set :
       {"chara_voice1", "chara_voice3", "chara_voice4", "chara_voice5"}) {
    if (!first.starts_with(set)) continue;
    if (auto name = VoiceInstalledName(set, parts[1], parts.back(), cue)) return *name;
    return std::string(local_path);
  }
  return std::string(local_path);
}

std::string InstallMgr::create_hash_from_str(std::string_view str) {
  if (str.empty()) return {};
  std::string ascii(str);
  for (char& c : ascii)
    if (static_cast<unsigned char>(c) > 0x7f) c = '?';
  return create_hash_from_bytes(
      std::span(reinterpret_cast<const std::uint8_t*>(ascii.data()), ascii.size()));
}

std::string InstallMgr::create_hash_from_bytes(std::span<const std::uint8_t> bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
    engine::LogError("InstallMgr: no MD5 digest");
    return {};
  }
  return engine::LowerHex(std::span<const std::uint8_t>(digest.data(), size));
}

void InstallMgr::UpdateFileList(std::string_view a_file_path, std::string_view a_hash) {
  const std::lock_guard lock(_install_file_lock);
  _install_file.append(a_file_path).append(",").append(a_hash).append("\n");
}

std::string InstallMgr::GetInstallFileText() const {
  const std::lock_guard lock(_install_file_lock);
  return _install_file;
}

bool InstallMgr::IsDownloadFile(std::string_view a_path) {
  const auto& index = GetDownloadFile();
  return index.find(a_path) != index.end();
}

const std::map<std::string, std::string, std::less<>>& InstallMgr::GetDownloadFile() {
  if (_download_file) return *_download_file;
  _download_file.emplace();
  const auto text = ReadLocalInstallFile();
  if (!text) return *_download_file;
  for (const std::string_view line : Split(*text, "\r\n", false)) {
    const std::vector<std::string_view> fields = Split(line, ",", false);
    if (fields.size() < 2) continue;
    const std::vector<std::string_view> names = Split(fields[0], ".", false);
    if (names.empty()) continue;
    const std::vector<std::string_view> parts = Split(fields[0], "/", false);
    if (!parts.empty() && (parts[0] == "uniform" || parts[0] == "uniform_light")) {
      // Only a uniform file actually on disk counts; a name that leaves the folder does not.
      if (parts.size() < 2) continue;
      const auto file = Common::GetConfinedInstallFilePath(
          std::string(parts[0]) + "/" + std::string(parts[1]), "InstallMgr");
      if (!file || !engine::Files::Exists(*file)) continue;
    }
    std::string key(names[0]);
    if (names.size() > 1 && (names[1] == "acb" || names[1] == "awb"))
      key.append(".").append(names[1]);
    // A repeated key takes the later line rather than ending the index.
    (*_download_file)[std::move(key)] = std::string(fields[1]);
  }
  return *_download_file;
}

}  // namespace GameLib
