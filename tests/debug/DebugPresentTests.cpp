// The present panel: what it previews for each kind of present, which choices it offers, what
// its presses keep and change, and what it sends.

#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/debug/DeveloperBuild.h"
#include "data/master/MasterTables.h"
#include "debug/panel/DebugPresent.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/data/item/ItemRows.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using debugtest::DebugTest;

// Kept without a leading slash because the panel's URL field takes it in this form, while the fake
// server is keyed by the path with the slash, so every lookup below adds one.
constexpr const char* kPath = "web/test/debug_present.php";
constexpr int32_t kTypeItems = 10;  // the heroine-item category

// Uses at(), so a rarity missing from the name table throws here instead of quietly comparing
// against an empty name.
std::string RarityName(StdChara::RARITY rarity) {
  return StdChara::RARITY_NAME().at(rarity);
}

// Items: 1 gold, 14 the rarity fragment, 20 and 21 heroine items. Heroines: 3001 with costumes
// 0000 and 0102 and one without a story (0203), 3002 with only costume 0102, NPC 5. One card,
// of heroine 3001.
class DebugPresentTest : public DebugTest {
 protected:
  // The master tables, the card and the rarity limit go in before the panel is created, so the
  // panel never runs a frame without data. A failed ASSERT here also keeps the test body from
  // running on half-loaded tables.
  void SetUp() override {
    DebugTest::SetUp();
    using charatest::CostumeRow;
    // The second argument is the item category, which decides the list an item lands in: 0 goes to
    // the main items, 4 and kTypeItems to the heroine items.
    ASSERT_TRUE(
        itemtest::LoadItems({itemtest::ItemRow(1, 0, "Gold"), itemtest::ItemRow(14, 4, "Fragment"),
                             itemtest::ItemRow(20, kTypeItems, "Speed ball"),
                             itemtest::ItemRow(21, kTypeItems, "Power ball")}));
    ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(
                    charatest::Table({charatest::HeroineRow(3001, 1, 1, -1),
                                      charatest::HeroineRow(3002, 1, 1, -1),
                                      charatest::HeroineRow(5, 1, 1, -1)}))
                    .ok());
    // Built like the other costume rows and then changed only in its stage_data, so the costume is
    // still in the master under 0203 but has to be dropped by IsShownCloth.
    Dict storyless = CostumeRow(3001, 2, 3, 0);
    storyless.Set("stage_data", Value("100,-1"));
    ASSERT_TRUE(CharaMasters::SetAppearanceData(
                    charatest::Table({CostumeRow(3001, 0, 0, 0), CostumeRow(3001, 1, 2, 0),
                                      storyless, CostumeRow(3002, 1, 2, 0)}))
                    .ok());
    auto card = std::make_shared<StdChara::CharaDataEx>();
    // The card's own id (40) is deliberately different from its heroine's id (3001), so a mix-up
    // between the two shows in the heroine-item test.
    card->_man_id = 40;
    card->_chara_id = 3001;
    GameLib::GameMgr::CharaDataMap cards;
    cards.emplace(40, card);
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    // Top rarity 7 is the baseline for the tests; the rarity test calls this again to move the
    // limit.
    SetTopRarity("7");
    server.Answer(std::string("/") + kPath, R"({"res_code":0})");
    server.Answer(std::string("/") + DebugPresent::kDeletePath, R"({"res_code":0})");
    panel = engine::CreateObject("present")->AddComponent<DebugPresent>();
    panel->_url = kPath;
  }
  // Cards and master tables live in process-wide singletons, so they are emptied here or the next
  // test would start with these rows.
  void TearDown() override {
    GameLib::GameMgr::GetInstance()->SetCharaDataArray({});
    GameLib::MasterTables::Instance().Clear();
    DebugTest::TearDown();
  }
  // The limit is passed as text, the form a constants dictionary holds, so the panel has to parse
  // it.
  void SetTopRarity(const std::string& value) {
    const Dict consts{{"MAX_CHARA_RARITY", value}};
    GameLib::GameMgr::GetInstance()->SetConstData(&consts);
  }
  DebugPresent* panel = nullptr;
};

