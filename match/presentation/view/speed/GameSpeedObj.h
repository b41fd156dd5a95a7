#pragma once

#include "engine/EngineFwd.h"

// The HUD's speed switch "GameSpeed": the button "on" shows while the high speed is chosen,
// "off" while the normal one is; a press asks the match for the other speed, shows the mark
// "changing" and the other button at once, and is ignored while a change is pending or the
// switch is locked (the tutorial: "changing_limit" shows). The change itself waits for the
// next event.

namespace LeagueGame2 {

class LeagueGameSpeed;

class GameSpeedObj {
 public:
  // On the screen's "GameSpeed" (its "on", "off", "changing" and "changing_limit"); without it
  // there is no switch.
  GameSpeedObj(LeagueGameSpeed& speed, engine::SceneObject* root);

  // Null without the switch.
  engine::SceneObject* GetRoot() const { return _root; }
  void SetActive(bool active);
  // Once a frame: the buttons and marks follow the match's speed and its pending request.
  void Refresh();

 private:
  void Press();

  LeagueGameSpeed& _speed;
  engine::SceneObject* _root;
  engine::SceneObject* _on;
  engine::SceneObject* _off;
  engine::SceneObject* _changing;
  engine::SceneObject* _changing_limit;
};

}  // namespace LeagueGame2
