// Placeholder art of the substitution tiles and bench slots.
#include "match/presentation/substitution/MemberChangeUnitArt.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/halftime/PlaceholderArt.h"
#include "match/presentation/substitution/MemberChangeBenchUnit.h"
#include "match/presentation/substitution/MemberChangeUnit.h"

namespace LeagueGame2 {

namespace {

using Art = LeagueHalfTime2::PlaceholderArt;
using engine::Color;

// Builds a tile and a bench slot out of plain boxes and texts. The node names are a contract: the
// tile code finds several parts by path, so a renamed node would no longer be found. The slot
// builder calls the tile builder twice for its two tiles, and both add their component last, once
// the child nodes stand. Draw orders count up from kTileOrder.
constexpr engine::Vec2 kTileSize{0.9f, 0.9f};
constexpr int kTileOrder = 40;

}  // namespace

MemberChangeUnit* BuildMemberChangeUnit(engine::SceneObject* parent, engine::Vec3 pos,
                                        bool draggable) {
  engine::SceneObject* tile = Art{parent}.Node("MemberChangeUnit", pos);
  if (draggable) tile->AddComponent<engine::BoxCollider2D>()->SetSize(kTileSize);
  // The visible parts hang under "Unit" because a drag shifts that child against the tile's root.
  Art unit{Art{tile}.Node("Unit")};
  unit.Box("frame", {}, kTileSize, {0.2f, 0.25f, 0.4f}, kTileOrder);
  unit.Box("icon", {0.0f, 0.1f, 0.0f}, {0.5f, 0.5f}, Color::White(), kTileOrder + 1);
  unit.Text("name", {0.0f, -0.26f, -0.01f}, 13, kTileOrder + 3);
  unit.Text("stamina", {0.0f, -0.38f, -0.01f}, 12, kTileOrder + 3);
  Art position{unit.Node("position", {-0.34f, 0.34f, 0.0f})};
  const Color lines[] = {
      {1.0f, 0.3f, 0.3f}, {0.3f, 0.9f, 0.3f}, {0.3f, 0.5f, 1.0f}, {1.0f, 0.8f, 0.2f}};
  // The names are position values: 0 FW red, 1 MF green, 2 DF blue, 3 GK yellow. They share one
  // spot, as one at most is shown.
  for (int i = 0; i < 4; ++i)
    position.Box(std::to_string(i), {}, {0.16f, 0.16f}, lines[i], kTileOrder + 2);
  Art state{unit.Node("state", {0.3f, 0.34f, 0.0f})};
  state.Box("0", {}, {0.24f, 0.16f}, {0.2f, 0.85f, 0.3f}, kTileOrder + 2);
  state.Box("1", {}, {0.24f, 0.16f}, {0.9f, 0.25f, 0.2f}, kTileOrder + 2);
  unit.Box("rental", {-0.34f, 0.1f, 0.0f}, {0.12f, 0.12f}, {0.9f, 0.8f, 0.2f}, kTileOrder + 2);
  // The bonus badges, hidden until the card shows them.
  Art event{unit.Box("event_pointUp", {0.3f, 0.1f, -0.01f}, {0.3f, 0.16f}, {0.95f, 0.55f, 0.1f},
                     kTileOrder + 2)};
  event.Text("text", {0.03f, 0.0f, -0.01f}, 11, kTileOrder + 4);
  // The badge code looks this node up by its full name, so the name must stay exactly as it is;
  // the text drawn is just "+".
  event.Caption("+(Used for 3 figures only)", "+", {-0.1f, 0.0f, -0.01f}, 11, kTileOrder + 4);
  // Hiding the box hides its text and sign too, as they are its children.
  event.parent->SetActive(false);
  unit.Box("bouns_pointUp", {0.3f, -0.08f, -0.01f}, {0.3f, 0.16f}, {0.6f, 0.3f, 0.9f},
           kTileOrder + 2)
      ->SetActive(false);
  // Starts hidden because SetData touches this mark only on a pitch tile with a formation slot.
  unit.Box("Staminagauge_pinch", {0.36f, -0.38f, 0.0f}, {0.08f, 0.12f}, {1.0f, 0.2f, 0.2f},
           kTileOrder + 2)
      ->SetActive(false);
  return tile->AddComponent<MemberChangeUnit>();
}

MemberChangeBenchUnit* BuildMemberChangeBenchSlot(engine::SceneObject* parent,
                                                  const std::string& name, engine::Vec3 pos) {
  const engine::Vec2 size{2.4f, 1.1f};
  Art slot{Art{parent}.Node(name, pos)};
  slot.parent->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  // "back" is the frame that lights up under a dragged tile.
  slot.Box("back", {}, {size.x + 0.1f, size.y + 0.1f}, Color::White(), kTileOrder - 3);
  // Drawn at order 38 over the back at 37, leaving a rim of 0.05 visible on each side.
  slot.Box("panel", {}, size, {0.12f, 0.14f, 0.2f}, kTileOrder - 2);
  // Tiles 0.9 wide centred at -0.6 and 0.6 end at -0.15 and 0.15, which leaves 0.3 for the arrow
  // of 0.2.
  BuildMemberChangeUnit(slot.Node("bench", {-0.6f, 0.0f, 0.0f}), {}, false);
  BuildMemberChangeUnit(slot.Node("field", {0.6f, 0.0f, 0.0f}), {}, false);
  slot.Box("Arrow", {0.0f, 0.0f, -0.02f}, {0.2f, 0.12f}, {1.0f, 1.0f, 1.0f}, kTileOrder + 5);
  return slot.parent->AddComponent<MemberChangeBenchUnit>();
}

}  // namespace LeagueGame2
