// The scenario tab: which costume stages and board scenes make rows and how their lines read
// (new, skill-up, need text, lock), the fetch with its board flag, the reload flag, and the
// play press handing the card and tab over to the story.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/detail/hub/CharaMenu.h"
#include "chara/growth/GrowthTabs.h"
#include "chara/growth/scenario/CharaScenario.h"
#include "chara/growth/scenario/CharaScenarioUnit.h"
#include "chara/growth/scenario/ScenarioBoardHooks.h"
#include "chara/growth/scenario/ScenarioRules.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/story/StoryStart.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonText.h"
#include "story/info/AdvInfoData.h"
#include "tests/chara/growth/GrowthFixture.h"
#include "tests/net/RoadFixture.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace {

using namespace Chara;
using Adv::StdAdv::ScenarioInfo;
using Adv::StdAdv::TYPE;

constexpr const char* kGetData = "/web/scenario/get_data.php";

// The defaults make a plain scene of heroine 3001: no premise, no costume needed, no skill-up
// mark, and -1 for no skill reward and no best scene. The scenes go into a shared store, so each
// fixture that uses this must release them when it ends.
void AddInfo(const std::string& id, TYPE type = TYPE::CHARA, const std::string& premise = "",
             int32_t pose = 0, int32_t costume = 0, int32_t skill_up = 0, int32_t reward_skill = -1,
             const std::string& best = "-1") {
  auto info = std::make_shared<ScenarioInfo>();
  info->_adv_id = id;
  info->_type = static_cast<int32_t>(type);
  info->_chara_id = 3001;
  info->_title = "Scene " + id;
  info->_premise_adv_id = premise;
  info->_pose = pose;
  info->_costume = costume;
  info->_skill_up_flg = skill_up;
  info->_reward_skill = reward_skill;
  info->_best_adv_id = best;
  AdvInfoData::GetInstance()->SetScenarioInfo(info);
}

// Scene id -> read flag.
void SetRecords(const std::vector<std::pair<std::string, int>>& records) {
  // A scene with a row counts as released, whatever its read flag; one left out is not released.
  // The two states differ in the tests below.
  Dict table;
  for (const auto& [id, read] : records) {
    Dict row;
    row.Set("adv_id", id);
    row.Set("select_state", 0);
    row.Set("read_flg", read);
    table.Set(id, Value(std::move(row)));
  }
  // A failed ASSERT ends only this helper, not the test that called it, so that test runs on with
  // the old records.
  ASSERT_TRUE(GameLib::GameMgr::GetInstance()->SetScenarioUserInfoData(&table).ok());
}

std::string Text(const engine::SceneObject* obj) {
  const auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->text() : std::string("<none>");
}

class ScenarioRulesTest : public growthtest::GrowthTest {
 protected:
  void TearDown() override {
    AdvInfoData::GetInstance()->ReleaseScenarioInfo();
    GrowthTest::TearDown();
  }
};

TEST_F(ScenarioRulesTest, RowHeightsFollowTheLines) {
  EXPECT_FLOAT_EQ(ScenarioRules::RowHeight(0), 0.86f);
  EXPECT_FLOAT_EQ(ScenarioRules::RowHeight(1), 0.86f + 0.87f);
  // The first line adds 0.87 to the head, but the next two add only 1.70 together, so the height
  // is not a fixed step per line.
  EXPECT_NEAR(ScenarioRules::RowHeight(3), 3.43f, 1e-5f);
}

