#pragma once

// A stand-in for the uniform bundles: loads end when the test says, every picture is a small
// black texture, heads only where asked.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "match/presentation/uniform/CharaUniform3Mgr.h"

namespace LeagueGame2 {

class FakeUniformAssets : public UniformAssets {
 public:
  void StartLoad(engine::Component*, const std::string& id, const std::string& key) override {
    started.push_back(id);
    keys.insert(key);
  }
  bool IsEndLoad(const std::string& key) const override { return ready.count(key) > 0; }
  std::shared_ptr<engine::Sprite> Load(const std::string& id,
                                       std::string_view name) const override {
    if (name == "uniform_02" && !with_head.count(id)) return nullptr;
    return engine::Sprite::FromTexture(engine::Texture::Create(4, 4, engine::Color::Black()));
  }
  void Release(const std::string& key) override { released.push_back(key); }

  std::vector<std::string> started;
  std::set<std::string> keys;
  std::set<std::string> ready;
  std::set<std::string> with_head;
  std::vector<std::string> released;
};

}  // namespace LeagueGame2
