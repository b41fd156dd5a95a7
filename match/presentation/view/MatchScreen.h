#pragma once

// The match screen's layout: the template "League/MatchView" under the scene's root (the pitch,
// the main UI "MainUI", the battle display, the skill cut-in panel, the lists, the speech scene,
// the banners and the developer buttons), the substitution button and pop-up and the
// action-select root "ActionSelectUI" beside it, and the speed switch "League/GameSpeed" under
// the scene's UI root "UIItem", with the two cut-in gauges ("League/CharaInfo_1p", "_2p"). The
// screen's parts find their objects in it by path. A template that does not load is logged, and
// the parts it would have held show nothing. The shown match makes the layout a piece a frame
// while its scene starts (`InSteps`, `BuildStep`): whole, its some 9,000 objects took one frame
// 15 to 20 ms.

#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/commands/ActionSelectLayout.h"
#include "match/presentation/substitution/MatchMemberChange.h"

namespace LeagueGame2 {

class MatchScreen {
 public:
  static constexpr const char* TEMPLATE = "League/MatchView";
  static constexpr const char* GAME_SPEED_TEMPLATE = "League/GameSpeed";
  static constexpr const char* UI_ITEM = "UIItem";
  static constexpr const char* ROOT_NAME = "MatchView";
  static constexpr const char* MAIN_UI = "MainUI";
  // Where the parts are, under "MatchView".
  static constexpr const char* PITCH = "PitchPlayers";
  static constexpr const char* COMMAND_LIST = "CommandList";
  static constexpr const char* FOOTER = "MainUI/Footer";
  static constexpr const char* FIELD_MAP = "MainUI/Footer/FieldMap";
  static constexpr const char* FIELD_MAP_BASE = "MainUI/Footer/FieldMap/map_base";
  static constexpr const char* SKILL_LIST = "MainUI/SkillList";
  static constexpr const char* SP_GAUGE = "MainUI/BallList";
  static constexpr const char* BATTLE_UI = "BattleUI";
  static constexpr const char* SKILL_UI = "SkillUI";
  static constexpr const char* TEAM_LIST = "TeamList";
  static constexpr const char* GAME_SPEED_SELECT = "GameSpeedSelect";
  static constexpr const char* SP_TALK = "_spTalkObj";
  static constexpr const char* DEMO_VIEW = "DemoView";
  static constexpr const char* CUT_IN_BANNER = "CutInBanner";
  static constexpr const char* DEMO_PLAYER_BANNER = "DemoPlayerBanner";
  // The cut-in gauges, under the scene's "UIItem"; their templates are "League/" and the name.
  static constexpr const char* CHARA_INFO_1P = "CharaInfo_1p";
  static constexpr const char* CHARA_INFO_2P = "CharaInfo_2p";

  // Makes the whole layout under the scene's root at once.
  explicit MatchScreen(engine::SceneObject* scene_root);
  // Makes nothing yet: each BuildStep makes the next piece.
  static MatchScreen InSteps(engine::SceneObject* scene_root);
  // Makes the next piece (the main template and the UI root's parts, the action-select root
  // and the substitution objects, then each half of the root); true once the layout is whole.
  bool BuildStep();
  bool IsBuilt() const { return _step == kOwnSteps && _action_select.IsBuilt(); }

  // Null when its template did not load (or the object has gone).
  engine::SceneObject* GetRoot() const { return _root.get(); }
  engine::SceneObject* GetMainUI() const;
  engine::SceneObject* GetGameSpeed() const { return _game_speed.get(); }
  // Wakes "ActionSelectUI", kept inactive while it was made, and gives it (null when none).
  engine::SceneObject* WakeActionSelectUI() { return _action_select.Wake(); }
  const MatchMemberChange::Objects& GetMemberChangeObjects() const { return _member_change; }
  // The object at the path under "MatchView"; null (and logged) when there is none.
  engine::SceneObject* Find(std::string_view path) const;
  // The object at the path under the scene's "UIItem"; null (and logged) when there is none.
  engine::SceneObject* FindUIItem(std::string_view path) const;

 private:
  // The main template and the UI root's parts, then the action-select root with the
  // substitution objects; the halves' steps follow.
  static constexpr int kOwnSteps = 2;
  struct Deferred {};
  MatchScreen(engine::SceneObject* scene_root, Deferred);
  void BuildMain();
  void BuildUIItem();

  engine::ObjRef<engine::SceneObject> _scene_root;
  engine::ObjRef<engine::SceneObject> _root;
  engine::ObjRef<engine::SceneObject> _ui_item;
  engine::ObjRef<engine::SceneObject> _game_speed;
  MatchMemberChange::Objects _member_change;
  ActionSelectBuild _action_select;
  int _step = 0;
};

}  // namespace LeagueGame2
