/*
 * Registers the treatment scene's footer button as a component.
 */
#include "social/screens/treatment/TreatmentFooterButton.h"

#include "engine/scene/ComponentRegistry.h"

PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentFooterButton, TreatmentFooterButton)
