// The game record page on the sample world's record: the profile, this month's figures beside
// the all-time ones, the held items and skills, and the screenshot of the page.

#include <gtest/gtest.h>


#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/UserData.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "home/HomeScenes.h"
#include "rankings/RankingsComponents.h"
#include "rankings/record/GameRecordManager.h"
#include "rankings/record/RecordTexts.h"
#include "social/data/SocialDataComponents.h"
#include "social/screens/SocialScreensComponents.h"
#include "tests/rankings/RankingsFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using namespace GameRecord;

std::string SampleRecord() {
  // The sample's rows are user 1001's; the test's user has no id (-1).
  std::string body =
      rankingtest::RankingsTest::SampleFile("answers/web/gamerecord/get_data.php.json");
  for (size_t at = body.find("1001"); at != std::string::npos; at = body.find("1001", at))
    body.replace(at, 4, "-1");
  return body;
}

TEST(RecordTexts, NumberForms) {
  EXPECT_EQ(Comma(1234567), "1,234,567");
  EXPECT_EQ(Comma(5000000000LL), "5,000,000,000");
  EXPECT_EQ(Comma(2147483647), "2,147,483,647");
  EXPECT_EQ(Comma(-4294967296LL), "-4,294,967,296");
  EXPECT_EQ(Shortest(66.67f), "66.67");
  EXPECT_EQ(Shortest(67.0f), "67");
  EXPECT_EQ(Shortest(0.0f), "0");
}

class GameRecordScene : public rankingtest::RankingsTest {
 protected:
  void SetUp() override {
    RankingsTest::SetUp();
    AssetsFromInfoServer();
    // The held item's picture, as loaded.
    auto texture = engine::Texture::Create(4, 4, {0.9f, 0.5f, 0.6f, 1}, "item");
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
        GameLib::GameAssetMgr::ASSET_TYPE_ITEM,
        GameLib::AssetBundle(
            GameLib::GameAssetMgr::GetPath_item(Resource::GetImageId_fromItemId(1)),
            {engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, "item")}),
        "GameRecordSceneTests");
    RegisterSceneOf<GameRecordManager>(GameRecordManager::SCENE_NAME,
                                       GameRecordManager::LAYOUT_TEMPLATE);
  }
  GameRecordManager* Enter() {
    return EnterScene<GameRecordManager>(
        GameRecordManager::SCENE_NAME, [](GameRecordManager& scene) { return scene.IsFilled(); },
        2);
  }
  static std::string Text(const Label& obj) {
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
};

TEST_F(GameRecordScene, MonthBesideAllTimeAndHeldThings) {
  server.Answer("/web/gamerecord/get_data.php", SampleRecord());
  GameRecordManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("game_record"), "");
  GameRecordInfoList* page = scene->Page();
  GameRecordUserInfo& user = *page->_record_user;
  EXPECT_EQ(Text(user._user_next_level_exp), "120");
  EXPECT_EQ(Text(user._friend), "1");
  EXPECT_EQ(Text(user._start_date), "2024/1/2");
  GameRecordLeagueInfo& league = *page->_record_league;
  // Games of May 2024, then all time.
  EXPECT_EQ(Text(league._league[0][0]), "3");
  EXPECT_EQ(Text(league._league[0][1]), "12");
  EXPECT_EQ(Text(league._league[5][0]), "67%");
  EXPECT_EQ(Text(page->_record_item->_pos_num), "1");
  EXPECT_EQ(Text(page->_record_skill->_pos_num), "1/1");
}

// An answer that does not read opens the page as a failed load does, with no wait for ever;
// gold and hearts past 32 bits keep their commas.
TEST_F(GameRecordScene, AnUnreadableAnswerStillOpensThePage) {
  server.Answer("/web/gamerecord/get_data.php",
                R"({"res_code":0,"user_record_data":{"begin_time":null},"record_data":{}})");
  ASSERT_TRUE(UserData::UpdSetUserData(Dict{{"gp", int64_t{5000000000LL}}}));
  ASSERT_TRUE(GameLib::GameMgr::GetInstance()->SetVitrualCurrancyData(
      Value(Dict{{"free", 2147483647}, {"pay", 2147483647}})));
  GameRecordManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  GameRecordInfoList* page = scene->Page();
  GameRecordUserInfo& user = *page->_record_user;
  EXPECT_EQ(Text(user._user_next_level_exp), "-");
  EXPECT_EQ(Text(user._friend), "?");
  EXPECT_EQ(Text(user._start_date), "-");
  EXPECT_EQ(Text(user._money), "5,000,000,000");
  EXPECT_EQ(Text(user._heart), "4,294,967,294");
  EXPECT_EQ(Text(user._text_free_NH), "2,147,483,647");
  GameRecordLeagueInfo& league = *page->_record_league;
  EXPECT_EQ(Text(league._league[0][1]), "0");
  EXPECT_EQ(Text(league._league[5][1]), "0%");
  EXPECT_EQ(Text(page->_record_item->_pos_num), "0");
  EXPECT_EQ(Text(page->_record_skill->_pos_num), "0/0");
}

}  // namespace
