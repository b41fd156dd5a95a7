// Placeholder layout of the command panels: flat boxes, labels and pressable buttons.

#include "match/presentation/commands/ActionSelectLayout.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "display/text/TextUnit.h"
#include "display/widget/PlaceholderArt.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"

namespace LeagueGame2 {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr Color kPanel{0.08f, 0.12f, 0.2f, 0.85f};
constexpr Color kButton{0.16f, 0.42f, 0.75f};
constexpr Color kNothing{0.45f, 0.45f, 0.45f};
constexpr Color kInfo{0.1f, 0.3f, 0.2f};
constexpr Color kEnemy{0.45f, 0.15f, 0.15f};

SceneObject* Child(SceneObject* parent, const std::string& name, Vec3 pos) {
  return PlaceholderArt::Node(parent, name, pos);
}

using PlaceholderArt::Box;

SceneObject* Label(SceneObject* parent, const std::string& name, const std::string& text, Vec3 pos,
                   int px, int order) {
  return PlaceholderArt::Label(parent, name, text, pos, px, order)->gameObject();
}

// A label the panels write through its text unit.
SceneObject* TextField(SceneObject* parent, const std::string& name, Vec3 pos, int px, int order) {
  SceneObject* obj = Label(parent, name, "", pos, px, order);
  obj->AddComponent<TextUnit>()->SetSortingLayer("middle", order);
  return obj;
}

// "stamina": two decimal places of ten digit labels each.
void StaminaNumber(SceneObject* button) {
  SceneObject* number = Child(button, "stamina", Vec3{0.55f, -0.2f, -0.02f});
  const char* places[] = {"1", "10"};
  for (int p = 0; p < 2; ++p) {
    SceneObject* place = Child(number, places[p], Vec3{-0.1f * static_cast<float>(p), 0, 0});
    for (int d = 0; d < 10; ++d) {
      SceneObject* digit = Label(place, std::to_string(d), std::to_string(d), Vec3{}, 18, 20);
      digit->GetComponent<engine::TextLabel>()->SetColor(Color{1.0f, 0.9f, 0.3f});
      digit->SetActive(false);
    }
  }
}

// Orders above the boxes a button lies on: 10 on the panels, 40 on the map and skill list.
SceneObject* Button(SceneObject* parent, const std::string& name, const std::string& text, Vec3 pos,
                    Color color = kButton, int order = 10) {
  const Vec2 size{1.7f, 0.55f};
  SceneObject* button = Box(parent, name, pos, size, color, order);
  button->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  Label(button, "label", text, Vec3{0, 0, -0.01f}, 20, order + 5);
  StaminaNumber(button);
  return button;
}

SceneObject* Info(SceneObject* parent, const std::string& name, Vec3 pos, Color color = kInfo,
                  int order = 10) {
  SceneObject* info = Box(parent, name, pos, Vec2{1.9f, 0.5f}, color, order);
  Label(info, "text_name", name, Vec3{0, 0, -0.01f}, 16, order + 5);
  return info;
}

SceneObject* Panel(SceneObject* half, const std::string& name) {
  return Box(half, name, Vec3{0, -0.1f, 0}, Vec2{4.0f, 3.9f}, kPanel, 5);
}

// Buttons in two columns from the top of a panel.
Vec3 Slot(int i) {
  return Vec3{i % 2 == 0 ? -0.95f : 0.95f, 0.8f - 0.6f * static_cast<float>(i / 2), -0.05f};
}

struct ButtonSpec {
  const char* name;
  const char* text;
  int slot;
  bool is_nothing;  // a "Do Nothing" stand-in, drawn grey
};

// A panel with its player slot and buttons.
SceneObject* ButtonPanel(SceneObject* half, const std::string& name, const std::string& info,
                         std::initializer_list<ButtonSpec> buttons) {
  SceneObject* panel = Panel(half, name);
  if (!info.empty()) Info(panel, info, Vec3{0, 1.35f, -0.05f});
  for (const ButtonSpec& b : buttons)
    Button(panel, b.name, b.text, Slot(b.slot), b.is_nothing ? kNothing : kButton);
  return panel;
}

void BuildHalf(SceneObject* root, const char* name, float x) {
  SceneObject* half = Child(root, name, Vec3{x, -1.05f, -0.1f});
  ButtonPanel(half, "DrribleAction", "CenterPlayerInfo",
              {{"ActionButton_dribble_up", "Up", 0, false},
               {"ActionButton_sp", "Skill", 1, false},
               {"ActionButton_dribble_center", "Center", 2, false},
               {"ActionButton_shoot", "Shoot", 3, false},
               {"ActionButton_dribble_down", "Down", 4, false},
               {"ActionButton_pass", "Pass", 5, false},
               {"ActionButton_pass_and_go", "Pass&Go", 6, false},
               {"ActionButton_nothing_dribble", "Do Nothing", 0, true},
               {"ActionButton_nothing_shoot", "Do Nothing", 3, true},
               {"ActionButton_nothing_pass", "Do Nothing", 5, true}});

  SceneObject* offence = ButtonPanel(half, "Offence", "",
                                     {{"ActionButton_dribble", "Dribble Thru", 4, false},
                                      {"ActionButton_pass", "Pass", 6, false},
                                      {"ActionButton_pass_and_go", "Pass&Go", 8, false},
                                      {"ActionButton_sp", "Skill", 7, false},
                                      {"ActionButton_nothing_dribble", "Do Nothing", 4, true}});
  Info(offence, "UserPlayerInfo 2", Vec3{-1.0f, 1.35f, -0.05f});
  for (int e = 1; e <= 3; ++e)
    Info(offence, "EnemyInfo" + std::to_string(e),
         Vec3{1.0f, 1.35f - 0.55f * static_cast<float>(e - 1), -0.05f}, kEnemy);

  SceneObject* defence = ButtonPanel(half, "Deffense3", "",
                                     {{"ActionButton_dribble", "Sliding", 4, false},
                                      {"ActionButton_pass", "Intercept", 6, false},
                                      {"ActionButton_wait", "Wait", 8, false},
                                      {"ActionButton_sp", "Skill", 7, false},
                                      {"ActionButton_nothing_dribble", "Do Nothing", 8, true}});
  for (int d = 1; d <= 3; ++d) {
    const std::string index = std::to_string(d);
    const float y = 1.35f - 0.55f * static_cast<float>(d - 1);
    Info(defence, "UserPlayerInfo " + index, Vec3{-1.0f, y, -0.05f});
    SceneObject* icon = Child(defence, "PlayerSelectedAction" + index, Vec3{-0.3f, y, -0.06f});
    SceneObject* selected = Child(icon, "SelectedAction", Vec3{});
    for (const char* kind : {"sp", "dribble", "pass"}) Label(selected, kind, kind, Vec3{}, 16, 16);
  }
  Info(defence, "EnemyInfo1", Vec3{1.0f, 1.35f, -0.05f}, kEnemy);

  ButtonPanel(half, "PassedAction", "UserPlayerInfo 2",
              {{"ActionButton_dribble", "Dribble", 2, false},
               {"ActionButton_nothing_dribble", "Dribble", 2, true},
               {"ActionButton_shoot", "D Shoot", 3, false},
               {"ActionButton_nothing_shoot", "Do Nothing", 3, true},
               {"ActionButton_sp", "Skill", 5, false}});
  ButtonPanel(half, "Keeper", "CenterPlayerInfo",
              {{"ActionButton_catch", "Catch", 2, false},
               {"ActionButton_punching", "Punch Save", 3, false},
               {"ActionButton_sp", "Skill", 5, false},
               {"ActionButton_nothing", "Do Nothing", 2, true}});
  ButtonPanel(half, "CornerKick", "UserPlayerInfo 2",
              {{"ActionButton_pass", "Pass", 2, false},
               {"ActionButton_nothing_pass", "Do Nothing", 2, true},
               {"ActionButton_sp", "Skill", 3, false}});
}

SceneObject* MapIcon(SceneObject* players, const std::string& name, Color color) {
  SceneObject* icon = Box(players, name, Vec3{}, Vec2{0.5f, 0.5f}, color, 30);
  icon->AddComponent<engine::BoxCollider2D>()->SetSize(Vec2{0.5f, 0.5f});
  SceneObject* face = Child(icon, "PlayerFace", Vec3{});
  Child(face, "Player_00", Vec3{});
  SceneObject* gage = Box(icon, "StaminaGage", Vec3{0, -0.32f, -0.01f}, Vec2{0.5f, 0.08f},
                          Color{0.1f, 0.1f, 0.1f}, 31);
  Box(gage, "gage", Vec3{0, 0, -0.01f}, Vec2{0.5f, 0.08f}, Color{0.3f, 0.9f, 0.3f}, 32);
  Box(icon, "PassMark", Vec3{0, 0.32f, -0.01f}, Vec2{0.2f, 0.12f}, Color{1.0f, 0.85f, 0.1f}, 33);
  Box(icon, "_if_ball", Vec3{0.2f, 0.2f, -0.01f}, Vec2{0.14f, 0.14f}, Color::White(), 34);
  icon->SetActive(false);
  return icon;
}

void BuildPassMap(SceneObject* root) {
  SceneObject* map = Box(root, "FieldPlayers", Vec3{0, 0.3f, -0.2f}, Vec2{11.4f, 5.8f},
                         Color{0.0f, 0.0f, 0.0f, 0.6f}, 20);
  Button(map, "btn_back", "Back", Vec3{-4.6f, -2.4f, -0.05f}, kButton, 40);
  SceneObject* base = Box(map, "MapBase", Vec3{0, 0.2f, -0.01f}, Vec2{11.06f, 4.97f},
                          Color{0.15f, 0.45f, 0.2f}, 21);
  // The icons' local points put the pitch's top-left corner at the map's.
  SceneObject* players = Child(base, "players", Vec3{-5.53f, 2.485f, -0.01f});
  Child(players, "work", Vec3{});
  MapIcon(players, "FieldPlayerFace_left", Color{0.2f, 0.45f, 0.95f});
  MapIcon(players, "FieldPlayerFace_right", Color{0.9f, 0.25f, 0.25f});
}

void BuildSkillSelect(SceneObject* root) {
  SceneObject* skill = Box(root, "SkillSelect", Vec3{0, 0, -0.3f}, Vec2{11.0f, 4.6f},
                           Color{0.05f, 0.05f, 0.12f, 0.9f}, 20);
  Button(skill, "btn_back", "Back", Vec3{0, -1.9f, -0.05f}, kButton, 40);
  Info(skill, "CenterPlayerInfo_left", Vec3{-3.5f, 1.7f, -0.05f}, kInfo, 40);
  Info(skill, "CenterPlayerInfo_right", Vec3{3.5f, 1.7f, -0.05f}, kInfo, 40);
  SceneObject* button = Box(skill, "SkillButton", Vec3{}, Vec2{3.6f, 0.9f}, kButton, 22);
  button->AddComponent<engine::BoxCollider2D>()->SetSize(Vec2{3.6f, 0.9f});
  SceneObject* types = Child(button, "SkillType", Vec3{-1.55f, 0, -0.01f});
  for (const char* icon : {"701", "704", "707", "708", "709", "710", "711", "712", "715", "717"})
    Label(types, icon, icon, Vec3{}, 16, 25);
  TextField(button, "_dytext_skillName", Vec3{-0.2f, 0.2f, -0.01f}, 20, 25);
  TextField(button, "_dytext_stamina", Vec3{1.5f, 0.2f, -0.01f}, 20, 25);
  TextField(button, "_dytext_explain", Vec3{0.2f, -0.2f, -0.01f}, 14, 25);
  Child(skill, "work", Vec3{0, 0, -0.05f});
}

}  // namespace

SceneObject* BuildActionSelectUI(SceneObject* parent) {
  SceneObject* root = Child(parent, "ActionSelectUI", Vec3{0, 0, -1.0f});
  BuildHalf(root, "left", -3.3f);
  BuildHalf(root, "right", 3.3f);
  BuildPassMap(root);
  BuildSkillSelect(root);
  return root;
}

}  // namespace LeagueGame2
