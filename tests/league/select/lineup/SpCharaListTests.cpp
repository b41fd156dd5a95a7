// The lineup window's list of the coming match's special heroines: the event rows of the
// division played (effect "event points" only), owned and not owned, any outfit and one outfit,
// and the detail of one heroine, which a second heroine replaces.

#include <string>

#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "data/master/MasterTables.h"
#include "navi/navi/NaviChara.h"
#include "tests/league/select/lineup/LineupFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/list/ScrollControlList.h"

namespace selecttest {
namespace {

// Opens the lineup window on event tables built by the test and reads the list and the detail
// through their scene paths. SetUp supplies the masters of heroines 3001 and 3005 and the one
// outfit used. Each test then puts the event league, the special rows and a deck in place before
// ToLineup, and checks what the window made of them. The master tables are static and outlive a
// test, so TearDown empties them again.
class SpCharaListTest : public LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(
                    charatest::Table({Rarity(charatest::HeroineRow(3001, 100, 10, 0), 1),
                                      Rarity(charatest::HeroineRow(3005, 100, 10, 0), 3)}))
                    .ok());
    // Pose 1 and costume 2 of heroine 3005 are what the outfit text "0102" stands for in the
    // special rows. The row here, the picture's path below and that text must name the same
    // outfit.
    ASSERT_TRUE(
        CharaMasters::SetAppearanceData(charatest::Table({charatest::CostumeRow(3005, 1, 2, 0)}))
            .ok());
    // The picture of the outfit row, held as loaded.
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "chara");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "chara");
    // Registered under the path made from 3005, 1 and 2, so the detail's portrait finds its
    // picture already loaded.
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
        GameLib::GameAssetMgr::ASSET_TYPE_CHARA,
        GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara(3005, 1, 2), {sprite}),
        "SpCharaListTests");
  }
  void TearDown() override {
    // Cleared before the base class takes down its own part, so that no event row is left for a
    // later test.
    LeagueMasterTables::SetEvent2LeagueCharaSpDataM(Dict{});
    GameLib::MasterTables::Instance().Clear();
    LineupTest::TearDown();
  }
  static Dict Rarity(Dict row, int32_t rarity) {
    // The row was passed by value, so the caller's own copy keeps its rarity.
    row["rarity"] = rarity;
    return row;
  }
  static Dict SpRow(int32_t data_id, int32_t chara_id, const char* outfit, int32_t division,
                    int32_t effect_id) {
    // Event 50 and league 1 are fixed here and must match the row that EventLeague sets. The sort
    // value equals the data id, so the rows are expected in the order of their ids.
    return Dict{{"data_id", data_id},         {"event_id", 50},
                {"league_type", 0},           {"league_id", 1},
                {"division_id", division},    {"effect_id", effect_id},
                {"chara_id", chara_id},       {"pose_costume_id", outfit},
                {"effect_val1", "1,20|3,40"}, {"sort_val", data_id}};
  }
  void EventLeague() {
    // Ties league 1 to event 50, the event that the rows from SpRow belong to.
    ASSERT_TRUE(LeagueMasterTables::SetLeagueDataM(
                    charatest::Table({Dict{{"league_id", 1}, {"event_id", 50}}}))
                    .ok());
  }
  engine::SceneObject* Wnd() { return TeamEditWnd().gameObject(); }
  engine::SceneObject* Rows() {
    return Wnd()->Find("LeagueSpCharaList/Scroll/ScrollList/Tab1/Window/List/List");
  }
};

