// The scene manager's services for its windows: choices before and after they are made, the
// first-match lookups, the team-battle record replacement and the shared objects.

#include <memory>
#include <string>

#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "data/user/UserData.h"
#include "display/DisplayServices.h"
#include "display/text/TextUnit.h"
#include "engine/scene/World.h"
#include "foundation/time/TimeManager.h"
#include "social_data/gauge/MotivationManager.h"
#include "team/widget/PresetName.h"
#include "tests/league/select/SelectFixture.h"

namespace selecttest {
namespace {

using SceneServicesTest = SelectTest;

// Hearts held, as the item store would answer.
class HeldHearts : public DisplayServices {
 public:
  // Only item "1" is answered with the held count; other ids read zero, so a lookup of the wrong
  // item shows up as 0.
  int32_t GetItemNum(std::string_view item_id) const override {
    return item_id == "1" ? hearts : 0;
  }
  int32_t hearts = 0;
};

// Fills in just the ids and the pre-playing mark; the remaining fields keep their defaults, and a
// test sets more where it needs them.
std::shared_ptr<League2DivisionDataI> Record(int32_t league, int32_t division, bool pre_playing) {
  auto record = std::make_shared<League2DivisionDataI>();
  record->_league_id = league;
  record->_division_id = division;
  record->SetPrePlaying(pre_playing);
  return record;
}

TEST_F(SceneServicesTest, ChoicesReadZeroUntilMade) {
  Main_League2Select& scene = Open({});
  EXPECT_EQ(scene.GetSelectDivisionId(), 0);
  EXPECT_EQ(scene.GetSelectExhibitionId(), 0);
  EXPECT_EQ(scene.GetSelectLeagueType(), 0);
  auto division = std::make_shared<League2DivisionDataM>();
  division->_league_id = 4;
  division->_division_id = 2;
  scene.SetSelectLeagueDivision(division);
  EXPECT_EQ(scene.GetSelectLeagueId(), 4);
  EXPECT_EQ(scene.GetSelectDivisionId(), 2);
  // With no exhibition chosen, the combined getter answers with the league id.
  EXPECT_EQ(scene.GetSelectLeagueId_OR_ExhibitionId(), 4);
}

TEST_F(SceneServicesTest, LookupsTakeTheFirstMatch) {
  Main_League2Select& scene = Open({});
  auto& data = scene.Data();
  // League 1 has two marked records, at index 1 and 2, so the search for a played division has to
  // show which one it prefers. League 2 has a record but no mark.
  data._division_data_i_list = {Record(1, 1, false), Record(1, 2, true), Record(1, 3, true),
                                Record(2, 1, false)};
  EXPECT_EQ(scene.GetDivisionDataI(1, 3), data._division_data_i_list[2]);
  EXPECT_EQ(scene.GetDivisionDataI(9, 9), nullptr);
  EXPECT_EQ(scene.GetFindPlayDivisionDataI(1), data._division_data_i_list[1]);
  // A record without the mark is not enough: league 2 gives null, not its only record.
  EXPECT_EQ(scene.GetFindPlayDivisionDataI(2), nullptr);

  auto league = std::make_shared<League2DataM>();
  for (int32_t id : {3, 2, 1}) {
    auto row = std::make_shared<League2DivisionDataM>();
    row->_league_id = 1;
    row->_division_id = id;
    // Division 3 stays without a record although it has the highest id. The others take theirs by
    // position: id 2 gets index 1, which is record 1/2, and id 1 gets index 0.
    if (id != 3) row->SetDivisionDataI(data._division_data_i_list[id - 1]);
    league->AddDivisionDataM(row);
  }
  const auto deepest = Main_League2Select::GetDeepestDivisionDataM(*league);
  ASSERT_NE(deepest, nullptr);
  EXPECT_EQ(deepest->_division_id, 2) << "the highest id with a record";
  // Division 2 carries the pre-playing mark here, yet it is not reported as playing. This lookup
  // and GetFindPlayDivisionDataI therefore answer different questions and cannot be swapped.
  EXPECT_EQ(Main_League2Select::GetPlayingDivisionDataM(*league), nullptr)
      << "the pre-playing mark alone is no play";
}

TEST_F(SceneServicesTest, TeamBattleRecordIsReplacedByExhibition) {
  Main_League2Select& scene = Open({});
  auto first = std::make_shared<TeamBtlDataI>();
  first->_exhibition_id = 6001;
  auto later = std::make_shared<TeamBtlDataI>();
  // Both objects carry the same exhibition id, so the second call must overwrite the first entry;
  // comparing pointers below tells the two apart.
  later->_exhibition_id = 6001;
  scene.SetTeamBtlDataI(first);
  scene.SetTeamBtlDataI(later);
  EXPECT_EQ(scene.Data()._team_btl_data_i_list.size(), 1u);
  EXPECT_EQ(scene.GetTeamBtlDataI(6001), later);
  EXPECT_EQ(scene.GetTeamBtlDataI(6002), nullptr);
}

TEST_F(SceneServicesTest, SharedObjects) {
  Main_League2Select& scene = Open({});
  engine::SceneObject* mask = scene.gameObject()->Find("Mask");
  ASSERT_NE(mask, nullptr);
  // The mask works inversely to the flag: it is active while clicks are disabled and hidden when
  // they are enabled again.
  scene.SetEnableClick(false);
  EXPECT_TRUE(mask->activeSelf());
  scene.SetEnableClick(true);
  EXPECT_FALSE(mask->activeSelf());
  // The token menu switch acts on the object named "heart", the same one whose counter shows the
  // hearts held.
  scene.SetActiveMenu_Token(false);
  EXPECT_FALSE(scene.gameObject()->Find("heart")->activeSelf());
  EXPECT_NE(scene.GetSrcLeagueDivisionOne(), nullptr);
  EXPECT_FALSE(scene.ItemsObj()->activeSelf()) << "the templates stay hidden";
}

TEST_F(SceneServicesTest, TheConditionOrInjuryBlockShowsThePlayersTimeLeft) {
  Open({});
  // The base time is global, so the current value is kept here and put back at the end of the
  // test.
  const DateTime saved_now = TimeManager::GetNowDateTime();
  TimeManager::SetBaseTime("2020-01-01 12:00:00");
  // The card's times are built from this value, read back after the base time is set, so the
  // remaining seconds do not depend on the real clock.
  const DateTime now = TimeManager::GetNowDateTime();
  const auto text = [](const char* name, engine::SceneObject* parent) {
    return engine::CreateObject(name, parent)->AddComponent<TextUnit>();
  };
  // The objects are built by hand under the names the update looks up. The time text sits directly
  // under the condition block, but one level down, in "bar", under the injury block.
  engine::SceneObject* condition = engine::CreateObject("condition");
  TextUnit* label = text("text_time", engine::CreateObject("condition_bar", condition));
  TextUnit* condition_time = text("_dytext_allcure_time", condition);
  engine::SceneObject* icon = engine::CreateObject("Condition", condition);
  for (int level = 6; level >= 1; --level)
    engine::CreateObject("icon_condition" + std::to_string(level), icon);
  icon->AddComponent<PresetCondition>();
  engine::SceneObject* injury = engine::CreateObject("injury");
  TextUnit* injury_time = text("_dytext_allcure_time", engine::CreateObject("bar", injury));

  // Conditions are given relative to the configured maximum, so the rows keep their meaning if
  // that constant changes.
  const int32_t max = StdChara::ConstInt(GameLib::Def::MAX_CHARA_CONDITION_TIME);
  struct Case {
    const char* what;
    int32_t condition;
    int injured_for;  // seconds; 0: not injured
    bool shows_condition;
    const char* label;
    const char* time;
  };
  for (const Case& c : {
           // The injured row has the same missing condition as the one before it, yet the injury
           // block must win and show its own time: 125 seconds read as 2:05.
           Case{"full", max, 0, true, "Recovered", ""},
           // The next point in 30 s, the last one a minute later.
           Case{"two short", max - 2, 0, true, "Recovery In: ", "1:30"},
           Case{"injured", max - 2, 125, false, "Recovery In: ", "2:05"},
       }) {
    StdChara::CharaDataEx card;
    card._chara_id = 3011;
    card._user_id = UserData::GetUserId();
    card._condition = c.condition;
    // This is when the next single point returns, not when the condition is full; the time to full
    // adds the interval for the points still missing after it.
    card._condition_time = now.Add(TimeSpan::FromSeconds(30));
    card._injury = c.injured_for > 0 ? 1 : 0;
    card._injury_time = now.Add(TimeSpan::FromSeconds(c.injured_for));
    Main_League2Select::tmp_update_condition_injury(condition, injury, card);
    // Exactly one of the two blocks is active: the injury block replaces the condition block and
    // is never shown beside it.
    EXPECT_EQ(condition->activeSelf(), c.shows_condition) << c.what;
    EXPECT_EQ(injury->activeSelf(), !c.shows_condition) << c.what;
    EXPECT_EQ(label->_text, c.label) << c.what;
    // The time is read from whichever block is visible, since both have a text of the same name.
    EXPECT_EQ((c.shows_condition ? condition_time : injury_time)->_text, c.time) << c.what;
    if (c.shows_condition) {
      const auto level = static_cast<int>(StdChara::GetCondition(c.condition));
      // Icon numbers run against the condition level: level 5 lights icon_condition1 and level 0
      // lights icon_condition6.
      EXPECT_TRUE(icon->Find("icon_condition" + std::to_string(6 - level))->activeSelf()) << c.what;
    }
  }
  TimeManager::SetBaseTime(saved_now);
}

TEST_F(SceneServicesTest, TheActionPointGaugeOffersARecoveryThatEndsInTheWindowsAction) {
  server.Answer("/web/common/exe_cure.php", R"({"res_code":0})");
  // Action points stand at 40 of 100, so the gauge is below its maximum and there is something to
  // recover.
  ASSERT_TRUE(UserData::UpdSetUserData(Dict{{"act", 40}, {"act_max", 100}}));
  Main_League2Select& scene = Open({});
  engine::SceneObject* yaruki = scene.MotivationDispObj();
  ASSERT_NE(yaruki, nullptr);
  ASSERT_NE(yaruki->GetComponent<MotivationManager>(), nullptr) << "the shared widget";
  scene.SetActiveMenu_Act(true);
  h.Step();
  EXPECT_FALSE(yaruki->Find("confirm_root")->activeSelf()) << "shown, the gauge offers nothing yet";
  int recovered = 0;
  // This first action is replaced before the recovery runs. It adds 1 and its successor adds 10,
  // so the total tells them apart: 11 would mean both ran, 20 that the second ran twice.
  scene.SetMotivationCureAction([&recovered] { ++recovered; });
  scene.SetActiveMenu_Act(true);
  // Showing the gauge does not open the offer; this separate call does, and the window appears
  // with the next step.
  scene.SetOpenMotivationWnd();
  h.Step();
  engine::SceneObject* window = yaruki->Find("confirm_root/window");
  ASSERT_TRUE(window && window->activeInHierarchy());
  engine::SceneObject* none = yaruki->Find("confirm_root/window/body/variant_none");
  EXPECT_TRUE(none && none->activeSelf()) << "no hearts held, no refill offered";
  // The recovery's answer changes the hearts held; the counter follows before the action runs.
  auto held = std::make_shared<HeldHearts>();
  held->hearts = 1250;
  // Installed only after the scene is open, so the counter has to be refreshed by the recovery to
  // show the new amount.
  DisplayServices::Install(held);
  auto* counter = scene.gameObject()->Find("heart/num")->GetComponent<TextUnit>();
  ASSERT_NE(counter, nullptr);
  std::string counter_at_action;
  scene.SetMotivationCureAction([&] {
    recovered += 10;
    // The text is copied inside the action, because reading it after the wait could not show
    // whether the counter was updated before or after the action ran.
    counter_at_action = counter->_text;
  });
  yaruki->GetComponent<MotivationManager>()->ExeCure();
  // The recovery is a server request whose answer arrives in later steps, so the test steps until
  // the action has run.
  ASSERT_TRUE(StepUntil([&] { return recovered > 0; }));
  DisplayServices::Install(nullptr);
  EXPECT_EQ(recovered, 10) << "the action set last runs, once";
  // 1250 hearts are written with a thousands separator.
  EXPECT_EQ(counter_at_action, "1,250");
  EXPECT_EQ(server.Calls("/web/common/exe_cure.php").size(), 1u);
}

TEST_F(SceneServicesTest, DivisionChangeDialogWarnsUnlessThePlayedDivisionIsCleared) {
  Main_League2Select& scene = Open({});
  auto target = std::make_shared<League2DivisionDataM>();
  target->_league_id = 1;
  target->_division_id = 3;
  target->_name = "Division 3";
  engine::SceneObject* dialog = scene.gameObject()->Find("Challenge Dialog");
  engine::SceneObject* warning =
      dialog->Find("Window/Dialog/Dialog0/Dialog Content/Challenge Can/_dytext_warning1");
  for (bool is_clear : {false, true}) {
    // The played division, 1/2, differs from the target, 1/3, so both passes ask for a real
    // change; only the clear flag varies between them.
    auto played = Record(1, 2, true);
    played->_clear_flg = is_clear ? 1 : 0;
    scene.SetDivisionChangeMsg(target, played);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(warning->activeSelf(), !is_clear) << is_clear;
    // The key press is handled in the following step. Closing the dialog here also means the
    // second pass has to open it again by itself.
    h.PressBack();
    h.Step();
    EXPECT_FALSE(dialog->activeSelf()) << "the back key closes it";
  }
}

}  // namespace
}  // namespace selecttest
