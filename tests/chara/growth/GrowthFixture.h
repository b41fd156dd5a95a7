#pragma once

// The growth tests' fixture: a headless engine with the growth components, one owned card 101
// of heroine 3001 with costumes of chosen favour, and a held favour item.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "chara/growth/GrowthTabs.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "foundation/common/Common.h"
#include "foundation/record/Value.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/servers/LoopbackServer.h"
#include "ui/GameMgrUIKit.h"
#include "ui/back/BackButtonInterfaceClass.h"

namespace growthtest {

inline constexpr int32_t kFavorItem = 101;

// An owned costume whose master's last stage needs `max`.
inline std::shared_ptr<StdChara::AppearanceUserData> Costume(int32_t pose, int32_t costume,
                                                             int32_t favor, int32_t max,
                                                             int32_t lock = 0) {
  auto row = std::make_shared<CharaAppearanceDataM>();
  row->_chara_id = 3001;
  row->_pose = pose;
  row->_costume = costume;
  row->_name = "Outfit " + std::to_string(pose) + std::to_string(costume);
  row->_shoot = 5 * (pose + 1);
  row->_stage_data = {{max / 2, "1"}, {max, "2"}};
  auto owned = std::make_shared<StdChara::AppearanceUserData>();
  owned->_chara_id = 3001;
  owned->_pose = pose;
  owned->_costume = costume;
  owned->_favor = favor;
  owned->_lock = lock;
  owned->_skill_id = -1;
  owned->_dataM = row;
  return owned;
}

class GrowthTest : public ::testing::Test {
 protected:
  struct Extra {
    std::string key;  // "PPCC"
    int32_t favor, max, lock;
  };
  void SetUp() override {
    RegisterCharaGrowthComponents();
    // The pictures' server has none of them: their loads fail at once.
    Common::set_asset_domain(assets.Url("/"));
    Common::SetAssetFolder("");
    GameLib::GameMgr::GetInstance()->CreateSysObj("GrowthTest");
  }
  void TearDown() override {
    Common::set_asset_domain(std::nullopt);
    Common::SetAssetFolder("/");
    GameLib::GameMgr::FreeInstance();
    UserItemHolder::FreeInstance();
  }
  std::shared_ptr<StdChara::CharaDataEx> AddCard(int32_t base_favor, int32_t base_max,
                                                 const std::vector<Extra>& extras,
                                                 int32_t rarity = 7) {
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = 101;
    card->_chara_id = 3001;
    card->_rarity = rarity;
    card->_appearance_data["0000"] = Costume(0, 0, base_favor, base_max);
    for (const Extra& e : extras)
      card->_appearance_data[e.key] = Costume(
          std::stoi(e.key.substr(0, 2)), std::stoi(e.key.substr(2, 2)), e.favor, e.max, e.lock);
    card->_now_appearance_user_data = card->_appearance_data["0000"];
    GameLib::GameMgr::CharaDataMap cards;
    cards[101] = card;
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    return card;
  }
  static Dict ItemRow(int32_t id, ItemManager::CATEGORY category, int32_t effect,
                      int32_t sort = 1) {
    Dict row;
    row.Set("item_id", id);
    row.Set("item_category", static_cast<int32_t>(category));
    row.Set("item_name", "Item " + std::to_string(id));
    row.Set("item_text", "");
    row.Set("max_num", "999");
    row.Set("effect", effect);
    row.Set("g_ball", -1);
    row.Set("sort_no", sort);
    return row;
  }
  static void SetItems(std::vector<Dict> rows) {
    Dict table;
    for (Dict& row : rows) {
      const std::string id = row.Find("item_id")->ToText();
      table.Set(id, Value(std::move(row)));
    }
    ASSERT_TRUE(ItemManager::SetItemData(table).ok());
  }
  static void HoldFavorItem(int32_t count, int32_t effect) {
    SetItems({ItemRow(kFavorItem, ItemManager::CATEGORY::CHARA_FAVOR, effect)});
    UserItemHolder::GetInstance()->SetItemNum(std::to_string(kFavorItem), count, std::nullopt);
    // Its picture is held as loaded, so the list does not wait on the asset server.
    auto texture = engine::Texture::Create(4, 4, {0.9f, 0.6f, 0.7f, 1}, "item");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, "item");
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
        GameLib::GameAssetMgr::ASSET_TYPE_ITEM,
        GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_item(kFavorItem), {sprite}),
        "GrowthTests");
  }

  testsupport::Harness h;
  testsupport::LoopbackServer assets;
};

// The growth screens on the server road: the growth components, the token answered, the UI
// kit (it brings the back key the dialogs register with) and the game manager's system object
// named `system_name`; taken down again at the end.
class GrowthRoadTest : public roadtest::RoadTest {
 protected:
  explicit GrowthRoadTest(std::string system_name) : _system_name(std::move(system_name)) {}
  void SetUp() override {
    RoadTest::SetUp();
    RegisterCharaGrowthComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    GameLib::GameMgr::SetUIMaker([] { return std::make_unique<GameMgrUIKit>(); });
    GameLib::GameMgr::GetInstance()->CreateSysObj(_system_name);
  }
  void TearDown() override {
    GameLib::GameMgr::FreeInstance();
    BackButtonInterfaceClass::ResetInterfaceClass();
    GameLib::GameMgr::SetUIMaker({});
    RoadTest::TearDown();
  }

 private:
  std::string _system_name;
};

}  // namespace growthtest
