// The match screen's placeholder art: the shared flat art on the "middle" layer.

#include "match/presentation/view/PlaceholderArt.h"

#include "display/widget/PlaceholderArt.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"

namespace LeagueGame2::placeholder {

namespace Flat = ::PlaceholderArt;

engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos) {
  return Flat::Node(parent, name, pos);
}

// The label is made with an empty string and shows no words until the caller sets them on it. The
// shared helper takes its arguments in another order: `order` comes right after `px`, and both are
// ints, so swapping them still compiles.
engine::TextLabel* Text(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos,
                        int px, engine::Color color, int order) {
  return Flat::Label(parent, name, std::string(), pos, px, order, "middle", color);
}

engine::SceneObject* Box(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos,
                         engine::Vec2 size, engine::Color color, int order, bool is_pressable) {
  engine::SceneObject* obj = Flat::Box(parent, name, pos, size, color, order);
  // Drawn box and collider take the same `size`; resizing one alone would leave presses out of
  // step with the picture.
  if (is_pressable) obj->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  return obj;
}

}  // namespace LeagueGame2::placeholder
