#pragma once

// What the tests of the art set's drawn draw productions share: a production's bundle read
// into its entries and its animations, each checked to parse alone with its sheets beside it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SpriteAnimData.h"

class DrawnProduction : public ::testing::Test {
 protected:
  void Read(const std::vector<std::pair<std::string, std::string>>& bundle,
            std::span<const char* const> names) {
    for (auto& [name, bytes] : bundle) entries.emplace(name, bytes);
    for (const char* name : names) {
      const auto data = entries.find(std::string("prefab/") + name + ".json");
      ASSERT_NE(data, entries.end()) << name;
      auto parsed = engine::SpriteAnimData::Parse(data->second, name);
      ASSERT_TRUE(parsed) << name;
      ASSERT_EQ(parsed->animations.size(), 1u) << name;
      EXPECT_EQ(parsed->animations[0].name, name);
      for (const std::string& texture : parsed->textures)
        EXPECT_TRUE(entries.contains(texture + ".png")) << name << " " << texture;
      clips.emplace(name, std::move(*parsed));
    }
  }
  // Each of `parts` ends `from` as it begins `to`: the hand-over shows no jump.
  static void ExpectHandOver(const engine::SpriteAnimClip& from, const engine::SpriteAnimClip& to,
                             std::initializer_list<int> parts) {
    for (int part : parts) {
      const auto end = engine::EvaluatePart(from, part, static_cast<float>(from.frames - 1));
      const auto begin = engine::EvaluatePart(to, part, 0);
      EXPECT_NEAR(end.position.x, begin.position.x, 0.01f) << part;
      EXPECT_NEAR(end.position.y, begin.position.y, 0.01f) << part;
      EXPECT_NEAR(end.scale.x, begin.scale.x, 0.01f) << part;
      EXPECT_NEAR(end.scale.y, begin.scale.y, 0.01f) << part;
      EXPECT_NEAR(end.alpha, begin.alpha, 0.01f) << part;
      EXPECT_EQ(end.cell, begin.cell) << part;
    }
  }
  std::map<std::string, std::string> entries;
  std::map<std::string, engine::SpriteAnimData> clips;
};
