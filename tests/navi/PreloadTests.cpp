// The line preload: which portrait bundles a screen's lines hold under the preload's key, the
// voice types its entries ask for, and the end of it.

#include <gtest/gtest.h>

#include "navi/navi/NaviChara.h"
#include "navi/preload/CharaVoiceLoader.h"
#include "engine/scene/World.h"
#include "tests/navi/NaviTestSupport.h"

namespace {

using navitest::HoldPortrait;
using navitest::Line;
using navitest::NaviTest;

class Preload : public NaviTest {
 protected:
  void SetUp() override {
    runner = engine::CreateObject("runner")->AddComponent<engine::Component>();
    store = SerifDataManager::GetInstance();
    store->_naviSerifDataManager._nextUpdateTime = DateTime::MaxValue();
  }
  // Runs the preload and lets go of the bundles the test put in the bank: what the preload's
  // key holds stays loaded.
  void RunPreload(std::vector<NaviChara::CharaLoadData> entries) {
    EXPECT_TRUE(NaviChara::LoadSerifData(runner, std::move(entries)));
    ASSERT_TRUE(h.StepUntil([] { return !NaviChara::IsLoadingSerifData(); }));
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(navitest::kPortraitKey);
  }
  static bool Held(int32_t chara, int32_t pose, int32_t costume) {
    return GameLib::GameAssetMgr::GetInstance()->IsLoadAsset(
        GameLib::GameAssetMgr::GetPath_chara(chara, pose, costume));
  }

  engine::Component* runner = nullptr;
  std::shared_ptr<SerifDataManager> store;
};

TEST_F(Preload, TheMastersPlaceLoadsEachSpeakerOnceInTheEntrysLook) {
  for (auto [chara, pose, costume] : {std::tuple{12, 0, 0}, {15, 0, 0}, {16, 0, 0}, {1001, 2, 3}})
    HoldPortrait(chara, pose, costume);
  auto& master = store->_naviSerifDataManager._serifDataList;
  master.Add(Line(1, 12, 102, "a"));
  master.Add(Line(2, 15, 102, "b"));
  master.Add(Line(3, 12, 102, "c"));
  master.Add(Line(4, 16, 107, "another place"));
  master.Add(Line(5, 10010203, 102, "a look of her own"));
  NaviChara::CharaLoadData shop;
  shop._isNaviChara = true;
  shop._placeId = 102;
  RunPreload({shop});
  EXPECT_TRUE(Held(12, 0, 0));
  EXPECT_TRUE(Held(15, 0, 0));
  EXPECT_TRUE(Held(1001, 2, 3)) << "an appearance code brings its pose and costume";
  EXPECT_FALSE(Held(16, 0, 0)) << "lines of another place load nothing";
  NaviChara::ReleaseAssetSerifData();
  EXPECT_FALSE(Held(12, 0, 0));
}

TEST_F(Preload, AHeroinesEntryTakesHerCardsLookAndEveryPlace) {
  HoldPortrait(12, 1, 2);
  HoldPortrait(12, 0, 0);
  auto& own = store->_charaSerifDataManager._serifDataListDic[12];
  own.Add(Line(1, 12, 7, "a"));
  own.Add(Line(2, 12, 101, "b"));
  NaviChara::CharaLoadData heroine;
  heroine._charaId = 12;
  heroine._pose = 1;
  heroine._costume = 2;
  RunPreload({heroine});
  EXPECT_TRUE(Held(12, 1, 2));
  EXPECT_FALSE(Held(12, 0, 0));
  // Nothing listed, or all of it on hand: the preload ends in the call, costing the screen
  // that waits on it no frame.
  EXPECT_TRUE(NaviChara::LoadSerifData(runner, {}));
  EXPECT_FALSE(NaviChara::IsLoadingSerifData());
  EXPECT_TRUE(NaviChara::LoadSerifData(runner, {heroine}));
  EXPECT_FALSE(NaviChara::IsLoadingSerifData());
}

TEST_F(Preload, TheVoiceLoaderListsEachEntryOnceAndTheTypesOfItsVoicedLines) {
  auto& own = store->_charaSerifDataManager._serifDataListDic[12];
  own.Add(Line(1, 12, 7, "a", "", "12/4999"));   // type 1
  own.Add(Line(2, 12, 7, "b", "", "12/5000"));   // type 2
  own.Add(Line(3, 12, 101, "c", "", "12/3/7"));  // type 3, another place
  own.Add(Line(4, 12, 7, "d", "", "12/20"));     // type 1 again
  own.Add(Line(5, 12, 7, "e"));                  // no voice
  CharaVoiceLoader loader;
  loader.AddLoadData(12, 1, 2, -1, false);
  loader.AddLoadData(12, 1, 2, -1, false);
  loader.AddLoadData(12, 1, 2, 7, false);
  ASSERT_EQ(loader._load_chara_data_list.size(), 2u);
  EXPECT_EQ(CharaVoiceLoader::CalcVoiceTypeList(loader._load_chara_data_list[0]),
            (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(CharaVoiceLoader::CalcVoiceTypeList(loader._load_chara_data_list[1]),
            (std::vector<int32_t>{1, 2}));
}

}  // namespace
