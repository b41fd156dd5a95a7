// Comparing a window frame's steps with the shown frame's, and freeing given-up texture copies.
#include "engine/draw/device/WindowFrame.h"

#include <SDL.h>

#include <atomic>
#include <cmath>

namespace engine {

// Supports skipping redundant redraws: a frame's recorded steps are compared field by field,
// floats exactly, with those already on display, and Shown makes the drawn list the next
// reference. ToSoftwareQuad turns a placed picture into the corner and two axes the software
// drawer takes. Given-up textures queue under a mutex and are destroyed later in one batch.
bool operator==(const DeviceQuad& a, const DeviceQuad& b) {
  return a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w && a.dst.h == b.dst.h &&
         a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y && a.angle == b.angle &&
         a.flip_x == b.flip_x && a.flip_y == b.flip_y && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
         a.add_white == b.add_white && a.blend == b.blend;
}

SoftwareQuad ToSoftwareQuad(const DeviceRect& src, const DeviceQuad& quad) {
  const float rad = quad.angle * kDeg2Rad;
  const float c = quad.angle == 0 ? 1.0f : std::cos(rad);
  const float sn = quad.angle == 0 ? 0.0f : std::sin(rad);
  const Vec2 centre{quad.dst.x + quad.pivot.x, quad.dst.y + quad.pivot.y};
  SoftwareQuad q;
  // The corner lies at minus pivot from the centre and is turned with y pointing down. A 100x50
  // dst at (0, 0), pivot (50, 25), angle 90 gives origin (75, -25), axis_u (0, 100) and axis_v
  // (-50, 0).
  q.origin = Vec2{centre.x - quad.pivot.x * c + quad.pivot.y * sn,
                  centre.y - quad.pivot.x * sn - quad.pivot.y * c};
  q.axis_u = Vec2{quad.dst.w * c, quad.dst.w * sn};
  q.axis_v = Vec2{-quad.dst.h * sn, quad.dst.h * c};
  // Flipping starts at the opposite edge and walks back, so the same area is covered with the
  // source mirrored.
  if (quad.flip_x) {
    q.origin = q.origin + q.axis_u;
    q.axis_u = -q.axis_u;
  }
  if (quad.flip_y) {
    q.origin = q.origin + q.axis_v;
    q.axis_v = -q.axis_v;
  }
  q.src_x = src.x;
  q.src_y = src.y;
  q.src_w = src.w;
  q.src_h = src.h;
  q.tint[0] = ColorByte(quad.color.r);
  q.tint[1] = ColorByte(quad.color.g);
  q.tint[2] = ColorByte(quad.color.b);
  q.tint[3] = ColorByte(quad.color.a);
  q.add_white = ColorByte(quad.add_white);
  q.blend = quad.blend;
  return q;
}

bool operator==(const WindowOp& a, const WindowOp& b) {
  // Only the fields a kind uses are compared, so leftovers in the others cannot force a redraw.
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case WindowOp::Kind::Unclip:
      return true;
    case WindowOp::Kind::Clip:
      return a.rect == b.rect;
    case WindowOp::Kind::Fill:
      return a.whole == b.whole && (a.whole || a.rect == b.rect) && a.r == b.r && a.g == b.g &&
             a.b == b.b;
    case WindowOp::Kind::Picture:
      return a.serial == b.serial && a.texture == b.texture && a.pixels.pixels == b.pixels.pixels &&
             a.rect == b.rect && a.quad == b.quad;
  }
  return false;
}

void WindowFrame::Shown() {
  // After the swap _ops holds the previous frame's steps, so Begin must clear it before the next
  // Add.
  _shown.swap(_ops);
  _stale = false;
}

DeviceTextures::~DeviceTextures() {
  FreeRetired();
}

std::uint64_t DeviceTextures::NextSerial() {
  // Counting from 1 keeps serials apart from WindowOp's default 0; relaxed order is enough because
  // only uniqueness matters.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void DeviceTextures::Retire(SDL_Texture* texture) {
  if (!texture) return;
  std::lock_guard lock(_mutex);
  _retired.push_back(texture);
}

void DeviceTextures::FreeRetired() {
  // The list is taken out under the lock and destroyed outside it, so Retire on another thread
  // does not wait for SDL.
  std::vector<SDL_Texture*> retired;
  {
    std::lock_guard lock(_mutex);
    retired.swap(_retired);
  }
  for (SDL_Texture* texture : retired) SDL_DestroyTexture(texture);
}

}  // namespace engine
