// The status panel on its template and on small hand-made panels: page stepping, the status
// page's favour gauge, rarity and injury marks, the skill rows' lock, seal and empty states,
// the record page's averages and small heroine, and the hub's help window.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "chara/detail/CharaDetailComponents.h"
#include "chara/detail/hub/CharaFavoriteButton.h"
#include "chara/detail/hub/ConfirmCharaHelp.h"
#include "chara/detail/status/CharaStatus.h"
#include "chara/detail/status/CharaStatusInfo.h"
#include "chara/detail/status/CharaStatusInfoSkillUnit.h"
#include "chara/detail/status/StatusBeforeAfter.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/CharaDataM.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonConfig.h"
#include "navi/league/LeagueCharaSd.h"
#include "navi/navi/NaviChara.h"
#include "navi/status/CharaZoom.h"
#include "navi/status/SdCharaFigure.h"
#include "net/request/HttpLoader.h"
#include "team/TeamCardHooks.h"
#include "tests/assets/SspPackFixture.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/support/servers/PictureServer.h"
#include "ui/control/ButtonAction.h"

namespace {

using Chara::CharaStatusInfo;
using Chara::ConfirmCharaHelp;

// The cases below show this skill sealed on a rarity 2 card and open on a rarity 3 card, so it
// marks the boundary of the seal rule.
constexpr int32_t kSealedSkill = 30000001;

// Puts a display name on a skill row from the charatest builders. The skill tests read these names
// back from the labels, so a name changed in SetUp must change in their case tables too.
Dict NamedSkill(Dict row, const char* name) {
  row.Set("skill_name", name);
  return row;
}

// Shared setup for the panel tests: master rows, registered components and a harness, plus helpers
// that build a card, build the panel and read it by object path. GoogleTest makes a new fixture
// object for each test, so the harness isn't shared between tests.
class StatusPanel : public charatest::CharaMasterFixture {
 protected:
  void SetUp() override {
    charatest::CharaMasterFixture::SetUp();
    // A failure here is fatal: SetUp stops, and GoogleTest skips the test body but still runs
    // TearDown. The three rows cover an active skill, a passive one and one that can be sealed.
    ASSERT_TRUE(SkillTable::SetSkillData(
                    charatest::Table(
                        {NamedSkill(charatest::ActiveSkillRow(601, 2, 1250), "Blast"),
                         NamedSkill(charatest::PassiveSkillRow(501, 10, 0), "Calm"),
                         NamedSkill(charatest::ActiveSkillRow(kSealedSkill, 2, 900), "Comet")}))
                    .ok());
    // Must come before a panel is built, because the templates and the inline JSON refer to
    // components by type name.
    RegisterCharaDetailComponents();
  }
  void TearDown() override {
    // The sub skill test switches this global off. Restoring it here rather than in that test also
    // covers an early exit through a failed ASSERT.
    CommonConfig::IS_VER6_MODE = true;
    // Drops the manager together with the cards a StatusPage test put in it, before the base
    // fixture takes down the master tables. The order mirrors SetUp, where the base goes first.
    GameLib::GameMgr::FreeInstance();
    charatest::CharaMasterFixture::TearDown();
  }

  // Heroine 3001 in the default costume with `favor` trust against a cap of 100.
  static std::shared_ptr<StdChara::CharaDataEx> Card(int32_t rarity, int32_t favor) {
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = 101;
    card->_chara_id = 3001;
    card->_rarity = rarity;
    auto heroine = std::make_shared<CharaDataM>();
    heroine->_name = "Heroine 3001";
    card->_charaDataM = heroine;
    auto master = std::make_shared<CharaAppearanceDataM>();
    // The last stage value acts as the trust cap: a favor of 40 reads "40/100", while 100 or more
    // reads as the bare number.
    master->_stage_data = {{50, "a"}, {100, "b"}};
    auto costume = std::make_shared<StdChara::AppearanceUserData>();
    costume->_chara_id = 3001;
    costume->_favor = favor;
    // Skill 601 is "Blast" in the fixture's table, which is the name expected in the costume row
    // of the skill page.
    costume->_skill_id = 601;
    costume->_dataM = master;
    card->_appearance_data["0000"] = costume;
    // The map entry and the worn costume are the same object. A test can therefore edit the
    // costume through either path, and the costume button test compares the two pointers to prove
    // that nothing was equipped.
    card->_now_appearance_user_data = costume;
    return card;
  }

