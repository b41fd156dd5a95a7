// A picture of each command panel kind, for a look at what the user is offered.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/charamaster/CharaDataM.h"
#include "engine/draw/components/Drawable.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/panels/CmdUIPanel_CornerKick.h"
#include "match/presentation/panels/CmdUIPanel_Pass.h"
#include "match/presentation/panels/CmdUIPanel_Shot.h"
#include "tests/match/presentation/CmdPanelFixture.h"
#include "tests/match/sim/SkillFixtures.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2::testing {
namespace {

using K = SkillDataActive::SKILL_TYPE;

class CmdPanelShots : public CmdPanelTest {
 protected:
  void SetUp() override {
    CmdPanelTest::SetUp();
    keeper = &Player(false, {50, 340}, 1, true);
    holder = &Player(false, {500, 340}, 10);
    mate = &Player(false, {600, 340}, 2);
    Player(false, {650, 140}, 3);
    Player(false, {620, 360}, 4);
    enemy = &Player(true, {700, 300}, 101);
    Player(true, {720, 380}, 102);
    Player(true, {1000, 340}, 103, true);
    GiveBall(*holder);
    holder->SetSkillList({ActiveSkill(21, K::PASS_AND_GO, 1, 20, "Through Ball"),
                          ActiveSkill(22, K::PASS, 2, 30, "Long Feed")});
  }

  // Starts a panel, draws a frame and keeps the picture; the active panel's object must show.
  void Shoot(const std::string& name, const std::function<void()>& start) {
    mgr.BeginTurn();
    mgr.Reset();
    start();
    harness.Step();
    EXPECT_FALSE(mgr.IsPanelEmpty()) << name;
    EXPECT_NE(shot.Save("cmd_" + name), "") << name;
  }

  testsupport::Screenshot shot{harness.engine()};
  Chara* keeper = nullptr;
  Chara* holder = nullptr;
  Chara* mate = nullptr;
  Chara* enemy = nullptr;
};

TEST_F(CmdPanelShots, EachPanelKind) {
  Shoot("normal", [&] { mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, *holder, nullptr, {}); });
  Shoot("normal_tired", [&] {
    holder->SetStamina(10);
    mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, *holder, nullptr, {});
    holder->SetStamina(100);
  });
  Shoot("offence",
        [&] { mgr.StartCmdPanel(EventCmdPanel::PANEL::OFFENCE, *holder, nullptr, {enemy}); });
  Shoot("defence",
        [&] { mgr.StartCmdPanel(EventCmdPanel::PANEL::DEFENCE, *enemy, holder, {enemy}); });
  Shoot("pass_map", [&] {
    mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, *holder, nullptr, {});
    ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_pass"));
  });
  Shoot("skill", [&] {
    mgr.StartCmdPanel(EventCmdPanel::PANEL::NORMAL, *holder, nullptr, {});
    ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/DrribleAction/ActionButton_sp"));
  });
  Shoot("shoot_select", [&] {
    mate->SetShootRangeBase(2000.0f);
    mgr.StartCmdPanel<CmdUIPanel_ShootSelect>(*mate);
  });
  Shoot("keeper", [&] { mgr.StartCmdPanel<CmdUIPanel_Keeper>(*keeper); });
  Shoot("corner_kick", [&] { mgr.StartCmdPanel<CmdUIPanel_CornerKick>(*holder); });
}

