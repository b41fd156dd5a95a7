// The team-edit screen's placeholder layout.
#include "team/edit/scene/TeamSelectLayout.h"

#include <array>
#include <string>

#include "display/icon/ObjectIcon.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "team/edit/board/BenchMember.h"
#include "team/edit/board/TeamCharaUnit.h"
#include "team/edit/board/TeamEditChange.h"
#include "team/edit/board/TeamSelectEdit.h"
#include "team/edit/scene/DeckCopyPanel.h"
#include "team/edit/scene/PlaceholderArt.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/OnOffBehaviour.h"

namespace Team::TeamSelectLayout {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using namespace PlaceholderArt;

// Builds the team-edit scene tree in code and wires its components by writing straight into their
// public fields. Build makes the camera, background, board and right-hand panels under one root
// and returns the panel roots. MakeCharaUnit serves two routes: the bench row calls it while the
// tree is built, and the board keeps it as a factory for units it makes itself. Object names are
// part of the contract, since TeamSelectManager finds objects again by paths such as
// "team_selector/edit_change" or "btn_undo".
constexpr Color kBackground{0.09f, 0.2f, 0.37f};
constexpr Color kPitch{0.18f, 0.49f, 0.27f};
constexpr Color kPanel{0.06f, 0.1f, 0.18f, 0.9f};
constexpr Color kButton{0.16f, 0.42f, 0.75f};
constexpr Color kGrey{0.4f, 0.4f, 0.4f};
constexpr Color kCard{0.93f, 0.9f, 0.82f};
constexpr Color kCursor{1.0f, 0.82f, 0.2f};
constexpr Color kSwap{0.95f, 0.35f, 0.3f};
constexpr Vec2 kUnitSize{0.78f, 0.62f};
// Over the screen part's list area, which it replaces while shown.
constexpr Vec2 kRightPanelSize{4.98f, 3.6f};
// Above the icon in every state (the icon goes up to 100 while held).
constexpr int kOverIconOrder = 200;
// The order is the index into TeamCharaUnit::_icon_position: 0 is "FW", 3 is "GK". Reordering the
// list puts the marks in other slots.
constexpr std::array<const char*, 4> kMarks = {"FW", "MF", "DF", "GK"};

// An orthographic size of 3.2 is half the view height, so the view is 6.4 units high, the height
// of the background box made in Build.
void MakeCamera(SceneObject* root) {
  SceneObject* obj = Child(root, "Main Camera", Vec3{0, 0, -10});
  obj->SetTag("MainCamera");
  auto* camera = obj->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(3.2f);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(kBackground);
}

void MakeDeckSwitcher(SceneObject* selector) {
  SceneObject* obj = Child(selector, "edit_change", Vec3{0, 2.85f, -0.1f});
  auto* change = obj->AddComponent<TeamEditChange>();
  change->_changeBtnPrev =
      Button(obj, "btn_prev", "<", Vec3{-2.5f, 0, 0}, Vec2{0.5f, 0.4f}, kButton, 20);
  change->_changeBtnNext =
      Button(obj, "btn_next", ">", Vec3{2.5f, 0, 0}, Vec2{0.5f, 0.4f}, kButton, 20);
  SceneObject* numbers = Child(obj, "edit_num", Vec3{-1.6f, 0, 0});
  SceneObject* strip6 = Child(obj, "edit_num_point", Vec3{-0.4f, 0, 0});
  SceneObject* strip8 = Child(obj, "edit_num_point_8", Vec3{-0.6f, 0, 0});
  // The eight deck labels share one spot and start hidden, so the current deck's label has to be
  // switched on by name, "1" to "8".
  for (int n = 1; n <= 8; ++n) {
    Label(numbers, std::to_string(n), "DECK " + std::to_string(n), Vec3{}, 22, 22)
        ->SetActive(false);
    for (SceneObject* strip : {strip6, strip8}) {
      // The first strip stops at six markers; the other gets all eight.
      if (strip == strip6 && n > 6) continue;
      // Markers stand 0.22 apart. With the strip offsets, six run from x -0.18 to 0.92 and eight
      // from -0.38 to 1.16, so both rows are centred at nearly the same place.
      SceneObject* marker =
          Child(strip, "OnOffIcon" + std::to_string(n), Vec3{0.22f * static_cast<float>(n), 0, 0});
      SceneObject* on = Box(marker, "on", Vec3{}, Vec2{0.14f, 0.14f}, kCursor, 22);
      SceneObject* off = Box(marker, "off", Vec3{}, Vec2{0.14f, 0.14f}, kGrey, 22);
      marker->AddComponent<OnOffBehaviour>()->SetImages(on, off);
    }
  }
  SceneObject* formations = Child(obj, "formation", Vec3{1.85f, 0, 0});
  for (const char* type : {"4-4-2A", "4-3-3", "3-5-2", "4-5-1", "3-4-3", "5-3-2"})
    Label(formations, type, type, Vec3{}, 20, 22);
}

// Forward, midfield, defence and keeper marks, each with the slot numbers "1".."11".
void MakePositionMarks(SceneObject* unit, TeamCharaUnit* component) {
  // The four marks lie on one spot and start hidden, as do the numbers below each. Showing "MF"
  // with 7 therefore takes two activations: the mark and its child "7". The number sits 0.52 to
  // the right of its mark, at x 0.26 of the unit, in the opposite upper corner.
  for (size_t i = 0; i < kMarks.size(); ++i) {
    SceneObject* mark = Label(unit, kMarks[i], kMarks[i], Vec3{-0.26f, 0.22f, -0.02f}, 12, 16);
    for (int n = 1; n <= 11; ++n)
      Label(mark, std::to_string(n), std::to_string(n), Vec3{0.52f, 0, 0}, 12, 16)
          ->SetActive(false);
    mark->SetActive(false);
    component->_icon_position[i] = mark;
  }
}

void MakeBench(SceneObject* selector) {
  SceneObject* bench = Box(selector, "bench", Vec3{0, -2.72f, -0.1f}, Vec2{5.6f, 0.8f}, kPanel, 2);
  Label(bench, "title", "BENCH", Vec3{-2.4f, 0, -0.01f}, 16, 8);
  for (int n = 1; n <= BenchMember::BENCH_MAX; ++n) {
    SceneObject* unit = MakeCharaUnit(bench);
    // MakeCharaUnit gives all units the same name, so the bench units are renamed to be told apart
    // by number.
    unit->SetName("member" + std::to_string(n));
    // Units stand 1.05 apart from x -1.5: the first at -1.5, the second at -0.45, the third at
    // 0.6.
    unit->SetLocalPosition(Vec3{-1.5f + 1.05f * static_cast<float>(n - 1), 0, -0.05f});
  }
  bench->AddComponent<BenchMember>();
}

void MakeBoard(SceneObject* root) {
  SceneObject* selector = Child(root, "team_selector", Vec3{-2.75f, 0, 0});
  SceneObject* pitch = Box(selector, "pitch", Vec3{0, 0.05f, 1.0f}, Vec2{5.6f, 4.7f}, kPitch, 1);
  Box(pitch, "halfway", Vec3{0, 0, -0.01f}, Vec2{5.6f, 0.03f}, Color{0.9f, 0.96f, 0.9f}, 2);
  MakeDeckSwitcher(selector);
  // The bench must exist before _benchCharaObj is looked up by name below.
  MakeBench(selector);
  SceneObject* board = Child(selector, "board", Vec3{});
  auto* edit = board->AddComponent<TeamSelectEdit>();
  // Shares the pitch's centre (y 0.05), so positions below it are measured from the middle of the
  // pitch; z -4 brings the units nearer to the camera than the pitch and bench.
  edit->_formationPosRoot = Child(board, "formation_pos_root", Vec3{0, 0.05f, -4.0f});
  edit->_benchCharaObj = selector->Find("bench");
  edit->_unitFactory = [](SceneObject* parent) { return MakeCharaUnit(parent); };
}

SceneObject* RightPanel(SceneObject* root, const std::string& name, const std::string& title) {
  SceneObject* panel = Box(root, name, Vec3{3.0f, 0.3f, -0.1f}, kRightPanelSize, kPanel, 2);
  Label(panel, "title", title, Vec3{0, 1.45f, -0.01f}, 20, 8);
  return panel;
}

SceneObject* MakeDeckCopy(SceneObject* root) {
  SceneObject* panel = RightPanel(root, "deck_copy", "COPY FROM DECK");
  // The rows hang three levels down, at "Canvas/scaller/Content" below the panel.
  SceneObject* content =
      Child(Child(Child(panel, "Canvas", Vec3{}), "scaller", Vec3{}), "Content", Vec3{});
  for (int n = 1; n <= 8; ++n) {
    // Two columns, filled row by row through integer division: deck 1 is at (-1.3, 0.85), deck 2
    // at (1.3, 0.85) and deck 8 at (1.3, -1.01).
    const Vec3 pos{-1.3f + 2.6f * static_cast<float>((n - 1) % 2),
                   0.85f - 0.62f * static_cast<float>((n - 1) / 2), -0.05f};
    SceneObject* row = Child(content, "copyFormation" + std::to_string(n), pos);
    Button(row, "btn_apply", "DECK " + std::to_string(n), Vec3{}, Vec2{2.2f, 0.5f}, kButton, 10);
    // Same place and size as the button, but a plain box without a ButtonAction.
    Box(row, "btn_apply_invalid", Vec3{}, Vec2{2.2f, 0.5f}, kGrey, 10);
  }
  panel->AddComponent<DeckCopyPanel>();
  return panel;
}

// The selection cursor: a frame around the icon, so it may lie above it.
SceneObject* MakeCursorFrame(SceneObject* unit) {
  SceneObject* cursor = Child(unit, "icon_cursor(選択時に表示)", Vec3{0, 0, -0.015f});
  // The frame is 0.9 by 0.74. Its bars are centred on that outline, which leaves a gap of 0.03
  // between the icon's edge and the bar.
  const float w = kUnitSize.x + 0.12f;
  const float h = kUnitSize.y + 0.12f;
  constexpr float kBar = 0.06f;
  Box(cursor, "top", Vec3{0, h / 2, 0}, Vec2{w, kBar}, kCursor, 30);
  Box(cursor, "bottom", Vec3{0, -h / 2, 0}, Vec2{w, kBar}, kCursor, 30);
  Box(cursor, "left", Vec3{-w / 2, 0, 0}, Vec2{kBar, h}, kCursor, 30);
  Box(cursor, "right", Vec3{w / 2, 0, 0}, Vec2{kBar, h}, kCursor, 30);
  return cursor;
}

}  // namespace

