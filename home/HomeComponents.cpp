#include "home/HomeComponents.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterHomeComponents() {
  PITCH_LINK_COMPONENT(WebView);
}
