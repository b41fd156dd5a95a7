// A picture held in memory as 32-bit pixels, with the drawing device's copy made lazily at the
// first draw after a change.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/draw/device/SoftwareQuads.h"
#include "engine/draw/device/WindowFrame.h"
#include "engine/math/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// A picture in memory (0xAARRGGBB words, 8 bits a channel). The drawing device copy is made lazily
// at the first draw after a change, so textures can be made and edited without a renderer. Pixel
// coordinates count from the bottom-left corner, like sprite rects and screen points.
class Texture {
 public:
  // Reads a PNG (or any picture SDL_image reads). Null and one log line on failure.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // Bytes that arrived from outside: PNG or JPEG only. Safe on any thread (the device copy is
  // made on the main thread at the first draw).
  static std::shared_ptr<Texture> LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                 const std::string& name);
  // A width x height texture filled with one colour (1x1 white or black for plain sprites).
  static std::shared_ptr<Texture> Create(int width, int height, Color fill,
                                         const std::string& name = "");

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return _width; }
  int height() const { return _height; }
  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // Out-of-range points log one line; GetPixel then returns transparent black.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Every pixel at once from 0xAARRGGBB words, rows top first (width x height of them); false
  // (logged) when their number does not match.
  bool WritePixels(std::span<const std::uint32_t> words);

  // For drawing without a device: the pixels as they are now.
  PixelView pixelView() const;
  // Which pixels those are: a new number after every change, and for every texture (one made
  // at a freed one's address reads as new), so a headless frame can tell it draws the same.
  std::uint64_t pixelsSerial() const { return _pixels_serial; }

  // For the renderer: the device copy for `device`, re-made after pixel changes or when the
  // device it was made for is gone (`copies` expired); a copy given up goes to `copies`.
  SDL_Texture* DeviceTexture(SDL_Renderer* device, const std::shared_ptr<DeviceTextures>& copies);
  // Which device copy DeviceTexture last gave (a new serial for every copy made).
  std::uint64_t deviceSerial() const { return _device_serial; }

 private:
  Texture(SDL_Surface* surface, std::string name);
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& name);
  bool InRange(int x, int y) const;

  SDL_Surface* _surface = nullptr;
  int _width = 0;
  int _height = 0;
  std::string _name;
  bool _dirty = true;
  SDL_Texture* _device_texture = nullptr;
  SDL_Renderer* _device = nullptr;
  std::weak_ptr<DeviceTextures> _device_copies;
  std::uint64_t _device_serial = 0;
  std::uint64_t _pixels_serial = DeviceTextures::NextSerial();
};

}  // namespace engine
