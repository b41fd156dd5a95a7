// Clearing one cache category against a new header text: files (or, for heroines, whole
// folders) whose entry is gone or changed are deleted, then the new text is kept enciphered
// as the category's cache list.

#include <map>

#include "assets/cache/FileCache.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonConfig.h"
#include "net/cipher/TextUtil.h"

namespace GameLib {

namespace {

// Pairs (name, value) of a header text: pieces split at line feeds and commas; an odd last
// piece is ignored, a later name replaces an earlier one.
std::map<std::string, std::string> ParseHeader(std::string_view text) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == '\n' || c == ',') {
      pieces.push_back(std::move(piece));
      piece.clear();
    } else {
      piece += c;
    }
  }
  pieces.push_back(std::move(piece));
  std::map<std::string, std::string> pairs;
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) pairs[pieces[i]] = pieces[i + 1];
  return pairs;
}

}  // namespace

std::string FileCache::GetFileHeaderFileName(int32_t fileType) {
  switch (fileType) {
    case CHARA:
    case CHARA_VOICE:
      return "chara_cache.txt";
    case EVENT_BANNER:
      return "event_banner_file_list.txt";
    case UNIFORM_LIGHT:
      return "uniform3_light_file_list.txt";
    default: {
      const std::string folder = GetCategoryFolder(fileType);
      return folder.empty() ? std::string() : folder + "_file_list.txt";
    }
  }
}

bool FileCache::IsFolderCategory(int32_t fileType) {
  return fileType == CHARA || fileType == CHARA_VOICE || fileType == EVENT_BANNER;
}

void FileCache::DeleteTarget(int32_t fileType, const std::string& target) {
  const std::string root = CommonConfig::GetDataCacheDirPath() + GetCategoryFolder(fileType);
  // Names come from the server: one that leaves the category (also through a link) is refused.
  auto path = engine::ConfinedPath(root, target, "FileCache.ClearCache");
  if (!path || *path == root || target.empty()) return;
  std::string error;
  const bool ok = IsFolderCategory(fileType) ? engine::Files::DeleteRecursive(*path, &error)
                                             : engine::Files::DeleteFile(*path, &error);
  if (!ok) engine::LogError("FileCache.ClearCache: cannot delete " + *path + ": " + error);
}

void FileCache::ClearCache(int32_t fileType, const std::string& newFileHeaderString) {
  const std::string header = GetFileHeaderFileName(fileType);
  if (header.empty() || GetCategoryFolder(fileType).empty()) {
    engine::LogError("FileCache.ClearCache: type " + std::to_string(fileType) +
                     " has no cache list");
    return;
  }
  const std::string list_path =
      CommonConfig::GetDataCacheDirPath() + header.substr(0, header.find_last_of('.'));
  std::string stored;
  if (auto text = engine::Files::ReadText(list_path)) {
    int error = 0;
    stored = TextUtil::DecryptText(*text, CommonConfig::DES_PASS(), error);
    if (error != 0) stored.clear();
  }
  const auto fresh = ParseHeader(newFileHeaderString);
  for (const auto& [name, value] : ParseHeader(stored)) {
    auto it = fresh.find(name);
    if (it == fresh.end() || it->second != value) DeleteTarget(fileType, name);
  }
  auto sealed = TextUtil::EncryptText(newFileHeaderString, CommonConfig::DES_PASS());
  std::string error;
  if (!sealed ||
      !engine::Files::MakeDirs(CommonConfig::GetDataCacheDirPath(), engine::FileMode::Normal,
                               &error) ||
      !engine::Files::WriteFileAtomic(list_path, *sealed, engine::FileMode::Normal, &error))
    engine::LogError("FileCache.ClearCache: cannot store " + list_path + ": " + error);
}

}  // namespace GameLib