// The unit is made at its parent's origin; placing it is left to the caller, as MakeBench does.
SceneObject* MakeCharaUnit(SceneObject* parent) {
  SceneObject* unit = Child(parent, "TeamCharaUnit", Vec3{});
  auto* component = unit->AddComponent<TeamCharaUnit>();
  component->_icon_cursor = MakeCursorFrame(unit);
  SceneObject* icon = Box(unit, "icon", Vec3{0, 0, -0.01f}, kUnitSize, kCard, 10);
  // The collider sits on the unit itself and has the icon's size, so the wider cursor frame does
  // not enlarge the touch area.
  unit->AddComponent<engine::BoxCollider2D>()->SetSize(kUnitSize);
  component->_icon = icon->AddComponent<ObjectIcon>();
  SceneObject* caption = Label(unit, "caption", "", Vec3{0, -0.08f, -0.02f}, 14, kOverIconOrder);
  caption->GetComponent<engine::TextLabel>()->SetColor(Color{0.1f, 0.1f, 0.15f});
  component->_caption = caption->GetComponent<engine::TextLabel>();
  component->_swap_circle =
      Box(unit, "swap_circle", Vec3{0.3f, 0.24f, -0.03f}, Vec2{0.16f, 0.16f}, kSwap, 18);
  SceneObject* marks = Child(unit, "team_fw(スタメンの場合該当場所表示)", Vec3{});
  MakePositionMarks(marks, component);
  return unit;
}

