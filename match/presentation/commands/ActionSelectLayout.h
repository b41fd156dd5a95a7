#pragma once

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

// The action-select root of the match screen: both halves "left" and "right" with every button
// panel ("League/ActionSelectHalf"), the pass map "FieldPlayers" and the skill list
// "SkillSelect", named as the panels look them up. The match screen makes it a piece a frame
// as the scene starts; tests make it at once to press the buttons.

namespace LeagueGame2 {

inline constexpr const char* ACTION_SELECT_UI_TEMPLATE = "League/ActionSelectUI";
// Made into the root's holders "left" and "right": a half is most of the layout's objects.
inline constexpr const char* ACTION_SELECT_HALF_TEMPLATE = "League/ActionSelectHalf";

// Makes the root and then each half, one piece a Step, so no frame makes the whole layout. The
// root is kept inactive (neither drawn nor woken) until Wake, so its objects wake together as
// the panels take them.
class ActionSelectBuild {
 public:
  // Under the parent (a root object without one).
  explicit ActionSelectBuild(engine::SceneObject* parent);
  // Makes the next piece; true once every piece is made.
  bool Step();
  bool IsBuilt() const { return _step == kSteps; }
  // Activates the root as its template has it; gives it (null when there is none).
  engine::SceneObject* Wake();

 private:
  static constexpr int kSteps = 3;
  engine::ObjRef<engine::SceneObject> _parent;
  bool _has_parent;
  engine::ObjRef<engine::SceneObject> _root;
  bool _is_root_active = true;
  int _step = 0;
};

// "ActionSelectUI" made at once under the parent (a root object without one); an empty
// object (logged) when the template does not load.
engine::SceneObject* BuildActionSelectUI(engine::SceneObject* parent = nullptr);

}  // namespace LeagueGame2