TEST_F(DebugPresentTest, StartsWithOneGoldAndSendsTheComposition) {
  // The escaped bytes are the UTF-8 multiplication sign, so the text reads "Gold × 1". The literal
  // is split by escapes to stay independent of the source file's encoding.
  EXPECT_EQ(panel->Preview(), "[Normal]\r\nGold \xC3\x97 1");
  panel->_query_present_type = 1;
  panel->SetCountText("25");
  EXPECT_EQ(panel->Preview(), "[Ops]\r\nGold \xC3\x97 25");
  // Text that is not wholly a number sets the count to 1: the leading 2 is not used and the
  // earlier 25 is not kept.
  panel->SetCountText("2x");
  EXPECT_EQ(panel->_query_object_num, 1);
  // A present type the buttons never set previews nothing, so nothing can be sent.
  panel->_query_present_type = 2;
  EXPECT_EQ(panel->Preview(), "");

  // The skip stands after the preview checks so that those still run in builds that cannot send.
  if (!Developer::IsDeveloperBuild()) GTEST_SKIP() << "sends only in developer builds";
  panel->_query_present_type = 1;
  // The count has to be typed again, because the rejected "2x" above left it at 1.
  panel->SetCountText("25");
  panel->SendPresents();
  panel->DeletePresents();
  const std::string send = std::string("/") + kPath;
  const std::string del = std::string("/") + DebugPresent::kDeletePath;
  // Both requests are started back to back and answered over later frames, so each is waited for
  // before its recorded call is read.
  ASSERT_TRUE(StepUntil([&] { return server.Calls(send).size() == 1; }));
  ASSERT_TRUE(StepUntil([&] { return server.Calls(del).size() == 1; }));
  const auto call = server.Calls(send)[0];
  // The whole composition as the server gets it: the item kind goes out as object_type 2, gold as
  // object_id 1, and the extra nobody chose as -1.
  const std::pair<const char*, const char*> fields[] = {
      {"present_type", "1"}, {"object_type", "2"},   {"object_id", "1"},
      {"object_num", "25"},  {"object_extra", "-1"}, {"message", "[Debug Commands]"}};
  // Field gives an optional, so a field that was not sent fails the comparison just as a wrong
  // value does.
  for (const auto& [name, value] : fields) EXPECT_EQ(call.Field(name), value) << name;
  // The delete request must not carry the chosen present, even though the panel still holds one.
  EXPECT_FALSE(server.Calls(del)[0].Field("object_id").has_value());
}

TEST_F(DebugPresentTest, CharacterPreviewForcesARarityAndNeedsTheCostumeRow) {
  // A count other than 1 is set first so that the reset by the change to the character kind can be
  // seen.
  panel->_query_object_num = 9;
  panel->ChooseObjectType(DebugPresent::kObjectChara);
  EXPECT_EQ(panel->_query_object_id, "-1");
  EXPECT_EQ(panel->_query_object_num, 1);
  EXPECT_EQ(panel->_query_object_extra, -1);
  EXPECT_EQ(panel->Preview(), "");
  // Rarity choices depend on a chosen heroine, and the id is still -1 here.
  EXPECT_TRUE(panel->RarityButtons().empty());

  panel->ChooseChara(3001);
  EXPECT_EQ(panel->_query_object_id, "3001");
  // The bytes around the rarity name are the UTF-8 lenticular brackets 【 and 】.
  EXPECT_EQ(panel->Preview(), "[Normal]\r\nHeroine 3001(costume)\r\n\xE3\x80\x90" +
                                  RarityName(StdChara::RARITY::ROOKIE) + "\xE3\x80\x91");
  // The extra serves as the rarity for a character. It was -1 after the type change, and the panel
  // has replaced it with 2, the lowest rarity it offers.
  EXPECT_EQ(panel->_query_object_extra, 2);

  // A heroine without the base costume: the rarity choices, but no preview until a costume.
  panel->_query_object_extra = 99;
  panel->ChooseChara(3002);
  EXPECT_EQ(panel->Preview(), "");
  // The invalid 99 is brought back to 2 even though the preview came out empty, so the correction
  // does not depend on finding a costume.
  EXPECT_EQ(panel->_query_object_extra, 2);
  EXPECT_EQ(panel->RarityButtons().size(), 7u);
  const auto cloth = GameLib::GameMgr::GetAppearanceData(3002, "0102");
  ASSERT_TRUE(cloth);
  panel->ChooseCloth(*cloth);
  // A costume choice joins the heroine id and the costume key into one id: 3002 and 0102 give
  // 30020102.
  EXPECT_EQ(panel->_query_object_id, "30020102");
  EXPECT_TRUE(panel->Preview().starts_with("[Normal]\r\nHeroine 3002(costume)"));

  // No master record: neither preview nor rarity choices.
  panel->ChooseChara(3999);
  EXPECT_EQ(panel->Preview(), "");
  EXPECT_TRUE(panel->RarityButtons().empty());
}

TEST_F(DebugPresentTest, RarityChoicesKeepTheirPlacesUnderTheTopRarity) {
  panel->ChooseObjectType(DebugPresent::kObjectChara);
  panel->ChooseChara(3001);
  // Each place in the list belongs to one rarity, and -1 marks a place above the limit. With top 4
  // the places 2, 3 and 4 stay and the other four become -1, so the list keeps its seven entries
  // and no button moves.
  const struct {
    const char* top;
    std::vector<int32_t> places;
  } cases[] = {{"7", {2, 3, 4, 5, 6, 7, -1}},
               {"14", {2, 3, 4, 5, 6, 7, 14}},
               {"4", {2, 3, 4, -1, -1, -1, -1}}};
  for (const auto& c : cases) {
    // The limit changes after the heroine was chosen, which shows that RarityButtons reads the
    // current constant on each call.
    SetTopRarity(c.top);
    EXPECT_EQ(panel->RarityButtons(), c.places) << c.top;
  }
}