  CharaStatusInfo* MakePanel() {
    engine::SceneObject* made = engine::Instantiate(CharaStatusInfo::TEMPLATE);
    // This check doesn't stop the test, and null can be returned, so callers assert on the result
    // before using it.
    EXPECT_NE(made, nullptr);
    return made ? made->GetComponent<CharaStatusInfo>() : nullptr;
  }
  static std::string Text(const CharaStatusInfo& panel, const std::string& path) {
    engine::SceneObject* obj = panel.gameObject()->Find(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    // A missing object or label gives a marker containing the path, so a failed comparison prints
    // which path was wrong instead of crashing on a null pointer.
    return label ? label->text() : "<missing " + path + ">";
  }
  static bool Active(const CharaStatusInfo& panel, const std::string& path) {
    engine::SceneObject* obj = panel.gameObject()->Find(path);
    // A path that finds nothing reads as inactive, the same as a hidden object. Keep the paths in
    // step with the template when checking for false.
    return obj && obj->activeSelf();
  }

  testsupport::Harness h;
};

// A panel with only `pages` page objects, the five marks and the switch button.
CharaStatusInfo* SmallPanel(int pages) {
  // Builds two JSON fragments from the page count. For two pages, names becomes "p0", "p1" for the
  // component's list, and children holds the matching objects, each followed by a comma. The
  // trailing comma is valid because the mark m0 always comes next.
  std::string names, children;
  for (int i = 0; i < pages; ++i) {
    names += (i ? ", " : "") + std::string("\"p") + std::to_string(i) + "\"";
    children += "{\"name\": \"p" + std::to_string(i) + "\"}, ";
  }
  const std::string text =
      R"({"name": "panel", "components": [{"type": "CharaStatusInfo", "_obj_info": [)" + names +
      R"(], "_obj_info_num": ["m0", "m1", "m2", "m3", "m4"], "_button": "btn"}], "children": [)" +
      children +
      R"({"name": "m0"}, {"name": "m1"}, {"name": "m2"}, {"name": "m3"}, {"name": "m4"},
          {"name": "btn", "components": [{"type": "ButtonAction"}]}]})";
  engine::SceneObject* made = engine::InstantiateFromText("small panel", text);
  return made ? made->GetComponent<CharaStatusInfo>() : nullptr;
}

TEST_F(StatusPanel, ThePageButtonStepsThroughThePagesThePanelHasSkippingTheFans) {
  struct Case {
    int pages;
    std::vector<int32_t> steps;  // the page after Init and after each press
  };
  // Page 2 is the one skipped. With six pages the button goes 0, 1, 3, 4, 5 and wraps to 0; with
  // three pages the skipped page is also the last, so page 1 wraps straight to 0. A single page
  // stays on 0.
  const Case cases[] = {
      {6, {0, 1, 3, 4, 5, 0}}, {4, {0, 1, 3, 0}}, {3, {0, 1, 0}}, {2, {0, 1, 0}}, {1, {0, 0}}};
  for (const Case& c : cases) {
    CharaStatusInfo* panel = SmallPanel(c.pages);
    ASSERT_NE(panel, nullptr) << c.pages;
    panel->Init(3001, "0000", true);
    panel->SetParam(Card(3, 10), 0);
    // The first entry is the page shown before a press, which is why the loop over the expected
    // steps starts at 1.
    std::vector<int32_t> seen{panel->CurrentPage()};
    for (size_t i = 1; i < c.steps.size(); ++i) {
      panel->PageButton()->Action();
      seen.push_back(panel->CurrentPage());
      // After each press exactly the current page's object may be active, so a page left on by the
      // previous step fails here as well.
      for (int p = 0; p < c.pages; ++p)
        EXPECT_EQ(panel->gameObject()->Find("p" + std::to_string(p))->activeSelf(),
                  p == seen.back())
            << c.pages << " pages, page " << p;
    }
    EXPECT_EQ(seen, c.steps) << c.pages << " pages";
  }
  // The record page lights the mark it shares with the fans page.
  CharaStatusInfo* panel = SmallPanel(6);
  // With false as the last argument the panel hides its page button; the cases above pass true
  // because they press it.
  panel->Init(3001, "0000", false);
  EXPECT_FALSE(panel->PageButton()->gameObject()->activeSelf());
  // Asking for page 2 directly lands on page 3, so the skip holds for a requested page as well as
  // for the button. Mark m2 is then the one lit, since five marks serve six pages.
  panel->SetParam(Card(3, 10), 2);
  EXPECT_EQ(panel->CurrentPage(), 3);
  for (int m = 0; m < 5; ++m)
    EXPECT_EQ(panel->gameObject()->Find("m" + std::to_string(m))->activeSelf(), m == 2) << m;
}

