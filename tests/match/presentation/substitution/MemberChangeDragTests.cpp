// Dragging a pitch tile of the substitution dialog onto a bench slot on the harness: a drop
// reserves the change, a release elsewhere changes nothing, a reserved tile does not move
// again, and with no change left no slot takes the drop. Also a picture of the tiles.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/record/Value.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/substitution/MemberChange.h"
#include "match/presentation/substitution/MemberChangeBenchUnit.h"
#include "match/presentation/substitution/MemberChangeUnit.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "tests/match/presentation/substitution/UserSideLeague.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

using STATE = MemberChange::STATE;

// Eleven players on the pitch in a row of two lines, four on the bench at the right.
class MemberChangeDragTest : public ::testing::Test, public UserSideLeague {
 protected:
  // The order here matters: components are registered before the templates that use them are
  // instantiated, and the dialog is open before the first Refresh copies its tiles to the scene.
  // Tiles and bench slots take their state from the dialog, so a test can check both the rule and
  // what is shown.
  void SetUp() override {
    LeagueGame2::RegisterMatchComponents();
    camera = h.MakeCamera();
    for (int32_t i = 0; i < 15; ++i) {
      Chara* player = AddPlayer();
      player->SetStaminaMax(100);
      player->SetStamina(50 + i);
    }
    for (int32_t i = 0; i < 11; ++i) {
      // Members 0 to 5 fill the upper line from x -4.5 to 0.5, and 6 to 10 start the lower one
      // again at -4.5. Member 8, for instance, gets 8 % 6 = 2, so x is -2.5 and y is -0.4.
      const Dict slot = TileSlot(i, -4.5f + 1.0f * static_cast<float>(i % 6), i < 6 ? 1.2f : -0.4f);
      ASSERT_EQ(slots[static_cast<std::size_t>(i)].Set(&slot), "");
      pitch.push_back(players[static_cast<std::size_t>(i)]);
    }
    dialog.Init(this, SlotPtrs());
    dialog.Open(players);
    drag.camera = camera;
    drag.change_num = [this] { return dialog.change_num(); };
    // The result of ExeReserve is not looked at. Refresh runs either way and shows whatever the
    // dialog now holds, so a refused reservation leaves the tiles as they were.
    drag.reserve = [this](int32_t bench, int32_t field) {
      dialog.ExeReserve(bench, field);
      Refresh();
    };
    root = engine::CreateObject("ConfirmMemberChange");
    // Tiles are pushed in member order, so tiles[k] stands for member k in Refresh and in the
    // tests. Setup takes the address of drag, which is why drag is a member of the fixture and
    // lives as long as the test.
    for (int32_t k = 0; k < 11; ++k) {
      engine::SceneObject* obj = engine::Instantiate(MemberChangeUnit::TEMPLATE, root);
      ASSERT_NE(obj, nullptr);
      MemberChangeUnit* tile = obj->GetComponent<MemberChangeUnit>();
      tile->Setup(&drag, false);
      tiles.push_back(tile);
    }
    for (int32_t b = 0; b < 4; ++b) {
      engine::SceneObject* obj = engine::Instantiate(MemberChangeBenchUnit::TEMPLATE, root);
      ASSERT_NE(obj, nullptr);
      obj->SetName("Bench" + std::to_string(b));
      // The slots stand in a column at x 3.9 with y 2.2, 0.8, -0.6 and -2.0, well to the right of
      // the last pitch tile at x 0.5.
      obj->SetLocalPosition({3.9f, 2.2f - 1.4f * static_cast<float>(b), 0.0f});
      MemberChangeBenchUnit* slot = obj->GetComponent<MemberChangeBenchUnit>();
      slot->Setup(&drag, b);
      bench.push_back(slot);
    }
    Refresh();
    h.Step(2);
  }
  // Copies the dialog's state to the scene objects. It has to run after each change made to the
  // dialog directly, since the tiles hold no link back to it. A member without a tile in the
  // dialog leaves its scene tile untouched.
  void Refresh() {
    for (int32_t k = 0; k < 11; ++k)
      if (const MemberChange::Tile* tile = dialog.GetUnit(k)) tiles[k]->SetData(*tile, false);
    for (int32_t b = 0; b < 4; ++b) bench[b]->SetData(dialog.GetBench()[b]);
  }

