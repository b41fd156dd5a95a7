// Placeholder bars.

#include "match/presentation/hud/PlaceholderBar.h"

#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture.h"
#include "engine/scene/SceneObject.h"

namespace LeagueGame2 {

// Builds a bar by letting `art.Box` make the object with its place, colour and order, then
// swapping the box's picture for a white texture whose pixel size matches the wanted world size:
// 2.5 by 0.5 units gives 250 by 50 pixels.
engine::SceneObject* PlaceholderBar(const LeagueHalfTime2::PlaceholderArt& art,
                                    const std::string& name, engine::Vec3 pos, engine::Vec2 size,
                                    engine::Color color, int order) {
  constexpr float kPixelsPerUnit = 100.0f;
  engine::SceneObject* bar = art.Box(name, pos, size, color, order);
  // The cast drops any fraction of a pixel, so a side under 0.01 units comes out as 0.
  const int w = static_cast<int>(size.x * kPixelsPerUnit);
  const int h = static_cast<int>(size.y * kPixelsPerUnit);
  auto* sprite = bar->GetComponent<engine::SpriteRenderer>();
  sprite->SetSprite(
      engine::Sprite::Create(engine::Texture::Create(w, h, engine::Color::White()),
                             engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)},
                             engine::Vec2{0.5f, 0.5f}, kPixelsPerUnit));
  // With no drawn size left from the box, the picture's own rectangle decides the extent.
  sprite->SetSize({});
  return bar;
}

}  // namespace LeagueGame2
