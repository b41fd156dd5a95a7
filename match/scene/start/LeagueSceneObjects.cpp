// Looking the scene layout's objects up and the start-up's settings of them.

#include "match/scene/start/LeagueSceneObjects.h"

#include <array>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/CommonScene.h"
#include "match/scene/LeaguePitch.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

using OBJ = LeagueSceneObjects::OBJ;

// Resolves a fixed table of paths against the roots of a scene layout and keeps the results as
// references indexed by OBJ. Bind has to run before Setup, which works on what Bind found: it sets
// what is shown and wires the special action button to the pitch. The destructor takes that wiring
// off again.
enum class ROOT { MAIN_UI, UI_ITEM, FIELD_MAP, COMMENTARY_L, COMMENTARY_R, BY_NAME };

// One lookup. `path` is a slash-separated path below `root`, except under BY_NAME, where it is a
// bare object name searched for through the whole scene.
struct Entry {
  OBJ obj;
  ROOT root;
  std::string_view path;
};

// In the order of OBJ. The strategy arrows are crossed: the "_R" fields take "arrow_left".
constexpr std::array<Entry, LeagueSceneObjects::OBJ_NUM> kEntries{{
    {OBJ::FIELD_MAP, ROOT::MAIN_UI, "Footer/FieldMap"},
    {OBJ::FIELD_MAP_BASE, ROOT::MAIN_UI, "Footer/FieldMap/map_base"},
    {OBJ::FIELD_MAP_DOT_1P, ROOT::MAIN_UI, "Footer/FieldMap/map_base/1P"},
    {OBJ::FIELD_MAP_DOT_2P, ROOT::MAIN_UI, "Footer/FieldMap/map_base/2P"},
    {OBJ::FIELD_MAP_DOT_BALL, ROOT::MAIN_UI, "Footer/FieldMap/map_base/Ball"},
    {OBJ::FIELD_MAP_STRATEGY_BASE_R, ROOT::FIELD_MAP, "arrow_left"},
    {OBJ::FIELD_MAP_STRATEGY_FRONT_R, ROOT::FIELD_MAP, "arrow_left/center"},
    {OBJ::FIELD_MAP_STRATEGY_SIDE_R_UPPER, ROOT::FIELD_MAP, "arrow_left/side_left"},
    {OBJ::FIELD_MAP_STRATEGY_SIDE_R_LOWER, ROOT::FIELD_MAP, "arrow_left/side_right"},
    {OBJ::FIELD_MAP_STRATEGY_BASE_L, ROOT::FIELD_MAP, "arrow_right"},
    {OBJ::FIELD_MAP_STRATEGY_FRONT_L, ROOT::FIELD_MAP, "arrow_right/center"},
    {OBJ::FIELD_MAP_STRATEGY_SIDE_L_UPPER, ROOT::FIELD_MAP, "arrow_right/side_left"},
    {OBJ::FIELD_MAP_STRATEGY_SIDE_L_LOWER, ROOT::FIELD_MAP, "arrow_right/side_right"},
    {OBJ::LEAGUE_CANCEL_DLG, ROOT::UI_ITEM, "league_cancel_dlg"},
    {OBJ::SKILL_LIST_PANEL, ROOT::MAIN_UI, "SkillList"},
    {OBJ::SCOREBOARD_TIME_OBJ, ROOT::MAIN_UI, "Footer/Scoreboard_time"},
    {OBJ::SCOREBOARD_L_OBJ, ROOT::MAIN_UI, "Footer/Scoreboard/left"},
    {OBJ::SCOREBOARD_R_OBJ, ROOT::MAIN_UI, "Footer/Scoreboard/right"},
    {OBJ::SP_GAUGE, ROOT::MAIN_UI, "BallList"},
    {OBJ::TEAM_STRATEGY_BTN, ROOT::MAIN_UI, "Footer/Tactic/FrontOrSideAttack"},
    {OBJ::SP_ACTION_BTN, ROOT::MAIN_UI, "Footer/Tactic/SkillBtn_motionBase"},
    {OBJ::CHARA_GAUGE_DEMO_1P, ROOT::UI_ITEM, "CharaInfo_1p"},
    {OBJ::CHARA_GAUGE_DEMO_2P, ROOT::UI_ITEM, "CharaInfo_2p"},
    {OBJ::COMMENTARY_FIGURE_L, ROOT::COMMENTARY_L, "chara_position/Mask/motion_base/chara"},
    {OBJ::COMMENTARY_FIGURE_R, ROOT::COMMENTARY_R, "chara_position/Mask/motion_base/chara"},
    {OBJ::TOUCH_AREA_LEFT, ROOT::MAIN_UI, "Footer/FieldMap/touchArea_left"},
    {OBJ::TOUCH_AREA_RIGHT, ROOT::MAIN_UI, "Footer/FieldMap/touchArea_right"},
    {OBJ::BACK_BUTTON, ROOT::MAIN_UI, "Footer/back"},
    {OBJ::COMMAND_NODE_ORG, ROOT::BY_NAME, "command_node"},
    {OBJ::STATUS_SELECT, ROOT::BY_NAME, "status_select"},
    {OBJ::STATUS1, ROOT::BY_NAME, "status1"},
    {OBJ::STATUS2, ROOT::BY_NAME, "status2"},
    {OBJ::STATUS3, ROOT::BY_NAME, "status3"},
    {OBJ::STATUS4, ROOT::BY_NAME, "status4"},
    {OBJ::ENABLE_SP_ACT_BTN, ROOT::BY_NAME, "enable_sp_action"},
    {OBJ::ENABLE_SIDE_ATTACK, ROOT::BY_NAME, "enable_side_attack"},
}};

