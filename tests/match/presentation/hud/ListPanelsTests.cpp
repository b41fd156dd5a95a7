// The HUD's skill list (rows per active skill of a user's holder, their marks and SP masks)
// and the team list panel (one gauge per player at his list place, mirrored while the user
// attacks left, the side's title, Close); a picture of both.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/hud/SkillListPanel.h"
#include "match/presentation/hud/TeamListPanel.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "tests/match/sim/SkillFixtures.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

using K = SkillDataActive::SKILL_TYPE;

// Builds the two panels from their scene templates, feeds them charas and reads back the resulting
// object tree: child counts, active flags, positions and texts. Each fixture instantiates a
// template and fetches its panel component in SetUp; the tests then call the panel's own entry
// points and step the harness where frames have to pass. The skill list is rebuilt from a holder
// and an SP value, the team list from a side, an opponent flag and the attack direction. Both
// tests rebuild a filled panel as well, to show that the old entries go.
class SkillListPanelTest : public ::testing::Test {
 protected:
  // The ASSERTs matter here: a fatal failure in SetUp makes gtest skip the test body, so the
  // bodies use obj and panel unchecked.
  void SetUp() override {
    harness.MakeCamera();
    RegisterMatchComponents();
    obj = engine::Instantiate("League/SkillList");
    ASSERT_NE(obj, nullptr);
    panel = obj->GetComponent<SkillListPanel>();
    ASSERT_NE(panel, nullptr);
    // The third argument is the cost. Costs 3, 1 and 8 all differ, so a mark or mask on the wrong
    // row is noticed.
    holder.SetSkillList({testing::ActiveSkill(5, K::SHOOT, 3, 5, "Meteor Drive"),
                         testing::ActiveSkill(6, K::PASS, 1, 5, "Long Feed"),
                         testing::ActiveSkill(7, K::DRIBBLE, 8, 5, "Phantom Run")});
  }
  // A path that does not exist counts as hidden, the same as an inactive object.
  bool Shown(size_t row, const std::string& path) {
    engine::SceneObject* o = panel->GetRowObj(row)->FindDeep(path);
    return o && o->activeSelf();
  }
  // Collects every lit index instead of testing one, so comparing with {3} also fails when a
  // second mark is lit. The children "0" to count - 1 must all exist, since the result of Find is
  // used unchecked.
  std::vector<int> ShownMarks(size_t row, const char* group, int count) {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
      if (panel->GetRowObj(row)->Find(std::string(group) + "/" + std::to_string(i))->activeSelf())
        shown.push_back(i);
    }
    return shown;
  }
  testsupport::Harness harness;
  engine::SceneObject* obj = nullptr;
  SkillListPanel* panel = nullptr;
  // The flag is the side: false for the user's, true for the opponent's.
  Chara holder{false};
  Chara opponent{true};
};

