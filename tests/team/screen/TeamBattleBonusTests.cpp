// The team-battle bonus of team edit over the game's records: the user's first battle counts
// only while its world record is there and the battle is in its entry or battle phase, and a
// card's bonus follows its rarity; the detail panel's icon carries the mark on the team-edit
// screen only.
#include <gtest/gtest.h>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "display/widget/NumericObj.h"
#include "team/card/TeamCharaDetail.h"
#include "tests/data/league/TeamBattleRows.h"
#include "tests/team/screen/ScreenFixture.h"

namespace screentest {
namespace {

using GameLib::GameMgr;
using teambtltest::TeamBattleRows;

class TeamBattleBonusTest : public ::testing::Test {
 protected:
  void SetUp() override { rows.Install(); }
  void TearDown() override { rows.Remove(); }
  TeamBattleRows rows;
};

TEST_F(TeamBattleBonusTest, TheFirstBattleCountsWithItsWorldRecordWhileItsBonusesShow) {
  struct Case {
    const char* what;
    std::shared_ptr<TeamBtlData> block;
    const char* now;
    bool counts;
  };
  const Case cases[] = {
      {"entry phase", TeamBattleRows::Block(1), "2030-01-02 12:00:00", true},
      {"battle phase", TeamBattleRows::Block(2), "2030-01-04 12:00:00", true},
      {"rewards are out", TeamBattleRows::Block(1), "2030-01-06 12:00:00", false},
      {"no world record", TeamBattleRows::Block(1, false), "2030-01-02 12:00:00", false},
      {"no block", nullptr, "2030-01-02 12:00:00", false},
  };
  for (const Case& c : cases) {
    TeamBattleRows::SetNow(c.now);
    const TeamBtlDataI* record = GameMgr::GetTeamBtlBonusRecord(c.block.get());
    EXPECT_EQ(record != nullptr, c.counts) << c.what;
    if (record) {
      EXPECT_EQ(record->GetExhibitionId(), teambtltest::kBattle) << c.what;
    }
  }
}

TEST_F(TeamBattleBonusTest, ACardsBonusFollowsItsRarityAndItsOutfitOnTheUsersSide) {
  struct Case {
    int32_t side, chara_id, pose, costume, rarity, bonus;
  };
  const Case cases[] = {
      // The next lower rarity with a value, as far down as the row has entries.
      {1, 3001, 0, 0, 5, 30}, {1, 3001, 0, 0, 6, 30}, {1, 3001, 1, 1, 4, 20},
      {1, 3001, 0, 0, 2, 10}, {1, 3001, 0, 0, 9, 0},  {1, 3002, 1, 2, 1, 15},
      {1, 3002, 0, 0, 1, 0},  {2, 3001, 0, 0, 5, 0},  {2, 3003, 0, 0, 1, 40},
  };
  for (const Case& c : cases) {
    StdChara::CharaDataEx card;
    card._chara_id = c.chara_id;
    card._pose = c.pose;
    card._costume = c.costume;
    card._rarity = c.rarity;
    EXPECT_EQ(GameMgr::GetTeamBtlBonusVal(teambtltest::kBattle, c.side, card), c.bonus)
        << "heroine " << c.chara_id << " rarity " << c.rarity << " on side " << c.side;
  }
}

// The screen's detail panel: its icon shows the card's mark while the host is in a bonus
// phase, and none once it is not.
TEST_F(ScreenTest, TheDetailPanelsIconCarriesTheTeamBattleMark) {
  host.team_battle = true;
  host.team_battle_bonus = {{101, 30}};
  Start();
  host.editor.SetSelectPositionIndex(0, Team::POSITION_TYPE::STAMEN);
  host.editor.ShowSelectedCharaDetail();
  engine::SceneObject* panel = layout.parts.panels.rightSelectCharaDetail.get();
  ASSERT_NE(panel, nullptr);
  engine::SceneObject* mark = panel->Find("_case_not_empty/icon_chara/teambtl_pointUp");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->activeSelf());
  EXPECT_EQ(mark->GetComponent<NumericObj>()->val(), "30");
  EXPECT_TRUE(panel->Find("_case_not_empty/position/fw")->activeSelf()) << "slot 0 is a forward";

  host.team_battle = false;
  host.editor.ShowSelectedCharaDetail();
  EXPECT_FALSE(mark->activeSelf());
}

}  // namespace
}  // namespace screentest
