// Walks the frame backwards keeping the rectangles later steps paint over; a step whose reach
// lies inside one of them is hidden.
#include "engine/draw/device/HiddenSteps.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Enough for a frame's few screen-wide covers; later ones found past it are not kept.
constexpr size_t kMaxCovers = 8;

DeviceRect Intersect(const DeviceRect& a, const DeviceRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return DeviceRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Empty(const DeviceRect& r) {
  return r.w <= 0 || r.h <= 0;
}

bool Inside(const DeviceRect& inner, const DeviceRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Corners this far out are no cover, and their whole pixels would not fit an int.
constexpr double kFar = 1e8;

// Whole pixels from floor(lo) - 1 to ceil(hi) + 1 (a 1:1 quad moves to whole pixels).
DeviceRect Around(double x0, double x1, double y0, double y1, const DeviceRect& clip) {
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  const int right = static_cast<int>(std::ceil(x1)) + 1,
            bottom = static_cast<int>(std::ceil(y1)) + 1;
  return Intersect(DeviceRect{left, top, right - left, bottom - top}, clip);
}

// What a picture step can reach, and what it paints over (empty unless one opaque colour).
void PictureArea(const WindowOp& op, const DeviceRect& clip, DeviceRect& reach, DeviceRect& cover) {
  if (op.texture || !op.pixels.pixels) {
    reach = clip;
    return;
  }
  const SoftwareQuad q = ToSoftwareQuad(op.rect, op.quad);
  const double xs[4] = {q.origin.x, double(q.origin.x) + q.axis_u.x,
                        double(q.origin.x) + q.axis_v.x,
                        double(q.origin.x) + q.axis_u.x + q.axis_v.x};
  const double ys[4] = {q.origin.y, double(q.origin.y) + q.axis_u.y,
                        double(q.origin.y) + q.axis_v.y,
                        double(q.origin.y) + q.axis_u.y + q.axis_v.y};
  const auto [x0, x1] = std::minmax_element(xs, xs + 4);
  const auto [y0, y1] = std::minmax_element(ys, ys + 4);
  if (!(std::fabs(*x0) < kFar && std::fabs(*x1) < kFar && std::fabs(*y0) < kFar &&
        std::fabs(*y1) < kFar)) {
    reach = clip;
    return;
  }
  reach = Around(*x0, *x1, *y0, *y1, clip);
  if (Empty(reach)) return;
  // The whole pixels inside the quad's bounds, within the clip.
  const DeviceRect inner =
      Intersect(DeviceRect{static_cast<int>(std::ceil(*x0)), static_cast<int>(std::ceil(*y0)),
                           static_cast<int>(std::floor(*x1) - std::ceil(*x0)),
                           static_cast<int>(std::floor(*y1) - std::ceil(*y0))},
                clip);
  if (!Empty(inner) && SoftwareQuads::Hides(op.pixels, q, inner.x, inner.y, inner.w, inner.h))
    cover = inner;
}

}  // namespace

std::vector<bool> HiddenSteps(const std::vector<WindowOp>& ops, int width, int height) {
  const DeviceRect screen{0, 0, std::max(0, width), std::max(0, height)};
  std::vector<DeviceRect> reach(ops.size()), cover(ops.size());
  DeviceRect clip = screen;
  for (size_t i = 0; i < ops.size(); ++i) {
    const WindowOp& op = ops[i];
    switch (op.kind) {
      case WindowOp::Kind::Clip:
        clip = Intersect(op.rect, screen);
        break;
      case WindowOp::Kind::Unclip:
        clip = screen;
        break;
      case WindowOp::Kind::Fill:
        // A whole fill may reach past the clip; it surely covers the clip.
        reach[i] = op.whole ? screen : Intersect(op.rect, clip);
        cover[i] = op.whole ? clip : reach[i];
        break;
      case WindowOp::Kind::Picture:
        PictureArea(op, clip, reach[i], cover[i]);
        break;
    }
  }
  std::vector<bool> hidden(ops.size(), false);
  std::vector<DeviceRect> covers;
  for (size_t i = ops.size(); i-- > 0;) {
    const WindowOp::Kind kind = ops[i].kind;
    if (kind != WindowOp::Kind::Fill && kind != WindowOp::Kind::Picture) continue;
    hidden[i] =
        Empty(reach[i]) || std::any_of(covers.begin(), covers.end(),
                                       [&](const DeviceRect& c) { return Inside(reach[i], c); });
    if (!hidden[i] && !Empty(cover[i]) && covers.size() < kMaxCovers) covers.push_back(cover[i]);
  }
  return hidden;
}

}  // namespace engine