TEST_F(StatusPanel, TheStatusPageShowsTrustAgainstTheDefaultCostumesCapAndRankToNextRarity) {
  struct Case {
    int32_t rarity, rank_exp, favor;
    std::string trust, next;
  };
  // Growth rows: rarity 4 ends at 600 rank points; 7 is the top rarity.
  const Case cases[] = {{4, 350, 40, "40/100", "250"},
                        {4, 0, 100, "100", "600"},
                        {5, 700, 150, "150", "300"},
                        {7, 1500, 10, "10/100", "-"}};
  CharaStatusInfo* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  panel->Init(3001, "0000", true);
  // One panel takes the cards in turn, so SetParam must overwrite what the previous card left
  // behind, such as the "/100" part when trust reaches the cap.
  for (const Case& c : cases) {
    auto card = Card(c.rarity, c.favor);
    card->_rank_exp = c.rank_exp;
    panel->SetParam(card, 0);
    EXPECT_EQ(Text(*panel, "info/status1/param/favor/value"), c.trust) << c.rarity;
    EXPECT_EQ(Text(*panel, "info/status1/text_rarity_next"), c.next) << c.rarity;
    EXPECT_TRUE(Active(*panel, "info/status1/rarity_yet"));
    EXPECT_FALSE(Active(*panel, "info/status1/rarity_max"));
  }
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  // One frame is run with the camera in place before saving. The picture shows the last case, and
  // an empty result from Save counts as a failure.
  h.Step();
  EXPECT_NE(shot.Save("chara_status_info_status"), "");
}

TEST_F(StatusPanel, AnInjuredCardShowsTheInjuryButtonInsteadOfItsCondition) {
  CharaStatusInfo* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  panel->Init(3001, "0000", true);
  // The injured card comes first so that the second pass also proves the injury button goes away
  // again when the same panel gets a healthy card.
  for (bool injured : {true, false}) {
    auto card = Card(3, 10);
    if (injured) {
      card->_injury = 1;
      card->_injury_time = TimeManager::String2DateTime("2024-05-02 10:00:00");
    }
    panel->SetParam(card, 0);
    EXPECT_EQ(Active(*panel, "info/status1/btn_injury"), injured);
    EXPECT_EQ(Active(*panel, "info/status1/condition"), !injured);
    EXPECT_EQ(Active(*panel, "info/status1/btn_condition"), !injured);
  }
}

TEST_F(StatusPanel, LearnedSkillRowsShowLockEmptyNameCostAndSeal) {
  struct Case {
    const char* what;
    int32_t records;  // how many records the card has (the rest of the five rows lock)
    int32_t skill_id;
    int32_t rarity;
    bool locked;
    std::string name;
    bool cost, seal;
  };
  // A row without a record is locked, while a record with skill -1 is open and reads "N/A". The
  // cost shows for active skills and not for the passive one. The last two cases differ in card
  // rarity alone, which isolates the seal rule.
  const Case cases[] = {
      {"no record", 0, 601, 3, true, "", false, false},
      {"empty record", 1, -1, 3, false, "N/A", false, false},
      {"active skill", 1, 601, 3, false, "Blast", true, false},
      {"passive skill", 1, 501, 3, false, "Calm", false, false},
      {"high skill, low rarity", 1, kSealedSkill, 2, false, "Comet", true, true},
      {"high skill, rarity 3", 1, kSealedSkill, 3, false, "Comet", true, false},
  };
  CharaStatusInfo* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  panel->Init(3001, "0000", true);
  for (const Case& c : cases) {
    auto card = Card(c.rarity, 10);
    // The first argument is the record id that GetSkillUnit_fromManId looks up later. With at most
    // one record, id 70 is found when a record exists and id 71 is never found.
    for (int32_t i = 0; i < c.records; ++i) card->_lern_skill.emplace_back(70 + i, c.skill_id, 1);
    panel->SetParam(card, CharaStatusInfo::SKILL);
    // Fatal on purpose, since the checks below address rows by slot number up to slot4.
    ASSERT_EQ(panel->skill_slot().size(), 5u);
    const std::string row = "info/skill/slot0/unit/";
    EXPECT_EQ(Active(*panel, row + "lock"), c.locked) << c.what;
    EXPECT_EQ(Active(*panel, row + "release"), !c.locked) << c.what;
    // A locked row keeps its release part hidden, so its name, cost and seal aren't compared.
    if (!c.locked) {
      EXPECT_EQ(Text(*panel, row + "release/text_name"), c.name) << c.what;
      EXPECT_EQ(Active(*panel, row + "release/text_cost"), c.cost) << c.what;
      EXPECT_EQ(Active(*panel, row + "release/seal"), c.seal) << c.what;
    }
    // No case has more than one record, so the fifth row must stay locked throughout.
    EXPECT_TRUE(Active(*panel, "info/skill/slot4/unit/lock")) << c.what;
    EXPECT_EQ(panel->GetSkillUnit_fromManId(70) != nullptr, c.records > 0) << c.what;
    EXPECT_EQ(panel->GetSkillUnit_fromManId(71), nullptr) << c.what;
  }
  // The costume's own skill fills the costume row.
  EXPECT_EQ(Text(*panel, "info/skill/appearance/unit/release/text_name"), "Blast");
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("chara_status_info_skills"), "");
}

