/*
 * Gives access to the scenario info pack: Open reads the index, and ReadRows decodes one entry and
 * builds records for the wanted ids. ReadRows reads from the stream that Open leaves open, so Open
 * must have succeeded first. CategoryKey ties an id to its entry, the key being the id's leading
 * characters.
 */
#include "story/info/AdvPack.h"

#include <filesystem>

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/codec/KstFile.h"

namespace Adv {

std::optional<std::string> AdvPack::CategoryKey(std::string_view adv_id) {
  if (adv_id.size() < CATEGORY_KEY_LENGTH) return std::nullopt;
  return std::string(adv_id.substr(0, CATEGORY_KEY_LENGTH));
}

bool AdvPack::Open(std::string& error) {
  const std::string path = Common::GetLocalInstallFilePath(PACK_PATH);
  // With an error code, file_size reports a missing file here instead of throwing.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = path + ": " + ec.message();
    return false;
  }
  _in.open(path, std::ios::binary);
  if (!_in) {
    error = path + ": cannot be opened";
    return false;
  }
  if (!GameLib::ReadPackedFileIndex(_in, size, GameLib::PackNameSplit::Separator, _index, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

const GameLib::PackedFileIndex::Entry* AdvPack::Find(std::string_view category_key) const {
  // A linear search; the first entry of that name wins.
  for (const auto& entry : _index.entries) {
    if (entry.name == category_key) return &entry;
  }
  return nullptr;
}

std::map<std::string, ScenarioInfoPtr> AdvPack::ReadRows(
    const GameLib::PackedFileIndex::Entry& entry, const std::set<std::string>& wanted) {
  std::map<std::string, ScenarioInfoPtr> found;
  std::string bytes;
  if (!GameLib::ReadPackedBytes(_in, entry.offset, entry.size, bytes)) {
    engine::LogError(std::string("AdvPack: entry ") + entry.name + " cannot be read");
    // An entry that cannot be read or decoded gives an empty map, so a caller looping over entries
    // carries on with the next.
    return found;
  }
  int error = 0;
  std::string reason;
  const auto rows = KstFile::LoadLocalDBFile_toDicionary_fromMemory(
      bytes, Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  if (!rows) {
    engine::LogError(std::string("AdvPack: entry ") + entry.name + ": error " +
                     std::to_string(error) + ": " + reason);
    return found;
  }
  for (const auto& [key, value] : *rows) {
    const Dict* row = value.TryGetDict();
    const Value* id = row ? row->Find("adv_id") : nullptr;
    // The id is checked before the record is built, so unwanted rows are never parsed and cannot
    // log errors.
    if (!id || !wanted.contains(id->ToText())) continue;
    ReadStatus status;
    auto info = std::make_shared<StdAdv::ScenarioInfo>(*row, status);
    if (!status) {
      engine::LogError("AdvPack: " + entry.name + " row " + key + ": " + status.error());
      continue;
    }
    // std::move is only a cast here: the key is read from info before the assignment empties it. A
    // second row with the same id replaces the first.
    found[info->_adv_id] = std::move(info);
  }
  return found;
}

}  // namespace Adv
