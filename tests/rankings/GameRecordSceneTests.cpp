// The game record page on the sample world's record: the profile, this month's figures beside
// the all-time ones, the held items and skills, and the screenshot of the page.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/user/UserData.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "home/HomeScenes.h"
#include "rankings/RankingsComponents.h"
#include "rankings/record/GameRecordManager.h"
#include "rankings/record/RecordTexts.h"
#include "social/screens/SocialScreensComponents.h"
#include "social_data/SocialDataComponents.h"
#include "tests/rankings/RankingsFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using namespace GameRecord;

// The replacement works on plain text and hits every "1001" in the file, not only ids, so a new
// sample value containing those digits would change too.
std::string SampleRecord() {
  // The sample's rows are user 1001's; the test's user has no id (-1).
  std::string body =
      rankingtest::RankingsTest::SampleFile("answers/web/gamerecord/get_data.php.json");
  // The search goes on from the place just replaced, which is still inside the shortened text.
  for (size_t at = body.find("1001"); at != std::string::npos; at = body.find("1001", at))
    body.replace(at, 4, "-1");
  return body;
}

// The values lie at and beyond the 32-bit limits, and a minus sign must not count as a digit of
// the first group. 66.67 has no exact float form (about 66.669998 is stored), yet the text must be
// the short one; a whole number shows no decimal point.
TEST(RecordTexts, NumberForms) {
  EXPECT_EQ(Comma(1234567), "1,234,567");
  EXPECT_EQ(Comma(5000000000LL), "5,000,000,000");
  EXPECT_EQ(Comma(2147483647), "2,147,483,647");
  EXPECT_EQ(Comma(-4294967296LL), "-4,294,967,296");
  EXPECT_EQ(Shortest(66.67f), "66.67");
  EXPECT_EQ(Shortest(67.0f), "67");
  EXPECT_EQ(Shortest(0.0f), "0");
}

// Puts the item picture and the scene in place before a test enters the page. Each test must set
// the server's answer, and any user data it needs, before calling Enter.
class GameRecordScene : public rankingtest::RankingsTest {
 protected:
  void SetUp() override {
    RankingsTest::SetUp();
    AssetsFromInfoServer();
    // The held item's picture, as loaded.
    auto texture = engine::Texture::Create(4, 4, {0.9f, 0.5f, 0.6f, 1}, "item");
    // The bundle's path is derived from item 1 by the same helpers the program has, not written
    // out, so it follows a change in their rules.
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
        GameLib::GameAssetMgr::ASSET_TYPE_ITEM,
        GameLib::AssetBundle(
            GameLib::GameAssetMgr::GetPath_item(Resource::GetImageId_fromItemId(1)),
            {engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, "item")}),
        "GameRecordSceneTests");
    RegisterSceneOf<GameRecordManager>(GameRecordManager::SCENE_NAME,
                                       GameRecordManager::LAYOUT_TEMPLATE);
  }
  // Returns once the page reports itself filled. The result can be null, so the tests assert on it
  // before using the page.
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
  // The first index of _league is the row and the second the column: 0 for the month, 1 for all
  // time.
  GameRecordLeagueInfo& league = *page->_record_league;
  // Games of May 2024, then all time.
  EXPECT_EQ(Text(league._league[0][0]), "3");
  EXPECT_EQ(Text(league._league[0][1]), "12");
  EXPECT_EQ(Text(league._league[5][0]), "67%");
  EXPECT_EQ(Text(page->_record_item->_pos_num), "1");
  EXPECT_EQ(Text(page->_record_skill->_pos_num), "1/1");
}

// Filled, the page's texts do not run into one another, and its two lists keep their rows
// apart and on the screen.
TEST_F(GameRecordScene, TextsAndListRowsKeepApart) {
  server.Answer("/web/gamerecord/get_data.php", SampleRecord());
  GameRecordManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  // The edges of one text in world units, with the object's path for the failure message.
  struct Box {
    std::string path;
    float left, right, bottom, top;
  };
  std::vector<Box> boxes;
  for (const char* part : {"profile", "figures"})
    for (const engine::TextLabel* label :
         scene->gameObject()->Find(part)->GetComponentsInChildren<engine::TextLabel>()) {
      // An empty label draws nothing, so it cannot collide with another text.
      if (label->text().empty()) continue;
      const engine::Vec3 at = label->gameObject()->position();
      const engine::Vec2 size = label->measuredSize();
      // The object's position is taken as the middle of its text: x = 10 with a width of 4 spans 8
      // to 12.
      boxes.push_back({label->gameObject()->Path(), at.x - size.x / 2, at.x + size.x / 2,
                       at.y - size.y / 2, at.y + size.y / 2});
    }
  // Without this floor the loops below would pass on a page with few or no texts.
  ASSERT_GT(boxes.size(), 40u);
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      // Two boxes overlap only if they do so on both axes. The comparisons are strict, so texts
      // that just touch pass: spans 0 to 5 and 5 to 8 fail 5 < 5.
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top)
          << a.path << " runs into " << b.path;
    }
  // Each list's row frame, in screen pixels through its list camera.
  const auto row_span = [&](const char* list, const char* frame) {
    const engine::SceneObject* obj = scene->gameObject()->Find(list);
    const auto* camera = obj->Find("list_camera")->GetComponent<engine::Camera>();
    const auto* box =
        obj->Find(std::string("row/") + frame)->GetComponent<engine::SpriteRenderer>();
    // The camera's rect is in fractions of the screen, here 1138 pixels wide: x = 0.5 and w = 0.25
    // put the centre at 0.625 * 1138 = 711.25. The row is taken to sit in the middle of that view.
    const float centre = (camera->rect().x + camera->rect().w / 2) * 1138.0f;
    // Counts 100 pixels to a world unit, so a frame 3 units wide reaches 150 pixels to each side.
    const float half = box->drawSize().x * 100.0f / 2;
    return std::pair{centre - half, centre + half};
  };
  const auto items = row_span("items/list", "frame");
  const auto skills = row_span("skills/list", "skillone_back");
  // The items' rows must end left of where the skills' rows begin, while the skills' rows may
  // reach the screen's right edge exactly.
  EXPECT_LT(items.second, skills.first);
  EXPECT_LE(skills.second, 1138.0f);
}

// An answer that does not read opens the page as a failed load does, with no wait for ever;
// gold and hearts past 32 bits keep their commas.
TEST_F(GameRecordScene, AnUnreadableAnswerStillOpensThePage) {
  // The JSON itself is well formed and its res_code is 0; it is the null begin_time and the empty
  // record that do not read.
  server.Answer("/web/gamerecord/get_data.php",
                R"({"res_code":0,"user_record_data":{"begin_time":null},"record_data":{}})");
  // Gold and hearts come from the user's own data and not from the record answer, so they must
  // show even though that answer fails.
  ASSERT_TRUE(UserData::UpdSetUserData(Dict{{"gp", int64_t{5000000000LL}}}));
  // Each part is the largest 32-bit signed value. _heart shows their sum, 4,294,967,294, which a
  // 32-bit signed addition could not hold, and _text_free_NH the free part alone.
  ASSERT_TRUE(GameLib::GameMgr::GetInstance()->SetVitrualCurrancyData(
      Value(Dict{{"free", 2147483647}, {"pay", 2147483647}})));
  GameRecordManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  GameRecordInfoList* page = scene->Page();
  GameRecordUserInfo& user = *page->_record_user;
  // Profile fields without data show a placeholder, whereas the league, item and skill counts
  // further down fall back to zero.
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