TEST_F(StatusPanel, TheSubSkillRowOpensOnlyForTopRarityCardsInVersionSix) {
  struct Case {
    bool ver6;
    int32_t rarity, sub_skill;
    bool row, lock, not_equip, release;
  };
  // Version mode decides whether the row exists, even for a rarity 14 card with a skill. Inside a
  // visible row exactly one state shows: lock at rarity 7, not_equip for skill -1 at rarity 14,
  // and release when a skill is set.
  const Case cases[] = {{false, 14, 601, false, false, false, false},
                        {true, 7, 601, true, true, false, false},
                        {true, 14, -1, true, false, true, false},
                        {true, 14, 601, true, false, false, true}};
  for (const Case& c : cases) {
    // Set before the panel is made, and a new panel is made per case, so that building, Init and
    // SetParam all run under the same mode.
    CommonConfig::IS_VER6_MODE = c.ver6;
    CharaStatusInfo* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    panel->Init(3001, "0000", true);
    auto card = Card(c.rarity, 10);
    // The sub skill belongs to the worn costume rather than to the card.
    card->_now_appearance_user_data->_sub_skill_id = c.sub_skill;
    panel->SetParam(card, CharaStatusInfo::SKILL);
    const std::string row = "info/skill/sub/unit";
    EXPECT_EQ(Active(*panel, row), c.row) << c.rarity;
    if (!c.row) continue;
    EXPECT_EQ(Active(*panel, row + "/lock"), c.lock) << c.rarity;
    EXPECT_EQ(Active(*panel, row + "/not_equip"), c.not_equip) << c.rarity;
    EXPECT_EQ(Active(*panel, row + "/release"), c.release) << c.rarity;
  }
}

TEST_F(StatusPanel, TheRecordPageAddsLeagueAndExhibitionAndAveragesWithoutDividingByZero) {
  struct Case {
    int32_t games, points, shots;
    std::string per_game, rate;
  };
  // Three games with one point give 1 / 3 = 0.3333 per game, and one point from three shots gives
  // 33.33 percent. With no games or no shots the average reads "0"; 6 points in 4 games still give
  // 1.5 while the rate is "0".
  const Case cases[] = {{0, 0, 0, "0", "0"},
                        {4, 6, 0, "1.5", "0"},
                        {3, 1, 3, "0.3333", "33.33"},
                        {1200, 2400, 4800, "2", "50"}};
  CharaStatusInfo* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  panel->Init(3001, "0000", true);
  for (const Case& c : cases) {
    auto card = Card(3, 10);
    // An odd count leaves its remainder to the exhibition part: 3 games split into 1 and 2. The
    // sum stays exact, and neither part alone gives the expected average.
    card->_league_game = c.games / 2;
    card->_exhibition_game = c.games - c.games / 2;
    // Points are entered on the league side and shots on the exhibition side, so the rate comes
    // out right only if both kinds of match are added before dividing.
    card->_league_get_point = c.points;
    card->_exhibition_shoot = c.shots;
    panel->SetParam(card, CharaStatusInfo::RECORD);
    EXPECT_EQ(Text(*panel, "info/record/get_point_ave/value"), c.per_game) << c.games;
    EXPECT_EQ(Text(*panel, "info/record/goal_ave/value"), c.rate) << c.games;
  }
  // Still the last case: 600 + 600 games, shown with a thousands separator.
  EXPECT_EQ(Text(*panel, "info/record/game/value"), "1,200");
  // These labels belong to the fans and profile pages, yet they are filled although the record
  // page was requested.
  EXPECT_EQ(Text(*panel, "info/fans/total/value"), "?");
  EXPECT_EQ(Text(*panel, "info/profile/name/value"), "Heroine 3001");
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("chara_status_info_record"), "");
}