  // The layout point over a world point.
  engine::Vec2 Layout(engine::Vec3 world) const {
    // This undoes LayoutToScreen by measuring it: the origin gives the offset and one unit along x
    // gives the scale. With an origin at 100 and layout x 1 at 103 the scale is 3, so screen x 160
    // becomes 20. The same scale serves y, so the mapping must be uniform.
    const engine::Vec3 screen = camera->WorldToScreen(world);
    const engine::Vec2 origin = h.LayoutToScreen({0, 0});
    const float scale = h.LayoutToScreen({1, 0}).x - origin.x;
    return {(screen.x - origin.x) / scale, (screen.y - origin.y) / scale};
  }
  void DragTile(int32_t k, engine::Vec3 to) {
    // Both ends are worked out before the gesture starts, so the tile moving during the drag does
    // not shift its own starting point.
    h.Flick(Layout(tiles[k]->gameObject()->position()), Layout(to), 8);
    h.Step(2);
  }
  engine::Vec3 SlotAt(int32_t b) const { return bench[b]->gameObject()->position(); }

  testsupport::Harness h;
  engine::Camera* camera = nullptr;
  MemberChange dialog;
  MemberChangeDrag drag;
  engine::SceneObject* root = nullptr;
  std::vector<MemberChangeUnit*> tiles;
  std::vector<MemberChangeBenchUnit*> bench;
};

TEST_F(MemberChangeDragTest, ADropOnAFreeSlotReservesTheChange) {
  // The home place is read before the drag, because the test later checks that the tile has
  // returned to it.
  const engine::Vec3 home = tiles[5]->gameObject()->position();
  EXPECT_FLOAT_EQ(home.x, slots[5].GetListPos().x);
  DragTile(5, SlotAt(1));
  EXPECT_EQ(dialog.GetBench()[1]._state, STATE::RESERVE);
  EXPECT_EQ(dialog.GetBench()[1]._field_index, 5);
  EXPECT_EQ(dialog.change_num(), 2);
  EXPECT_FLOAT_EQ(tiles[5]->gameObject()->position().x, home.x) << "the tile goes home";
  EXPECT_EQ(drag.select_field.get(), nullptr);
  EXPECT_EQ(drag.select_bench.get(), nullptr);
  // Lock and state reach the tile through the reserve callback, which calls Refresh once the
  // dialog has taken the change. Without that call the dialog would be right and the tile stale.
  EXPECT_TRUE(tiles[5]->IsLock());
  EXPECT_EQ(tiles[5]->state(), MemberChange::UNIT_STATE::OUT);
  EXPECT_TRUE(bench[1]->GetFieldUnit()->gameObject()->activeSelf());
  EXPECT_TRUE(bench[1]->gameObject()->Find("Arrow")->activeSelf());

  // The reserved tile stays where it is.
  DragTile(5, SlotAt(2));
  // Slot 2 is free and two changes are left, so the lock on tile 5 is what stops this second drag.
  EXPECT_EQ(dialog.GetBench()[2]._state, STATE::NONE);
  EXPECT_EQ(dialog.change_num(), 2);

  testsupport::Screenshot shot(h.engine());
  h.Step(1);
  EXPECT_NE(shot.Save("member_change_tiles"), "");
}

TEST_F(MemberChangeDragTest, AReleaseAwayFromTheSlotsChangesNothing) {
  const engine::Vec3 home = tiles[3]->gameObject()->position();
  // The release point is 3.9 to the left of the lowest slot and below both lines of tiles.
  DragTile(3, {0.0f, -2.5f, 0.0f});
  for (const auto& slot : dialog.GetBench()) EXPECT_EQ(slot._state, STATE::NONE);
  EXPECT_EQ(dialog.change_num(), 3);
  EXPECT_FLOAT_EQ(tiles[3]->gameObject()->position().y, home.y);
  EXPECT_FALSE(tiles[3]->IsLock());
}

TEST_F(MemberChangeDragTest, WithNoChangeLeftNoSlotTakesTheDrop) {
  // Slots 0 to 2 take members 1 to 3, which uses up all three changes. Tile 8 and slot 3 stay
  // free, so the count of zero is the one reason left for refusing the drop. These calls bypass
  // the drag callback, hence the Refresh by hand.
  for (int32_t b = 0; b < 3; ++b) ASSERT_TRUE(dialog.ExeReserve(b, b + 1));
  Refresh();
  h.Step(2);
  DragTile(8, SlotAt(3));
  EXPECT_EQ(dialog.GetBench()[3]._state, STATE::NONE);
  EXPECT_FALSE(tiles[8]->IsLock());
}

}  // namespace
}  // namespace LeagueGame2
