// The team-edit board on the placeholder layout, outside the team-edit scene: units at the
// formation's points, the bench row's first four places, empty places after a deck that had
// cards there, the cursor rules; and the league slots' cursor, press and captain rules.
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <vector>

#include "core/game/GameMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "team/TeamComponents.h"
#include "team/edit/board/BenchMember.h"
#include "team/edit/board/LeagueCharaUnit.h"
#include "team/edit/board/TeamCharaUnit.h"
#include "team/edit/board/TeamSelectEdit.h"
#include "team/edit/scene/TeamSelectManager.h"
#include "tests/support/Harness.h"
#include "tests/team/edit/EditFixture.h"

namespace {

using edittest::MakeDeck;

// The board comes from the layout template, while its formations come from the fixture's FakeCards
// and the card data from the GameMgr singleton. SetUp has to fill both before a test shows a deck.
class TeamBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    GameLib::GameMgr::CharaDataMap map;
    // Card 4 gets character 3004, so no card id here equals a character id and a mix-up of the two
    // cannot go unnoticed.
    for (int32_t id = 1; id <= 12; ++id)
      map.emplace(id, edittest::MakeCard({.man_id = id, .chara_id = 3000 + id}));
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(map);
    using Node = GameLib::FormationMasterData::NODE;
    // MakeFormation sets no points, so each formation is copied into a node of its own whose
    // _pos_ary is filled below.
    auto formation = std::make_shared<Node>(*edittest::MakeFormation(1, edittest::k442, "4-4-2"));
    auto wide = std::make_shared<Node>(*edittest::MakeFormation(2, edittest::k343, "3-4-3"));
    for (size_t i = 0; i < 11; ++i) {
      formation->_pos_ary[i] = {0.2f * static_cast<float>(i), -0.1f * static_cast<float>(i)};
      wide->_pos_ary[i] = {-0.3f * static_cast<float>(i), 0.15f};
    }
    cards.formations = {{1, formation}, {2, wide}};
    Team::RegisterTeamComponents();
    h.MakeScene("board",
                [this] { root = engine::Instantiate(Team::TeamSelectManager::LAYOUT_TEMPLATE); });
    // A fatal failure in SetUp keeps the test body from running, so a missing layout is reported
    // here instead of being dereferenced on the next line.
    ASSERT_NE(root, nullptr);
    board = root->Find("team_selector/board")->GetComponent<Team::TeamSelectEdit>();
    board->InitDeckMember(&cards);
  }
  // GameMgr is a singleton that outlives the fixture; freeing it keeps the cards set here from
  // reaching the next test.
  void TearDown() override { GameLib::GameMgr::FreeInstance(); }

  // Reads the ids back from the units in slot order, -1 for an empty place, so the checks see what
  // the board holds and not the deck that was passed in.
  std::vector<int32_t> Starters() const {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < 11; ++i) ids.push_back(board->GetStarter(i)->GetManId());
    return ids;
  }

  testsupport::Harness h;
  edittest::FakeCards cards;
  engine::SceneObject* root = nullptr;
  Team::TeamSelectEdit* board = nullptr;
};

// Expected and actual positions come from separate float calculations, so each axis may differ by
// just under 1e-4.
bool Near(engine::Vec3 a, engine::Vec3 b) {
  return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f &&
         std::fabs(a.z - b.z) < 1e-4f;
}

TEST_F(TeamBoard, UnitsStandAtTheFormationPointsAndOnlySlotZeroShowsItsCursor) {
  board->SetupDeckData(MakeDeck(1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {12, -1, -1}));
  // The master's points are in the board's own units: the layout's place and scale apply.
  const engine::SceneObject* points = board->_formationPosRoot.get();
  // With a scale of 1, a board that ignored the layout's scale would pass the position checks as
  // well.
  ASSERT_NE(points->lossyScale().y, 1.0f) << "the layout scales the board";
  const auto at = [points](engine::Vec2 p) {
    engine::Vec3 world = points->TransformPoint(engine::Vec3{p.x, p.y, 0.0f});
    // The 3 is added after the transform, in world units, so the layout's scale does not change
    // this offset.
    world.z += 3.0f;
    return world;
  };
  for (int32_t i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    Team::TeamCharaUnit* unit = board->GetStarter(i);
    const engine::Vec2 point = cards.formations[1]->_pos_ary[static_cast<size_t>(i)];
    EXPECT_TRUE(Near(unit->gameObject()->position(), at(point)));
    EXPECT_EQ(unit->_icon_cursor->activeSelf(), i == 0);
    EXPECT_EQ(unit->GetManId(), i + 1);
  }
  // The cards stay the same and only the formation changes: slot 4 has to move from the point
  // (0.8, -0.4) to (-1.2, 0.15).
  board->SetupDeckData(MakeDeck(1, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}));
  const engine::Vec2 wide = cards.formations[2]->_pos_ary[4];
  EXPECT_TRUE(Near(board->GetStarter(4)->gameObject()->position(), at(wide)));
}

