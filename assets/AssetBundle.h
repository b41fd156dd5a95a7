#pragma once

// One loaded bundle: its pictures as sprites, in the bundle's own order. Until the real bundle
// reader arrives the file is a picture (PNG) whose frames, when there is more than one, are
// described by a sheet JSON next to it ("bg_0003.dat" with "bg_0003.json"); without one the
// whole picture is one sprite named after the file.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace GameLib {

class AssetBundle {
 public:
  AssetBundle(std::string name, std::vector<std::shared_ptr<engine::Sprite>> sprites);

  // None (with one log line naming the file) when the file is missing or not a picture.
  static std::optional<AssetBundle> LoadFromFile(const std::string& path, std::string name);

  const std::string& name() const { return _name; }
  const std::vector<std::shared_ptr<engine::Sprite>>& sprites() const { return _sprites; }

 private:
  std::string _name;
  std::vector<std::shared_ptr<engine::Sprite>> _sprites;
};

}  // namespace GameLib
