/*
 * Keeps the painted strips of a page as textures and draws those the view crosses. Prepare turns
 * the strips the page hands over into textures, drops the ones far from the view and asks for what
 * is missing. Covers and Draw only read that list, so they answer from what the last Prepare left.
 * Strip n holds the device rows from n * kStripHeight on.
 */
#include "engine/web/PageTiles.h"

#include <algorithm>
#include <vector>

#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/web/WebPage.h"

namespace engine {

void PageTiles::Clear() {
  _strips.clear();
}

bool PageTiles::Has(int index) const {
  return std::any_of(_strips.begin(), _strips.end(),
                     [index](const Strip& s) { return s.index == index; });
}

void PageTiles::Prepare(WebPage& page, int width, int top, int height) {
  if (width <= 0 || height <= 0) return;
  if (width != _width) {
    Clear();
    _width = width;
  }
  for (const PaintedStrip& painted : page.TakeStrips()) {
    // A strip painted for another width, or one already held, is passed over; one whose texture
    // fails is not stored, so it is asked for again below while still near.
    if (painted.width != width || Has(painted.index)) continue;
    auto picture = Texture::Create(width, kStripHeight, Color::White(), "web page");
    if (!picture || !picture->WritePixels(painted.pixels)) continue;
    _strips.push_back(Strip{painted.index, std::move(picture)});
  }
  const int first = std::max(0, top / kStripHeight);
  const int last = std::max(first, (top + height - 1) / kStripHeight);
  // With top 600 and height 500, first is 2 and last is 4: strips 1 to 5 stay, and the missing
  // ones are asked for in the order 2, 3, 4, 5, 1.
  std::erase_if(_strips, [&](const Strip& s) { return s.index < first - 1 || s.index > last + 1; });
  std::vector<int> wanted;
  for (int index = first; index <= last; ++index) wanted.push_back(index);
  wanted.push_back(last + 1);
  if (first > 0) wanted.push_back(first - 1);
  std::erase_if(wanted, [&](int index) { return Has(index); });
  page.WantStrips(std::move(wanted), width, kStripHeight);
}

bool PageTiles::Covers(int top, int height) const {
  for (int index = std::max(0, top / kStripHeight); index * kStripHeight < top + height; ++index)
    if (!Has(index)) return false;
  return true;
}

void PageTiles::Draw(Renderer& renderer, const Rect& view, int top, PageColor background) const {
  const float view_bottom = static_cast<float>(top) + view.h;
  const std::shared_ptr<Sprite> white = renderer.sprites().WhiteSprite();
  for (int index = std::max(0, top / kStripHeight); index * kStripHeight < view_bottom; ++index) {
    const float strip_top = static_cast<float>(index * kStripHeight);
    // With top 600 and a view reaching past row 768, strip 2 gives from 600 and to 768: 168 rows,
    // read from texture row 0 up.
    const float from = std::max(static_cast<float>(top), strip_top);
    const float to = std::min(view_bottom, strip_top + kStripHeight);
    DeviceQuad quad;
    quad.dst = Rect{view.x, view.y + (from - static_cast<float>(top)), view.w, to - from};
    const auto strip = std::find_if(_strips.begin(), _strips.end(),
                                    [index](const Strip& s) { return s.index == index; });
    if (strip == _strips.end()) {
      if (!white || !white->texture()) continue;
      quad.color = Color{background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, 1.0f};
      renderer.DrawTexture(*white->texture(), white->rect(), quad);
      continue;
    }
    // A strip narrower than the view is drawn at its own width, not stretched.
    const float w = std::min(view.w, static_cast<float>(strip->picture->width()));
    quad.dst.w = w;
    // Texture rows count from the bottom.
    const Rect source{0.0f, strip_top + kStripHeight - to, w, to - from};
    renderer.DrawTexture(*strip->picture, source, quad);
  }
}

}  // namespace engine
