#pragma once

// The scene layout's objects the match binds at start-up: each is looked up by its path under
// its root (the main UI, the UI items, the field map or a commentator object) or by name in
// the whole scene. An object the layout lacks stays unbound and every step on it is skipped.
// `Setup` does the start-up's own settings of the objects that no screen part takes over
// (the strategy arrows and their button are the strategy view's): the commentators' mask
// shown, the cancel window and the command row template hidden, the special action button
// and the back button shown only in the semi-automatic play modes, and that button's press.

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

namespace LeagueGame2 {

class LeaguePitch;

// The layout's roots, given by the screen; none headless.
struct LeagueSceneLayout {
  engine::SceneObject* main_ui = nullptr;
  engine::SceneObject* ui_item = nullptr;
  std::array<engine::SceneObject*, 2> commentary_obj{};
  engine::SceneObject* commentary_mask_panel = nullptr;
  // Where the objects found by name are looked up.
  engine::SceneObject* scene_root = nullptr;
};

class LeagueSceneObjects {
 public:
  enum class OBJ : size_t {
    FIELD_MAP,
    FIELD_MAP_BASE,
    FIELD_MAP_DOT_1P,
    FIELD_MAP_DOT_2P,
    FIELD_MAP_DOT_BALL,
    FIELD_MAP_STRATEGY_BASE_R,
    FIELD_MAP_STRATEGY_FRONT_R,
    FIELD_MAP_STRATEGY_SIDE_R_UPPER,
    FIELD_MAP_STRATEGY_SIDE_R_LOWER,
    FIELD_MAP_STRATEGY_BASE_L,
    FIELD_MAP_STRATEGY_FRONT_L,
    FIELD_MAP_STRATEGY_SIDE_L_UPPER,
    FIELD_MAP_STRATEGY_SIDE_L_LOWER,
    LEAGUE_CANCEL_DLG,
    SKILL_LIST_PANEL,
    SCOREBOARD_TIME_OBJ,
    SCOREBOARD_L_OBJ,
    SCOREBOARD_R_OBJ,
    SP_GAUGE,
    TEAM_STRATEGY_BTN,
    SP_ACTION_BTN,
    CHARA_GAUGE_DEMO_1P,
    CHARA_GAUGE_DEMO_2P,
    COMMENTARY_FIGURE_L,
    COMMENTARY_FIGURE_R,
    TOUCH_AREA_LEFT,
    TOUCH_AREA_RIGHT,
    BACK_BUTTON,
    COMMAND_NODE_ORG,
    STATUS_SELECT,
    STATUS1,
    STATUS2,
    STATUS3,
    STATUS4,
    ENABLE_SP_ACT_BTN,
    ENABLE_SIDE_ATTACK,
    NUM,
  };
  static constexpr size_t OBJ_NUM = static_cast<size_t>(OBJ::NUM);

  LeagueSceneObjects() = default;
  ~LeagueSceneObjects();
  LeagueSceneObjects(const LeagueSceneObjects&) = delete;
  LeagueSceneObjects& operator=(const LeagueSceneObjects&) = delete;

  // Looks every object up again; what was bound before is forgotten.
  void Bind(const LeagueSceneLayout& layout);
  // None when unbound or destroyed.
  engine::SceneObject* Get(OBJ obj) const;
  // The object's path as the layout names it, for logs and tests.
  static std::string_view GetPath(OBJ obj);

  // The special action button's press reaches the pitch until this goes.
  void Setup(LeaguePitch& pitch);

 private:
  std::array<engine::ObjRef<engine::SceneObject>, OBJ_NUM> _objs;
  engine::ObjRef<engine::SceneObject> _commentary_mask_panel;
};

}  // namespace LeagueGame2
