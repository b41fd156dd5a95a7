#include "assets/bundle/AssetBundle.h"

#include <zip.h>

#include <ctime>
#include <map>

#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace GameLib {

namespace {

struct Entry {
  std::string file;  // as in the archive
  std::string bytes;
};

std::string Stem(std::string_view file) {
  const auto dot = file.find_last_of('.');
  return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

// A plain relative name: what ConfinedPath accepts under a root, checked lexically.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos)
    return false;
  for (size_t start = 0; start <= name.size();) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return name.size() <= engine::kMaxConfinedNameBytes;
}

// Reads every file entry of the archive, refusing bad names and oversized contents.
bool ReadEntries(zip_t* zip, std::vector<Entry>& out, std::string& error) {
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  if (count < 0 || static_cast<uint64_t>(count) > AssetBundle::kMaxEntries) {
    error = "too many entries";
    return false;
  }
  uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
      error = "unreadable entry " + std::to_string(i);
      return false;
    }
    const std::string file = st.name;
    if (!file.empty() && file.back() == '/') continue;  // a folder
    if (!IsPlainName(file)) {
      error = "refused the entry name \"" + file + "\"";
      return false;
    }
    total += st.size;
    if (st.size > AssetBundle::kMaxUnpackedBytes || total > AssetBundle::kMaxUnpackedBytes) {
      error = "unpacks past its limit at \"" + file + "\"";
      return false;
    }
    zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    if (!f) {
      error = "cannot open \"" + file + "\"";
      return false;
    }
    std::string bytes(static_cast<size_t>(st.size), '\0');
    const zip_int64_t got = bytes.empty() ? 0 : zip_fread(f, bytes.data(), bytes.size());
    zip_fclose(f);
    if (got != static_cast<zip_int64_t>(bytes.size())) {
      error = "\"" + file + "\" is damaged";
      return false;
    }
    out.push_back({file, std::move(bytes)});
  }
  return true;
}

std::optional<AssetBundle> Build(std::vector<Entry> entries, std::string name) {
  std::map<std::string, const Entry*> json_by_stem;
  for (const auto& e : entries)
    if (AssetBundle::KindOf(e.file) == AssetBundle::Kind::Json) json_by_stem[Stem(e.file)] = &e;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::vector<AssetBundle::Asset> assets;
  for (auto& e : entries) {
    const std::string stem = Stem(e.file);
    const AssetBundle::Kind kind = AssetBundle::KindOf(e.file);
    if (kind == AssetBundle::Kind::Picture) {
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
        sprites.push_back(
            engine::Sprite::Create(texture,
                                   engine::Rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                                static_cast<float>(texture->height())},
                                   engine::Vec2{0.5f, 0.5f}, 100.0f, stem));
      }
    }
    assets.push_back({stem, kind, std::move(e.bytes)});
  }
  return AssetBundle(std::move(name), std::move(sprites), std::move(assets));
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<std::shared_ptr<engine::Sprite>> sprites,
                         std::vector<Asset> assets)
    : _name(std::move(name)), _sprites(std::move(sprites)), _assets(std::move(assets)) {}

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
                                                       std::string name) {
  if (bytes.empty()) {
    engine::LogError("AssetBundle " + name + ": no bytes");
    return std::nullopt;
  }
  zip_error_t zerr;
  zip_error_init(&zerr);
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
  zip_t* zip = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr) : nullptr;
  if (!zip) {
    engine::LogError("AssetBundle " + name + ": not a bundle (" + zip_error_strerror(&zerr) + ")");
    if (src) zip_source_free(src);
    zip_error_fini(&zerr);
    return std::nullopt;
  }
  zip_error_fini(&zerr);
  std::vector<Entry> entries;
  std::string error;
  const bool ok = ReadEntries(zip, entries, error);
  zip_discard(zip);
  if (!ok) {
    engine::LogError("AssetBundle " + name + ": " + error);
    return std::nullopt;
  }
  return Build(std::move(entries), std::move(name));
}

std::optional<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string name) {
  std::string error;
  auto bytes = engine::Files::ReadFile(path, &error);
  if (!bytes) {
    engine::LogError("AssetBundle: cannot read " + path + ": " + error);
    return std::nullopt;
  }
  return LoadFromMemory(*bytes, std::move(name));
}

std::vector<std::uint8_t> AssetBundle::Pack(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t zerr;
  zip_error_init(&zerr);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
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
    zip_source_t* src = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    if (!src) continue;
    const zip_int64_t index =
        zip_file_add(zip, file.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0)
      zip_source_free(src);
    else
      zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kEntryTime, 0);
  }
  if (zip_close(zip) != 0) zip_discard(zip);
  if (zip_source_open(out) == 0) {
    zip_source_seek(out, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    if (size > 0) {
      result.resize(static_cast<size_t>(size));
      if (zip_source_read(out, result.data(), result.size()) != size) result.clear();
    }
    zip_source_close(out);
  }
  zip_source_free(out);
  return result;
}

const AssetBundle::Asset* AssetBundle::Find(std::string_view asset_name, Kind kind) const {
  for (const auto& asset : _assets)
    if (asset.kind == kind && asset.name == asset_name) return &asset;
  return nullptr;
}

std::vector<const AssetBundle::Asset*> AssetBundle::ListByKind(Kind kind) const {
  std::vector<const Asset*> out;
  for (const auto& asset : _assets)
    if (asset.kind == kind) out.push_back(&asset);
  return out;
}

void AssetBundle::Unload() {
  _sprites.clear();
  _assets.clear();
}

}  // namespace GameLib
