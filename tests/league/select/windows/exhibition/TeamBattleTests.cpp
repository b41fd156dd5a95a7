// A team battle on the exhibition select window: its panel by phase on the manual clock, the
// side select with its confirmation, and the joined battle's panel once the battle runs.

#include <memory>
#include <string>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaMasterData.h"
#include "data/league/exhibition/Event2LeagueCharaSpDataM.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "data/user/UserDataManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "foundation/time/TimeManager.h"
#include "league/select/windows/exhibition/Exhibition2SymbolOne.h"
#include "league/select/windows/teambattle/SpCharaRowTexts.h"
#include "league/select/windows/teambattle/SubWnd_TeamBtlTeamSelect.h"
#include "navi/navi/NaviChara.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/league/select/windows/exhibition/ExhibitionFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace selecttest {
namespace {

using League2Select::Exhibition2SymbolOne;
using League2Select::SubWnd_TeamBtlTeamSelect;

// Drives the exhibition select window through the fixture with canned server replies and a clock
// the tests set, then reads scene objects by path to see what a player would see. The fixture
// class below registers battle 6001 and the reply to the join request. From there a test sets the
// clock, opens the window, gives the user a record and steps frames until the panel has caught up.
// The master tables, the clock and the user data are reached through statics and singletons, so
// what one test changes would stay for the next unless it is put back. The bonus line test needs
// none of this and calls one function directly.
constexpr const char* kSelectTeamPath = "/web/league2/exe_team_btl_select_team.php";

// Puts battle 6001 in the master table with a known calendar: entry from 1 January 2016, battle
// from the 3rd, rewards from the 6th. The tests pick a phase by moving the clock within it.
class TeamBattleTest : public ExhibitionTest {
 protected:
  void SetUp() override {
    ExhibitionTest::SetUp();
    // Read after the base SetUp, so TearDown returns to the time the base class left, and before
    // the ASSERT, so it is set even when registering the battle fails.
    saved_now_ = TimeManager::GetNowDateTime();
    // Entry for two days from 2016-01-01, battle for three, rewards for one.
    ASSERT_TRUE(GameLib::LeagueMasterTables::SetTeamBtlDataM(
                    Dict{{"0", Dict{{"exhibition_id", 6001},
                                    {"start_time", "20160101000000"},
                                    {"entry_day", 2},
                                    {"btl_day", 3},
                                    {"reward_day", 1},
                                    {"team1_name", "Red"},
                                    {"team2_name", "Blue"},
                                    {"comment", "Pick a side"},
                                    {"use_act_list_str", "3,4,5,6,7,8,9,10"}}}},
                    TimeManager::String2DateTime("2015-12-31 00:00:00"))
                    .ok());
    // The reply names side 2 whatever the request carried, so a test must also check the request's
    // own fields to prove which side was sent.
    server.Answer(kSelectTeamPath,
                  R"({"res_code":0,"team_btl_data_i":{"user_id":1001,"exhibition_id":6001,)"
                  R"("select_team_id":2,"match_rank":0,"world_work_index":1}})");
  }
  // GoogleTest runs this even after a fatal failure in SetUp. The battle table is emptied and the
  // clock put back before the base class takes down its own state.
  void TearDown() override {
    GameLib::LeagueMasterTables::SetTeamBtlDataM(Dict{}, saved_now_);
    TimeManager::SetBaseTime(saved_now_);
    ExhibitionTest::TearDown();
  }
  // Gives the manager a user record for battle 6001. Side 0 means the user has not joined yet,
  // while 1 and 2 are Red and Blue. A window that is already built needs Rebuild to show it.
  void GiveRecord(int32_t side) {
    auto record = std::make_shared<TeamBtlDataI>();
    record->_exhibition_id = 6001;
    record->_select_team_id = side;
    manager->SetTeamBtlDataI(record);
  }
  // Looked up afresh on each call, so no pointer to the panel is kept across a Rebuild.
  engine::SceneObject* Symbol() { return SelectWnd().SymbolList().at(0)->gameObject(); }
  // The button keeps an invalid flag, so the result is its inverse: true when the panel accepts a
  // tap.
  bool TapValid() {
    return !Symbol()->Find("league_symbol")->GetComponent<ButtonAction>()->_invalid_flg;
  }
  DateTime saved_now_;
};

// Walks one user through the battle in order: not joined, two cancelled choices, joined and
// waiting, then the battle running. Each stage builds on the state the one before left, so the
// steps cannot be reordered.
TEST_F(TeamBattleTest, PanelFollowsThePhaseAndTheSideIsChosenAfterAConfirmation) {
  using GameLib::UserDataManager;
  const auto team_battle_block = [] {
    return UserDataManager::GetInstance()->Get<TeamBtlData>(UserDataManager::DataType::TEAM_BATTLE);
  };
  // Starts with no team battle block for the user, so the one found after joining must have been
  // made by the join itself.
  UserDataManager::GetInstance()->SetData(UserDataManager::DataType::TEAM_BATTLE, nullptr);
  TimeManager::SetBaseTime("2016-01-01 12:00:00");
  OpenExhibitions();
  const auto battle = AddExhibition(6001, 0);
  GiveRecord(0);
  // The exhibition and the record were added after the window opened, so the symbols are built
  // again from them.
  Rebuild();
  EXPECT_TRUE(Shown(Symbol(), "team_window/team_window_step1"));
  EXPECT_TRUE(TapValid());
  EXPECT_FALSE(Shown(Symbol(), "team_window/btn_twitter")) << "not joined: no posting";
  EXPECT_FALSE(Shown(Symbol(), "willpower_x2_bg"));
  EXPECT_FALSE(Shown(Symbol(), "reward_list_type1")) << "a team battle lists no rewards";

  SelectWnd().SetSelectExhibition(battle);
  auto& sides = Wnd<SubWnd_TeamBtlTeamSelect>();
  ASSERT_TRUE(Settled(&sides));
  engine::SceneObject* dialog = sides.gameObject()->Find("team_competition_entry_dialog");
  // Choosing a side does no more than raise the confirmation. The request waits for the yes
  // button.
  sides.ExeSelctTeamId(2);
  h.Step();
  ASSERT_TRUE(dialog->activeSelf());
  EXPECT_EQ(TextOf(dialog, "dialog/text/text_entry_confirm"), "Do you want to join [Blue]?");
  Tap(dialog, "dialog/btn_no");
  h.Step(2);
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_TRUE(server.Calls(kSelectTeamPath).empty()) << "declined: nothing sent";
  // Picks the other side after the first refusal, which shows that declining leaves the side
  // select usable, and then leaves by the back key instead of the no button.
  sides.ExeSelctTeamId(1);
  h.Step();
  h.PressBack();
  EXPECT_FALSE(dialog->activeSelf()) << "the back key only closes the dialog";
  EXPECT_EQ(manager->ActiveSubWnd(), &sides);

  sides.ExeSelctTeamId(2);
  h.Step();
  Tap(dialog, "dialog/btn_yes");
  // The select window settles again once the reply has been handled, so the request can be
  // inspected from here on.
  ASSERT_TRUE(Settled(&SelectWnd()));
  const auto calls = server.Calls(kSelectTeamPath);
  // Exactly one call: the two cancelled choices before it sent nothing, and the confirmed one was
  // not sent twice.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("exhibition_id"), "6001");
  EXPECT_EQ(calls[0].Field("select_team_id"), "2");
  EXPECT_TRUE(BackKey().IsEnableBackButton());
  EXPECT_TRUE(manager->GetTeamBtlDataI(6001)->IsEntry());
  // The user's block, made since none was held, keeps the side and asks to be fetched again.
  const auto block = team_battle_block();
  ASSERT_NE(block, nullptr);
  ASSERT_NE(block->GetTeamBtlDataI(6001), nullptr);
  EXPECT_EQ(block->GetTeamBtlDataI(6001)->GetSelectTeamId(), 2);
  EXPECT_FALSE(block->IsValid());
  // The block lives in a singleton, so it is dropped here and does not reach later tests.
  UserDataManager::GetInstance()->SetData(UserDataManager::DataType::TEAM_BATTLE, nullptr);
  h.Step(2);
  EXPECT_TRUE(Shown(Symbol(), "team_window/team_window_step2"));
  EXPECT_EQ(TextOf(Symbol(), "team_window/team_window_step2/team_texts/_dytext_team_name"), "Blue");
  EXPECT_TRUE(Shown(Symbol(), "team_window/team_competition_entry"));
  EXPECT_FALSE(TapValid()) << "joined, waiting for the battle";
  EXPECT_TRUE(Shown(Symbol(), "team_window/btn_twitter"));

  // The battle starts while the window is open: the next refresh shows the joined battle.
  auto world = std::make_shared<TeamBtlDataW>();
  // The battle's world data is tied to the exhibition by its id. The rate is set for side 2, the
  // one the user joined.
  world->_exhibition_id = 6001;
  world->_team2_rate = 1.5f;
  manager->Data()._team_btl_data_w_list.push_back(world);
  // Two and a half days after the start: past the two entry days, which end as 3 January begins,
  // and inside the three battle days that follow.
  TimeManager::SetBaseTime("2016-01-03 12:00:00");
  // There is no Rebuild here. The window has to notice the new phase by its own refresh within
  // these 90 steps.
  h.Step(90);
  EXPECT_TRUE(Shown(Symbol(), "team_window/team_window_step3"));
  EXPECT_FALSE(Shown(Symbol(), "team_window/team_window_step2"));
  EXPECT_TRUE(TapValid());
  EXPECT_TRUE(Shown(Symbol(), "willpower_x2_bg")) << "double try for a joined battle";
  EXPECT_FALSE(Shown(Symbol(), "team_window/btn_twitter")) << "posting ends with the entry";
  auto* symbol = SelectWnd().SymbolList().at(0);
  // The cost is the first entry of use_act_list_str, 3. With double try on it becomes 6, twice as
  // much.
  EXPECT_EQ(symbol->GetUseAct(), 3) << "rank D";
  symbol->SetEnableDobuleTry(true);
  EXPECT_EQ(symbol->GetUseAct(), 6);
}

// Checks that the picture loaded during start-up and the one the side select draws are the same
// texture.
TEST_F(TeamBattleTest, TheStartUpLoadsTheSidePictureTheSideSelectShows) {
  // The loader is set up with the scene behaviour taken from GameMgr, so the system object is
  // created first, and both come before OpenExhibitions starts the loading.
  GameLib::GameMgr::GetInstance()->CreateSysObj("TeamBattleTest");
  DataLoaderMgr::GetInstance()->setup(GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour());
  ServePicture("/cmn/team_btl/6001_team_select.png");
  // The server reports 6001 as active, so start-up fills the exhibition list itself and this test
  // does not call AddExhibition.
  server.Answer(kExhibitionDataPath,
                R"({"res_code":0,"active_exhibition_data_m_id_ary":{"0":6001}})");
  TimeManager::SetBaseTime("2016-01-01 12:00:00");
  OpenExhibitions();
  const auto battle = GameLib::LeagueMasterTables::FindTeamBtlDataM(6001);
  ASSERT_NE(battle, nullptr);
  const auto& picture = battle->GetTeamSelectImage();
  ASSERT_NE(picture, nullptr) << "loaded before the scene starts";
  ASSERT_EQ(manager->Data()._exhibition_data_m_list.size(), 1u);

  GiveRecord(0);
  SelectWnd().SetSelectExhibition(manager->Data()._exhibition_data_m_list[0]);
  auto& sides = Wnd<SubWnd_TeamBtlTeamSelect>();
  ASSERT_TRUE(Settled(&sides));
  auto* image = sides.gameObject()
                    ->Find("animation_base/image_team_select/image")
                    ->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->sprite(), nullptr);
  // Comparing the texture itself, not its size or name, proves that the window reuses the loaded
  // picture.
  EXPECT_EQ(image->sprite()->texture(), picture);
}