TEST_F(ScenarioRulesTest, LinesReadTheirRecordsPremisesAndCostumes) {
  // A costume's key is its pose and its number, two digits each: "0102" is pose 1, costume 2. The
  // last value is the lock, so the card owns 0102 unlocked and 0103 locked, and owns no 0201 for
  // scene 7.
  AddCard(0, 100, {{"0102", 50, 100, 0}, {"0103", 50, 100, 1}});
  AddInfo("1");
  AddInfo("2", TYPE::CHARA, "1");
  AddInfo("3", TYPE::CHARA, "-1");
  // Scene 9 is never added as a scene; only its read record exists. That is enough for the
  // premise, which is checked against the records.
  AddInfo("4", TYPE::CHARA, "9");
  AddInfo("5", TYPE::CHARA, "", 1, 2);
  AddInfo("6", TYPE::CHARA, "", 1, 3);
  AddInfo("7", TYPE::CHARA, "", 2, 1);
  AddInfo("8");
  SetRecords({{"1", 0}, {"2", 1}, {"3", 0}, {"4", 1}, {"5", 0}, {"6", 0}, {"7", 0}, {"9", 1}});
  struct Case {
    const char* id;
    bool is_new, playable;
    const char* need;
  } cases[] = {
      {"1", true, true, "Trust 100Pt"},   {"2", false, false, "Trust 100Pt +?"},  // premise unread
      {"3", true, false, "Trust 100Pt"},   // "-1" adds no "+?" but still locks
      {"4", false, true, "Trust 100Pt"},   // premise read
      {"5", true, true, "Trust 100Pt"},    // costume owned, unlocked
      {"6", true, false, "Trust 100Pt"},   // costume owned but locked
      {"7", true, false, "Trust 100Pt"},   // costume not owned
      {"8", false, false, "Trust 100Pt"},  // not released
  };
  for (const Case& c : cases) {
    // A line plays only if it is released, its premise is read and its costume is owned and
    // unlocked. Being new depends on the record alone: scene 3 is new though locked, and scene 4
    // plays though already read.
    const auto view = ScenarioRules::ViewLine(c.id, 100);
    EXPECT_EQ(view.is_new, c.is_new) << c.id;
    EXPECT_EQ(view.playable, c.playable) << c.id;
    EXPECT_EQ(view.need_text, c.need) << c.id;
  }
  // A need of -1 marks a board line. It gets no trust text here, so the text its row already shows
  // is not overwritten.
  EXPECT_EQ(ScenarioRules::ViewLine("1", -1).need_text, "") << "board lines keep their text";
}

TEST_F(ScenarioRulesTest, SkillUpMarks) {
  AddInfo("1", TYPE::CHARA, "", 0, 0, 1, -1, "9");   // best scene not released: mark
  AddInfo("2", TYPE::CHARA, "", 0, 0, 1, -1, "3");   // best scene released: none
  AddInfo("4", TYPE::CHARA, "", 0, 0, 1, 5);         // skill reward, unread: mark
  AddInfo("5", TYPE::CHARA, "", 0, 0, 1, 5);         // skill reward, read: none
  AddInfo("6", TYPE::CHARA, "", 0, 0, 1, 5);         // skill reward, not released: mark
  AddInfo("7", TYPE::CHARA, "", 0, 0, 0, 5);         // no skill-up flag
  AddInfo("8", TYPE::CHARA, "", 0, 0, 1, -1, "-1");  // no best scene
  // Scenes 1 and 6 have no record and still get the mark, so the mark does not wait for the
  // scene's release. For scene 2 the unread record of scene 3 is enough to take it away: the best
  // scene must be released, not read.
  SetRecords({{"3", 0}, {"4", 0}, {"5", 1}, {"7", 0}});
  const std::pair<const char*, bool> cases[] = {{"1", true},  {"2", false}, {"4", true},
                                                {"5", false}, {"6", true},  {"7", false},
                                                {"8", false}};
  for (const auto& [id, mark] : cases)
    EXPECT_EQ(ScenarioRules::ViewLine(id, 0).skill_up, mark) << id;
}

