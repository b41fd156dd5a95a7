// The half-time screen's placeholder art: the shared flat art on the "middle" layer.
#include "match/presentation/halftime/PlaceholderArt.h"

#include "display/text/TextUnit.h"
#include "display/widget/PlaceholderArt.h"
#include "engine/text/TextLabel.h"

namespace LeagueHalfTime2 {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
namespace Flat = ::PlaceholderArt;

// Each builder passes the stored parent to the shared flat-art functions and returns the resulting
// scene object, so a caller can nest more art by wrapping that object with In. Text extends
// Caption, and Pressable makes the box to which the header's Press template adds its button
// component.
SceneObject* PlaceholderArt::Node(const std::string& name, Vec3 pos) const {
  return Flat::Node(parent, name, pos);
}

SceneObject* PlaceholderArt::Box(const std::string& name, Vec3 pos, Vec2 size, Color color,
                                 int order) const {
  return Flat::Box(parent, name, pos, size, color, order);
}

SceneObject* PlaceholderArt::Caption(const std::string& name, const std::string& text, Vec3 pos,
                                     int px, int order) const {
  return Flat::Label(parent, name, text, pos, px, order)->gameObject();
}

SceneObject* PlaceholderArt::Text(const std::string& name, Vec3 pos, int px, int order) const {
  // The caption starts empty, because the screen fills it later through the text unit added here;
  // layer, order and colour are therefore set on that unit.
  SceneObject* obj = Caption(name, "", pos, px, order);
  auto* text = obj->AddComponent<TextUnit>();
  text->SetSortingLayer("middle", order);
  text->SetColor(Color::White());
  return obj;
}

SceneObject* PlaceholderArt::Pressable(const std::string& name, const std::string& text, Vec3 pos,
                                       Vec2 size, Color color, int order) const {
  return Flat::PressBox(parent, name, text, pos, size, color, order, "middle", 2);
}

}  // namespace LeagueHalfTime2
