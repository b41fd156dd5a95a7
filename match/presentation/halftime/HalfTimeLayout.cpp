// Placeholder layout of the half-time screen: flat boxes, labels and pressable buttons.
#include "match/presentation/halftime/HalfTimeLayout.h"
#include "match/presentation/halftime/PlaceholderArt.h"

#include <cmath>
#include <string>

#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"

namespace LeagueHalfTime2 {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Builds the half-time screen as a tree of named placeholder objects and makes flat player icons.
// BuildHalfTimeLayout makes the slot template under "Items", then the map, score and buttons under
// "Canvas/scale", and last the stamina dialog and banner directly under the scene. No behaviour is
// attached here: the scene manager finds the parts by path and binds the actions later, so an
// object's name and its place in the tree must match those paths, while the colours are free to
// change.
constexpr Color kPitch{0.13f, 0.42f, 0.2f};
constexpr Color kBench{0.22f, 0.24f, 0.3f};
constexpr Color kButton{0.16f, 0.42f, 0.75f};
constexpr Color kGo{0.85f, 0.45f, 0.1f};
constexpr Color kTile{0.55f, 0.6f, 0.75f};
// The fourth number is the alpha, so a panel lets a little of what lies behind it show through.
constexpr Color kPanel{0.08f, 0.1f, 0.16f, 0.92f};
constexpr Vec2 kSlotSize{0.62f, 0.62f};
// Slot places come in layout pixels (formation coordinates times 100).
constexpr float kPixel = 0.01f;

using Builder = PlaceholderArt;

// The slot ends up at "Items/Canvas/scale/IconObj", the path from which ApplyStartData hands it to
// the map. InitScene switches the whole "Items" branch off, so this copy is not seen itself.
void BuildSlotTemplate(SceneObject* scene) {
  Builder items{Builder{scene}.Node("Items")};
  SceneObject* scale = items.In(items.Node("Canvas")).Node("scale");
  Builder slot{Builder{scale}.Node("IconObj")};
  // Slots stand under bases scaled to layout pixels; the template undoes that scale.
  slot.parent->SetLocalScale({1.0f / kPixel, 1.0f / kPixel, 1.0f});
  // The collider has the size of the tile, so the area that can be pressed is the area that is
  // drawn. With the slot's scale of 100 under a base scaled by 0.01, 0.62 comes out as 0.62 scene
  // units again.
  slot.parent->AddComponent<engine::BoxCollider2D>()->SetSize(kSlotSize);
  slot.parent->AddComponent<ButtonAction2>();
  slot.Box("select_red", {}, {0.72f, 0.72f}, {0.95f, 0.15f, 0.15f}, 20);
  slot.Box("tile", {}, kSlotSize, kTile, 21);
  slot.Box("Icon", {0.0f, 0.04f, 0.0f}, {0.44f, 0.44f}, {1, 1, 1}, 22);
  slot.Box("select_rental", {-0.28f, 0.28f, 0.0f}, {0.14f, 0.14f}, {0.9f, 0.8f, 0.2f}, 24);
  Builder position{slot.Node("Position", {-0.26f, -0.2f, 0.0f})};
  position.Box("num", {}, {0.16f, 0.16f}, {1, 1, 1}, 24);
  position.Box("pos_name", {0.0f, 0.16f, 0.0f}, {0.16f, 0.1f}, {1, 1, 1}, 24);
  Builder condition{slot.Node("Condition", {0.27f, -0.05f, 0.0f})};
  const Color bands[] = {{0.3f, 0.5f, 1.0f},
                         {0.4f, 0.8f, 1.0f},
                         {0.3f, 0.9f, 0.3f},
                         {1.0f, 0.7f, 0.2f},
                         {1.0f, 0.3f, 0.2f}};
  // The five bands lie on the same spot and all start inactive, so nothing shows until one is
  // switched on. The object's name is its index in the colour list: "0" is the blue one, "4" the
  // red one.
  for (int b = 0; b < 5; ++b)
    condition.Box(std::to_string(b), {}, {0.12f, 0.12f}, bands[b], 24)->SetActive(false);
  Builder stamina{slot.Node("Stamina", {0.0f, -0.38f, 0.0f})};
  stamina.Box("back", {}, {0.62f, 0.16f}, {0.05f, 0.05f, 0.08f}, 23);
  stamina.Text("_dytext_num1", {-0.1f, 0.0f, -0.01f}, 14, 26);
  stamina.Text("_dytext_num2", {0.16f, 0.0f, -0.01f}, 12, 26);
  stamina.Box("pinch", {-0.3f, 0.0f, 0.0f}, {0.08f, 0.16f}, {1.0f, 0.2f, 0.2f}, 26);
  slot.Box("field_in", {0.27f, 0.27f, 0.0f}, {0.14f, 0.14f}, {0.4f, 0.9f, 0.5f}, 27);
  slot.Box("field_in_new", {0.27f, 0.27f, 0.0f}, {0.18f, 0.18f}, {0.1f, 1.0f, 0.2f}, 27);
  Builder point_up{slot.Node("PointUp", {0.0f, 0.42f, 0.0f})};
  // Both type marks sit at the same place, so only one of them is meant to be active at a time.
  point_up.Box("type_event", {-0.25f, 0.0f, 0.0f}, {0.12f, 0.12f}, {1.0f, 0.5f, 0.8f}, 28);
  point_up.Box("type_teamBattle", {-0.25f, 0.0f, 0.0f}, {0.12f, 0.12f}, {0.5f, 0.8f, 1.0f}, 28);
  Builder num{point_up.Node("num")};
  const char* places[] = {"+", "100", "10", "1", "%"};
  // The places stand 0.08 apart from x -0.12: "+" at -0.12, "100" at -0.04, "10" at 0.04, "1" at
  // 0.12 and "%" at 0.20. With boxes 0.07 wide this leaves a gap of 0.01.
  for (int i = 0; i < 5; ++i)
    num.Box(places[i], {-0.12f + 0.08f * static_cast<float>(i), 0, 0}, {0.07f, 0.1f},
            {1.0f, 0.9f, 0.4f}, 28);
  // The cover shows the icon darkened, over everything but the stamina.
  SceneObject* hold = slot.Box("hold", {}, kSlotSize, {0.2f, 0.2f, 0.2f, 0.75f}, 25);
  hold->SetActive(false);
}

void BuildMap(Builder scale) {
  Builder map{scale.Node("CharaMemberMap")};
  map.Box("pitch", {-1.6f, -0.15f, 0.0f}, {6.6f, 5.9f}, kPitch, 1);
  map.Box("bench", {2.6f, 0.7f, 0.0f}, {1.1f, 3.6f}, kBench, 1);
  for (const char* base : {"FieldCharaObjBase", "BenchCharaObjBase"}) {
    // Only the field base starts with 'F' and stays at the map's origin. The bench base moves to x
    // 2.6, the middle of the bench box, and to y 1.9, which is 0.6 below the top edge of that box.
    SceneObject* obj = map.Node(base, base[0] == 'F' ? Vec3{} : Vec3{2.6f, 1.9f, 0.0f});
    // Lets slots be placed in layout pixels: a slot at (160, -50) stands at (1.6, -0.5) in the
    // map.
    obj->SetLocalScale({kPixel, kPixel, 1.0f});
  }
  Builder total{map.Node("PointUpTotal", {-4.2f, 2.95f, 0.0f})};
  total.Box("type_event", {-0.5f, 0.0f, 0.0f}, {0.2f, 0.2f}, {1.0f, 0.5f, 0.8f}, 5);
  total.Box("type_teamBattle", {-0.5f, 0.0f, 0.0f}, {0.2f, 0.2f}, {0.5f, 0.8f, 1.0f}, 5);
  total.Text("_dyText_point", {0.1f, 0.0f, 0.0f}, 20, 6);
  Builder rest{map.Node("rest", {2.6f, -1.45f, 0.0f})};
  rest.Caption("caption", "changes left", {0.0f, 0.2f, 0.0f}, 14, 6);
  rest.Text("_dyText_rest", {0.0f, -0.1f, 0.0f}, 24, 6);
}

void BuildButtons(Builder scale) {
  const Vec2 size{1.6f, 0.5f};
  Builder score{scale.Node("score", {4.55f, 2.75f, 0.0f})};
  score.Box("board", {}, {1.9f, 0.7f}, kPanel, 4);
  score.Text("_dyText_PlayerScore", {-0.45f, 0.0f, -0.01f}, 34, 6);
  score.Caption("dash", "-", {0.0f, 0.0f, -0.01f}, 34, 6);
  score.Text("_dyText_EnemyScore", {0.45f, 0.0f, -0.01f}, 34, 6);
  Builder mode{scale.Node("ModeButton", {4.55f, 1.7f, 0.0f})};
  // The two mode buttons share one place; SetSelectMode_Change shows one and hides the other.
  mode.Press<ButtonAction2>("CharDetail", "Detail mode", {}, size, kButton);
  mode.Press<ButtonAction2>("PosChange", "Swap mode", {}, size, kButton);
  scale.Press<ButtonAction2>("UndoButton", "Undo", {4.55f, 1.0f, 0.0f}, size, kButton);
  scale.Press<ButtonAction2>("ResetButton", "Reset", {4.55f, 0.3f, 0.0f}, size, kButton);
  Builder stamina{scale.Node("StaminaRecButton", {4.55f, -0.6f, 0.0f})};
  stamina.Press<ButtonAction2>("Button", "Stamina", {}, size, {0.2f, 0.6f, 0.3f});
  // A dark, partly transparent cover of the button's size. UpdateUI switches it on while no field
  // player is below his maximum stamina.
  stamina.Box("notTouch", {0.0f, 0.0f, -0.05f}, size, {0.1f, 0.1f, 0.1f, 0.7f}, 30);
  scale.Press<ButtonAction2>("GotoGameButton", "Second half", {4.55f, -2.4f, 0.0f}, {1.8f, 0.7f},
                             kGo);
}

void BuildRecovery(Builder scene) {
  Builder dialog{scene.In(scene.Node("StaminaRecDlg")).Node("Dialog0")};
  Builder box{dialog.Node("Dialog")};
  box.Box("frame", {}, {5.0f, 3.0f}, kPanel, 60);
  box.Text("text_heart", {0.0f, 0.8f, -0.01f}, 20, 62);
  Builder confirm{box.Node("heart_confirm", {0.0f, 0.0f, -0.01f})};
  confirm.Text("_dytext_heart_before", {-0.8f, 0.0f, 0.0f}, 24, 62);
  confirm.Text("_dytext_heart_after", {0.8f, 0.0f, 0.0f}, 24, 62);
  Builder cases{box.Node("button_cases", {0.0f, -0.9f, -0.01f})};
  cases.Press<ButtonAction>("ButtonOk", "Restore", {}, {1.6f, 0.5f}, kButton, 62);
  cases.Node("NoHeartsButtons");
  box.Press<ButtonAction>("ButtonClose", "x", {2.3f, 1.3f, -0.01f}, {0.4f, 0.4f}, kGo, 62);
  // dialog.parent is "Dialog0", so its parent is "StaminaRecDlg": the whole dialog starts hidden,
  // not just its inner box.
  dialog.parent->parent()->SetActive(false);
  Builder banner{scene.Node("Canvas_banner_Recovery")};
  banner.Press<ButtonAction2>("mask", "Stamina restored", {}, {6.0f, 1.0f}, {0.1f, 0.5f, 0.3f}, 70);
  banner.parent->SetActive(false);
}

}  // namespace