// These tests run the real tab from its template against a server with canned answers. The board
// hooks and the story start are replaced, so the tests need neither the board code nor a running
// story.
class ScenarioTab : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    RegisterCharaGrowthComponents();
    GameLib::GameMgr::GetInstance()->CreateSysObj("ScenarioTab");
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = 101;
    card->_chara_id = 3001;
    // A badge of 2 leaves room to see both that one play lowers it by one and that later plays do
    // not lower it again.
    card->_new_scenario_num = 2;
    auto base = growthtest::Costume(0, 0, 400, 500);
    // The stages are put into a copy of the costume's master, and the costume is then pointed at
    // the copy, so the master it was made with stays unchanged.
    auto stages = std::make_shared<CharaAppearanceDataM>(*base->_dataM);
    // Each stage pairs the trust it needs with its scene. The costume is at 400, below the last
    // stage's 500, but the lock in the tests below comes from the premise and the costume.
    stages->_stage_data = {{100, "30010001"}, {300, "30010002"}, {500, "30010003"}};
    base->_dataM = stages;
    card->_appearance_data["0000"] = base;
    // A stage without its scene master: no row for this costume.
    card->_appearance_data["0102"] = growthtest::Costume(1, 2, 0, 800);
    card->_now_appearance_user_data = base;
    GameLib::GameMgr::CharaDataMap cards;
    cards[101] = card;
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    AddInfo("30010001");
    AddInfo("30010002", TYPE::CHARA, "30010001");
    AddInfo("30010003", TYPE::CHARA, "-1");
    AddInfo("30010005", TYPE::CHARA_BRANCH);
    AddInfo("30010006", TYPE::CHARA_BRANCH, "", 1, 3);
    // This scene needs costume 0103, which the card lacks: it owns only 0000 and 0102.
    AddInfo("30010007", TYPE::CHARA_BRANCH);
    ScenarioBoardHooks& hooks = ScenarioBoardHooks::Get();
    // The headers are filed by the board number inside each entry, not by the entry's key, so a
    // second entry for the same board would replace the first. The pointers are used unchecked
    // because the only input is the answer written below.
    hooks.read_headers = [](const Value& block) {
      std::map<int32_t, ScenarioBoardHeader> headers;
      for (const auto& [key, entry] : *block.TryGetDict()) {
        const Dict& row = *entry.TryGetDict();
        ScenarioBoardHeader header;
        header._board_number = row.Find("board_number")->TryGetInt32().value_or(0);
        header._scenario_ids = Common::SplitText(row.Find("scenario_ids")->ToText(), ",");
        headers[header._board_number] = header;
      }
      return headers;
    };
    // Only boards 1 and 2 are named as the heroine's. The answer also has a board 3, which must
    // therefore make no row.
    hooks.chara_boards = [](int32_t) {
      return std::map<int32_t, std::string>{{1, "First steps"}, {2, "Match day"}};
    };
    // Starts are noted here instead of playing a story, and true tells the caller that the start
    // was accepted. A missing scene is noted as the empty text.
    Adv::StoryStart::Install(
        [this](const std::string& id, std::optional<std::string> scene, float, float) {
          stories.emplace_back(id, scene.value_or(""));
          return true;
        });
    // The reload flag and the two values after it are static and outlive a tab. Raising the flag
    // makes the first Setup fetch, and -1 lets a test see that a play press has written the card
    // and the menu.
    CharaScenario::NeedLoadData(true);
    StdChara::_select_menu = -1;
    StdChara::_man_id = -1;
  }
  void TearDown() override {
    // The installed function holds a pointer to this fixture, which is gone after the test, so it
    // must be removed before then.
    Adv::StoryStart::Install(nullptr);
    ScenarioBoardHooks::Get() = {};
    AdvInfoData::GetInstance()->ReleaseScenarioInfo();
    GameLib::GameMgr::FreeInstance();
    StdChara::_select_menu = -1;
    StdChara::_man_id = -1;
    RoadTest::TearDown();
  }
  void AnswerGetData() {
    // Scene 30010007 is listed for board 1 but has no user record, and board 3 repeats a valid
    // scene, so that its missing row can only be due to the board.
    server.Answer(kGetData, R"({"res_code":0,
      "scenario_user":{
        "30010001":{"adv_id":"30010001","select_state":0,"read_flg":0},
        "30010002":{"adv_id":"30010002","select_state":0,"read_flg":0},
        "30010003":{"adv_id":"30010003","select_state":0,"read_flg":1},
        "30010005":{"adv_id":"30010005","select_state":0,"read_flg":0},
        "30010006":{"adv_id":"30010006","select_state":0,"read_flg":1}},
      "board_header_data":{
        "0":{"board_number":1,"scenario_ids":"30010005,30010007"},
        "1":{"board_number":2,"scenario_ids":"30010006"},
        "2":{"board_number":3,"scenario_ids":"30010005"}}})");
  }
  CharaScenario* MakeTab() {
    engine::SceneObject* made = engine::Instantiate(CharaScenario::TEMPLATE);
    auto* tab = made ? made->GetComponent<CharaScenario>() : nullptr;
    if (tab) tab->Init();
    return tab;
  }
  // The number of calls is checked as well because a tab that was loaded once may still say so
  // when the second fetch has just begun. The lowered reload flag shows that the answer was taken
  // in.
  bool WaitLoaded(CharaScenario* tab, size_t calls) {
    return StepUntil([&] {
      return server.Calls(kGetData).size() >= calls && tab->loaded() &&
             !CharaScenario::NeedLoadData();
    });
  }
  static CharaScenarioUnitParts* Line(CharaScenarioUnit* row, const std::string& id) {
    for (CharaScenarioUnitParts* line : row->Lines())
      if (line->AdvId() == id) return line;
    return nullptr;
  }

  std::vector<std::pair<std::string, std::string>> stories;
};

