/*
 * Registers the pop-up's component type, so that templates can name it.
 */
#include "league/select/LeagueChallengeConfirmBase.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/control/ButtonAction.h"

namespace League {

PITCH_REGISTER_COMPONENT(LeagueChallengeConfirmBase)

}  // namespace League
