// What a frame draws, kept as a list so a frame that would draw exactly what the window (or
// the headless surface) already shows is not drawn again, and the window's texture copies that
// frames name.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/draw/device/BlendMode.h"
#include "engine/draw/device/SoftwareQuads.h"
#include "engine/math/Math.h"

struct SDL_Texture;

namespace engine {

// Where and how one picture goes on the device: `dst` in device px (origin top-left, y
// down), rotated `angle` degrees clockwise about `pivot` (relative to dst's corner).
struct DeviceQuad {
  Rect dst;
  Vec2 pivot;
  float angle = 0;
  bool flip_x = false;
  bool flip_y = false;
  Color color = Color::White();
  float add_white = 0;  // 0..1 toward white after the tint (a material's "_AddWhiteVal")
  BlendMode blend = BlendMode::Blend;
};

bool operator==(const DeviceQuad& a, const DeviceQuad& b);

// A whole-pixel device rectangle (top-left origin).
struct DeviceRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// The headless drawer's quad for texture window `src` drawn as `quad`: the corners turned
// clockwise about the pivot, as the device path draws them.
SoftwareQuad ToSoftwareQuad(const DeviceRect& src, const DeviceQuad& quad);

// One step of a frame: the clip rectangle set or lifted, a rectangle filled (the whole screen
// when `whole`), or a picture copied (a window's device copy, or headless the texels).
struct WindowOp {
  enum class Kind : std::uint8_t { Clip, Unclip, Fill, Picture };
  Kind kind = Kind::Unclip;
  bool whole = false;
  DeviceRect rect;  // Clip and Fill: the rectangle; Picture: the source window in texture px
  std::uint8_t r = 0, g = 0, b = 0;  // Fill
  SDL_Texture* texture = nullptr;    // Picture
  // Picture: which copy `texture` is, or which pixels `pixels` are (addresses are reused)
  std::uint64_t serial = 0;
  int texture_w = 0, texture_h = 0;
  DeviceQuad quad;
  PixelView pixels;  // Picture, headless

  friend bool operator==(const WindowOp& a, const WindowOp& b);
};

// The steps of the frame being drawn beside those of the frame the window (or surface) shows.
class WindowFrame {
 public:
  void Begin() { _ops.clear(); }
  void Add(const WindowOp& op) { _ops.push_back(op); }
  const std::vector<WindowOp>& ops() const { return _ops; }
  // The window must show this frame: it draws something else, or what it shows was lost.
  bool Changed() const { return _stale || _ops != _shown; }
  // The frame went to the window.
  void Shown();
  // What the window shows is no longer what the last frame drew (uncovered, resized, its
  // buffer drawn for a capture).
  void MarkStale() { _stale = true; }

 private:
  std::vector<WindowOp> _ops;
  std::vector<WindowOp> _shown;
  bool _stale = true;
};

// The window device's texture copies: each made copy gets a serial, and a copy given up is
// freed only after the frame that may still name it, so a frame's list never names a freed
// texture and a new copy at a freed one's address still reads as new.
class DeviceTextures {
 public:
  ~DeviceTextures();
  static std::uint64_t NextSerial();
  // Any thread.
  void Retire(SDL_Texture* texture);
  // The drawing thread, between frames.
  void FreeRetired();

 private:
  std::mutex _mutex;
  std::vector<SDL_Texture*> _retired;
};

}  // namespace engine