TEST_F(ScenarioTab, BuildsCostumeAndBoardRowsFromTheAnswer) {
  AnswerGetData();
  CharaScenario* tab = MakeTab();
  ASSERT_NE(tab, nullptr);
  tab->Setup(101);
  ASSERT_TRUE(WaitLoaded(tab, 1));
  const auto call = server.Calls(kGetData).front();
  EXPECT_EQ(call.Field("chara_id"), "3001");
  // The scenes added so far are of the types CHARA and CHARA_BRANCH. Neither counts as a known
  // board scene, so the request asks for them.
  EXPECT_EQ(call.Field("get_board_scenario"), "1") << "no board scenes known locally";

  const auto rows = tab->Rows();
  ASSERT_EQ(rows.size(), 3u) << "costume 0000, boards 1 and 2 (board 3 is not the heroine's)";
  EXPECT_FALSE(rows[0]->IsBoardRow());
  EXPECT_EQ(rows[0]->Lines().size(), 3u);
  EXPECT_NEAR(rows[0]->Height(), 3.43f, 1e-5f);
  EXPECT_EQ(Text(rows[0]->gameObject()->Find("head/favor/text")), "400/500");
  // Rows hang below one another: the second starts at the first one's height of 3.43 plus a gap of
  // 0.08.
  EXPECT_NEAR(rows[1]->gameObject()->localPosition().y, -(3.43f + 0.08f), 1e-5f);
  EXPECT_TRUE(rows[1]->IsBoardRow());
  EXPECT_EQ(Text(rows[1]->gameObject()->Find("head/text_name")),
            "Lumen Board Scenario\nFirst steps");
  ASSERT_EQ(rows[1]->Lines().size(), 1u) << "a board scene without a record gets no line";
  EXPECT_EQ(rows[1]->Lines()[0]->AdvId(), "30010005");
  EXPECT_EQ(Text(rows[1]->Lines()[0]->gameObject()->Find("text_need")), "Unlocked via Lumen Board");
  EXPECT_EQ(rows[2]->Lines()[0]->AdvId(), "30010006");
  EXPECT_EQ(tab->GetList()->GetNum(), 3);
  // The bar moves to the list built and its thumb shows the part of the rows in view.
  ScrollControlListBar* bar = tab->GetList()->GetBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
  EXPECT_LT(bar->GetBarScale(), bar->GetMaxScale()) << "the rows are taller than the view";

  const struct {
    int row;
    const char* id;
    bool is_new, locked;
    const char* need;
  } lines[] = {
      {0, "30010001", true, false, "Trust 100Pt"},
      {0, "30010002", true, true, "Trust 300Pt +?"},
      {0, "30010003", false, true, "Trust 500Pt"},
      {1, "30010005", true, false, "Unlocked via Lumen Board"},
      {2, "30010006", false, true, "Unlocked via Lumen Board"},  // costume not owned
  };
  // New and locked are independent. 30010002 is new but waits for its unread premise, and 30010003
  // is already read but stays locked by the premise "-1".
  for (const auto& c : lines) {
    CharaScenarioUnitParts* line = Line(rows[c.row], c.id);
    ASSERT_NE(line, nullptr) << c.id;
    engine::SceneObject* obj = line->gameObject();
    EXPECT_EQ(obj->Find("new")->activeSelf(), c.is_new) << c.id;
    EXPECT_EQ(obj->Find("lock")->activeSelf(), c.locked) << c.id;
    EXPECT_EQ(line->IsPlayable(), !c.locked) << c.id;
    EXPECT_EQ(Text(obj->Find("text_need")), c.need) << c.id;
    // The lock stands beside the play button, not over its caption.
    const engine::Bounds lock = obj->Find("lock")->GetComponent<engine::TextLabel>()->bounds();
    const engine::Bounds play = obj->Find("btn_play")->GetComponent<engine::SpriteRenderer>()->bounds();
    // Two boxes are apart as soon as they are apart on one axis, so one true part is enough. Edges
    // that just touch count as apart.
    EXPECT_TRUE(lock.max().x <= play.min().x || lock.min().x >= play.max().x ||
                lock.max().y <= play.min().y || lock.min().y >= play.max().y)
        << c.id << ": the lock overlaps the play button";
  }
  // The tail is on the last of the three lines and not on the first.
  EXPECT_TRUE(Line(rows[0], "30010003")->gameObject()->Find("tail")->activeSelf());
  EXPECT_FALSE(Line(rows[0], "30010001")->gameObject()->Find("tail")->activeSelf());
}

