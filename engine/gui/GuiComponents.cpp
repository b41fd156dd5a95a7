// The GUI components' registration list.
#include "engine/gui/GuiComponents.h"

#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/InputField.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/ScrollView.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// Pairs one link line with each component type that templates may name; InputField and
// LayoutElement carry the matching PITCH_REGISTER_COMPONENT in their own sources, so a new GUI
// component needs both lines.
void RegisterGuiComponents() {
  PITCH_LINK_COMPONENT(ScrollView);
  PITCH_LINK_COMPONENT(LayoutElement);
  PITCH_LINK_COMPONENT(VerticalLayoutGroup);
  PITCH_LINK_COMPONENT(HorizontalLayoutGroup);
  PITCH_LINK_COMPONENT(ContentSizeFitter);
  PITCH_LINK_COMPONENT(InputField);
}

}  // namespace engine
