// Asset bundles as the asset bank reads a download: the mode byte picks the rest as the
// archive itself; as entries that the target packs into an archive first (each a length byte,
// the name, a 4-byte little-endian length and the bytes), so the fuzzer reaches the entry
// names, pictures and frame descriptions behind the archive's checksums; or as the frames
// description of a picture (the sprite-sheet JSON). A bundle takes its share of the unpacked
// budget while held and gives it back when it goes; its sprites lie inside their textures.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::vector<std::pair<std::string, std::string>> Entries(std::string_view rest) {
  std::vector<std::pair<std::string, std::string>> entries;
  while (!rest.empty() && entries.size() < 16) {
    const std::size_t name_size = static_cast<unsigned char>(rest[0]);
    rest.remove_prefix(1);
    if (rest.size() < name_size + 4) break;
    std::string name(rest.substr(0, name_size));
    rest.remove_prefix(name_size);
    std::size_t size = 0;
    for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(rest[i]);
    rest.remove_prefix(4);
    size = std::min(size, rest.size());
    entries.emplace_back(std::move(name), std::string(rest.substr(0, size)));
    rest.remove_prefix(size);
  }
  return entries;
}

void CheckSprites(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  for (const auto& sprite : sprites) {
    fuzz::Check(sprite != nullptr, "a bundle holds a null sprite");
    const engine::Rect r = sprite->rect();
    const auto& texture = sprite->texture();
    fuzz::Check(texture && r.x >= 0 && r.y >= 0 && r.w >= 0 && r.h >= 0 &&
                    r.x + r.w <= static_cast<float>(texture->width()) &&
                    r.y + r.h <= static_cast<float>(texture->height()),
                "a sprite lies outside its texture");
  }
}

void CheckBundle(const std::vector<std::uint8_t>& archive) {
  {
    const auto bundle = GameLib::AssetBundle::LoadFromMemory(archive, "fuzz");
    if (bundle) {
      CheckSprites(bundle->sprites());
      fuzz::Check(GameLib::UnpackedBudget::HeldBytes() <= GameLib::UnpackedBudget::Bytes(),
                  "a loaded bundle holds more than the budget");
    }
  }
  fuzz::Check(GameLib::UnpackedBudget::HeldBytes() == 0, "a bundle gone keeps its budget share");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  switch (input.mode % 3) {
    case 0:
      CheckBundle({input.bytes.begin(), input.bytes.end()});
      break;
    case 1:
      CheckBundle(GameLib::AssetBundle::Pack(Entries(input.text)));
      break;
    default: {
      const auto texture = engine::Texture::Create(64, 32, engine::Color{1, 1, 1, 1}, "fuzz");
      if (const auto sheet =
              engine::SpriteSheet::FromJson(texture, std::string(input.text), "fuzz"))
        CheckSprites(sheet->frames());
      break;
    }
  }
  return 0;
}