TEST_F(ScenarioTab, RefreshesInPlaceUntilTheReloadFlagIsSet) {
  AnswerGetData();
  CharaScenario* tab = MakeTab();
  tab->Setup(101);
  ASSERT_TRUE(WaitLoaded(tab, 1));
  const auto first = tab->Rows();
  // The premise is read now: a refresh without a fetch unlocks the second stage.
  SetRecords({{"30010001", 1}});
  tab->Setup(101);
  // A few frames pass so that a wrongly started request would have time to show up in the count of
  // calls.
  h.Step(3);
  EXPECT_EQ(server.Calls(kGetData).size(), 1u);
  // The same row objects must come back, not equal new ones, since a refresh only rewrites the
  // lines in place.
  EXPECT_EQ(tab->Rows(), first);
  // Only the record of 30010001 was passed in, yet 30010002 needs a record of its own to play. The
  // new records are therefore added to those of the fetch and do not replace them.
  EXPECT_TRUE(Line(first[0], "30010002")->IsPlayable());
  EXPECT_EQ(tab->GetList()->GetNum(), 3);

  // With a board scene known locally the next fetch does not ask for the board scenes.
  const engine::ObjRef<CharaScenarioUnit> old_row(first[0]);
  // One scene of type CHARA_BOARD is enough to turn the request's board flag to 0. The server
  // gives the same answer again, boards included, so there are still three rows.
  AddInfo("30010009", TYPE::CHARA_BOARD);
  CharaScenario::NeedLoadData(true);
  tab->Setup(101);
  ASSERT_TRUE(WaitLoaded(tab, 2));
  EXPECT_EQ(server.Calls(kGetData).back().Field("get_board_scenario"), "0");
  EXPECT_EQ(tab->Rows().size(), 3u);
  EXPECT_FALSE(old_row) << "a fetch builds the list anew";
  ASSERT_NE(tab->GetList()->GetBar(), nullptr) << "the bar follows the new list";
  EXPECT_TRUE(tab->GetList()->GetBar()->gameObject()->activeInHierarchy());
}

TEST_F(ScenarioTab, PlayingAnUnreadSceneLowersTheBadgeAndComesBackToTheTab) {
  AnswerGetData();
  CharaScenario* tab = MakeTab();
  tab->Setup(101);
  ASSERT_TRUE(WaitLoaded(tab, 1));
  const auto rows = tab->Rows();
  Line(rows[0], "30010002")->gameObject()->Find("btn_play")->GetComponent<ButtonAction>()->Action();
  EXPECT_TRUE(stories.empty()) << "a locked line does not play";
  Line(rows[0], "30010001")->gameObject()->Find("btn_play")->GetComponent<ButtonAction>()->Action();
  ASSERT_EQ(stories.size(), 1u);
  // The second text is the scene to return to when the story ends.
  EXPECT_EQ(stories[0], (std::pair<std::string, std::string>{"30010001", "chara_list"}));
  // The card and the tab are written to static values, which outlive this screen, so that the
  // screen opened after the story can show the same card on the same tab.
  EXPECT_EQ(StdChara::_man_id, 101);
  EXPECT_EQ(StdChara::_select_menu, CharaMenu::SCENARIO);
  EXPECT_EQ(GameLib::GameMgr::GetInstance()->GetCharaData(101)->_new_scenario_num, 1);
  // A read scene leaves the count alone.
  Line(rows[2], "30010006")->Play();
  EXPECT_EQ(GameLib::GameMgr::GetInstance()->GetCharaData(101)->_new_scenario_num, 1);
  // So does an unread one whose start is refused.
  Adv::StoryStart::Install(
      [](const std::string&, std::optional<std::string>, float, float) { return false; });
  // This line is unread and playable, so the refused start is the only thing that keeps the badge
  // at 1. The badge may be lowered only once the start has been accepted.
  Line(rows[1], "30010005")->Play();
  EXPECT_EQ(GameLib::GameMgr::GetInstance()->GetCharaData(101)->_new_scenario_num, 1);
}

}  // namespace
