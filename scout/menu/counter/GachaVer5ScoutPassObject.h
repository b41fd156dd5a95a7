#pragma once

// The scout pass badge of the single-draw button: the usable or the used look with the time
// left ("scPass30", "scPass30_used", each with "restDaysBG/_dytext_limit").

#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/time/DateTime.h"

class TextUnit;

class GachaVer5ScoutPassObject {
 public:
  // Finds the parts and hides both badges.
  void Init(engine::SceneObject* obj);
  void SetEnableUse(bool is_enable_use) { _isEnableUse = is_enable_use; }
  void SetActive(bool active);
  // While the end lies ahead: the badge of the state with the days, hours or minutes left;
  // after it neither badge and "finished".
  void SetScoutPassTimeLimit(DateTime now_time, DateTime end_time);
  // The user's pass at the game clock's now: usable or used, and its time left.
  void FollowUserPass();

  // The text of the time left from `now` to `end`.
  static std::string TimeLimitText(DateTime now, DateTime end);

 private:
  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<engine::SceneObject> _scoutPassObj;
  engine::ObjRef<engine::SceneObject> _usedScoutPassObj;
  engine::ObjRef<TextUnit> _timeLimitText;
  engine::ObjRef<TextUnit> _usedTimeLimitText;
  bool _isEnableUse = false;
};
