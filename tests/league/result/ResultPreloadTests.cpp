// The result scene's start asks for every picture its steps show under the scene's key: the
// test holds each bundle under a key of its own, lets go of that key once the scene shows, and
// sees which bundles the scene's key kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "data/master/MasterTables.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "tests/data/item/ItemRows.h"
#include "tests/league/result/ResultFixture.h"

namespace resulttest {
namespace {

using GameLib::GameAssetMgr;

struct Picture {
  int32_t type;
  std::string path;
};

Picture Icon(int32_t chara, int32_t pose = 0, int32_t costume = 0) {
  return {GameAssetMgr::ASSET_TYPE_CHARA_ICON, GameAssetMgr::GetPath_chara_icon(chara, pose, costume)};
}
Picture Standing(int32_t chara, int32_t pose = 0, int32_t costume = 0) {
  return {GameAssetMgr::ASSET_TYPE_CHARA, GameAssetMgr::GetPath_chara(chara, pose, costume)};
}
Picture Item(int32_t image) { return {GameAssetMgr::ASSET_TYPE_ITEM, GameAssetMgr::GetPath_item(image)}; }

// The fixture's match with a heroine reward, a rental chain row giving a heroine and an
// event league that gave a heroine, an item and gold.
std::string AnswerWithEveryKind() {
  std::string answer = kLeagueAnswer;
  const auto swap = [&answer](const std::string& from, const std::string& to) {
    answer.replace(answer.find(from), from.size(), to);
  };
  swap(R"("reward_join": "2,7,1",)",
       R"("reward_join": "2,7,1|1,30040102,1", "event_league_info_json": "{\"0\":{\"effect_id\":2,)"
       R"(\"item_data_str\":\"2,9,1|3,0,50\",\"chara_id\":3006,\"chara_pose\":0,\"chara_costume\":0}}",)");
  swap(R"("rental_point_data")",
       R"("rental_reward_data_ary": {"0": {"reward_id": 1, "reward_next_id": 0,
           "reward_list": "1,3005,1", "max_rental_point": 50}}, "rental_point_data")");
  return answer;
}

TEST_F(ResultTest, TheStartLoadsThePicturesOfCaptainsPlayersRewardsAndEventObjects) {
  server.Answer(kResultPath, AnswerWithEveryKind());
  // Item bundles go by the item's picture id.
  ASSERT_TRUE(itemtest::LoadItems({itemtest::PictureRow(4, 1004), itemtest::PictureRow(7, 1007),
                                   itemtest::PictureRow(8, 1008), itemtest::PictureRow(9, 1009)})
                  .ok());
  const std::vector<Picture> shown = {
      Icon(3001),       Icon(3002),
      Icon(3003),      // captains and players
      Standing(3001),  // the MVP
      Item(6),         // the skip ticket
      Item(1007),       Item(1004),
      Item(1008),                              // item, gold and item rewards
      Icon(3004, 1, 2), Standing(3004, 1, 2),  // the heroine reward
      Icon(3005),       Standing(3005),        // the rental chain's heroine
      Icon(3006),       Item(1009)};           // the event league's
  const std::vector<Picture> not_shown = {Standing(3002), Standing(3006), Item(13), Item(7)};
  constexpr const char* kTestKey = "ResultPreloadTest";
  GameAssetMgr* assets = GameAssetMgr::GetInstance().get();
  const auto texture = engine::Texture::Create(2, 2, engine::Color::White(), "sheet");
  for (const auto& list : {shown, not_shown}) {
    for (const Picture& picture : list) {
      assets->AddLoadedBundle(
          picture.type,
          GameLib::AssetBundle(picture.path,
                               {engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100.0f,
                                                       "p")}),
          kTestKey);
    }
  }
  ASSERT_TRUE(Open());
  assets->ReleaseAsset(kTestKey);
  for (const Picture& picture : shown) EXPECT_TRUE(assets->IsLoadAsset(picture.path)) << picture.path;
  for (const Picture& picture : not_shown)
    EXPECT_FALSE(assets->IsLoadAsset(picture.path)) << picture.path;
  GameLib::MasterTables::Instance().Clear();
}

}  // namespace
}  // namespace resulttest