TEST_F(TeamBoard, PlacesAnotherDeckLeavesEmptyShowEmptyUnits) {
  // This deck fills all eleven slots and more than the four bench places, so anything the next
  // deck fails to clear stays visible.
  board->SetupDeckData(MakeDeck(1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {12, 1, 2, 3, 4, 5, 6}));
  Team::BenchMember* bench = board->GetBench();
  ASSERT_EQ(bench->GetUnitCount(), Team::BenchMember::BENCH_MAX);
  EXPECT_EQ(bench->GetUnit(3)->GetManId(), 3) << "a bench list longer than four shows four";
  // A gap inside a list and a list that ends early must both give empty places: slot 1 is -1 in
  // the list, while slots 3 to 10, which held cards 4 to 11, have no entry at all.
  board->SetupDeckData(MakeDeck(2, 1, {1, -1, 3}, {-1, 1}));
  EXPECT_EQ(Starters(), (std::vector<int32_t>{1, -1, 3, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_TRUE(board->GetStarter(1)->_invalid_flg) << "an empty place cannot be pressed";
  EXPECT_EQ(bench->GetUnit(0)->GetManId(), -1);
  EXPECT_EQ(bench->GetUnit(1)->GetManId(), 1);
  EXPECT_EQ(bench->GetUnit(2)->GetManId(), -1) << "past a short list: empty, not the last deck's";
  // SetStamen follows the same rule for the starters: slot 0 goes from card 1 to empty, slot 1
  // from empty to card 2, and slot 2 loses card 3 because the list ends before it.
  board->SetStamen(MakeDeck(2, 2, {-1, 2}, {}));
  EXPECT_EQ(Starters(), (std::vector<int32_t>{-1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(TeamBoard, CursorRules) {
  board->SetupDeckData(MakeDeck(1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {12, -1}));
  // The four inputs are two places, each an index with a flag that is true for the bench; index -1
  // means no place.
  struct Case {
    const char* name;
    int32_t p;
    bool b;
    int32_t q;
    bool c;
    int32_t starter;  // the starter showing its cursor, -1 none
    int32_t bench;    // the bench place showing its cursor, -1 none
  };
  const Case cases[] = {
      {"a starter", 3, false, -1, false, 3, -1},
      {"a bench place", 1, true, -1, false, -1, 1},
      {"both -1 clear", -1, false, -1, false, -1, -1},
      {"a second place clears", 2, false, 5, false, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with the cursor on starter 7, so a call that fails to clear the old cursor
    // is caught, also in the cases that expect none.
    board->SetSelectCursor2(7, false);
    board->SetSelectCursor(c.p, c.b, c.q, c.c);
    // An expected value of -1 matches no index, so such a case demands that every cursor in the
    // row is off.
    for (int32_t i = 0; i < 11; ++i)
      EXPECT_EQ(board->GetStarter(i)->_icon_cursor->activeSelf(), i == c.starter) << i;
    for (int32_t i = 0; i < 4; ++i)
      EXPECT_EQ(board->GetBench()->GetUnit(i)->_icon_cursor->activeSelf(), i == c.bench) << i;
  }
  // Starter 6 is lit first because naming the same place twice must leave the cursor alone;
  // treating it as a second place would clear it.
  board->SetSelectCursor2(6, false);
  board->SetSelectCursor(4, true, 4, true);
  EXPECT_TRUE(board->GetStarter(6)->_icon_cursor->activeSelf()) << "the same place: no change";
}

TEST(LeagueSlots, BenchCursorFirstFourPressesAndCaptain) {
  testsupport::Harness h;
  engine::SceneObject* root = nullptr;
  h.MakeScene("league", [&] { root = engine::CreateObject("bench"); });
  auto* bench = root->AddComponent<League::LeagueBenchMember>();
  std::vector<League::LeagueCharaUnit*> units;
  // Six slots are two more than the cursor call handles, which lets the test see that the extra
  // ones are left untouched.
  for (int i = 0; i < 6; ++i) {
    engine::SceneObject* slot = engine::CreateObject("slot", root);
    auto* unit = slot->AddComponent<League::LeagueCharaUnit>();
    unit->_iconCursor = engine::CreateObject("cursor", slot);
    // All cursors start on, so one that is off later was switched off by SetSelectCursor.
    unit->_iconCursor->SetActive(true);
    bench->_bench_member.emplace_back(unit);
    units.push_back(unit);
  }
  bench->SetSelectCursor(2, false, 0);
  // Place 2 is selected and places 4 and 5 are not touched, so 2, 4 and 5 stay on while 0, 1 and 3
  // go off.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(units[i]->_iconCursor->activeSelf(), i == 2 || i >= 4) << i;

  int fired = 0;
  units[0]->SetActionFunction([&] { ++fired; });
  units[0]->Action();
  EXPECT_EQ(fired, 0) << "an empty slot fires nothing";
  // The action stays the one set above; only the card is new, so the card alone decides whether a
  // press fires.
  units[0]->SetRentalCharaData(edittest::MakeCard({.man_id = 9}));
  units[0]->Action();
  EXPECT_EQ(fired, 1);
  // Slot 1 has been given neither a card nor an action, so the slot 0 steps above have no part in
  // this result.
  units[1]->UpdateData(true, false);
  EXPECT_TRUE(units[1]->_invalid_flg);
}

}  // namespace
