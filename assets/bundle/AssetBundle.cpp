/*
 * Opens zip archives as bundles of sprites and named assets, and packs such archives.
 * LoadFromMemory goes in stages whose order matters: it checks the entries' names and declared
 * sizes, reserves their total in the budget, reads them, reserves the decoded size of the
 * pictures, and only then lets Build decode. The reservation is handed along and ends up in the
 * bundle, where Unload releases it. A stage that fails gives no bundle at all, never a partial
 * one.
 */
#include "assets/bundle/AssetBundle.h"

#include <zip.h>

#include <ctime>
#include <map>
#include <span>

#include "engine/draw/pictures/PictureHeader.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace GameLib {

namespace {

struct Entry {
  std::string file;  // as in the archive
  std::string bytes;
};

// Drops the last extension but keeps any folder, so "x/a.png" and "x/a.json" share the stem "x/a".
// Build pairs a picture with its frames by this.
std::string Stem(std::string_view file) {
  const auto dot = file.find_last_of('.');
  return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

struct Stat {
  zip_uint64_t index = 0;
  std::string file;
  uint64_t size = 0;
};

// Names and declared sizes of every file entry; refuses bad names and an archive that would
// unpack past the per-bundle limit.
bool StatEntries(zip_t* zip, std::vector<Stat>& out, uint64_t& total, std::string& error) {
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  if (count < 0 || static_cast<uint64_t>(count) > AssetBundle::kMaxEntries) {
    error = "too many entries";
    return false;
  }
  total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    // A successful call may still leave fields unset; the valid bits tell whether the name and the
    // size can be read.
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
      error = "unreadable entry " + std::to_string(i);
      return false;
    }
    // Copied because the pointer belongs to the archive, while the name is still used after
    // zip_discard.
    const std::string file = st.name;
    if (!file.empty() && file.back() == '/') continue;  // a folder
    if (!engine::IsRelativeName(file)) {
      error = "refused the entry name \"" + file + "\"";
      return false;
    }
    total += st.size;
    // The entry's own size is tested as well because the sum can wrap: a total of 10 plus a
    // declared 2^64 - 5 gives 5, which would pass the test of the total alone.
    if (st.size > AssetBundle::kMaxUnpackedBytes || total > AssetBundle::kMaxUnpackedBytes) {
      error = "unpacks past its limit at \"" + file + "\"";
      return false;
    }
    out.push_back({static_cast<zip_uint64_t>(i), file, st.size});
  }
  return true;
}

// Reads one entry whole. The archive's CRC check runs only once the end of the data is read,
// so one byte more is asked for: data longer than the entry declares is refused too.
bool ReadEntry(zip_t* zip, const Stat& stat, std::string& bytes, std::string& error) {
  zip_file_t* f = zip_fopen_index(zip, stat.index, 0);
  if (!f) {
    error = "cannot open \"" + stat.file + "\"";
    return false;
  }
  bytes.assign(static_cast<size_t>(stat.size), '\0');
  // An empty entry skips this read but still goes through the one-byte read below, so it is
  // checked like the others.
  const zip_int64_t got = bytes.empty() ? 0 : zip_fread(f, bytes.data(), bytes.size());
  char more = 0;
  // 0 means the data ended where declared and above 0 means there is more. -1 covers both a first
  // read that came up short and a read error, such as a failed CRC.
  const zip_int64_t beyond =
      got == static_cast<zip_int64_t>(bytes.size()) ? zip_fread(f, &more, 1) : zip_int64_t{-1};
  zip_fclose(f);
  if (beyond > 0) {
    error = "\"" + stat.file + "\" holds more than the " + std::to_string(stat.size) +
            " bytes it declares";
    return false;
  }
  if (beyond != 0) {
    error = "\"" + stat.file + "\" is damaged";
    return false;
  }
  return true;
}

// A picture takes far more once decoded than packed: the pixels its header declares join the
// bundle's share of the budget before any is decoded (a picture without a readable header is
// refused when it is decoded).
bool ReserveDecodedPictures(const std::vector<Entry>& entries, UnpackedBudget::Reservation& held,
                            std::string& error) {
  uint64_t decoded = 0;
  for (const Entry& e : entries) {
    if (AssetBundle::KindOf(e.file) != AssetBundle::Kind::Picture) continue;
    const auto header = engine::ReadPictureHeader(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(e.bytes.data()), e.bytes.size()));
    if (header && engine::IsDrawableSize(*header)) decoded += header->DecodedBytes();
  }
  // This comes on top of the unpacked bytes, which stay reserved: 3000 bytes of entries and 20000
  // decoded need 23000 together. If it does not fit, held keeps the first share until the caller
  // drops it.
  std::optional<UnpackedBudget::Reservation> more = UnpackedBudget::TryReserve(decoded);
  if (!more) {
    error = "its pictures' " + std::to_string(decoded) + " decoded bytes do not fit beside the " +
            std::to_string(UnpackedBudget::HeldBytes()) + " the held bundles take";
    return false;
  }
  held.Add(std::move(*more));
  return true;
}