TEST_F(SkillListPanelTest, OneRowPerSkillWithItsMarksAndTheMaskWhileTheSPCannotPay) {
  panel->tmp_RecreateSkillPanel(&holder, 250);
  ASSERT_EQ(panel->GetRowCount(), 3u);
  EXPECT_EQ(obj->Find("work")->childCount(), 3u);
  EXPECT_FALSE(obj->Find("SkillOne")->activeSelf());
  // SkillOne is the hidden pattern the rows are measured from: row 0 lies exactly on it and row 2
  // two ROW_STEPs away.
  const float y0 = obj->Find("SkillOne")->localPosition().y;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(panel->GetRowObj(i)->localPosition().y,
                    y0 + SkillListPanel::ROW_STEP * static_cast<float>(i));
  }
  EXPECT_EQ(panel->GetRowObj(1)->FindDeep("text_time")->GetComponent<TextUnit>()->_text,
            "Long Feed");
  // Cost marks are named by the cost itself, not by cost minus one. With count 9 the scan covers 0
  // to 8, so cost 8 is the last one it can see.
  EXPECT_EQ(ShownMarks(0, "SkillCost", 9), std::vector<int>{3});
  EXPECT_EQ(ShownMarks(2, "SkillCost", 9), std::vector<int>{8});
  EXPECT_EQ(ShownMarks(0, "SkillType", 10), std::vector<int>{static_cast<int>(K::SHOOT)});
  // 250 SP pays cost 1 (100) but not 3 (300) or 8 (800).
  EXPECT_TRUE(Shown(0, "skillMask"));
  EXPECT_FALSE(Shown(1, "skillMask"));
  EXPECT_TRUE(Shown(2, "skillMask"));
  // Cost 3 needs 3 * 100 = 300, so this value sits on the boundary and a strict comparison would
  // leave the mask on. Cost 8 still lacks 500.
  panel->UpdateSkillPanel(300);
  EXPECT_FALSE(Shown(0, "skillMask")) << "exactly the cost pays";
  EXPECT_TRUE(Shown(2, "skillMask"));

  testsupport::Screenshot shot(harness.engine());
  harness.Step(2);
  EXPECT_NE(shot.Save("skill_list_panel"), "");

  // A new holder of the other side empties the list; so does none.
  panel->tmp_RecreateSkillPanel(&opponent, 1000);
  // The panel's row count is zero straight after the call; the objects under "work" are counted
  // one frame later.
  EXPECT_EQ(panel->GetRowCount(), 0u);
  harness.Step(1);
  EXPECT_EQ(obj->Find("work")->childCount(), 0u);
  // Fills the list first, otherwise the null holder would have nothing to clear and the check
  // would pass trivially.
  panel->tmp_RecreateSkillPanel(&holder, 0);
  panel->tmp_RecreateSkillPanel(nullptr, 0);
  EXPECT_EQ(panel->GetRowCount(), 0u);
}

class TeamListPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.MakeCamera();
    RegisterMatchComponents();
    obj = engine::Instantiate("League/TeamList");
    ASSERT_NE(obj, nullptr);
    // Hidden until a score board panel opens it.
    EXPECT_FALSE(obj->activeSelf());
    obj->SetActive(true);
    panel = obj->GetComponent<TeamListPanel>();
    ASSERT_NE(panel, nullptr);
    // Lays the players out in three columns, 2.9 apart, and rows 0.9 apart going down. Player 5
    // gets column 2, row 1, which is (2.9, 0.4): neither coordinate is zero, so a changed sign
    // shows on both axes.
    for (int i = 0; i < 11; ++i) {
      FormationData& slot = slots[static_cast<size_t>(i)];
      const Dict row{{"postion", i == 0 ? "GK" : "FW"},
                     {"x", 100},
                     {"y", 100},
                     {"list_x", -2.9 + (i % 3) * 2.9},
                     {"list_y", 1.3 - (i / 3) * 0.9}};
      ASSERT_EQ(slot.Set(&row), "");
      auto chara = std::make_unique<Chara>(false);
      chara->SetStaminaMax(100);
      // Runs from 100 down to 20, so no two gauges start alike; player 3 starts at 76.
      chara->SetStamina(100 - i * 8);
      chara->SetFormationData(&slot);
      players.push_back(std::move(chara));
      side.push_back(players.back().get());
    }
  }
  testsupport::Harness harness;
  engine::SceneObject* obj = nullptr;
  TeamListPanel* panel = nullptr;
  // Declared before players, so the slots are destroyed after the charas that were given pointers
  // to them.
  std::array<FormationData, 11> slots;
  std::vector<std::unique_ptr<Chara>> players;
  // Non-owning view of players, in the same order, in the form the panel takes.
  std::vector<Chara*> side;
};

