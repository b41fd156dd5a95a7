/*
 * Creates an icon on demand into a reference the caller keeps, so repeated ShowCardIcon calls
 * reuse one object and change only its card.
 */
#include "chara/growth/GrowthIcons.h"

#include "display/icon/ObjectIcon.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace Chara::Growth {

ObjectIcon* MakeIcon(engine::ObjRef<ObjectIcon>& icon, engine::SceneObject* parent,
                     int32_t order) {
  if (!icon && parent) {
    engine::SceneObject* made = engine::Instantiate("Prefabs/Common/Icon", parent);
    icon = made ? made->GetComponent<ObjectIcon>() : nullptr;
    if (icon) {
      made->SetLocalPosition({0.0f, 0.0f, 0.0f});
      // The layer follows the parent, and `order` takes effect only at creation: a later call with
      // another order returns the existing icon unchanged.
      icon->SetLayer(engine::Layers::LayerToName(parent->layer()), "front", order);
    }
  }
  return icon.get();
}

void ShowCardIcon(engine::ObjRef<ObjectIcon>& icon, engine::SceneObject* parent, int32_t order,
                  const std::shared_ptr<StdChara::CharaDataEx>& card) {
  if (ObjectIcon* shown = MakeIcon(icon, parent, order))
    shown->SetIcon(card, ObjectIcon::SIZE::SIZE_96, ObjectIcon::FRAME::NOT_TOUCH);
}

}  // namespace Chara::Growth
