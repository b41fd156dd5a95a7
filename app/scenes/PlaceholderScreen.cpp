// The start-up scenes' placeholder screen.

#include "app/scenes/PlaceholderScreen.h"

#include "engine/io/Log.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"

namespace app {

engine::SceneObject* ShowPlaceholder(engine::SceneObject* parent) {
  engine::SceneObject* screen = engine::Instantiate(kPlaceholderTemplate, parent);
  if (!screen)
    engine::LogError(std::string("boot: cannot show the placeholder screen '") +
                     kPlaceholderTemplate + "'");
  return screen;
}

// A null from the other overload passes straight through: SetPlaceholderLabel ignores it and the
// caller gets it back, with the error already logged once.
engine::SceneObject* ShowPlaceholder(engine::SceneObject* parent, const std::string& label) {
  engine::SceneObject* screen = ShowPlaceholder(parent);
  SetPlaceholderLabel(screen, label);
  return screen;
}

void SetPlaceholderLabel(engine::SceneObject* screen, const std::string& label) {
  // The caption is the child named "Loading"; a screen without that child, or whose child has no
  // text label, stays as it is and nothing is logged.
  engine::SceneObject* caption = screen ? screen->Find("Loading") : nullptr;
  if (auto* text = caption ? caption->GetComponent<engine::TextLabel>() : nullptr)
    text->SetText(label);
}

}  // namespace app
