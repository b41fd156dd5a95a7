// The half-time screen's placeholder art over the shared flat art (display/widget/
// PlaceholderArt.h): named child objects, coloured boxes, captions, labels written through
// their text unit and pressable buttons, all on the "middle" sorting layer.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class SceneObject;
}

namespace LeagueHalfTime2 {

struct PlaceholderArt {
  engine::SceneObject* parent;

  engine::SceneObject* Node(const std::string& name, engine::Vec3 pos = {}) const;
  engine::SceneObject* Box(const std::string& name, engine::Vec3 pos, engine::Vec2 size,
                           engine::Color color, int order) const;
  // A fixed caption.
  engine::SceneObject* Caption(const std::string& name, const std::string& text, engine::Vec3 pos,
                               int px, int order) const;
  // A label the screen writes through its text unit.
  engine::SceneObject* Text(const std::string& name, engine::Vec3 pos, int px, int order) const;
  // A box with a collider, a button component of type `Button` and a caption.
  template <class Button>
  engine::SceneObject* Press(const std::string& name, const std::string& text, engine::Vec3 pos,
                             engine::Vec2 size, engine::Color color, int order = 10) const;
  PlaceholderArt In(engine::SceneObject* obj) const { return PlaceholderArt{obj}; }

 private:
  engine::SceneObject* Pressable(const std::string& name, const std::string& text, engine::Vec3 pos,
                                 engine::Vec2 size, engine::Color color, int order) const;
};

}  // namespace LeagueHalfTime2

#include "engine/scene/SceneObject.h"

namespace LeagueHalfTime2 {

template <class Button>
engine::SceneObject* PlaceholderArt::Press(const std::string& name, const std::string& text,
                                           engine::Vec3 pos, engine::Vec2 size, engine::Color color,
                                           int order) const {
  engine::SceneObject* button = Pressable(name, text, pos, size, color, order);
  button->AddComponent<Button>();
  return button;
}

}  // namespace LeagueHalfTime2