TEST_F(SpCharaListTest, TheDivisionsEventHeroinesListWithTheirBonusAndOpenTheirDetail) {
  testsupport::Screenshot shot(h.engine());
  EventLeague();
  // Rows 3 and 4 each miss one condition: the third is for division 3 instead of 2, the fourth has
  // effect 1 instead of 3. Two of the four remain.
  ASSERT_TRUE(LeagueMasterTables::SetEvent2LeagueCharaSpDataM(
                  charatest::Table({SpRow(1, 3001, "-1", 2, 3), SpRow(2, 3005, "0102", 2, 3),
                                    SpRow(3, 3001, "-1", 3, 3), SpRow(4, 3005, "-1", 2, 1)}))
                  .ok());
  GiveDeck(1, {1}, {});
  // Set before the window opens, so that the first row has a level of its own to show.
  cards[1]->_lv = 12;
  ToLineup();
  ASSERT_EQ(TeamEditWnd().SpCharaRows().size(), 2u) << "this division's event-point rows only";
  // Of the two buttons only the plain one is shown, and the list itself stays closed until that
  // button is tapped.
  EXPECT_TRUE(Shown(Wnd(), "LeagueSpCharaBtn/btn"));
  EXPECT_FALSE(Shown(Wnd(), "LeagueSpCharaBtn/btn_team_btl"));
  EXPECT_FALSE(Shown(Wnd(), "LeagueSpCharaList"));
  Tap(Wnd(), "LeagueSpCharaBtn/btn");
  ASSERT_TRUE(Shown(Wnd(), "LeagueSpCharaList"));
  ASSERT_EQ(Rows()->childCount(), 2);
  // The rows are the entries of the dialog's scroll list, which scrolls under its camera.
  auto* list = Rows()->GetComponent<ScrollControlList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetNum(), 2);
  EXPECT_NE(list->GetCamera(), nullptr);
  for (int i = 0; i < 2; ++i) {
    // The row objects must stand where the scroll list computes their places, otherwise scrolling
    // and display would drift apart.
    EXPECT_EQ(Rows()->GetChild(i)->localPosition().y, list->GetListPos(i).y) << i;
  }
  EXPECT_LT(list->GetListPos(1).y, list->GetListPos(0).y) << "downwards";

  struct Row {
    std::string costume;
    bool owned;
    std::string lv;
    std::string bonus;
  };
  // The owned card's rarity (0) finds no bonus below it; the master's rarity 3 gives 40.
  const Row expected[] = {{"ALL", true, "12", "+0"}, {"costume", false, "", "+??"}};
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* row = Rows()->GetChild(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(row, "chara_name_set/texts/_dytext_costume"), expected[i].costume);
    EXPECT_EQ(Shown(row, "chara_name_set/texts/lv"), expected[i].owned);
    // The level and the "not owned" text exclude each other, so exactly one of them is visible in
    // a row.
    EXPECT_EQ(Shown(row, "chara_name_set/texts/text_not_get"), !expected[i].owned);
    if (expected[i].owned) {
      EXPECT_EQ(Text(row, "chara_name_set/texts/lv/_dytext_lv"), "12");
    }
    EXPECT_EQ(Text(row, "chara_name_set/texts/bonus/_text_bonus"), expected[i].bonus);
    EXPECT_EQ(Text(row, "chara_name_set/texts/bonus/_dytext_Pt_name"), "Event Points");
    EXPECT_EQ(Text(row, "chara_name_set/texts/bonus/text_Pt"), "%");
  }
  auto* costume = Rows()->GetChild(1)->Find("chara_name_set/texts/_dytext_costume");
  // The name of a single required outfit is drawn in full red.
  EXPECT_EQ(costume->GetComponent<TextUnit>()->GetColor(), (engine::Color{1, 0, 0, 1}));
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_lineup_event_heroines").empty());

  engine::SceneObject* detail = Wnd()->Find("LeagueSpCharaDetailDlg");
  // No frame passes between the two taps, so the first heroine's picture may still be pending when
  // the second is chosen. A late first picture must not replace the second.
  Tap(Rows()->GetChild(0), "btn_detail");
  // A second heroine before the first picture: only the second shows.
  Tap(Rows()->GetChild(1), "btn_detail");
  ASSERT_TRUE(StepUntil([detail] { return Shown(detail, "Confirm/NaviChara"); }));
  const auto* portrait = detail->Find("Confirm/NaviChara")->GetComponent<NaviChara>();
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(portrait->GetChara(), 3005) << "the portrait draws the second heroine";
  // Pose 1 and costume 2 come from the outfit text "0102" of the second row.
  EXPECT_EQ(portrait->GetPose(), 1);
  EXPECT_EQ(portrait->GetCostume(), 2);
  EXPECT_EQ(Text(detail, "Confirm/StatusAndOwnerInfo/Cloth/_dytext_skill_name"), "costume");
  EXPECT_EQ(Text(detail, "Confirm/StatusAndOwnerInfo/CharaStatus/chara_name_set/name"),
            "Heroine 3005");
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_lineup_event_heroine_detail").empty());
  Tap(detail, "Close");
  EXPECT_FALSE(detail->activeSelf());
}

TEST_F(SpCharaListTest, AnEventWithoutRowsForTheDivisionPlayedKeepsBothButtonsHidden) {
  EventLeague();
  // The only row is for division 3 while division 2 is played. The league does have an event, so
  // it is the missing row alone that hides the buttons.
  ASSERT_TRUE(LeagueMasterTables::SetEvent2LeagueCharaSpDataM(
                  charatest::Table({SpRow(1, 3001, "-1", 3, 3)}))
                  .ok());
  GiveDeck(1, {1}, {});
  ToLineup();
  EXPECT_TRUE(TeamEditWnd().SpCharaRows().empty());
  EXPECT_FALSE(Shown(Wnd(), "LeagueSpCharaBtn/btn"));
  EXPECT_FALSE(Shown(Wnd(), "LeagueSpCharaBtn/btn_team_btl"));
}

}  // namespace
}  // namespace selecttest
