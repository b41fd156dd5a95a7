/*
 * Chooses the sprite for a skill by its kind and the wanted size, then shows the icon, or hides it
 * when no sprite results. Both public functions go through Show and differ only in the size flag.
 */
#include "chara/growth/ability/SkillIcons.h"

#include "assets/load/Resource.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Chara::Appearance::Ability {

namespace {

void Show(engine::SpriteRenderer* icon, const SkillData* skill, bool large) {
  if (!icon) return;
  Resource::Pair path;
  std::shared_ptr<engine::Sprite> sprite;
  // An active skill without active data falls through to the item branches. The large item picture
  // sets the sprite directly and leaves the path empty, so the path lookup below does not replace
  // it.
  if (const SkillDataActive* active = skill && skill->IsActive() ? skill->ActiveData() : nullptr)
    path = large ? Resource::GetPathActiveSkillImage(active->GetSkillType())
                 : Resource::GetPathActiveSkillIcon(active->GetSkillType());
  else if (skill && large)
    // The item's own picture, loaded with the page.
    sprite = SpriteManager::SetSprite(
        Resource::GetPath(Resource::Item, Resource::KindIcon, skill->_item_id), 0);
  else if (skill)
    path = Resource::GetPathParamUpSkillIcon(skill->_item_id);
  if (!path.first.empty()) sprite = SpriteManager::SetSprite(path);
  icon->SetSprite(sprite);
  // Set both ways, since a reused icon may have been hidden by its previous skill.
  icon->gameObject()->SetActive(sprite != nullptr);
}

}  // namespace

void ShowSkillIcon(engine::SpriteRenderer* icon, const SkillData* skill) {
  Show(icon, skill, false);
}

void ShowSkillPicture(engine::SpriteRenderer* icon, const SkillData* skill) {
  Show(icon, skill, true);
}

}  // namespace Chara::Appearance::Ability
