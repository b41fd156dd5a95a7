// Presenting the software frame through the window's surface, changed tiles only.
#include "engine/draw/device/SurfacePresent.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/io/Log.h"

namespace engine {
namespace {

// Past this many rectangles one covering box is shown instead (each is a call to the display).
constexpr size_t kMaxRects = 48;

DeviceRect Union(const std::vector<DeviceRect>& rects) {
  int x0 = rects.front().x, y0 = rects.front().y, x1 = x0, y1 = y0;
  for (const DeviceRect& r : rects) {
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w);
    y1 = std::max(y1, r.y + r.h);
  }
  return DeviceRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<DeviceRect> ChangedRects(const std::uint32_t* shown, const std::uint32_t* frame,
                                     int width, int height, int pitch, int shown_pitch) {
  if (shown_pitch == 0) shown_pitch = pitch;
  std::vector<DeviceRect> rects;
  const int tiles = (width + kPresentTile - 1) / kPresentTile;
  std::vector<bool> changed(tiles);
  for (int y = 0; y < height; y += kPresentTile) {
    const int h = std::min(kPresentTile, height - y);
    std::fill(changed.begin(), changed.end(), false);
    int left = tiles;  // tiles of the band not yet found changed
    // A row that did not change is passed in one comparison; in one that did, only the tiles
    // not yet found changed are looked at.
    for (int row = y; row < y + h && left > 0; ++row) {
      const std::uint32_t* a = shown + static_cast<size_t>(row) * shown_pitch;
      const std::uint32_t* b = frame + static_cast<size_t>(row) * pitch;
      if (std::memcmp(a, b, sizeof(std::uint32_t) * width) == 0) continue;
      for (int t = 0; t < tiles; ++t) {
        if (changed[t]) continue;
        const int x = t * kPresentTile, w = std::min(kPresentTile, width - x);
        if (std::memcmp(a + x, b + x, sizeof(std::uint32_t) * w) != 0) {
          changed[t] = true;
          --left;
        }
      }
    }
    for (int t = 0; t < tiles;) {
      if (!changed[t]) {
        ++t;
        continue;
      }
      const int first = t;
      while (t < tiles && changed[t]) ++t;
      const int x = first * kPresentTile;
      rects.push_back(DeviceRect{x, y, std::min(t * kPresentTile, width) - x, h});
    }
  }
  return rects;
}

void SurfacePresent::Show(SDL_Window* window, const SDL_Surface& frame) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) {
    LogError(std::string("Renderer: no window surface: ") + SDL_GetError());
    return;
  }
  const int width = std::min(frame.w, surface->w), height = std::min(frame.h, surface->h);
  const auto* pixels = static_cast<const std::uint32_t*>(frame.pixels);
  const int pitch = frame.pitch / 4;
  // The window's own format: ARGB and XRGB take the words as they are, and the surface keeps
  // what was shown, so the frame is compared with it instead of with a copy of its own.
  const Uint32 format = surface->format->format;
  const bool same = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  std::vector<DeviceRect> rects;
  const bool whole = _stale || width != _width || height != _height ||
                     (!same && _shown.size() != size_t(pitch) * height);
  if (whole) {
    _width = width;
    _height = height;
    if (same)
      _shown.clear();
    else
      _shown.assign(pixels, pixels + static_cast<size_t>(pitch) * height);
    rects.push_back(DeviceRect{0, 0, width, height});
    _stale = false;
  } else {
    rects = same ? ChangedRects(static_cast<const std::uint32_t*>(surface->pixels), pixels, width,
                                height, pitch, surface->pitch / 4)
                 : ChangedRects(_shown.data(), pixels, width, height, pitch);
    if (rects.empty()) return;
    if (rects.size() > kMaxRects) rects = {Union(rects)};
    if (!same)
      for (const DeviceRect& r : rects)
        for (int row = r.y; row < r.y + r.h; ++row) {
          const size_t at = static_cast<size_t>(row) * pitch + r.x;
          std::memcpy(_shown.data() + at, pixels + at, sizeof(std::uint32_t) * r.w);
        }
  }
  std::vector<SDL_Rect> shown;
  shown.reserve(rects.size());
  for (const DeviceRect& r : rects) {
    const auto* from = static_cast<const Uint8*>(frame.pixels) + r.y * frame.pitch + r.x * 4;
    auto* to = static_cast<Uint8*>(surface->pixels) + r.y * surface->pitch +
               r.x * surface->format->BytesPerPixel;
    if (same) {
      for (int row = 0; row < r.h; ++row)
        std::memcpy(to + row * surface->pitch, from + row * frame.pitch, size_t(r.w) * 4);
    } else {
      SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, from, frame.pitch, format, to,
                        surface->pitch);
    }
    shown.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
  }
  if (SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size())) != 0)
    LogError(std::string("Renderer: cannot show the frame: ") + SDL_GetError());
}

}  // namespace engine
