// Loading pictures into textures, plain-colour textures, pixel reads and writes, and the
// device copy.
#include "engine/draw/pictures/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>

#include "engine/draw/pictures/PictureHeader.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

// The picture library readies its decoders on first use without a lock; readying them once
// here lets pictures be decoded on several threads at once.
void ReadyDecoders() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

Uint32* PixelAt(SDL_Surface* s, int x, int y) {
  // Rows are stored top first; callers count y from the bottom.
  auto* row = static_cast<Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch;
  return reinterpret_cast<Uint32*>(row) + x;
}

}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : _surface(surface), _width(surface->w), _height(surface->h), _name(std::move(name)) {}

Texture::~Texture() {
  if (auto copies = _device_copies.lock()) copies->Retire(_device_texture);
  SDL_FreeSurface(_surface);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* loaded, const std::string& name) {
  if (!loaded) {
    LogError("Texture: cannot read '" + name + "': " + IMG_GetError());
    return nullptr;
  }
  // The headless screen's own format: drawing it needs no conversion. The decoded copy goes
  // as soon as the converted one exists, so a picture never stays in memory twice.
  if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888)
    return std::shared_ptr<Texture>(new Texture(loaded, name));
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    LogError("Texture: cannot convert '" + name + "': " + SDL_GetError());
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(rgba, name));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  return FromSurface(IMG_Load(path.c_str()), path);
}

std::shared_ptr<Texture> Texture::LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                 const std::string& name) {
  // Bytes from outside meet only the PNG and JPEG readers: told nothing, the picture library
  // tries each of its readers in turn (SVG and the rest), and some of those leak or worse on
  // hostile input. The size the header declares is checked first: the decoder would make a
  // surface of whatever size a small file claims, past what memory holds or its own sums.
  const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
  if (!header) {
    LogError("Texture: '" + name + "' is neither a PNG nor a JPEG picture");
    return nullptr;
  }
  const std::string declared =
      std::to_string(header->width) + " x " + std::to_string(header->height);
  if (!IsDrawableSize(*header)) {
    LogError("Texture: '" + name + "' declares " + declared + " pixels, past the " +
             std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide) +
             " a screen draws");
    return nullptr;
  }
  ReadyDecoders();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return FromSurface(nullptr, name);
  const char* type = header->type == PictureType::Png ? "PNG" : "JPG";
  std::shared_ptr<Texture> texture = FromSurface(IMG_LoadTyped_RW(rw, 1, type), name);
  if (texture && (static_cast<std::uint32_t>(texture->width()) != header->width ||
                  static_cast<std::uint32_t>(texture->height()) != header->height)) {
    LogError("Texture: '" + name + "' declares " + declared + " pixels but decodes to " +
             std::to_string(texture->width()) + " x " + std::to_string(texture->height()));
    return nullptr;
  }
  return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill,
                                         const std::string& name) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    LogError("Texture: bad size " + std::to_string(width) + "x" + std::to_string(height) +
             " for '" + name + "'");
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    LogError(std::string("Texture: cannot allocate: ") + SDL_GetError());
    return nullptr;
  }
  SDL_FillRect(s, nullptr,
               SDL_MapRGBA(s->format, ColorByte(fill.r), ColorByte(fill.g), ColorByte(fill.b),
                           ColorByte(fill.a)));
  return std::shared_ptr<Texture>(new Texture(s, name));
}

PixelView Texture::pixelView() const {
  return PixelView{_surface->pixels, _surface->pitch, _width, _height};
}

bool Texture::InRange(int x, int y) const {
  if (x >= 0 && y >= 0 && x < _width && y < _height) return true;
  LogError("Texture '" + _name + "': pixel (" + std::to_string(x) + ", " + std::to_string(y) +
           ") outside " + std::to_string(_width) + "x" + std::to_string(_height));
  return false;
}

Color Texture::GetPixel(int x, int y) const {
  if (!InRange(x, y)) return Color{0, 0, 0, 0};
  Uint8 r, g, b, a;
  SDL_GetRGBA(*PixelAt(_surface, x, y), _surface->format, &r, &g, &b, &a);
  return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
  if (!InRange(x, y)) return;
  *PixelAt(_surface, x, y) =
      SDL_MapRGBA(_surface->format, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a));
  _dirty = true;
  _pixels_serial = DeviceTextures::NextSerial();
}

bool Texture::WritePixels(std::span<const std::uint32_t> words) {
  const size_t width = static_cast<size_t>(_width);
  if (words.size() != width * static_cast<size_t>(_height)) {
    LogError("Texture '" + _name + "': " + std::to_string(words.size()) + " pixels for " +
             std::to_string(_width) + "x" + std::to_string(_height));
    return false;
  }
  for (int y = 0; y < _height; ++y)
    std::copy_n(
        words.data() + static_cast<size_t>(y) * width, width,
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(_surface->pixels) + y * _surface->pitch));
  _dirty = true;
  _pixels_serial = DeviceTextures::NextSerial();
  return true;
}

SDL_Texture* Texture::DeviceTexture(SDL_Renderer* device,
                                    const std::shared_ptr<DeviceTextures>& copies) {
  const bool same_device = _device == device && _device_copies.lock() == copies;
  if (_device_texture && same_device && !_dirty) return _device_texture;
  if (auto old = _device_copies.lock()) old->Retire(_device_texture);
  _device_texture = SDL_CreateTextureFromSurface(device, _surface);
  _device = device;
  _device_copies = copies;
  _device_serial = DeviceTextures::NextSerial();
  _dirty = false;
  if (!_device_texture) {
    LogError("Texture '" + _name + "': cannot upload: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(_device_texture, SDL_BLENDMODE_BLEND);
  return _device_texture;
}

}  // namespace engine