TEST_F(TeamListPanelTest, AGaugePerPlayerAtHisListPlaceMirroredWhileTheUserAttacksLeft) {
  panel->StartupTeamListPanel(side, false, true);
  ASSERT_EQ(panel->GetGaugeCount(), 11u);
  engine::SceneObject* base = obj->Find("chara_list/base_pos");
  ASSERT_EQ(base->childCount(), 11u);
  EXPECT_TRUE(obj->Find("_case_MyTeam")->activeSelf());
  EXPECT_FALSE(obj->Find("_case_EnemyTeam")->activeSelf());
  const engine::Vec3 at5 = base->children()[5]->localPosition();
  EXPECT_FLOAT_EQ(at5.x, slots[5].GetListPos().x);
  EXPECT_FLOAT_EQ(at5.y, slots[5].GetListPos().y);
  // Changing the chara alone is not what the test relies on: ApplyTeamListChara passes the new
  // value on, and the 120 frames give the bar time to arrive at exactly 10.
  players[3]->SetStamina(10);
  panel->ApplyTeamListChara();
  harness.Step(120);
  EXPECT_FLOAT_EQ(base->children()[3]->GetComponent<CharaGauge>()->GetBar()->Val(), 10.0f);
  testsupport::Screenshot shot(harness.engine());
  harness.Step(1);
  EXPECT_NE(shot.Save("team_list_panel"), "");

  // Again for the opponent while the user attacks left: the old gauges go.
  panel->StartupTeamListPanel(side, true, false);
  harness.Step(1);
  // Still 11 and not 22: the second start replaces the first set.
  ASSERT_EQ(base->childCount(), 11u);
  EXPECT_FALSE(obj->Find("_case_MyTeam")->activeSelf());
  EXPECT_TRUE(obj->Find("_case_EnemyTeam")->activeSelf());
  // Both axes are negated, a half turn and not just a left-right flip: (2.9, 0.4) becomes (-2.9,
  // -0.4).
  EXPECT_FLOAT_EQ(base->children()[5]->localPosition().x, -slots[5].GetListPos().x);
  EXPECT_FLOAT_EQ(base->children()[5]->localPosition().y, -slots[5].GetListPos().y);
  obj->Find("Close")->GetComponent<ButtonAction>()->Action();
  EXPECT_FALSE(obj->activeSelf());
}

// The sample's formation rows carry no list place: the gauges still lie side by side inside the
// panel, whichever way the user attacks.
TEST_F(TeamListPanelTest, WithoutListPlacesTheGaugesNeitherPileUpNorLeaveThePanel) {
  std::array<FormationData, 11> plain;
  for (size_t i = 0; i < plain.size(); ++i) {
    const Dict row{
        {"postion", i == 0 ? "GK" : "MF"}, {"x", 200 + static_cast<int>(i) * 25}, {"y", 340}};
    ASSERT_EQ(plain[i].Set(&row), "");
    players[i]->SetFormationData(&plain[i]);
  }
  // The gauge's and the panel's back's sizes in their templates.
  constexpr engine::Vec2 kGauge{2.6f, 0.6f};
  // Half the size, unlike kGauge, because it is compared with distances from the centre of the
  // back.
  constexpr engine::Vec2 panel_half{4.7f, 2.4f};
  engine::SceneObject* back = obj->Find("back");
  ASSERT_NE(back, nullptr);
  for (const bool atk_right : {true, false}) {
    SCOPED_TRACE(atk_right ? "attacking right" : "attacking left");
    panel->StartupTeamListPanel(side, false, atk_right);
    harness.Step(1);
    const auto& gauges = obj->Find("chara_list/base_pos")->children();
    ASSERT_EQ(gauges.size(), 11u);
    for (size_t i = 0; i < gauges.size(); ++i) {
      // Measured from the back's centre, with half a gauge added so that its outer edge counts: x
      // may reach 4.7 - 1.3 = 3.4 and y 2.4 - 0.3 = 2.1.
      const engine::Vec3 at = gauges[i]->position() - back->position();
      EXPECT_LE(std::abs(at.x) + kGauge.x / 2, panel_half.x) << i;
      EXPECT_LE(std::abs(at.y) + kGauge.y / 2, panel_half.y) << i;
      // Starting at i + 1 tests each pair once and never a gauge against itself.
      for (size_t j = i + 1; j < gauges.size(); ++j) {
        const engine::Vec3 other = gauges[j]->position();
        // Two equal boxes overlap only if their centres are closer than a full size on both axes.
        // Gauges exactly 2.6 apart touch and still pass.
        const bool overlap = std::abs(gauges[i]->position().x - other.x) < kGauge.x &&
                             std::abs(gauges[i]->position().y - other.y) < kGauge.y;
        EXPECT_FALSE(overlap) << i << " and " << j;
      }
    }
  }
}

}  // namespace
}  // namespace LeagueGame2