TeamSelectManager::Panels Build(SceneObject* root) {
  MakeCamera(root);
  // Box puts the sprite on the "front" layer, so the backdrop is moved to "background" to stay
  // behind the rest.
  Box(root, "background", Vec3{0, 0, 10}, Vec2{11.38f, 6.4f}, kBackground, -10)
      ->GetComponent<engine::SpriteRenderer>()
      ->SetSortingLayerName("background");
  MakeBoard(root);
  TeamSelectManager::Panels panels;
  panels.deck_copy = MakeDeckCopy(root);
  // This root and special_num are empty here; the manager only hides them at the start.
  panels.remove_member_dialog = Child(root, "remove_member_dialog", Vec3{0, 0, -1.0f});
  panels.special_num = Child(root, "special_num", Vec3{});
  // Bottom left of the right-hand side: the screen's bench and event buttons take the rest.
  panels.undo_redo = Child(root, "undo_redo", Vec3{1.45f, -2.98f, -0.2f});
  Button(panels.undo_redo, "btn_undo", "UNDO", Vec3{-0.6f, 0, 0}, Vec2{1.1f, 0.36f}, kButton, 20);
  Button(panels.undo_redo, "btn_redo", "REDO", Vec3{0.6f, 0, 0}, Vec2{1.1f, 0.36f}, kButton, 20);
  return panels;
}

}  // namespace Team::TeamSelectLayout