TEST_F(DebugPresentTest, HeroineItemNeedsACardAndTheExtraOutlivesTypeChanges) {
  panel->ChooseObjectType(DebugPresent::kObjectChara);
  panel->ChooseChara(3001);
  // Heroine 5 has a master row but no card, so an extra of 5 is a real heroine and still not a
  // valid receiver.
  panel->_query_object_extra = 5;
  panel->ChooseObjectType(DebugPresent::kObjectCharaItem);
  EXPECT_EQ(panel->_query_object_extra, 5);
  panel->ChooseItem(20);
  panel->SetCountText("3");
  EXPECT_EQ(panel->Preview(), "");  // 5 names no heroine card
  // ChooseCard takes the heroine's id, not the card's 40, and stores it in the extra.
  panel->ChooseCard(3001);
  EXPECT_EQ(panel->Preview(), "[Normal]\r\n[Heroine 3001]Speed ball \xC3\x97 3");

  // Changing to the item kind clears only the id. The count stays 3, unlike the change to the
  // character kind, which puts it back to 1.
  panel->ChooseObjectType(DebugPresent::kObjectItem);
  EXPECT_EQ(panel->_query_object_extra, 3001);
  EXPECT_EQ(panel->_query_object_num, 3);
  EXPECT_EQ(panel->Preview(), "");  // the id went back to -1
  panel->ChooseItem(1);
  EXPECT_EQ(panel->Preview(), "[Normal]\r\nGold \xC3\x97 3");
}

TEST_F(DebugPresentTest, ListsSplitTheItemsAndSkipCostumesWithoutAStory) {
  auto ids = [](const DebugPresent::ItemDict& items) {
    std::vector<int32_t> out;
    // Takes the keys in the dictionary's own order, so the expected lists below check the order as
    // well as the split.
    for (const auto& entry : items) out.push_back(entry.first);
    return out;
  };
  EXPECT_EQ(ids(DebugPresent::MainItems()), std::vector<int32_t>{1});
  EXPECT_EQ(ids(DebugPresent::CharaItems()), (std::vector<int32_t>{14, 20, 21}));

  std::vector<std::string> shown;
  // The array still contains 0203; only the filter in the loop removes it.
  const auto cloths = GameLib::GameMgr::GetAppearanceDataArray(3001);
  ASSERT_TRUE(cloths);
  for (const auto& [key, cloth] : *cloths)
    if (DebugPresent::IsShownCloth(*cloth)) shown.push_back(key);
  EXPECT_EQ(shown, (std::vector<std::string>{"0000", "0102"}));
  // A row with default values counts as having no story, so it is not shown.
  EXPECT_FALSE(DebugPresent::IsShownCloth(CharaAppearanceDataM{}));
}

TEST_F(DebugPresentTest, PagedScrollStopsAtTheTopButNotAtTheBottom) {
  // One row is 50 high here. Seven rows up from 150 would be 150 - 350 = -200, which is held at 0.
  panel->scrol_spped = 50.0f;
  panel->scrollViewVector_main.y = 150.0f;  // three rows
  panel->ScrollMain(-7);
  EXPECT_EQ(panel->scrollViewVector_main.y, 0.0f);
  panel->ScrollMain(-1);
  EXPECT_EQ(panel->scrollViewVector_main.y, 0.0f);
  panel->ScrollMain(7);
  panel->ScrollMain(7);
  // Two pages of seven rows are 2 * 7 * 50 = 700, far more than the few rows here need: ScrollMain
  // itself has no lower end.
  EXPECT_EQ(panel->scrollViewVector_main.y, 700.0f);
}

TEST_F(DebugPresentTest, TheDebugSceneHasThePanelOnAPage) {
  OpenDebugScene();
  // This is the panel placed by the scene, not the fixture's own, so it checks the URL and label
  // set in the scene data.
  const auto* present = Part<DebugPresent>("DebugPageList/page_present/present");
  ASSERT_TRUE(present);
  EXPECT_EQ(present->_url, kPath);
  EXPECT_EQ(present->_labelText, "Presents");
}

TEST_F(DebugPresentTest, TheHeroineListIsPressedThroughItsScrollViewHeldWithinItsRows) {
  testsupport::Screenshot shot(h.engine());
  panel->ChooseObjectType(DebugPresent::kObjectChara);
  // Three master rows fit the view, so a scroll from the arrows comes back to the top.
  panel->scrollViewVector_main.y = 500.0f;
  // The offset is corrected when a frame is drawn, not when it is written, so a step is needed
  // before the check.
  h.Step();
  EXPECT_EQ(panel->scrollViewVector_main.y, 0.0f);
  // Rows of 50 from the view's top (GUI y 70): the second is heroine 3002 (5 is no player).
  h.TapAtScreen({400, 640.0f - 145});
  EXPECT_EQ(panel->_query_object_id, "3002");
  // GUI y 95 is 25 below the view's top, the middle of the first row.
  h.TapAtScreen({400, 640.0f - 95});
  EXPECT_EQ(panel->_query_object_id, "3001");
}

}  // namespace
