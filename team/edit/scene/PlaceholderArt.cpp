// The team-edit screen's placeholder art: the shared flat art on the "front" layer.
#include "team/edit/scene/PlaceholderArt.h"

#include "display/widget/PlaceholderArt.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "ui/control/ButtonAction.h"

namespace Team::PlaceholderArt {

using engine::SceneObject;
namespace Flat = ::PlaceholderArt;

// Forwards to the shared flat-art builders with the layer fixed, so that everything drawn here
// lands on the same one and callers pass only place, size, color and order. Plain child nodes take
// no layer.
constexpr const char* kLayer = "front";

SceneObject* Child(SceneObject* parent, const std::string& name, engine::Vec3 pos) {
  return Flat::Node(parent, name, pos);
}

SceneObject* Box(SceneObject* parent, const std::string& name, engine::Vec3 pos, engine::Vec2 size,
                 engine::Color color, int order) {
  return Flat::Box(parent, name, pos, size, color, order, kLayer);
}

SceneObject* Label(SceneObject* parent, const std::string& name, const std::string& text,
                   engine::Vec3 pos, int px, int order) {
  // The scene object is returned instead of the label component; SetLabel accepts it and looks the
  // component up again.
  return Flat::Label(parent, name, text, pos, px, order, kLayer)->gameObject();
}

ButtonAction* Button(SceneObject* parent, const std::string& name, const std::string& text,
                     engine::Vec3 pos, engine::Vec2 size, engine::Color color, int order) {
  // The action component is added on top of the press box and returned, so the caller can attach
  // its function.
  return Flat::PressBox(parent, name, text, pos, size, color, order, kLayer)
      ->AddComponent<ButtonAction>();
}

void SetLabel(SceneObject* obj, const std::string& text) {
  // A null object or one without a text label is ignored.
  if (auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr) label->SetText(text);
}

}  // namespace Team::PlaceholderArt
