/*
 * Looks up constants by name and checks which source answers: an installed server lookup comes
 * first, the built-in defaults second. The lookup is process-wide, so the fixture removes it after
 * each test and the defaults are read with none in place.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/Def.h"

namespace {

using GameLib::Def;

class DefTest : public ::testing::Test {
 protected:
  void TearDown() override { Def::SetServerConstLookup({}); }
};

TEST_F(DefTest, DefaultsTable) {
  // Pins the size of the default table, so a constant added or dropped there needs this number
  // changed too.
  EXPECT_EQ(Def::DefaultConstCount(), 250u);
  EXPECT_EQ(Def::MAX_CHARA_RARITY, "MAX_CHARA_RARITY");
  const std::pair<std::string_view, const char*> defaults[] = {
      {Def::OSTYPE_IOS, "1"},
      {Def::OBJECT_MAX_G, "9999999999"},
      {Def::MAX_CHARA_RARITY, "7"},
      {Def::MAX_CHARA_RARITY_LIMIT, "14"},
      {Def::REC_CHARA_CONDITION_INTERVAL, "60"},
      {Def::CHARA_SPECIAL_TYPE_NONE, "-1"},
      {Def::AWAKE_POINT_ROOKIE_ROOKIE, "1"},
      {Def::AWAKE_POINT_ROOKIE_S_NOVA, "100"},
      {Def::AWAKE_POINT_ELITE_LEGEND, "10"},
      {Def::AWAKE_POINT_S_NOVA_S_NOVA, "1"},
      {Def::TREATMENT_TOKEN_BASE_POWER, "1800"},
      {Def::PRESENT_MESSAGE_REWARD_JOIN, "Participation reward for #GAME_NAME#"},
      {Def::PRESENT_MESSAGE_REWARD_RENTAL, "Reward from rental points"},
      {Def::MINIGAME_MAX_NHEART_NUM, "100"},
  };
  for (const auto& [name, text] : defaults) EXPECT_EQ(Def::GetConstData(name), text) << name;
  EXPECT_EQ(Def::GetConstData("NO_SUCH_CONSTANT"), std::nullopt);
  EXPECT_EQ(Def::FRAME_RATE, 30);
  EXPECT_EQ(Def::LEAGUE_SE_ID_START, 5000);
}

TEST_F(DefTest, ServerValueWinsEvenWhenEmpty) {
  std::map<std::string, std::string, std::less<>> server = {
      {"MAX_CHARA_RARITY", "8"}, {"HOUSE_MAX", ""}, {"SERVER_ONLY", "5"}};
  // The map is captured by reference, so the entry added further down is seen through the same
  // lookup. Only nullopt means the server has no value.
  Def::SetServerConstLookup([&server](std::string_view name) -> std::optional<std::string> {
    const auto it = server.find(name);
    if (it == server.end()) return std::nullopt;
    return it->second;
  });
  EXPECT_EQ(Def::GetConstData(Def::MAX_CHARA_RARITY), "8");
  // An empty text is an answer, so the default must not take its place.
  EXPECT_EQ(Def::GetConstData(Def::HOUSE_MAX), "");
  EXPECT_EQ(Def::GetConstData("SERVER_ONLY"), "5");
  EXPECT_EQ(Def::GetConstData(Def::MAX_CHARA_RANK), "1");  // default behind the server table
  server["MAX_CHARA_RANK"] = "2";  // no caching: a later value shows at once
  EXPECT_EQ(Def::GetConstData(Def::MAX_CHARA_RANK), "2");
}

}  // namespace