TEST_F(StatusPanel, BeforeAndAfterArePlainNumbers) {
  engine::SceneObject* made = engine::InstantiateFromText("before after", R"({"name": "ba",
      "components": [{"type": "StatusBeforeAfter", "_before": "b", "_after": "a"}],
      "children": [{"name": "b", "components": [{"type": "TextLabel"}]},
                   {"name": "a", "components": [{"type": "TextLabel"}]}]})");
  ASSERT_NE(made, nullptr);
  // Unlike the game count on the record page, 1234 gets no thousands separator, and a negative
  // value keeps its sign.
  made->GetComponent<Chara::BottomDetail::StatusBeforeAfter>()->SetVal(1234, -5);
  EXPECT_EQ(made->Find("b")->GetComponent<engine::TextLabel>()->text(), "1234");
  EXPECT_EQ(made->Find("a")->GetComponent<engine::TextLabel>()->text(), "-5");
}

TEST_F(StatusPanel, TheHelpWindowSwitchesPagesAndRunsItsCloseAction) {
  engine::SceneObject* made = engine::Instantiate(ConfirmCharaHelp::TEMPLATE);
  ASSERT_NE(made, nullptr);
  auto* help = made->GetComponent<ConfirmCharaHelp>();
  int closed = 0;
  // Installed before Init, so the counter would catch the action if Init ran it on a window that
  // was never open.
  help->SetCloseAction([&closed] { ++closed; });
  help->Init();
  EXPECT_FALSE(help->IsActive());
  EXPECT_EQ(closed, 0) << "closing a closed window runs nothing";
  help->Open(ConfirmCharaHelp::TYPE::SKILL);
  EXPECT_TRUE(help->IsActive());
  EXPECT_TRUE(made->Find("Dialog/skill")->activeSelf());
  EXPECT_FALSE(made->Find("Dialog/costume")->activeSelf());
  // The buttons sit inside the pages they leave, so each press must hide its own page and show the
  // other one.
  made->Find("Dialog/skill/btn_to_costume")->GetComponent<ButtonAction>()->Action();
  EXPECT_TRUE(made->Find("Dialog/costume")->activeSelf());
  EXPECT_FALSE(made->Find("Dialog/skill")->activeSelf());
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  h.Step(12);
  EXPECT_NE(shot.Save("chara_help_costume"), "");
  made->Find("Dialog/costume/btn_to_skill")->GetComponent<ButtonAction>()->Action();
  EXPECT_TRUE(made->Find("Dialog/skill")->activeSelf());
  // The count goes from 0 to exactly 1: switching pages must not run the close action, and closing
  // must not run it twice.
  made->Find("Dialog/Close")->GetComponent<ButtonAction>()->Action();
  EXPECT_FALSE(help->IsActive());
  EXPECT_EQ(closed, 1);
}

}  // namespace