TEST(SpecialHeroineRows, TheBonusLineNamesItsKindAndHidesTheValueOfAHeroineNotOwned) {
  const TeamBtlCharaSpDataM battle;
  const Event2LeagueCharaSpDataM event;
  const CharaSpDataM_IF plain;
  using League2Select::SpCharaBonusTexts;
  struct Case {
    const CharaSpDataM_IF* row;
    int32_t bonus;
    bool is_get;
    SpCharaBonusTexts texts;
  };
  for (const Case& c :
       {Case{&battle, 30, true, {"Bonus Points", "+30", "Pt"}},
        Case{&battle, 30, false, {"Bonus Points", "+??", "Pt"}},
        Case{&event, 15, true, {"Event Points", "+15", "%"}},
        Case{&event, 15, false, {"Event Points", "+??", "%"}}, Case{&plain, 15, true, {}}}) {
    EXPECT_EQ(League2Select::GetSpCharaBonusTexts(*c.row, c.bonus, c.is_get), c.texts)
        << c.texts.bonus;
  }
}

// Follows a heroine of the user's side from the list to her detail and back, with the select
// window hidden while the list is up.
TEST_F(TeamBattleTest, TheSidesHeroinesListOverTheSelectWindowAndOpenTheirDetail) {
  testsupport::Screenshot shot(h.engine());
  TimeManager::SetBaseTime("2016-01-01 12:00:00");
  ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(
                  charatest::Table({charatest::HeroineRow(3001, 100, 10, 0)}))
                  .ok());
  // One row for each side. Heroine 3002 belongs to side 1 and has no character row, so she must be
  // filtered out for a user on side 2.
  ASSERT_TRUE(GameLib::LeagueMasterTables::SetTeamBtlCharaSpDataM(
                  charatest::Table({Dict{{"data_id", 1},
                                         {"exhibition_id", 6001},
                                         {"team_id", 2},
                                         {"chara_id", 3001},
                                         {"pose_costume_id", "-1"},
                                         {"effect_val1", "1,10|2,20"},
                                         {"sort_val", 1}},
                                    Dict{{"data_id", 2},
                                         {"exhibition_id", 6001},
                                         {"team_id", 1},
                                         {"chara_id", 3002},
                                         {"pose_costume_id", "-1"},
                                         {"sort_val", 1}}}))
                  .ok());
  OpenExhibitions();
  AddExhibition(6001, 0);
  GiveRecord(2);
  Rebuild();
  auto* symbol = SelectWnd().SymbolList().at(0);
  ASSERT_EQ(symbol->CharaSpDataList().size(), 1u) << "only the user's side";
  engine::SceneObject* root = manager->gameObject();
  engine::SceneObject* list = root->Find("LeagueSpCharaDlg/LeagueSpCharaList");
  engine::SceneObject* rows = list->Find("Scroll/ScrollList/Tab1/Window/List/List");
  ASSERT_EQ(rows->childCount(), 1);
  symbol->OpenSpCharaDialog();
  h.Step(2);
  EXPECT_TRUE(list->activeSelf());
  EXPECT_FALSE(SelectWnd().gameObject()->activeSelf());
  engine::SceneObject* row = rows->GetChild(0);
  EXPECT_EQ(TextOf(row, "chara_name_set/texts/_dytext_name"), "Heroine 3001");
  EXPECT_EQ(TextOf(row, "chara_name_set/texts/_dytext_costume"), "ALL");
  // The user was given no card of 3001, so the row marks her as not owned, hides the level and
  // masks the bonus, although effect_val1 holds values.
  EXPECT_TRUE(Shown(row, "chara_name_set/texts/text_not_get"));
  EXPECT_FALSE(Shown(row, "chara_name_set/texts/lv"));
  EXPECT_EQ(TextOf(row, "chara_name_set/texts/bonus/_text_bonus"), "+??");
  EXPECT_EQ(TextOf(row, "chara_name_set/texts/bonus/_dytext_Pt_name"), "Bonus Points");
  EXPECT_FALSE(shot.Save("league_team_battle_heroines").empty());

  // Her standing picture is at hand, so the portrait draws once its load ends.
  auto picture = engine::Sprite::FromTexture(engine::Texture::Create(4, 4, engine::Color::White()));
  // The bundle is stored under the path for pose 0 and costume 0, the pair the portrait is
  // expected to ask for when pose_costume_id is "-1". The tag is the one ReleaseAsset is given at
  // the end.
  GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
      GameLib::GameAssetMgr::ASSET_TYPE_CHARA,
      GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara(3001, 0, 0), {picture}),
      "TeamBattleTest");
  Tap(row, "btn_detail");
  engine::SceneObject* detail = root->Find("LeagueSpCharaDlg/LeagueSpCharaDetailDlg");
  h.Step(2);
  ASSERT_TRUE(detail->activeSelf());
  EXPECT_EQ(TextOf(detail, "Confirm/StatusAndOwnerInfo/Cloth/_dytext_skill_name"), "ALL");
  engine::SceneObject* portrait = detail->Find("Confirm/NaviChara");
  // The portrait turns active when its load ends, which may take several frames, so the test steps
  // until then instead of a fixed number.
  ASSERT_TRUE(StepUntil([portrait] { return portrait->activeSelf(); }));
  ASSERT_NE(portrait->GetComponent<NaviChara>(), nullptr);
  EXPECT_EQ(portrait->GetComponent<NaviChara>()->GetChara(), 3001);
  EXPECT_EQ(portrait->GetComponent<NaviChara>()->GetPose(), 0) << "a row for every outfit";
  EXPECT_EQ(portrait->GetComponent<NaviChara>()->GetCostume(), 0);
  EXPECT_FALSE(shot.Save("league_team_battle_heroine_detail").empty());
  // The detail sits above the list: the back key closes it first, then the list.
  h.PressBack();
  h.Step();
  EXPECT_FALSE(detail->activeSelf());
  EXPECT_TRUE(list->activeSelf());
  Tap(list, "close");
  h.Step();
  EXPECT_FALSE(list->activeSelf());
  EXPECT_TRUE(SelectWnd().gameObject()->activeSelf());
  // TearDown of this class clears just the battle table, so the heroine rows, the character rows
  // and the tagged bundle are released here.
  GameLib::LeagueMasterTables::SetTeamBtlCharaSpDataM(Dict{});
  GameLib::CharaMasterData::SetCharaMasterData(Dict{});
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset("TeamBattleTest");
}

}  // namespace
}  // namespace selecttest
