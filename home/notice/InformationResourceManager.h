// The banner pictures of one opening of the notice list, by picture path.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"

class InformationResourceManager {
 public:
  // The first sprite stored for a path stays.
  void AddSprite(const std::string& path, std::shared_ptr<engine::Sprite> sprite) {
    _spriteDic.emplace(path, std::move(sprite));
  }
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& path) const {
    const auto it = _spriteDic.find(path);
    return it == _spriteDic.end() ? nullptr : it->second;
  }

 private:
  std::map<std::string, std::shared_ptr<engine::Sprite>> _spriteDic;
};
