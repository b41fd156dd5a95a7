/*
 * Registers the real window classes before a test opens the scene, and offers helpers that build
 * leagues, divisions and played games for them. A test opens the scene first, since the helpers
 * that add data write through the manager, then starts a window or selects a division and uses
 * Settled to step frames until the move is over. The master tables are a second way in: they are
 * static, so they can be filled before the scene exists and have to be emptied at the end,
 * together with the hooks and the asset domain.
 */
#pragma once

// The select scene with its real windows: leagues and divisions with the user's records, put
// straight into the scene's lists.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "league/select/LeagueSelectHooks.h"
#include "league/select/LeagueSelectScene.h"
#include "league/select/windows/SubWnd_LeagueSelect.h"
#include "league/select/windows/division/SubWnd_DivisionConfirm.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/league/select/SelectFixture.h"
#include "tests/support/servers/LoopbackServer.h"

namespace selecttest {

using League2Select::SubWnd_DivisionConfirm;
using League2Select::SubWnd_LeagueSelect;
using RESULT = League2DivisionPlayDataI::RESULT;

class LeagueWindowsTest : public SelectTest {
 protected:
  void SetUp() override {
    // The base comes first; the components and windows are registered before any test body opens
    // the scene that needs them.
    SelectTest::SetUp();
    League2Select::RegisterLeagueSelectComponents();
    League2Select::RegisterLeagueSelectWindows();
  }
  // Masters, hooks and asset domain are static, so what one test leaves there would reach the
  // next. They are reset before the base fixture goes.
  void TearDown() override {
    GameLib::LeagueMasterTables::SetLeagueDataM(Dict{});
    GameLib::LeagueMasterTables::SetLeagueDivisionDataM(Dict{});
    League2Select::LeagueSelectHooks::Install(nullptr);
    Common::set_asset_domain(std::nullopt);
    SelectTest::TearDown();
  }
  // League 1, "Sample League", with the divisions ("D<n>") in the league masters, which the
  // fixture's end clears.
  static void LoadSampleLeague(std::initializer_list<int32_t> divisions) {
    // A failed ASSERT returns from this helper only and not from the calling test, which goes on
    // with tables that are not filled. It also requires the helper to return void.
    ASSERT_TRUE(GameLib::LeagueMasterTables::SetLeagueDataM(
                    charatest::Table({Dict{{"league_id", 1}, {"name", "Sample League"}}}))
                    .ok());
    Dict rows;
    // The row keys are running numbers taken from the size before the insert: divisions {5, 3}
    // become "0" for D5 and "1" for D3, so the order given is kept.
    for (int32_t division : divisions)
      rows.Set(std::to_string(rows.size()),
               Value(Dict{{"league_id", 1},
                          {"division_id", division},
                          {"name", "D" + std::to_string(division)}}));
    ASSERT_TRUE(GameLib::LeagueMasterTables::SetLeagueDivisionDataM(rows).ok());
  }

  // A non-zero event_flg makes an event league, which the league select window leaves out of its
  // pages. The scene must be open, as the league goes into the manager's list.
  std::shared_ptr<League2DataM> AddLeague(int32_t id, int32_t event_flg = 0) {
    auto league = std::make_shared<League2DataM>();
    league->_league_id = id;
    league->_event_flg = event_flg;
    manager->Data()._league_data_m_list.push_back(league);
    return league;
  }
  // A division with a record: unlocked, `played` games won so far (5 in a run).
  std::shared_ptr<League2DivisionDataM> AddDivision(const std::shared_ptr<League2DataM>& league,
                                                    int32_t id, int played, bool pre_playing) {
    auto division = std::make_shared<League2DivisionDataM>();
    division->_league_id = league->_league_id;
    division->_division_id = id;
    // The plus at the end makes the row show its name in the PLUS form of the grade, so id 2
    // appears as "2".
    division->_name = std::to_string(id) + "+";
    division->_max_games = 5;
    division->_use_act = 4;
    auto record = std::make_shared<League2DivisionDataI>();
    record->_league_id = league->_league_id;
    record->_division_id = id;
    record->_unlock_flg = 1;
    record->SetPrePlaying(pre_playing);
    // Each game is a win worth 3 points, so two played games give 6 points and make the third game
    // the next one. Tests that need a loss change an entry afterwards.
    for (int i = 0; i < played; ++i) {
      auto play = std::make_shared<League2DivisionPlayDataI>();
      play->_result = RESULT::WIN;
      play->_win_point_get = 3;
      record->AddDivisionPlayDataIList(play);
    }
    // Holds the record for the length of the test, independent of the division and of the scene's
    // lists.
    records.push_back(record);
    // The links go both ways, division to league and league to division, and the division and its
    // record also enter the scene's flat lists. A division missing from one of these places would
    // be seen by some lookups and not by others.
    division->SetDivisionDataI(record);
    division->SetLeagueDataM(league);
    league->AddDivisionDataM(division);
    manager->Data()._league_division_data_m_list.push_back(division);
    manager->Data()._division_data_i_list.push_back(record);
    return division;
  }
  // The asset server answers `path` with a shipped picture.
  void ServePicture(const std::string& path) {
    // The content does not matter, only that it is a valid picture. The caller chooses the path
    // under which it is asked for.
    const auto png = engine::Files::ReadFile(std::string(PITCH_RESOURCES_DIR) +
                                             "/Texture/Title/title_trophy.png");
    ASSERT_TRUE(png);
    pictures.server.Serve("*", path,
                          testsupport::LoopbackResponse(std::string(png->begin(), png->end())));
  }
  bool Settled(League2Select::SubWnd* wnd) {
    // Both conditions are needed: before a move starts nothing is moving but the old window is
    // still the active one, and during a move the new window may not be ready yet.
    return StepUntil([&] { return !manager->IsMovingWnd() && manager->ActiveSubWnd() == wnd; });
  }
  SubWnd_LeagueSelect& LeagueWnd() { return *manager->GetSubWndClass<SubWnd_LeagueSelect>(); }
  SubWnd_DivisionConfirm& ConfirmWnd() {
    return *manager->GetSubWndClass<SubWnd_DivisionConfirm>();
  }
  // Looks at the parents too, and treats a missing path as not shown, so a mistyped path would
  // satisfy an expected false.
  bool Shown(SubWnd_DivisionConfirm& wnd, const char* path) {
    engine::SceneObject* obj = wnd.gameObject()->Find(path);
    return obj && obj->activeInHierarchy();
  }

  std::vector<std::shared_ptr<League2DivisionDataI>> records;
};

}  // namespace selecttest
