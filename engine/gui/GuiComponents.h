// Links the screen-space GUI components (scroll view, layout, input field) into the
// template registry.
#pragma once

namespace engine {

// Templates can name ScrollView, LayoutElement, VerticalLayoutGroup, HorizontalLayoutGroup,
// ContentSizeFitter and InputField after this; the UI kit's registration calls it.
void RegisterGuiComponents();

}  // namespace engine
