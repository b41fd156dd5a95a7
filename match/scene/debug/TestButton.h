#pragma once

// A labelled touch button of the match's developer aids (the scene's test switches and the demo
// tool's buttons). Developer builds only: in any other build `Startup` keeps nothing, so the
// button has no object, no action and no label.

#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class TextUnitBase;

namespace LeagueGame2 {

class LeagueGame2;

class TestButton {
 public:
  virtual ~TestButton() = default;

  // Keeps the scene and the button object and finds the label of its child "text"; false (and
  // logged) outside a developer build, without an object or without the label.
  virtual bool Startup(LeagueGame2& league, engine::SceneObject* game_obj);
  // The touch button of the object; none before a successful start or once it is gone.
  ButtonAction* GetBtnAction() const;
  void SetText(std::string_view text);

 protected:
  LeagueGame2* _league = nullptr;
  engine::ObjRef<engine::SceneObject> _game_obj;
  engine::ObjRef<TextUnitBase> _text_unit;
};

}  // namespace LeagueGame2
