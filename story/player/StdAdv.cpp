/*
 * Holds what the story player's parts share: lookup tables for balloons, stage places and script
 * commands, and the values that carry a story from one scene to the next. LoadLevel checks a
 * scenario id, stores it in the shared state and asks the FadeManager for the story scene; Init
 * puts that state back to its starting values. The other functions turn script text, face numbers
 * and stage places into values the stage can use, mostly with a fallback for input they do not
 * know.
 */
#include "story/player/StdAdv.h"

#include <algorithm>

#include "data/debug/DeveloperBuild.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/Drawable.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/scene/FadeManager.h"

namespace Adv::StdAdv {

// The flag counts only in a developer build; elsewhere setting it to 1 has no effect.
bool IsDebug() {
  return Developer::IsDeveloperBuild() && _isDebug == 1;
}

// Built on the first call and kept, so it can be used during static initialisation as well.
const std::map<int32_t, BALLOON_TYPE>& FACE_BALLOON() {
  static const std::map<int32_t, BALLOON_TYPE> table{
      {-1, BALLOON_TYPE::NORMAL}, {1, BALLOON_TYPE::NORMAL},  {2, BALLOON_TYPE::FLUFFY},
      {3, BALLOON_TYPE::JAGGY},   {4, BALLOON_TYPE::NORMAL},  {5, BALLOON_TYPE::FLUFFY},
      {6, BALLOON_TYPE::JAGGY},   {7, BALLOON_TYPE::FLUFFY},  {8, BALLOON_TYPE::NORMAL},
      {9, BALLOON_TYPE::NORMAL},  {10, BALLOON_TYPE::NORMAL}, {11, BALLOON_TYPE::NORMAL},
      {12, BALLOON_TYPE::NORMAL},
  };
  return table;
}

// A face outside the table, such as 0 or 13, gets the normal balloon.
BALLOON_TYPE FaceBalloon(int32_t face) {
  const auto it = FACE_BALLOON().find(face);
  return it == FACE_BALLOON().end() ? BALLOON_TYPE::NORMAL : it->second;
}

// LEFT_OUT and RIGHT_OUT have no entry, because they depend on the camera and the picture;
// GetPosition computes them.
const std::map<POS, float>& POS_ABSCISSA() {
  static const std::map<POS, float> table{
      {POS::NONE, 0.0f},        {POS::LEFT, -2.36f},       {POS::CENTER, 0.0f}, {POS::RIGHT, 2.36f},
      {POS::LEFT_LEFT, -2.96f}, {POS::RIGHT_RIGHT, 2.96f}, {POS::OUT, -100.0f},
  };
  return table;
}

// The macro takes key and enumerator from one word, so the script's spelling and the enum cannot
// drift apart. A new command has to be listed here to be recognised. The transparent comparison
// lets a string_view be looked up without building a string.
const std::map<std::string, SCRIPT_COMMAND, std::less<>>& SCRIPT_COMMAND_STRING() {
#define PITCH_ADV_COMMAND(name) \
  { #name, SCRIPT_COMMAND::name }
  static const std::map<std::string, SCRIPT_COMMAND, std::less<>> table{
      PITCH_ADV_COMMAND(NONE),
      PITCH_ADV_COMMAND(SCENE),
      PITCH_ADV_COMMAND(SCENARIO),
      PITCH_ADV_COMMAND(SELECT),
      PITCH_ADV_COMMAND(SELECT_ITEM),
      PITCH_ADV_COMMAND(PLAY_BGM),
      PITCH_ADV_COMMAND(STOP_BGM),
      PITCH_ADV_COMMAND(PLAY_SE),
      PITCH_ADV_COMMAND(PLAY_VOICE),
      PITCH_ADV_COMMAND(NAME_CHANGE),
      PITCH_ADV_COMMAND(SET_LEFT),
      PITCH_ADV_COMMAND(SET_CENTER),
      PITCH_ADV_COMMAND(SET_RIGHT),
      PITCH_ADV_COMMAND(SET_LEFT_OUT),
      PITCH_ADV_COMMAND(SET_RIGHT_OUT),
      PITCH_ADV_COMMAND(MOVE_LEFT),
      PITCH_ADV_COMMAND(MOVE_CENTER),
      PITCH_ADV_COMMAND(MOVE_RIGHT),
      PITCH_ADV_COMMAND(MOVE_LEFT_OUT),
      PITCH_ADV_COMMAND(MOVE_RIGHT_OUT),
      PITCH_ADV_COMMAND(MOVE_LEFT_CENTER),
      PITCH_ADV_COMMAND(MOVE_LEFT_RIGHT),
      PITCH_ADV_COMMAND(MOVE_LEFT_LEFT_OUT),
      PITCH_ADV_COMMAND(MOVE_LEFT_RIGHT_OUT),
      PITCH_ADV_COMMAND(MOVE_CENTER_LEFT),
      PITCH_ADV_COMMAND(MOVE_CENTER_RIGHT),
      PITCH_ADV_COMMAND(MOVE_CENTER_LEFT_OUT),
      PITCH_ADV_COMMAND(MOVE_CENTER_RIGHT_OUT),
      PITCH_ADV_COMMAND(MOVE_RIGHT_LEFT),
      PITCH_ADV_COMMAND(MOVE_RIGHT_CENTER),
      PITCH_ADV_COMMAND(MOVE_RIGHT_LEFT_OUT),
      PITCH_ADV_COMMAND(MOVE_RIGHT_RIGHT_OUT),
      PITCH_ADV_COMMAND(MOVE_LEFT_OUT_LEFT),
      PITCH_ADV_COMMAND(MOVE_LEFT_OUT_CENTER),
      PITCH_ADV_COMMAND(MOVE_LEFT_OUT_RIGHT),
      PITCH_ADV_COMMAND(MOVE_LEFT_OUT_RIGHT_OUT),
      PITCH_ADV_COMMAND(MOVE_RIGHT_OUT_LEFT),
      PITCH_ADV_COMMAND(MOVE_RIGHT_OUT_CENTER),
      PITCH_ADV_COMMAND(MOVE_RIGHT_OUT_RIGHT),
      PITCH_ADV_COMMAND(MOVE_RIGHT_OUT_LEFT_OUT),
      PITCH_ADV_COMMAND(MOVE_POS),
      PITCH_ADV_COMMAND(CHARA_DELETE),
      PITCH_ADV_COMMAND(CHARA_SHAKE),
      PITCH_ADV_COMMAND(CHARA_JUMP),
      PITCH_ADV_COMMAND(SHAKE),
      PITCH_ADV_COMMAND(FADE_BLACK),
      PITCH_ADV_COMMAND(FADE_WHITE),
      PITCH_ADV_COMMAND(FADE_IN),
  };
#undef PITCH_ADV_COMMAND
  return table;
}

// "0012" passes, while "12" is too short and "-1", the reset value of the id, fails on both
// counts.
bool IsAdvId(std::string_view adv_id) {
  return adv_id.size() >= 4 &&
         std::all_of(adv_id.begin(), adv_id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool LoadLevel(const std::string& adv_id, std::optional<std::string> scene, float interval,
               float interval_out) {
  // Checked before anything is stored, so a refused id leaves the shared state and the current
  // scene alone.
  if (!IsAdvId(adv_id)) {
    engine::LogError("StdAdv::LoadLevel: \"" + adv_id + "\" is not a scenario id");
    return false;
  }
  _adv_id = adv_id;
  // Without a scene the one set earlier stays in force; only Init clears it.
  if (scene) _next_scene = std::move(scene);
  FadeManager::GetInstance()->LoadLevel(SCENE_NAME, interval, interval_out, false);
  return true;
}

void Init() {
  _isDebug = 0;
  _adv_id = "-1";
  _next_scene.reset();
  _scenario_tab = 0;
  _best_scenario_id = "-1";
  _prev_adv_id = "-1";
  _prev_select_index = -1;
}

// The match is exact, including case. Unknown text gives NONE, so a caller cannot tell it from a
// written "NONE".
SCRIPT_COMMAND GetCommand_fromString(std::string_view text) {
  const auto it = SCRIPT_COMMAND_STRING().find(text);
  return it == SCRIPT_COMMAND_STRING().end() ? SCRIPT_COMMAND::NONE : it->second;
}

float GetPosition(POS pos, const engine::SceneObject* picture) {
  const auto raw = static_cast<int32_t>(pos);
  // Values outside the range fall back to the centre. Inside it, at() throws for a place without a
  // table entry, so a new place there needs one.
  if (raw < 0 || raw > 7) return 0.0f;
  if (pos != POS::LEFT_OUT && pos != POS::RIGHT_OUT) return POS_ABSCISSA().at(pos);
  const engine::Camera* camera = engine::Camera::main();
  // Without a camera or a picture an off-stage place falls back to 0, the centre; an empty slot
  // passes no picture.
  if (!camera || !picture) return 0.0f;
  const float view_left = camera->ViewportToWorld({0.0f, 0.0f, 0.0f}).x;
  const float view_right = camera->ViewportToWorld({1.0f, 1.0f, 1.0f}).x;
  const float own_x = picture->position().x;
  // A picture without a drawable counts as having no width, so its origin goes right onto the
  // screen edge.
  float left = own_x;
  float right = own_x;
  if (const auto* drawable = picture->GetComponent<engine::Drawable>()) {
    const engine::Bounds bounds = drawable->bounds();
    left = bounds.min().x;
    right = bounds.max().x;
  }
  // Adds the part of the picture that reaches from its origin towards the screen, so that it ends
  // just outside. With the right edge of the view at 5, the origin at 1 and the picture's left
  // side at 0.2, RIGHT_OUT is 5 + 0.8 = 5.8, which puts the left side exactly at 5.
  return pos == POS::LEFT_OUT ? view_left - (right - own_x) : view_right + (own_x - left);
}

std::string CheckScenario(std::string scene) {
  return scene;
}

}  // namespace Adv::StdAdv