// Bind stores by `obj`, but GetPath indexes the table by the OBJ value, so a row out of place
// would make GetPath answer with another object's path.
constexpr bool IsInObjOrder() {
  for (size_t i = 0; i < kEntries.size(); ++i) {
    if (static_cast<size_t>(kEntries[i].obj) != i) return false;
  }
  return true;
}
// Catches a forgotten row too: the array has OBJ_NUM elements, and one left out at the end is
// zero-filled, so its `obj` reads as FIELD_MAP (0) and differs from its index.
static_assert(IsInObjOrder(), "one entry per object, in the order of OBJ");

// The same id as SE_ID_CHECK, which LeagueStartupSe loads at start-up and unloads at its end.
// Changed here alone, the press would ask for a sound those loads do not cover.
constexpr const char* SE_ID_SP_ACTION = "se_0008";

}  // namespace

LeagueSceneObjects::~LeagueSceneObjects() {
  // The layout may outlive the match: its button no longer reaches the pitch.
  if (engine::SceneObject* obj = Get(OBJ::SP_ACTION_BTN)) {
    // The function set in Setup captured the pitch by reference and is taken off only here, so the
    // pitch has to outlive this object.
    if (ButtonAction* button = obj->GetComponent<ButtonAction>()) button->ResetActionFunction();
  }
}

void LeagueSceneObjects::Bind(const LeagueSceneLayout& layout) {
  _commentary_mask_panel = engine::ObjRef<engine::SceneObject>(layout.commentary_mask_panel);
  for (const Entry& entry : kEntries) {
    const engine::SceneObject* root = nullptr;
    switch (entry.root) {
      case ROOT::MAIN_UI:
        root = layout.main_ui;
        break;
      case ROOT::UI_ITEM:
        root = layout.ui_item;
        break;
      case ROOT::FIELD_MAP:
        // This root is itself a result of the loop: FIELD_MAP is the first row, so it is bound
        // before the arrow rows that need it. Placed after them, they would be looked up under the
        // previous binding, or under nothing on a first Bind.
        root = Get(OBJ::FIELD_MAP);
        break;
      case ROOT::COMMENTARY_L:
        root = layout.commentary_obj[0];
        break;
      case ROOT::COMMENTARY_R:
        root = layout.commentary_obj[1];
        break;
      case ROOT::BY_NAME:
        root = layout.scene_root;
        break;
    }
    engine::SceneObject* found = nullptr;
    // Without a root, as when headless, `found` stays null. The null is still stored below, so the
    // slot does not keep an object from an earlier layout.
    if (root) {
      found = entry.root == ROOT::BY_NAME ? root->FindDeep(entry.path)
                                          : CommonScene::GetFindGameObj_formPath(root, entry.path);
    }
    _objs[static_cast<size_t>(entry.obj)] = engine::ObjRef<engine::SceneObject>(found);
  }
}

engine::SceneObject* LeagueSceneObjects::Get(OBJ obj) const {
  const size_t i = static_cast<size_t>(obj);
  // OBJ::NUM is a valid enum value but has no slot; it gives null here, and an empty path in
  // GetPath.
  return i < _objs.size() ? _objs[i].get() : nullptr;
}

std::string_view LeagueSceneObjects::GetPath(OBJ obj) {
  const size_t i = static_cast<size_t>(obj);
  return i < kEntries.size() ? kEntries[i].path : std::string_view();
}

void LeagueSceneObjects::Setup(LeaguePitch& pitch) {
  // Read once: the two buttons' visibility below follows the play mode at the time of this call
  // and is not updated here if the mode changes later.
  const bool is_semi_auto = pitch.IsPlayMode_SemiAuto();
  engine::SetShown(_commentary_mask_panel.get(), true);
  engine::SetShown(Get(OBJ::LEAGUE_CANCEL_DLG), false);
  engine::SetShown(Get(OBJ::COMMAND_NODE_ORG), false);
  // Done in every play mode, even those where the button is then hidden, so showing it later needs
  // no further wiring.
  if (engine::SceneObject* obj = Get(OBJ::SP_ACTION_BTN)) {
    ButtonAction* button = CommonScene::Add_OR_GetComponent<ButtonAction>(obj);
    button->SetPlaySe(SE_ID_SP_ACTION);
    // The user's side's special actions on or off.
    button->SetActionFunction([&pitch] { pitch.SetEnableSPAction(!pitch.IsEnableSPAction2()); });
  }
  engine::SetShown(Get(OBJ::SP_ACTION_BTN), is_semi_auto);
  engine::SetShown(Get(OBJ::BACK_BUTTON), is_semi_auto);
}

}  // namespace LeagueGame2