std::optional<AssetBundle> Build(std::vector<Entry> entries, std::string name,
                                 UnpackedBudget::Reservation held, const std::atomic<bool>* stop) {
  std::map<std::string, const Entry*> json_by_stem;
  for (const auto& e : entries)
    if (AssetBundle::KindOf(e.file) == AssetBundle::Kind::Json) json_by_stem[Stem(e.file)] = &e;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::vector<AssetBundle::Asset> assets;
  for (auto& e : entries) {
    const std::string stem = Stem(e.file);
    const AssetBundle::Kind kind = AssetBundle::KindOf(e.file);
    if (kind == AssetBundle::Kind::Picture) {
      // The flag is looked at before each picture is decoded, so a stop takes effect between
      // pictures and not within one. A stopped load returns nothing and logs no error.
      if (stop && stop->load(std::memory_order_relaxed)) return std::nullopt;
      const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(e.bytes.data()),
                                           e.bytes.size());
      auto texture = engine::Texture::LoadFromMemory(bytes, stem);
      if (!texture) {
        engine::LogError("AssetBundle " + name + ": \"" + e.file + "\" is not a picture");
        return std::nullopt;
      }
      if (auto sheet_json = json_by_stem.find(stem); sheet_json != json_by_stem.end()) {
        auto sheet = engine::SpriteSheet::FromJson(texture, sheet_json->second->bytes, stem);
        if (!sheet) {
          engine::LogError("AssetBundle " + name + ": bad frames for \"" + e.file + "\"");
          return std::nullopt;
        }
        sprites.insert(sprites.end(), sheet->frames().begin(), sheet->frames().end());
      } else {
        // Without a JSON entry of the same stem the whole texture becomes one sprite, named by the
        // stem.
        sprites.push_back(
            engine::Sprite::Create(texture,
                                   engine::Rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                                static_cast<float>(texture->height())},
                                   engine::Vec2{0.5f, 0.5f}, 100.0f, stem));
      }
    }
    // Pictures are kept as assets too, so their packed bytes stay beside the decoded sprites; that
    // is why the reservation counts both.
    assets.push_back({stem, kind, std::move(e.bytes)});
  }
  return AssetBundle(std::move(name), std::move(sprites), std::move(assets), std::move(held));
}

}  // namespace

namespace {

uint64_t BytesOf(const std::vector<AssetBundle::Asset>& assets) {
  uint64_t total = 0;
  for (const auto& asset : assets) total += asset.bytes.size();
  return total;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<std::shared_ptr<engine::Sprite>> sprites,
                         std::vector<Asset> assets)
    : AssetBundle(std::move(name), std::move(sprites), std::move(assets),
                  UnpackedBudget::Reservation()) {
  // Reads the member, since the assets argument was already moved away by the constructor above.
  // Only the asset bytes are counted here, not the sprites.
  _held = UnpackedBudget::Count(BytesOf(_assets));
}

AssetBundle::AssetBundle(std::string name, std::vector<std::shared_ptr<engine::Sprite>> sprites,
                         std::vector<Asset> assets, UnpackedBudget::Reservation held)
    : _name(std::move(name)),
      _sprites(std::move(sprites)),
      _assets(std::move(assets)),
      _held(std::move(held)) {}

// Goes by the last extension, dot included, and by exact case: "a.b.json" is Json, while "a.PNG"
// and a name without a dot are Other.
AssetBundle::Kind AssetBundle::KindOf(std::string_view entry_name) {
  const auto dot = entry_name.find_last_of('.');
  const std::string_view ext = dot == std::string_view::npos ? "" : entry_name.substr(dot);
  if (ext == ".png") return Kind::Picture;
  if (ext == ".json") return Kind::Json;
  if (ext == ".ogg") return Kind::Sound;
  if (ext == ".txt") return Kind::Text;
  return Kind::Other;
}

std::optional<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<std::uint8_t>& bytes,
                                                       std::string name,
                                                       const std::atomic<bool>* stop) {
  if (bytes.empty()) {
    engine::LogError("AssetBundle " + name + ": no bytes");
    return std::nullopt;
  }
  zip_error_t zerr;
  zip_error_init(&zerr);
  // The 0 leaves the buffer with the caller and nothing is copied, so bytes must outlive the
  // archive, which is closed before this function returns.
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
  zip_t* zip = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr) : nullptr;
  if (!zip) {
    engine::LogError("AssetBundle " + name + ": not a bundle (" + zip_error_strerror(&zerr) + ")");
    // An opened archive takes over the source; when opening fails it is still ours to free.
    if (src) zip_source_free(src);
    zip_error_fini(&zerr);
    return std::nullopt;
  }
  zip_error_fini(&zerr);
  std::vector<Stat> stats;
  uint64_t total = 0;
  std::string error;
  std::optional<UnpackedBudget::Reservation> held;
  std::vector<Entry> entries;
  bool ok = StatEntries(zip, stats, total, error);
  if (ok) {
    held = UnpackedBudget::TryReserve(total);
    if (!held) {
      error = "its " + std::to_string(total) + " unpacked bytes do not fit beside the " +
              std::to_string(UnpackedBudget::HeldBytes()) + " the held bundles take";
      ok = false;
    }
  }
  for (const Stat& stat : stats) {
    // A failure leaves the loop instead of the function, so that the zip_discard below closes the
    // archive on this path too.
    if (!ok) break;
    Entry entry{stat.file, {}};
    ok = ReadEntry(zip, stat, entry.bytes, error);
    entries.push_back(std::move(entry));
  }
  zip_discard(zip);
  // held has a value whenever ok is still true, because a refused reservation cleared ok above;
  // the order of this test guards the dereference.
  if (ok) ok = ReserveDecodedPictures(entries, *held, error);
  if (!ok) {
    engine::LogError("AssetBundle " + name + ": " + error);
    return std::nullopt;
  }
  return Build(std::move(entries), std::move(name), std::move(*held), stop);
}

