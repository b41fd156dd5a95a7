#pragma once

// One asset bundle: our own data-only container, a zip archive of named assets (PNG pictures,
// JSON templates and animation data, ogg sounds, text). Pictures become sprites in the
// bundle's order; a JSON entry with the same stem as a picture describes its frames (engine
// SpriteSheet format). Entry names must be plain relative names, and the archive is bounded in
// entry count and unpacked size (each entry read to its end, so that data longer than declared
// or failing its CRC is found), and every bundle held takes its share of one budget of unpacked
// bytes (UnpackedBudget.h), so a hostile download is refused whole.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/bundle/UnpackedBudget.h"
#include "engine/EngineFwd.h"

namespace GameLib {

class AssetBundle {
 public:
  enum class Kind { Picture, Json, Sound, Text, Other };
  struct Asset {
    std::string name;  // the entry name without its extension
    Kind kind = Kind::Other;
    std::string bytes;
  };

  static constexpr size_t kMaxEntries = 4096;
  static constexpr uint64_t kMaxUnpackedBytes = 128ull << 20;

  // A bundle made in memory (tools, tests): its bytes count as held, whatever the budget.
  AssetBundle(std::string name, std::vector<std::shared_ptr<engine::Sprite>> sprites,
              std::vector<Asset> assets = {});
  AssetBundle(std::string name, std::vector<std::shared_ptr<engine::Sprite>> sprites,
              std::vector<Asset> assets, UnpackedBudget::Reservation held);

  // None (with one log line naming the file) when it is missing or not a valid bundle. Safe on
  // any thread; a set `stop` ends the load early (between pictures) with none, unlogged.
  static std::optional<AssetBundle> LoadFromFile(const std::string& path, std::string name,
                                                 const std::atomic<bool>* stop = nullptr);
  static std::optional<AssetBundle> LoadFromMemory(const std::vector<std::uint8_t>& bytes,
                                                   std::string name,
                                                   const std::atomic<bool>* stop = nullptr);
  // A bundle archive of (entry name with extension, bytes), for tools and tests.
  static std::vector<std::uint8_t> Pack(
      const std::vector<std::pair<std::string, std::string>>& entries);
  static Kind KindOf(std::string_view entry_name);

  const std::string& name() const { return _name; }
  const std::vector<std::shared_ptr<engine::Sprite>>& sprites() const { return _sprites; }
  const std::vector<Asset>& assets() const { return _assets; }
  // The asset of that name and kind; null when there is none.
  const Asset* Find(std::string_view asset_name, Kind kind) const;
  std::vector<const Asset*> ListByKind(Kind kind) const;
  // Drops every object loaded from the bundle and gives back its share of the budget.
  void Unload();

 private:
  std::string _name;
  std::vector<std::shared_ptr<engine::Sprite>> _sprites;
  std::vector<Asset> _assets;
  UnpackedBudget::Reservation _held;
};

}  // namespace GameLib
