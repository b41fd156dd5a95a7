/*
 * Registers ConfirmExchange as a component; its window behaviour comes from ConfirmBase.
 */
#include "shop/buy/ConfirmExchange.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"

namespace Shop {

PITCH_REGISTER_COMPONENT(ConfirmExchange)

}  // namespace Shop
