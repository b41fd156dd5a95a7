/*
 * Runs one thumbnail button of the scout row. SetScout gives it a set id, two pictures, a mark
 * state and a press that asks the manager to slide to that set; UpdateData then places it and
 * compares its id with the manager's current set to pick the look and whether it can be pressed.
 * The seen state lives in FlagManager, so it outlasts the thumbnail.
 */
#include "scout/menu/older/GachaThumbnail.h"

#include "data/flags/FlagManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "scout/menu/older/GachaManager.h"

namespace Gacha {

namespace {

// Toggles the renderer's parent object, so whatever sits beside the picture goes with it; a
// renderer without a parent is toggled itself.
void ShowParent(engine::SpriteRenderer* renderer, bool shown) {
  if (!renderer) return;
  engine::SceneObject* obj = renderer->gameObject();
  engine::SetShown(obj->parent() ? obj->parent() : obj, shown);
}

void SetPicture(engine::SpriteRenderer* renderer, const std::shared_ptr<engine::Texture>& texture) {
  if (renderer && texture) renderer->SetSprite(engine::Sprite::FromTexture(texture));
}

}  // namespace

void GachaThumbnail::Init(GachaManager* parent) {
  _parent = parent;
  // The row's buttons fire again and again; the shown one is made unpressable instead.
  SetDecisionState(State::NONE);
}

void GachaThumbnail::SetScout(int32_t set_id, bool is_new,
                              const std::shared_ptr<engine::Texture>& normal,
                              const std::shared_ptr<engine::Texture>& selected) {
  _set_id = set_id;
  _set_new = is_new;
  SetPicture(_sprite_none.get(), normal);
  SetPicture(_sprite_selected.get(), selected);
  SetNewState(is_new ? NEW_STATE::ON : NEW_STATE::OFF, true);
  SetActionFunction([this] {
    if (_parent) _parent->SlideScout(GachaManager::SetId{_set_id});
  });
}

// The flag is written only when init is false, so setting up the row marks nothing as seen. For
// set 12, ON shows the mark while flag 12 is unset; a later OFF with init false sets it, and ON
// then shows no mark.
void GachaThumbnail::SetNewState(NEW_STATE state, bool init) {
  const bool mark = state == NEW_STATE::ON && !FlagManager::GetFlag(kSeenFlagSet, _set_id);
  engine::SetShown(_obj_none.get(), !mark);
  engine::SetShown(_obj_new.get(), mark);
  if (!init && !mark && _set_id >= 0) FlagManager::SetFlag(kSeenFlagSet, _set_id, true);
}

bool GachaThumbnail::IsNewShown() const {
  const engine::SceneObject* mark = _obj_new.get();
  return mark && mark->activeSelf();
}

void GachaThumbnail::UpdateData(int32_t index, bool init) {
  // The row grows towards negative x: index 2 sits at -2.1.
  gameObject()->SetLocalPosition({-(static_cast<float>(index) * _interval), 0.0f, 0.0f});
  const bool shown = _parent && _parent->now_set_id() == _set_id;
  if (shown) {
    if (!init) SetNewState(NEW_STATE::OFF, false);
    SetSelectState(SELECT::SELECTED);
  } else {
    SetSelectState(SELECT::NONE);
  }
  SetActive(!shown);
}

void GachaThumbnail::SetSelectState(SELECT state) {
  const bool selected = state == SELECT::SELECTED;
  ShowParent(_sprite_selected.get(), selected);
  ShowParent(_sprite_none.get(), !selected);
}

void GachaThumbnail::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _sprite_none, _sprite_selected, _obj_none, _obj_new);
}

PITCH_REGISTER_COMPONENT(GachaThumbnail)

}  // namespace Gacha
