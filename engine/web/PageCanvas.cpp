/*
 * Turns each rectangle and picture into one axis-aligned quad for the software drawer, which
 * writes into the pixel words owned here. Reset comes first: it sizes the words, gives the drawer
 * their address and lays the bottom clip that the later pushes are cut to. A change of the clip
 * stack is passed on to the drawer at once.
 */
#include "engine/web/PageCanvas.h"

#include <algorithm>

namespace engine {

namespace {

// Opaque red, {255, 0, 0, 255}, becomes 0xFFFF0000.
std::uint32_t Word(PageColor c) {
  return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

DeviceRect CutTo(const DeviceRect& a, const DeviceRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that don't meet give a size of zero, not a negative one.
  return DeviceRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void PageCanvas::Reset(int width, int height, PageColor fill) {
  _width = std::max(0, width);
  _height = std::max(0, height);
  _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Word(fill));
  _clips.assign(1, DeviceRect{0, 0, _width, _height});
  // The assignment above may move the words, so the drawer gets their address again; the row
  // length is in bytes.
  _quads.SetTarget(_pixels.data(), _width * 4, _width, _height);
  ApplyClip();
}

std::uint32_t PageCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

void PageCanvas::PushClip(const DeviceRect& rect) {
  _clips.push_back(CutTo(_clips.back(), rect));
  ApplyClip();
}

void PageCanvas::PopClip() {
  // The whole-canvas clip at the bottom stays, so back() has an entry to read.
  if (_clips.size() > 1) _clips.pop_back();
  ApplyClip();
}

void PageCanvas::ApplyClip() {
  const DeviceRect& c = _clips.back();
  _quads.SetClip(c.x, c.y, c.w, c.h);
}

void PageCanvas::Fill(const Rect& rect, PageColor color) {
  static const std::uint32_t kWhite = 0xFFFFFFFFu;
  const PixelView white{&kWhite, 4, 1, 1, false};
  DrawPicture(white, DeviceRect{0, 0, 1, 1}, rect, color);
}

void PageCanvas::DrawPicture(const PixelView& picture, const DeviceRect& source, const Rect& target,
                             PageColor tint) {
  if (_pixels.empty() || target.w <= 0 || target.h <= 0 || source.w <= 0 || source.h <= 0 ||
      tint.a == 0)
    return;
  SoftwareQuad quad;
  quad.origin = Vec2{target.x, target.y};
  quad.axis_u = Vec2{target.w, 0.0f};
  quad.axis_v = Vec2{0.0f, target.h};
  quad.src_x = source.x;
  quad.src_y = source.y;
  quad.src_w = source.w;
  quad.src_h = source.h;
  quad.tint[0] = tint.r;
  quad.tint[1] = tint.g;
  quad.tint[2] = tint.b;
  quad.tint[3] = tint.a;
  _quads.Draw(picture, quad);
}

}  // namespace engine