// A corner kick from the bottom right corner as the match lines it up: the taker in the corner,
// the user's players and their markers crowding the penalty area, both keepers.
class CornerPassMap : public CmdPanelTest {
 protected:
  void SetUp() override {
    CmdPanelTest::SetUp();
    const char* names[] = {"Aoi",  "Beni",  "Chika", "Emi",   "Fuka",
                           "Hana", "Izumi", "Juri",  "Kaede", "Luna"};
    const engine::Vec2 users[] = {{960, 270}, {960, 410}, {900, 600}, {800, 340}, {500, 340},
                                  {650, 450}, {700, 180}, {955, 150}, {945, 520}, {970, 330}};
    taker = &Named(false, {1050, 680}, 1, "Mai Taker");
    Named(false, {40, 340}, 11, "Nao Keeper", true);
    int id = 2;
    for (size_t i = 0; i < std::size(users); ++i)
      Named(false, users[i], id++, std::string(names[i]) + " Hale");
    // Each marker 20 to 40 units from her man, the others in the area, the keeper on the line.
    const engine::Vec2 enemies[] = {{990, 340}, {980, 285}, {975, 395}, {915, 585}, {815, 360},
                                    {670, 340}, {985, 150}, {960, 540}, {940, 300}, {950, 460}};
    for (const engine::Vec2& at : enemies) Named(true, at, 100 + id++, "Rival Player");
    Named(true, {1040, 340}, 200, "Rival Keeper", true);
    GiveBall(*taker);
  }
  // A player as Player makes one, her card naming her.
  Chara& Named(bool is_enemy, engine::Vec2 at, int32_t lg_man_id, const std::string& name,
               bool is_keeper = false) {
    Chara& chara = Player(is_enemy, at, lg_man_id, is_keeper);
    auto master = std::make_shared<CharaDataM>();
    master->_name = name;
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->SetLeagueManId(lg_man_id);
    card->_charaDataM = master;
    chara.SetData(card);
    chara.SetStaminaMax(100);
    chara.SetStamina(100);
    chara.SetPassRange(400.0f);
    return chara;
  }
  std::vector<engine::SceneObject*> Icons() const {
    engine::SceneObject* work = ui.root->Find("FieldPlayers/MapBase/players/work");
    return work
               ? std::vector<engine::SceneObject*>(work->children().begin(), work->children().end())
               : std::vector<engine::SceneObject*>{};
  }
  static bool InWindow(const engine::Bounds& b) {
    return b.min().x >= -5.69f && b.max().x <= 5.69f && b.min().y >= -3.2f && b.max().y <= 3.2f;
  }
  static bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y &&
           b.min().y < a.max().y;
  }
  Chara* taker = nullptr;
};

// A player can tell whom she passes to: every face lies inside the window, the taker's in her
// corner too, each receiver's name stands clear of the other receivers' names, and the
// opponents' faces carry no names to pile over them.
TEST_F(CornerPassMap, EveryFaceIsInsideTheWindowAndTheReceiversNamesStandApart) {
  mgr.BeginTurn();
  mgr.Reset();
  mgr.StartCmdPanel<CmdUIPanel_CornerKick>(*taker);
  ASSERT_TRUE(harness.TapOn("ActionSelectUI/left/CornerKick/ActionButton_pass"));
  harness.Step();
  testsupport::Screenshot shot{harness.engine()};
  harness.Step();
  EXPECT_NE(shot.Save("cmd_corner_pass_map"), "");
  const std::vector<engine::SceneObject*> icons = Icons();
  ASSERT_EQ(icons.size(), 23u);
  std::vector<engine::Bounds> receiver_names;
  for (engine::SceneObject* icon : icons) {
    const Chara* chara = icon->GetComponent<CmdUIPanel_Pass::MapCharaNode>()->GetTargetChara();
    SCOPED_TRACE(chara->GetName());
    const engine::Bounds face = icon->GetComponent<engine::Drawable>()->bounds();
    EXPECT_TRUE(InWindow(face)) << "the face runs out of the window";
    engine::SceneObject* name = icon->Find("text_name");
    if (chara->IsEnemy()) {
      EXPECT_FALSE(name->activeInHierarchy()) << "an opponent's face carries no name";
      continue;
    }
    const engine::Bounds label = name->GetComponent<engine::TextLabel>()->bounds();
    EXPECT_TRUE(InWindow(label)) << "the name runs out of the window";
    if (icon->Find("PassMark")->activeSelf()) receiver_names.push_back(label);
  }
  ASSERT_GE(receiver_names.size(), 5u);
  for (size_t a = 0; a < receiver_names.size(); ++a)
    for (size_t b = a + 1; b < receiver_names.size(); ++b)
      EXPECT_FALSE(Overlap(receiver_names[a], receiver_names[b])) << a << " and " << b;
}

}  // namespace
}  // namespace LeagueGame2::testing
