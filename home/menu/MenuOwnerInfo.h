#pragma once

// The menu's owner header: name, level with its experience gauge, the motivation part (the
// shared action-point widget "Yaruki", whose texts and fill the header rewrites every frame),
// gold and hearts. The level area opens the owner info window.

#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/time/DateTime.h"

class ButtonAction2;
class MotivationManager;
class TextUnit;

class MenuOwnerInfo : public engine::Component {
 public:
  struct MenuMotivation {
    engine::ObjRef<MotivationManager> _gauge;
    engine::ObjRef<TextUnit> _textResetTime;
    engine::ObjRef<TextUnit> _textNow;
    engine::ObjRef<TextUnit> _textMax;
    engine::ObjRef<engine::SceneObject> _imageMotivation;
  };

  void Init();
  void UpdateOwnerName();
  void Update() override;

  // Experience gauge fill between the level's and the next level's experience, 0 to 1.
  static float ExpFill(int64_t exp, int64_t level_exp, int64_t next_level_exp);
  // "h:mm:ss" to full motivation; "0:00:00" when full.
  static std::string MotivationRestText(int32_t now, int32_t max, TimeSpan to_next_point,
                                        int32_t interval_seconds);

 private:
  void Find();
  void InitMotivation();
  void UpdateMotivation();
  void UpdateMoney();
  // The level and its gauge, redrawn when an answer changed the owner's level or experience.
  void UpdateLevel();
  void OpenOwnerInfo();

  bool _found = false;
  engine::ObjRef<engine::TextLabel> _userNameObj;
  engine::ObjRef<engine::TextLabel> _levelObj;
  engine::ObjRef<engine::SceneObject> _imageExp;
  MenuMotivation _motivation;
  engine::ObjRef<TextUnit> _goldObj;
  engine::ObjRef<TextUnit> _novaHeartObj;
  engine::ObjRef<ButtonAction2> _btnOwnerInfo;
  // The level and experience the header shows; -1 before the first draw.
  int32_t _shownLevel = -1;
  int64_t _shownExp = -1;
};