std::shared_ptr<engine::Sprite> PlaceholderIcon(int32_t seed) {
  // Hues spread by the golden angle, so neighbours differ.
  const float hue = std::fmod(static_cast<float>(seed) * 0.618034f, 1.0f);
  // For a seed of 0 or more the result lies between 0.35 and 0.85, so no icon is close to black or
  // white. Seed 0 has hue 0 and gives 0.85, 0.52 and 0.52, a light red; seed 1 has hue 0.618 and
  // its first channel is about 0.47.
  const auto channel = [hue](float offset) {
    return 0.35f + 0.5f * std::fabs(std::fmod(hue + offset, 1.0f) * 2.0f - 1.0f);
  };
  const Color color{channel(0.0f), channel(0.33f), channel(0.67f)};
  return engine::Sprite::Create(engine::Texture::Create(1, 1, color, "HalfTimeIcon"),
                                engine::Rect{0, 0, 1, 1}, Vec2{0.5f, 0.5f}, 1.0f);
}

void BuildHalfTimeLayout(SceneObject* scene) {
  Builder root{scene};
  BuildSlotTemplate(scene);
  // The map and the buttons have to hang under "Canvas/scale", because the scene manager's paths
  // to them start with it.
  Builder scale{root.In(root.Node("Canvas")).Node("scale")};
  BuildMap(scale);
  BuildButtons(scale);
  BuildRecovery(root);
}

}  // namespace LeagueHalfTime2