namespace {

using Chara::CharaStatus;

// Tests the whole page rather than the bare panel. The page receives a card id and finds the card
// through GameMgr, so Make fills the manager before it builds the page.
class StatusPage : public StatusPanel {
 protected:
  // Card 101 of `heroine` owning `costumes` costumes, in the manager's cards.
  CharaStatus* Make(int32_t heroine, int costumes) {
    auto card = Card(3, 10);
    card->_chara_id = heroine;
    card->_favorite = 1;
    // Starts at 1 because Card already supplies costume "0000". Asking for 3 costumes adds "0101"
    // and "0102", the keys the costume button test steps through.
    for (int i = 1; i < costumes; ++i)
      card->_appearance_data["010" + std::to_string(i)] =
          std::make_shared<StdChara::AppearanceUserData>();
    GameLib::GameMgr::CharaDataMap cards;
    cards[101] = card;
    // Must precede Init, which is given just the id 101.
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    engine::SceneObject* made = engine::Instantiate(CharaStatus::TEMPLATE);
    auto* page = made ? made->GetComponent<CharaStatus>() : nullptr;
    if (page) page->Init(101);
    return page;
  }
};

TEST_F(StatusPage, OutsideTheListAndHomeScenesThePageHidesItsButtonsAndPageSwitch) {
  CharaStatus* page = Make(3001, 1);
  ASSERT_NE(page, nullptr);
  // The test sets up no list or home scene, and the page then reports SCOUT. The hidden buttons
  // and page switch below go with that type.
  EXPECT_EQ(page->GetType(), CharaStatus::TYPE::SCOUT);
  engine::SceneObject* root = page->gameObject();
  EXPECT_FALSE(root->Find("status/buttons")->activeSelf());
  EXPECT_FALSE(root->Find("zoom/btn_talk")->activeSelf());
  EXPECT_FALSE(page->GetStatusInfo()->PageButton()->gameObject()->activeSelf());
  EXPECT_FALSE(root->Find("zoom/appearance")->activeSelf()) << "a single costume";
  // The panel is filled although its controls are hidden: the card's trust of 10 arrived through
  // the manager.
  EXPECT_EQ(Text(*page->GetStatusInfo(), "info/status1/param/favor/value"), "10/100");
}

TEST_F(StatusPage, TheRotateButtonOpensTheZoomOnlyForHeroinesThatMayTurn) {
  Dict heroine = charatest::HeroineRow(3002, 100, 800, 900);
  heroine.Set("rotate_flg", 0);
  // Supplies a table with both heroines, differing in rotate_flg, so the loop can compare a
  // heroine that may turn with one that may not.
  ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(
                  charatest::Table({charatest::HeroineRow(3001, 100, 800, 900), heroine}))
                  .ok());
  for (int32_t id : {3001, 3002}) {
    CharaStatus* page = Make(id, 2);
    ASSERT_NE(page, nullptr);
    auto* rotate = page->gameObject()->Find("status/buttons/rotate")->GetComponent<ButtonAction>();
    EXPECT_EQ(rotate->_invalid_flg, id == 3002) << id;
    EXPECT_TRUE(page->gameObject()->Find("zoom/appearance")->activeSelf()) << "two costumes";
    // Pressed for both heroines. On the invalid button the press must have no effect, which leaves
    // the page on the status screen.
    rotate->Action();
    EXPECT_EQ(page->GetScreen(),
              id == 3001 ? CharaStatus::SCREEN::ZOOM : CharaStatus::SCREEN::STATUS)
        << id;
  }
}

TEST_F(StatusPage, TheZoomButtonsFadeAfterTheStayAndComeBackOnATouch) {
  CharaStatus* page = Make(3001, 2);
  ASSERT_NE(page, nullptr);
  page->ChangeScreen(CharaStatus::SCREEN::ZOOM);
  auto* back = page->gameObject()->Find("zoom/rotate")->GetComponent<ButtonAction>();
  struct Case {
    int frames;  // untouched frames so far
    float alpha;
    bool valid;
  };
  // The values fit a linear fade of 30 frames counted from frame 121: (136 - 121) / 30 leaves 0.5,
  // and frame 151 reaches 0. The button is already invalid at half alpha, and further untouched
  // frames keep alpha at 0.
  const Case cases[] = {
      {120, 1.0f, true}, {136, 0.5f, false}, {151, 0.0f, false}, {200, 0.0f, false}};
  int done = 0;
  for (const Case& c : cases) {
    // The counter carries over between cases, so these are 120, 16, 15 and 49 further steps.
    // Calling FadeStep directly keeps the count independent of the harness frames.
    for (; done < c.frames; ++done) page->FadeStep(false);
    EXPECT_NEAR(page->ZoomButtonAlpha(), c.alpha, 1e-4) << c.frames;
    EXPECT_EQ(!back->_invalid_flg, c.valid) << c.frames;
  }
  // A single touched step restores full alpha and a valid button at once, with no fade in. The
  // press on the back button below relies on this.
  page->FadeStep(true);
  EXPECT_FLOAT_EQ(page->ZoomButtonAlpha(), 1.0f);
  EXPECT_FALSE(back->_invalid_flg);
  // Back on the status screen the fade stops with the zoom screen hidden.
  back->Action();
  EXPECT_EQ(page->GetScreen(), CharaStatus::SCREEN::STATUS);
  EXPECT_FALSE(page->gameObject()->Find("zoom")->activeSelf());
}

TEST_F(StatusPage, AnUnchangedFavouriteSendsNothingAtSceneEnd) {
  CharaStatus* page = Make(3001, 1);
  ASSERT_NE(page, nullptr);
  // The button starts from the card's own value, set to 1 in Make. Since nothing changes it, there
  // is no difference to send.
  EXPECT_EQ(page->GetFavoriteButton()->GetFavorite(), 1);
  HttpLoader loader;
  page->StartEndScene(loader);
  // True without running a frame, because there is no request to wait for.
  EXPECT_TRUE(page->IsEndSceneOK(loader));
  EXPECT_TRUE(loader.GetData("exe_chara_favorite") == nullptr) << "nothing was queued";
}

