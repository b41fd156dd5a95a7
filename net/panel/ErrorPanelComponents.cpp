// Links the error panel components into the component registry.
#include "net/panel/ErrorPanelComponents.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterErrorPanelComponents() {
  PITCH_LINK_COMPONENT(ErrorPanel);
  PITCH_LINK_COMPONENT(ErrorPanelUpdate);
  PITCH_LINK_COMPONENT(ErrorPanelGeneralPurpose);
  PITCH_LINK_COMPONENT(ErrorPanelButton);
}
