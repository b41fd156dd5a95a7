/*
 * Fills two marks by showing or hiding child objects: the role mark follows the type of the card,
 * and the position mark swaps its on and off pictures.
 */
#include "scout/draw/result/ResultMarks.h"

#include "data/chara/CharaDataEx.h"
#include "display/sprite/SpriteManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"

namespace ScoutResult {

// The other two marks are switched off on each call, so a template that shows them by default does
// not matter.
void IconRoleText::SetData(const StdChara::CharaDataEx& card) {
  engine::SetShown(_stuff.get(), false);
  engine::SetShown(_manager.get(), false);
  engine::SetShown(_player.get(), card.CharaType() == StdChara::CHARA_TYPE::PLAYER);
}

void IconRoleText::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _stuff, _player, _manager);
}

PITCH_REGISTER_COMPONENT(IconRoleText)

}  // namespace ScoutResult

// Exactly one state is asked for: true shows the on picture and hides the off picture, false the
// reverse.
void ScoutPositionIcon::SetSwitch(bool on) {
  engine::SetShown(_obj_on.get(), on);
  engine::SetShown(_obj_off.get(), !on);
}

void ScoutPositionIcon::SetSpriteLayer(std::string_view layer_name, int32_t order) {
  SpriteManager::SetSortingLayer(gameObject(), layer_name);
  SpriteManager::SetSortingOrder(gameObject(), order);
}

void ScoutPositionIcon::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_on, _obj_off);
}

PITCH_REGISTER_COMPONENT(ScoutPositionIcon)
