#pragma once

// The scenario info pack "db/adv_info_data.dat" in the install folder: a packed file whose
// entries are named by category key (the first four characters of a scenario id), each an
// enciphered master table of scenario rows. Shared by the store and the selection loader.

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "assets/cache/PackedFile.h"
#include "data/story/ScenarioRecords.h"

namespace Adv {

using ScenarioInfoPtr = std::shared_ptr<const StdAdv::ScenarioInfo>;

class AdvPack {
 public:
  static constexpr const char* PACK_PATH = "db/adv_info_data.dat";
  static constexpr std::size_t CATEGORY_KEY_LENGTH = 4;

  // The category key of an id; none for an id shorter than the key.
  static std::optional<std::string> CategoryKey(std::string_view adv_id);

  // Opens the installed pack and reads its index; false with the reason in `error`.
  bool Open(std::string& error);
  const GameLib::PackedFileIndex& Index() const { return _index; }
  // The entry named by a category key; null when the pack has none.
  const GameLib::PackedFileIndex::Entry* Find(std::string_view category_key) const;
  // The records of the wanted ids in one entry. An entry that cannot be read or deciphered,
  // and rows that do not read, are logged and give nothing.
  std::map<std::string, ScenarioInfoPtr> ReadRows(const GameLib::PackedFileIndex::Entry& entry,
                                                  const std::set<std::string>& wanted);

 private:
  std::ifstream _in;
  GameLib::PackedFileIndex _index;
};

}  // namespace Adv
