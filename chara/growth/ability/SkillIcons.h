#pragma once

#include "engine/EngineFwd.h"

// The pictures beside a skill on the ability page and in its dialogs.

class SkillData;

namespace Chara::Appearance::Ability {

// An active skill shows the icon of its type, any other the parameter-up icon of its item;
// no skill (or one without a picture) hides the icon.
void ShowSkillIcon(engine::SpriteRenderer* icon, const SkillData* skill);
// The result's large picture: an active skill's picture of its type, any other skill's item
// picture (its bundle loaded, else the icon is hidden).
void ShowSkillPicture(engine::SpriteRenderer* icon, const SkillData* skill);

}  // namespace Chara::Appearance::Ability
