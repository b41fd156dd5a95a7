// The status window: its page ring and lazy pages, the main page's rarity, level, aptitudes,
// injury and assignment, the skill rows, the game record's figures, and the profile pages' waits.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "core/stores/CharaProfData.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/chara/CharaSkillData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "navi/status/CharaStatusWindow.h"
#include "navi/status/GameRecordPage.h"
#include "navi/status/MainStatusPage.h"
#include "navi/status/ProfilePages.h"
#include "navi/status/SdCharaFigure.h"
#include "navi/status/SkillPage.h"
#include "navi/status/StatusSkillRowHooks.h"
#include "team/TeamCardHooks.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/navi/NaviTestSupport.h"
#include "ui/control/ButtonAction.h"

namespace {

using CharaStatusWindow::CharaStatusWindowController;
using PageType = CharaStatusWindow::CharaStatusWindow::PageType;
using namespace CharaStatusWindow::CharaStatusPage;

// Most tests hand a card to the controller, step frames until it reports the end of loading, and
// then read the page's objects by path. A page is null until its first visit, so the helpers
// tolerate missing pages and count the made ones. Skill rows and club assignments reach the window
// through globally installed hooks, which tests replace with recording or fixed-answer versions
// and teardown removes. The rarity points, game record texts and figure ring are checked through
// direct calls, without opening a page.
constexpr int32_t kHeroine = 3005;

// Each call makes a separate card, so a test can change its own freely. The man id 77 is the one
// StadiumStaff answers for, and rarity 3 is the emblem "r3" looked for below.
std::shared_ptr<StdChara::CharaDataEx> Card() {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = 77;
  card->_chara_id = kHeroine;
  card->_rarity = 3;
  return card;
}

class StatusWindowTest : public navitest::NaviTest {
 protected:
  void SetUp() override {
    h.MakeCamera();
    // Made with the manager's system object, whose component runs the page changes.
    ASSERT_TRUE(Mgr()->CreateSysObj("status-test"));
    ASSERT_TRUE(status.Init(nullptr, "StatusTest"));
  }
  // The hooks are installed globally and would outlive the test, so both are cleared here even
  // when the test set neither.
  void TearDown() override {
    CharaStatusWindow::StatusSkillRowHooks::Install(nullptr);
    Team::TeamCardHooks::Install(nullptr);
  }
  std::string Text(PageType page, const std::string& path) {
    CharaStatusPageBase* made = status.Window().GetPage(page);
    engine::SceneObject* obj = made ? made->GetSceneObject()->Find(path) : nullptr;
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
  // The object must be active together with all its parents. False also covers a page not yet made
  // and a path that is not found.
  bool Shown(PageType page, const std::string& path) {
    CharaStatusPageBase* made = status.Window().GetPage(page);
    engine::SceneObject* obj = made ? made->GetSceneObject()->Find(path) : nullptr;
    return obj && obj->activeInHierarchy();
  }
  // Adds one for each page type whose page exists, which makes lazy creation visible as a number.
  int MadePages() {
    int made = 0;
    for (int i = 0; i < static_cast<int>(PageType::End); ++i)
      made += status.Window().GetPage(static_cast<PageType>(i)) != nullptr;
    return made;
  }
  // Runs the button's action directly, then steps until the new page has loaded. The page is ready
  // to read when this returns, provided the wait succeeded.
  void PressNext() {
    auto* next = status.Window()
                     .GetSceneObject()
                     ->Find("btn_change_status_page")
                     ->GetComponent<ButtonAction>();
    next->Action();
    ASSERT_TRUE(h.StepUntil([&] { return status.IsEndLoad(); }));
  }

  // gtest makes a new fixture for every test, so each one starts with a fresh window and no pages.
  CharaStatusWindowController status;
};

TEST_F(StatusWindowTest, PagesAreMadeOnFirstVisitAndTheButtonRingsBackToMain) {
  status.SetupToTopPage(Card());
  EXPECT_FALSE(status.IsEndLoad()) << "false from the call on";
  // Exactly one step rather than a wait, so that a fill taking longer would fail the next line.
  h.Step();
  EXPECT_TRUE(status.IsEndLoad()) << "the main page fills one frame after the change began";
  EXPECT_EQ(MadePages(), 1);
  EXPECT_TRUE(status.Window().GetPage(PageType::Main)->GetSceneObject()->activeSelf());

  const PageType ring[] = {PageType::Skill, PageType::GameRecord, PageType::Profile,
                           PageType::Comment, PageType::Main};
  // The main page already exists, so the count runs 2, 3, 4, 5 over the first four presses and
  // stays at 5 when the ring returns to main.
  int expected_made = 1;
  for (PageType page : ring) {
    PressNext();
    if (page != PageType::Main) ++expected_made;
    EXPECT_EQ(status.Window().GetNowPageType(), page);
    EXPECT_EQ(MadePages(), expected_made);
    for (int i = 0; i < static_cast<int>(PageType::End); ++i) {
      CharaStatusPageBase* made = status.Window().GetPage(static_cast<PageType>(i));
      if (made) {
        // Among the made pages only the current one may be active; pages not made yet are skipped.
        EXPECT_EQ(made->GetSceneObject()->activeSelf(), static_cast<PageType>(i) == page);
      }
    }
  }
}

TEST_F(StatusWindowTest, TheNextCardComesUpOnThePageTheUserLeftAndAHiddenButtonStaysPut) {
  status.SetupToTargetPage(Card(), PageType::Profile);
  ASSERT_TRUE(h.StepUntil([&] { return status.IsEndLoad(); }));
  auto next = Card();
  // Another heroine's id makes this a real change of card rather than a repeat of the one on show.
  next->_chara_id = kHeroine + 1;
  // No page is named here: the window stays on the one it has. The count below remains 1 because
  // opening Profile directly never made the main page.
  status.SetupToNowPage(next);
  EXPECT_FALSE(status.IsEndLoad());
  ASSERT_TRUE(h.StepUntil([&] { return status.IsEndLoad(); }));
  EXPECT_EQ(status.Window().GetNowPageType(), PageType::Profile);
  EXPECT_EQ(MadePages(), 1) << "only the profile page was ever shown";

  status.SetActiveChangeBtn(false);
  EXPECT_FALSE(status.Window().GetSceneObject()->Find("btn_change_status_page")->activeSelf());
}

TEST_F(StatusWindowTest, RarityPointsNeeded) {
  ASSERT_TRUE(CharaMasters::SetCharaGrowRarityData(charatest::Table(
      {charatest::GrowthRow(3, 0, 20000, 1), charatest::GrowthRow(7, 1000, 1100, 1)})));
  struct Case {
    int32_t rarity, rank_exp;
    // For rarity 3 the text is 20000 - 12345 = 7655, written with a separator. Rarity 7 gives a
    // dash although it has a row in the table, and rarity 5 gives one with no row at all.
    const char* text;
  } cases[] = {{3, 12345, "7,655"}, {7, 1050, "-"}, {5, 10, "-"}};
  for (const Case& c : cases) {
    StdChara::CharaDataEx card;
    card._rarity = c.rarity;
    card._rank_exp = c.rank_exp;
    EXPECT_EQ(MainStatusPage::RarityPointText(card), c.text) << "rarity " << c.rarity;
  }
  // The master tables are shared, so the two growth rows are removed before other tests run.
  GameLib::MasterTables::Instance().Clear();
}

// Gives man 77 the type that the main page marks as the stadium, and everyone else -1, which shows
// no mark.
class StadiumStaff : public Team::TeamCardHooks {
 public:
  int32_t GetCharaManageType(int32_t man_id) override { return man_id == 77 ? 1 : -1; }
};

TEST_F(StatusWindowTest, InjuryReplacesConditionAndTheAssignmentMarkFollowsTheClub) {
  // The hook goes in before the card is set up, so that it is there to answer when the page fills.
  Team::TeamCardHooks::Install(std::make_shared<StadiumStaff>());
  auto injured = Card();
  injured->_injury = 1;
  // The latest possible time keeps the injury from having run out, whatever the clock says.
  injured->_injury_time = DateTime::MaxValue();
  status.SetupToTopPage(injured);
  ASSERT_TRUE(h.StepUntil([&] { return status.IsEndLoad(); }));
  EXPECT_TRUE(Shown(PageType::Main, "Injury"));
  EXPECT_FALSE(Shown(PageType::Main, "Condition"));
  EXPECT_TRUE(Shown(PageType::Main, "belong/stadium"));
  for (const char* other : {"belong/clubhouse", "belong/company", "belong/icon_team"})
    EXPECT_FALSE(Shown(PageType::Main, other)) << other;

  auto healthy = Card();
  healthy->_man_id = 78;
  // The same page is filled again, so this also checks that the first card's injury and stadium
  // mark are switched off and not merely left unset.
  status.SetupToNowPage(healthy);
  ASSERT_TRUE(h.StepUntil([&] { return status.IsEndLoad(); }));
  EXPECT_FALSE(Shown(PageType::Main, "Injury"));
  EXPECT_TRUE(Shown(PageType::Main, "Condition"));
  EXPECT_FALSE(Shown(PageType::Main, "belong/stadium")) << "a free heroine shows no mark";
}

// The emblems past the editor's seven are copies of the first with another picture, so every
// emblem must carry the picture itself, not a caption.
TEST_F(StatusWindowTest, EveryRarityShowsItsOwnEmblemPicture) {
  struct Case {
    int32_t rarity;
    // The two "nr" frames are numbered from rarity 7: 7 gives 0 and 9 gives 2.
    const char* frame;
  } cases[] = {{1, "rarity_a"}, {6, "rarity_lr"}, {7, "rarity_nr_0"}, {9, "rarity_nr_2"},
               {14, "rarity_snr"}};
  for (const Case& c : cases) {
    auto card = Card();
    card->_rarity = c.rarity;
    status.SetupToTopPage(card);
    ASSERT_TRUE(h.StepUntil([&] { return status.IsEndLoad(); }));
    engine::SceneObject* emblems =
        status.Window().GetPage(PageType::Main)->GetSceneObject()->Find("rarity_emblem");
    ASSERT_NE(emblems, nullptr);
    // The names of all active emblems are gathered, not just the first. The window is reused for
    // every rarity, so an emblem left on from the previous card would appear as a second entry and
    // fail the comparison.
    std::vector<std::string> shown;
    for (engine::SceneObject* emblem : emblems->children()) {
      if (!emblem->activeSelf()) continue;
      engine::SceneObject* img = emblem->Find("img");
      auto* picture = img ? img->GetComponent<engine::SpriteRenderer>() : nullptr;
      // An emblem without a renderer or sprite still adds an entry, so the failure message shows
      // that it was active but had no picture.
      shown.push_back(picture && picture->sprite() ? picture->sprite()->name() : "<no picture>");
      EXPECT_EQ(emblem->GetComponent<engine::TextLabel>(), nullptr) << "rarity " << c.rarity;
    }
    EXPECT_EQ(shown, std::vector<std::string>{c.frame}) << "rarity " << c.rarity;
  }
}

// The hubs make the window under a hidden parent: the page is filled before it ever shows.
TEST_F(StatusWindowTest, AMainPageFilledUnderAHiddenParentShowsEmblemLevelConditionAndAptitudes) {
  engine::SceneObject* parent = engine::CreateObject("hidden-hub");
  parent->SetActive(false);
  // The fixture's window has no hidden parent, so this test makes its own controller. The lambdas
  // below stand in for the fixture's helpers, which read only the fixture's window.
  CharaStatusWindowController hidden;
  ASSERT_TRUE(hidden.Init(parent, "StatusTest"));
  auto card = Card();
  card->_lv = 30;
  // Level and maximum are equal, which is the case where the level-max text replaces the one for
  // the next level.
  card->_max_lv = 30;
  // The integer division gives 0 for positions 2 to 9 and 1 for position 10, while position 1 is
  // set to 3. The card thus has a high, a low and a zero aptitude.
  for (int position = 1; position <= 10; ++position)
    card->_proper["position" + std::to_string(position)] = position == 1 ? 3 : position / 10;
  hidden.SetupToTopPage(card);
  ASSERT_TRUE(h.StepUntil([&] { return hidden.IsEndLoad(); }));
  // The parent is switched on only after loading has ended. Until then nothing beneath it counts
  // as active in the hierarchy, so the checks have to come after this.
  parent->SetActive(true);
  h.Step();
  engine::SceneObject* page = hidden.Window().GetPage(PageType::Main)->GetSceneObject();
  const auto shown = [&](const char* path) {
    engine::SceneObject* obj = page->Find(path);
    return obj && obj->activeInHierarchy();
  };
  const auto text = [&](const char* path) {
    engine::SceneObject* obj = page->Find(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  };
  EXPECT_TRUE(shown("rarity_emblem/r3"));
  EXPECT_EQ(text("chara_name_set/texts/text_Lv"), "Lv");
  EXPECT_EQ(text("chara_name_set/texts/_dytext_lv"), "30");
  EXPECT_TRUE(shown("chara_name_set/texts/text_levelmax")) << "the last level";
  EXPECT_FALSE(shown("chara_name_set/texts/text_next"));
  // Counting the visible icons catches both none and several, without depending on which step the
  // card's condition falls in.
  int icons = 0;
  for (int digit = 1; digit <= 6; ++digit)
    icons += shown(("Condition/icon_condition" + std::to_string(digit)).c_str());
  EXPECT_EQ(icons, 1) << "the condition's one icon";
  // A position lights the mark of its own level and not the lower ones: position 1 at 3 shows
  // level3 but not level1. Position 5 at 0 does not show level1 either.
  for (const auto& [path, on] : std::vector<std::pair<const char*, bool>>{
           {"PositionPanel/proper1/level3", true},
           {"PositionPanel/proper1/level1", false},
           {"PositionPanel/proper10/level1", true},
           {"PositionPanel/proper5/level1", false}})
    EXPECT_EQ(shown(path), on) << path;
}

// Icon "icon_condition6" stands for the lowest step (RED), "icon_condition1" for GOLD.
TEST_F(StatusWindowTest, TheConditionShowsTheOneIconOfTheCardsStep) {
  for (int32_t condition : {0, 50, 100}) {
    auto card = Card();
    card->_condition = condition;
    // One window serves all three conditions, so the icon of the previous card must go out as the
    // new one lights up.
    status.SetupToTopPage(card);
    ASSERT_TRUE(h.StepUntil([&] { return status.IsEndLoad(); }));
    // The step comes from the card's getter and the shared conversion, so the test does not repeat
    // the thresholds between steps.
    const int32_t level = static_cast<int32_t>(StdChara::GetCondition(card->GetCondition()));
    for (int digit = 1; digit <= 6; ++digit) {
      const std::string icon = "icon_condition" + std::to_string(digit);
      // Step 0 expects icon 6 and step 5 expects icon 1. Every other digit is asserted hidden, so
      // exactly one icon may show.
      EXPECT_EQ(Shown(PageType::Main, "Condition/" + icon), digit == 6 - level)
          << icon << " at condition " << condition;
    }
  }
}

// Records which row got what.
class RowLog : public CharaStatusWindow::StatusSkillRowHooks {
 public:
  // A null skill is logged as locked, and "+card" is added only when a card came along, so the log
  // tells the two kinds of call apart.
  void SetParam(engine::SceneObject* row, std::shared_ptr<SkillData> skill,
                const StdChara::CharaDataEx* card) override {
    log.push_back(Name(row) + (skill ? ":skill" : ":locked") + (card ? "+card" : ""));
  }
  // A null learned skill means a locked row; otherwise the skill's id is logged, which shows which
  // skill went to which row.
  void SetSkillPanelParam(engine::SceneObject* row, const StdChara::CharaSkillData* learned,
                          const StdChara::CharaDataEx&) override {
    log.push_back(Name(row) + (learned ? ":learned" + std::to_string(learned->_skill_id)
                                       : std::string(":locked")));
  }
  void SetSubSkillParam(engine::SceneObject* row, std::shared_ptr<SkillData>,
                        const StdChara::CharaDataEx&) override {
    log.push_back(Name(row) + ":sub");
  }
  static std::string Name(engine::SceneObject* row) { return row ? row->name() : "<none>"; }
  // All three hooks write to this one list, so it keeps the order of calls across them and not
  // only within each.
  std::vector<std::string> log;
};

TEST_F(StatusWindowTest, SkillRowsTakeTheCostumeSubLearnedAndNovaSkillsInOrder) {
  auto rows = std::make_shared<RowLog>();
  CharaStatusWindow::StatusSkillRowHooks::Install(rows);
  auto card = Card();
  // Two learned skills with different ids, so that a swap would show in the log.
  card->_lern_skill = {StdChara::CharaSkillData(77, 11, 1), StdChara::CharaSkillData(77, 12, 1)};
  status.SetupToTargetPage(card, PageType::Skill);
  ASSERT_TRUE(h.StepUntil([&] { return status.IsEndLoad(); }));
  // The learned skills start at skill_2 and keep the card's order, 11 before 12; the rows after
  // them are locked. The first row is locked as well, but it does receive the card.
  const std::vector<std::string> expected{
      "skill_1:locked+card", "skill_sub:sub",  "skill_2:learned11", "skill_3:learned12",
      "skill_4:locked",      "skill_5:locked", "skill_6:locked",    "skill_7:locked"};
  EXPECT_EQ(rows->log, expected)
      << "no Nova skill: the last row is locked, and never gets the card";
}

TEST(GameRecordTexts, SumsAveragesAndSeparators) {
  struct Case {
    int32_t games, goals, shots;
    // Goals per game have four decimals and the percentage two, both rounded: 7 / 3 gives 2.3333
    // and 7 of 9 gives 77.78. With no games or no shots the result is a formatted zero, not a
    // division by zero.
    GameRecordPage::RecordTexts texts;
  } cases[] = {
      {0, 0, 0, {"0", "0", "0.0000", "0", "0.00"}},
      {3, 7, 9, {"3", "7", "2.3333", "9", "77.78"}},
      {3, 2, 3, {"3", "2", "0.6667", "3", "66.67"}},
      {1, 0, 12000, {"1", "0", "0.0000", "12,000", "0.00"}},
  };
  for (const Case& c : cases) {
    StdChara::CharaDataEx card;
    // Split across both match kinds: the texts use the sums.
    card._league_game = c.games - c.games / 2;
    // Three games split into two league games and one exhibition game. The goals go only to the
    // league and the shots only to exhibition, so a text that read one kind alone would come out
    // wrong.
    card._exhibition_game = c.games / 2;
    card._league_get_point = c.goals;
    card._exhibition_shoot = c.shots;
    const auto texts = GameRecordPage::FormatRecord(card);
    EXPECT_EQ(texts.games, c.texts.games);
    EXPECT_EQ(texts.goals, c.texts.goals);
    EXPECT_EQ(texts.goals_per_game, c.texts.goals_per_game) << c.goals << "/" << c.games;
    EXPECT_EQ(texts.shots, c.texts.shots);
    EXPECT_EQ(texts.goal_percent, c.texts.goal_percent) << c.goals << "/" << c.shots;
  }
}

TEST(GameRecordFigure, ThreeTapsReturnToRun) {
  using Type = GameRecordPage::FigureType;
  Type type = Type::RUN;
  const Type ring[] = {Type::JUMP1, Type::JUMP2, Type::RUN};
  // The assignment inside the check feeds each result into the next round, so the loop walks the
  // ring instead of testing three separate starts.
  for (Type expected : ring) EXPECT_EQ(type = CharaStatusWindow::NextFigureType(type), expected);
  EXPECT_EQ(CharaStatusWindow::NextFigureType(Type::NONE), Type::RUN);
}

TEST_F(StatusWindowTest, AHeldProfileFillsInTheFrameOfTheChange) {
  GameLib::CharaProfData prof;
  prof._chara_id = kHeroine;
  prof._nickname = "Sunny";
  prof._voice_actor = "A. Voice";
  prof._comment = "Hello＠World";
  // The profile is stored before the page opens, so the page finds it at once. That is why no
  // frame is stepped before the checks below.
  Mgr()->SetCharaProfData(prof);
  status.SetupToTargetPage(Card(), PageType::Profile);
  EXPECT_TRUE(status.IsEndLoad()) << "nothing to wait for";
  EXPECT_EQ(Text(PageType::Profile, "nickName/_dytext_profile"), "Sunny");
  EXPECT_EQ(Text(PageType::Profile, "voiceActor/_dytext_profile"), "A. Voice");
  EXPECT_FALSE(Mgr()->IsLoadingIndicator());

  status.SetupToTargetPage(Card(), PageType::Comment);
  // The full-width sign in the stored comment comes out as a line break.
  EXPECT_EQ(Text(PageType::Comment, "_dytext_message"), "Hello\nWorld");
}

TEST_F(StatusWindowTest, AProfileTheMasterLacksEndsTheWaitWithEmptyTexts) {
  status.SetupToTargetPage(Card(), PageType::Profile);
  // No profile was stored for this heroine, so the page has to give up by itself. The limit is its
  // own waiting time plus 30 frames of margin, and the wait fails if loading has not ended by
  // then.
  ASSERT_TRUE(h.StepUntil([&] { return status.IsEndLoad(); }, kProfileWaitFrames + 30));
  // The paths come from the page itself, so a label added to that list is checked here too.
  for (const char* path : ProfilePage::LabelPaths())
    EXPECT_EQ(Text(PageType::Profile, path), "") << path;
  EXPECT_FALSE(Mgr()->IsLoadingIndicator());
}

}  // namespace