// Answers job 1 whatever the card id, which the test expects to appear as the stadium mark.
class StadiumJob : public Team::TeamCardHooks {
 public:
  int32_t GetCharaManageType(int32_t) override { return 1; }
};

TEST_F(StatusPage, TheAffiliationMarkShowsTheCardsClubJob) {
  Team::TeamCardHooks::Install(std::make_shared<StadiumJob>());
  CharaStatus* page = Make(3001, 1);
  // The plain hooks go back as soon as the page is built, ahead of the assertion that could leave
  // the test, so later tests don't inherit the job.
  Team::TeamCardHooks::Install(std::make_shared<Team::TeamCardHooks>());
  ASSERT_NE(page, nullptr);
  // Exactly one of the four marks may be lit. The names must match the template's object names
  // letter for letter, including "clunhouse".
  for (const char* name : {"icon_team", "clunhouse", "company", "stadium"}) {
    engine::SceneObject* mark =
        page->GetStatusInfo()->gameObject()->Find(std::string("info/status1/belong/") + name);
    ASSERT_NE(mark, nullptr) << name;
    EXPECT_EQ(mark->activeSelf(), std::string(name) == "stadium") << name;
  }
}

TEST_F(StatusPage, WithoutLinesTheTalkButtonsStayInertThroughTheFade) {
  CharaStatus* page = Make(3001, 2);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->CanTalk());
  page->ChangeScreen(CharaStatus::SCREEN::ZOOM);
  auto* talk = page->gameObject()->Find("zoom/btn_talk")->GetComponent<ButtonAction>();
  auto* back = page->gameObject()->Find("zoom/rotate")->GetComponent<ButtonAction>();
  // A touch normally makes the zoom buttons valid again. The back button shows that this step ran,
  // while the talk button must stay invalid because CanTalk is false.
  page->FadeStep(true);
  EXPECT_FALSE(back->_invalid_flg);
  EXPECT_TRUE(talk->_invalid_flg);
  // A talk press without lines changes nothing.
  page->Talk(page->GetNaviZoom());
  EXPECT_EQ(page->SerifIndex(), 0);
}

TEST_F(StatusPage, TheCostumeButtonShowsTheNextCostumeWithoutEquippingIt) {
  // The picture server has no standing pictures: each load ends without one.
  testsupport::PictureServer pictures;
  CharaStatus* page = Make(3001, 3);
  ASSERT_NE(page, nullptr);
  page->ChangeScreen(CharaStatus::SCREEN::ZOOM);
  NaviChara* navi = page->GetNaviZoom();
  ASSERT_NE(navi, nullptr);
  // Pose and costume together form the four-character key used in the card's costume map, which
  // lets the test compare the picture shown with an owned costume.
  EXPECT_EQ(StdChara::CharaFormat(navi->GetPose(), navi->GetCostume()), "0000");
  EXPECT_FLOAT_EQ(navi->gameObject()->localEulerZ(), 90.0f) << "turned sideways";
  auto* change = page->gameObject()->Find("zoom/appearance")->GetComponent<ButtonAction>();
  // With three costumes the button follows the keys in order and wraps from "0102" to the one worn
  // at the start. Each change must finish before the next press.
  for (const char* next : {"0101", "0102", "0000"}) {
    change->Action();
    // The server's answer comes from another thread.
    ASSERT_TRUE(h.StepUntilRealtime([&] { return !page->IsChangingAppearance(); })) << next;
    EXPECT_EQ(StdChara::CharaFormat(navi->GetPose(), navi->GetCostume()), next);
  }
  EXPECT_EQ(GameLib::GameMgr::GetInstance()->GetCharaData(101)->_now_appearance_user_data,
            GameLib::GameMgr::GetInstance()->GetCharaData(101)->_appearance_data["0000"])
      << "the card still wears its costume";
}