std::optional<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string name,
                                                     const std::atomic<bool>* stop) {
  std::string error;
  auto bytes = engine::Files::ReadFile(path, &error);
  if (!bytes) {
    engine::LogError("AssetBundle: cannot read " + path + ": " + error);
    return std::nullopt;
  }
  return LoadFromMemory(*bytes, std::move(name), stop);
}

std::vector<std::uint8_t> AssetBundle::Pack(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t zerr;
  zip_error_init(&zerr);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
  // The archive gives up its reference to the source when it closes; this extra one keeps the
  // packed bytes readable afterwards.
  zip_source_keep(out);
  zip_t* zip = zip_open_from_source(out, ZIP_TRUNCATE, &zerr);
  zip_error_fini(&zerr);
  std::vector<std::uint8_t> result;
  if (!zip) {
    zip_source_free(out);
    return result;
  }
  // A fixed entry time, so the same entries always pack to the same bytes.
  constexpr time_t kEntryTime = 315532800;  // 1980-01-01, the earliest zip time
  for (const auto& [file, bytes] : entries) {
    // The bytes are not copied and are read only in zip_close, so entries must stay unchanged
    // until then.
    zip_source_t* src = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    if (!src) continue;
    const zip_int64_t index =
        zip_file_add(zip, file.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once the add succeeded. An entry that cannot be added is
    // left out without a log line.
    if (index < 0)
      zip_source_free(src);
    else
      zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kEntryTime, 0);
  }
  // A failed zip_close leaves the archive open, so it has to be discarded.
  if (zip_close(zip) != 0) zip_discard(zip);
  if (zip_source_open(out) == 0) {
    zip_source_seek(out, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    if (size > 0) {
      result.resize(static_cast<size_t>(size));
      // A short read gives an empty result rather than a truncated archive.
      if (zip_source_read(out, result.data(), result.size()) != size) result.clear();
    }
    zip_source_close(out);
  }
  zip_source_free(out);
  return result;
}

// Names carry no extension, so the kind is what tells "a.png" from "a.json". The pointer leads
// into _assets and holds until Unload or the end of the bundle; a missing asset gives null.
const AssetBundle::Asset* AssetBundle::Find(std::string_view asset_name, Kind kind) const {
  for (const auto& asset : _assets)
    if (asset.kind == kind && asset.name == asset_name) return &asset;
  return nullptr;
}

// Keeps the order of _assets, and its pointers last no longer than those of Find.
std::vector<const AssetBundle::Asset*> AssetBundle::ListByKind(Kind kind) const {
  std::vector<const Asset*> out;
  for (const auto& asset : _assets)
    if (asset.kind == kind) out.push_back(&asset);
  return out;
}

// Pointers from Find and ListByKind are invalid after this, while sprites that a caller still
// shares live on. The name stays.
void AssetBundle::Unload() {
  _sprites.clear();
  _assets.clear();
  _held.Release();
}

}  // namespace GameLib
