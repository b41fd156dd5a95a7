#pragma once

// The costume detail pop-up of the costume tab: the card's parameter panel with its breakdown
// and the costume's own row of bonuses, and the costume skill as the skill tab's detail shows a
// skill (emblem, name, text; a passive skill's raised rows, an active one's cost); both skill
// groups hide for a costume without a skill. Like the skill detail it takes no back-key entry
// and pauses nothing; it draws on the dialog layer, over the tab's list.
//
// Template fields: those of CharaSkillDetail ("_param" shown for every costume).

#include "chara/detail/skill/CharaSkillDetail.h"

namespace StdChara {
class AppearanceUserData;
}

namespace Chara {

class CharaAppearanceDetail : public CharaSkillDetail {
 public:
  void SetParam(const StdChara::AppearanceUserData& costume, StdChara::CharaDataEx& card);
  void On() override;
};

}  // namespace Chara