TEST_F(StatusPage, ACostumeChangeWhoseLinesNeverLoadEndsAfterTheWait) {
  CharaStatus* page = Make(3001, 2);
  ASSERT_NE(page, nullptr);
  page->ChangeScreen(CharaStatus::SCREEN::ZOOM);
  // The line load that never ends.
  NaviChara::_is_loading = true;
  page->gameObject()->Find("zoom/appearance")->GetComponent<ButtonAction>()->Action();
  h.Step(CharaZoom::kLoadWaitFrames / 2);
  // Kept in a variable so that the state halfway through the wait can be checked after the flag
  // has been reset.
  const bool waiting = page->IsChangingAppearance();
  // Together with the first half this runs two and a half times the wait plus 5 frames, well past
  // the limit, while the flag still says loading.
  h.Step(2 * CharaZoom::kLoadWaitFrames + 5);
  NaviChara::_is_loading = false;
  EXPECT_TRUE(waiting);
  EXPECT_FALSE(page->IsChangingAppearance()) << "the change shows what arrived";
  EXPECT_EQ(
      StdChara::CharaFormat(page->GetNaviZoom()->GetPose(), page->GetNaviZoom()->GetCostume()),
      "0101");
}

TEST_F(StatusPage, AChosenHeroineShowsOnBothNavigators) {
  CharaStatus* page = Make(3001, 1);
  ASSERT_NE(page, nullptr);
  // Pose 1 and costume 2 give "0102", a costume the card doesn't own, so the navigators must take
  // it from this call and not from the card.
  page->SetChara(3001, 1, 2);
  page->UpdateData();
  for (NaviChara* navi : {page->GetNaviStatus(), page->GetNaviZoom()}) {
    ASSERT_NE(navi, nullptr);
    EXPECT_EQ(StdChara::CharaFormat(navi->GetPose(), navi->GetCostume()), "0102");
  }
}

TEST_F(StatusPage, TheRecordPagesSmallHeroineRunsOnlyOnceHerBundlesWereAskedFor) {
  using Type = League::LeagueCharaSd::ANIMATION_TYPE;
  ASSERT_TRUE(GameLib::GameMgr::GetInstance()->CreateSysObj("status-figure"));
  // The packs are available from the start. The null checks that follow therefore show that the
  // figure stays empty until its bundles are requested, not that they are absent.
  for (const auto& each : CharaStatusWindow::kFigureAnimations)
    ASSERT_TRUE(
        testsupport::AddSspPack(std::string("ssp5/") + each.bundle, {each.object}, "Figure"));
  CharaStatus* page = Make(3001, 1);
  ASSERT_NE(page, nullptr);
  CharaStatusInfo* info = page->GetStatusInfo();
  League::LeagueCharaSd* figure = info->LeagueChara();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->GetSSP(Type::RUN), nullptr) << "nothing before her bundles are asked for";
  // Showing the record page alone must not start the load; that is left to LoadCharaStatusInfo.
  info->ChangeInfo(CharaStatusInfo::RECORD);
  h.Step();
  EXPECT_FALSE(info->IsResourceLoad());

  page->LoadCharaStatusInfo(3001, page, "StatusFigure");
  // True immediately after the request, before a frame has run.
  EXPECT_TRUE(info->IsResourceLoad());
  h.Step(3);
  h.ClearErrors();  // this test's install holds no league face or uniform
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData(101);
  // Init runs again after the frames that follow the request, and the animations are checked once
  // both have happened.
  info->Init(3001, "0000", true);
  for (const auto& each : CharaStatusWindow::kFigureAnimations)
    EXPECT_NE(figure->GetSSP(each.type), nullptr) << each.bundle;
  EXPECT_FALSE(figure->gameObject()->activeSelf()) << "hidden until the record page shows";
  // The page is requested here, but the figure appears a frame later, so it is checked both before
  // and after the step.
  info->SetParam(card, CharaStatusInfo::RECORD);
  EXPECT_FALSE(figure->gameObject()->activeSelf());
  h.Step();
  EXPECT_TRUE(figure->gameObject()->activeSelf()) << "shown a frame after the page";
  EXPECT_TRUE(figure->CheckPlaySdChara(Type::RUN));
  // Called while she is running: the tap must switch the animation from RUN to JUMP1 and start
  // playing it.
  figure->Action();
  EXPECT_EQ(figure->GetAnimationType(), Type::JUMP1) << "a tap jumps";
  EXPECT_TRUE(figure->CheckPlaySdChara(Type::JUMP1));

  // Releasing clears the animations but leaves the figure object itself in place, which is why it
  // can still be queried.
  page->ReleaseCharaStatusInfo();
  for (const auto& each : CharaStatusWindow::kFigureAnimations)
    EXPECT_EQ(figure->GetSSP(each.type), nullptr) << each.bundle;
}

}  // namespace
