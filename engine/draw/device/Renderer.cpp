// The SDL2 back end's frame: clearing, camera passes in sorting order, texture and headless
// blits, the text-picture cache, captures and pixel reads.
#include "engine/draw/device/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/ClipMask.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/device/HiddenSteps.h"
#include "engine/draw/device/SdlBlendMode.h"
#include "engine/draw/device/SurfacePresent.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/gui/Gui.h"
#include "engine/input/WindowEvents.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Text pictures unused this many frames are dropped (checked every kSweepEvery frames).
constexpr int kTextPictureFrames = 120;
constexpr int kSweepEvery = 60;
// Frames a screen has drawn nothing new before fonts open faces ahead of need.
constexpr int kStillFramesBeforeSpareFaces = 2;
// How far past a texel edge a window may end (float noise of a crop) without taking that texel.
constexpr float kTexelSlack = 1e-3f;

bool DisplayAvailable() {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0))
    return false;
  // Without a desktop session SDL would probe every driver (console ones too) and fail.
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  if (SDL_GetNumVideoDisplays() < 1) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

// Whether the window's device renderer draws on the processor: SDL's own software renderer, or
// OpenGL on a software rasteriser (no graphics card).
bool SoftwareRasterised(SDL_Renderer* device) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(device, &info) != 0) return false;
  if (!(info.flags & SDL_RENDERER_ACCELERATED)) return true;
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = get ? reinterpret_cast<const char*>(get(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (std::strstr(name, soft)) return true;
  return false;
}

// Whether this display gives a window an accelerated renderer, asked of a hidden window (the
// game's window then never becomes an OpenGL one when it will not draw with it).
bool AcceleratedWindows() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 32, 32, SDL_WINDOW_HIDDEN);
  if (!probe) return false;
  SDL_Renderer* device = SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED);
  const bool accelerated = device && !SoftwareRasterised(device);
  if (device) SDL_DestroyRenderer(device);
  SDL_DestroyWindow(probe);
  return accelerated;
}

// Device rect (y down) of a screen rect (y up), rounded to whole pixels.
SDL_Rect ToDeviceRect(const Rect& r, int screen_height) {
  const int x0 = static_cast<int>(std::lround(r.x));
  const int x1 = static_cast<int>(std::lround(r.x + r.w));
  const int y0 = static_cast<int>(std::lround(screen_height - (r.y + r.h)));
  const int y1 = static_cast<int>(std::lround(screen_height - r.y));
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Covers(const SDL_Rect& outer, const SDL_Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

// One camera's viewport in device px and whether its background fill shows.
struct CameraFill {
  SDL_Rect clip;
  bool clears;
  bool seen;
};

// A fill that a later camera's fill wholly covers is painted over before the frame ends,
// whatever was drawn between, so it is left out (a camera that draws nothing under the main
// camera would otherwise clear the screen twice a frame).
std::vector<CameraFill> SeenFills(const std::vector<Camera*>& cameras, int width, int height) {
  const SDL_Rect screen{0, 0, width, height};
  std::vector<CameraFill> fills;
  fills.reserve(cameras.size());
  for (const Camera* camera : cameras) {
    CameraFill f{ToDeviceRect(camera->pixelRect(), height), false, false};
    SDL_Rect on_screen{};
    if (f.clip.w > 0 && f.clip.h > 0 && SDL_IntersectRect(&f.clip, &screen, &on_screen) == SDL_TRUE)
      f.clip = on_screen;
    f.clears = camera->clearFlags() == CameraClearFlags::SolidColor ||
               camera->clearFlags() == CameraClearFlags::Skybox;
    fills.push_back(f);
  }
  for (size_t i = 0; i < fills.size(); ++i) {
    fills[i].seen = fills[i].clears &&
                    std::none_of(fills.begin() + static_cast<std::ptrdiff_t>(i) + 1, fills.end(),
                                 [&](const CameraFill& later) {
                                   return later.clears && later.clip.w > 0 && later.clip.h > 0 &&
                                          Covers(later.clip, fills[i].clip);
                                 });
  }
  return fills;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
  if (options.width <= 0 || options.height <= 0) {
    LogError("Renderer: bad screen size " + std::to_string(options.width) + "x" +
             std::to_string(options.height));
    return nullptr;
  }
  std::unique_ptr<Renderer> r(new Renderer());
  IMG_Init(IMG_INIT_PNG);
  int width = options.width, height = options.height;
  if (!options.headless && DisplayAvailable()) {
    r->_video_started = true;
    r->_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (r->_window && (options.device_always || AcceleratedWindows()))
      r->_device = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_ACCELERATED);
    if (r->_window && !r->_device) {
      // Drawing on the processor either way: the engine's own drawer fills the frame and the
      // window's surface shows the parts that changed (no renderer on the window).
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      r->_present = std::make_unique<SurfacePresent>();
      SDL_GetWindowSizeInPixels(r->_window, &width, &height);
    }
    if (!r->_window)
      LogWarning(std::string("Renderer: no window (") + SDL_GetError() + "), drawing offscreen");
  }
  if (!r->_device && !r->MakeTarget(width, height)) return nullptr;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  r->UpdateSize();
  return r;
}

Renderer::~Renderer() {
  Detach();
  for (auto& [key, picture] : _text_pictures) FreePicture(picture);
  _text_pictures.clear();
  _device_copies.reset();  // frees the copies given up before the device goes
  if (_device) SDL_DestroyRenderer(_device);
  if (_target) SDL_FreeSurface(_target);
  if (_window) SDL_DestroyWindow(_window);
  if (_video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::Attach(Engine& engine) {
  Detach();
  _engine = &engine;
  engine.SetRenderer(this);
  engine.SetDrawHook([this] { DrawFrame(); });
  if (_window) {
    engine.SetInputPump([this] { PumpEvents(); });
  } else {
    // Without a window the only event is a stop asked by a signal (SDL turns SIGINT and SIGTERM
    // into a quit event): a headless run ends as a closed window does.
    engine.SetInputPump([&engine] {
      if (SDL_QuitRequested()) engine.Quit();
    });
  }
  engine.SetScreenSize(_width, _height);
}

void Renderer::Detach() {
  // The engine may already be gone (it is destroyed first in most shutdowns).
  if (!_engine || Engine::Current() != _engine) {
    _engine = nullptr;
    return;
  }
  if (_engine->renderer() == this) {
    _engine->SetRenderer(nullptr);
    _engine->SetDrawHook(nullptr);
    if (_window) _engine->SetInputPump(nullptr);
  }
  _engine = nullptr;
}

bool Renderer::MakeTarget(int width, int height) {
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* device = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!device) {
    LogError(std::string("Renderer: cannot draw offscreen: ") + SDL_GetError());
    if (target) SDL_FreeSurface(target);
    return false;
  }
  if (_device) SDL_DestroyRenderer(_device);
  if (_target) SDL_FreeSurface(_target);
  _device = device;
  _target = target;
  _quads.SetTarget(static_cast<std::uint32_t*>(_target->pixels), _target->pitch, _target->w,
                   _target->h);
  _frame_ops.MarkStale();
  _surface_extra = true;
  return true;
}

void Renderer::UpdateSize() {
  if (_present) {
    // The drawing surface follows the window's size.
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(_window, &w, &h);
    if (w > 0 && h > 0 && (w != _target->w || h != _target->h)) MakeTarget(w, h);
  }
  if (SDL_GetRendererOutputSize(_device, &_width, &_height) != 0 && _target) {
    _width = _target->w;
    _height = _target->h;
  }
  if (_engine) _engine->SetScreenSize(_width, _height);
}

void Renderer::PumpEvents() {
  if (!_engine) return;
  if (PumpWindowEvents(*_engine, _height)) {
    UpdateSize();
    _frame_ops.MarkStale();
    if (_present) _present->MarkStale();
  }
}

void Renderer::DrawFrame() {
  _fonts.NewFrame();
  _filling = !_target || !_pixels_wanted || _pixels_wanted();
  _frame_ops.Begin();
  _gathering = _target != nullptr;
  DrawScene();
  _gathering = false;
  if (_target && _filling) DrawSurface();
  // The GUI covers the whole screen, whatever camera or mask clipped the scene last.
  SetDrawClip(Rect{0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)});
  if (_engine) RunGuiPass(*this, *_engine);
  if (_window) ShowFrame();
  if (++_frame % kSweepEvery == 0) SweepTextPictures();
}

void Renderer::ShowFrame() {
  if (_present) {
    if (_surface_drawn) _present->Show(_window, *_target);
    _surface_drawn = false;
    return;
  }
  // An idle screen draws the same steps frame after frame: the window keeps showing them.
  const bool changed = _frame_ops.Changed();
  if (changed) {
    Replay();
    SDL_RenderPresent(_device);
  }
  FrameDrawn(changed);
  _frame_ops.Shown();
  _device_copies->FreeRetired();
}

void Renderer::DrawSurface() {
  // An idle screen gathers the same steps frame after frame: the surface keeps showing them.
  const bool changed = _frame_ops.Changed() || _surface_extra;
  if (changed) {
    Replay();
    _surface_extra = false;
    _surface_drawn = true;
  }
  FrameDrawn(changed);
  _frame_ops.Shown();
}

void Renderer::FrameDrawn(bool changed) {
  // A still screen has time to spare, but not the frame that built a scene behind a fade
  // (it draws nothing new, but is busy): the count starts again with each scene.
  const std::string& scene = ActiveSceneName();
  if (scene != _still_scene) {
    _still_scene = scene;
    _still_frames = 0;
  }
  _still_frames = changed ? 0 : _still_frames + 1;
  if (_still_frames >= kStillFramesBeforeSpareFaces) _fonts.PrepareSpareFace();
}

void Renderer::Replay() {
  const std::vector<WindowOp>& ops = _frame_ops.ops();
  // Headless, a step that a later one paints over wholly is left out (a fade's black over a
  // screen still drawn beneath it); a window's device clips and samples its own way.
  const std::vector<bool> hidden =
      _target ? HiddenSteps(ops, _width, _height) : std::vector<bool>{};
  for (size_t i = 0; i < ops.size(); ++i)
    if (hidden.empty() || !hidden[i]) Execute(ops[i]);
  Execute(WindowOp{});  // an Unclip
}

void Renderer::Emit(const WindowOp& op) {
  if (_gathering || (_window && !_target)) {
    _frame_ops.Add(op);
    return;
  }
  Execute(op);
  if (op.kind == WindowOp::Kind::Fill || op.kind == WindowOp::Kind::Picture)
    _surface_extra = _surface_drawn = true;
}

void Renderer::Execute(const WindowOp& op) {
  switch (op.kind) {
    case WindowOp::Kind::Unclip:
      SDL_RenderSetClipRect(_device, nullptr);
      if (_target) _quads.SetClip(0, 0, _width, _height);
      break;
    case WindowOp::Kind::Clip: {
      const SDL_Rect r{op.rect.x, op.rect.y, op.rect.w, op.rect.h};
      SDL_RenderSetClipRect(_device, &r);
      if (_target) _quads.SetClip(r.x, r.y, r.w, r.h);
      break;
    }
    case WindowOp::Kind::Fill: {
      SDL_SetRenderDrawBlendMode(_device, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(_device, op.r, op.g, op.b, 255);
      const SDL_Rect r{op.rect.x, op.rect.y, op.rect.w, op.rect.h};
      if (op.whole)
        SDL_RenderClear(_device);
      else
        SDL_RenderFillRect(_device, &r);
      if (_target) SDL_RenderFlush(_device);  // the fill lands before pictures drawn over it
      break;
    }
    case WindowOp::Kind::Picture:
      if (op.texture)
        Blit(op.texture, op.rect, op.texture_w, op.texture_h, op.quad);
      else
        BlitSoftware(op.pixels, op.rect, op.quad);
      break;
  }
}

void Renderer::Fill(const SDL_Rect* rect, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  WindowOp op;
  op.kind = WindowOp::Kind::Fill;
  op.whole = rect == nullptr;
  if (rect) op.rect = DeviceRect{rect->x, rect->y, rect->w, rect->h};
  op.r = r;
  op.g = g;
  op.b = b;
  Emit(op);
}

void Renderer::EmitPicture(SDL_Texture* texture, std::uint64_t serial, const DeviceRect& src,
                           int texture_width, int texture_height, const DeviceQuad& quad) {
  Emit(WindowOp{.kind = WindowOp::Kind::Picture,
                .rect = src,
                .texture = texture,
                .serial = serial,
                .texture_w = texture_width,
                .texture_h = texture_height,
                .quad = quad,
                .pixels = {}});
}

void Renderer::Clip(const SDL_Rect* rect) {
  WindowOp op;
  op.kind = rect ? WindowOp::Kind::Clip : WindowOp::Kind::Unclip;
  if (rect) op.rect = DeviceRect{rect->x, rect->y, rect->w, rect->h};
  Emit(op);
}

void Renderer::DrawScene() {
  _fills_last_frame = 0;
  // A frame nobody sees draws nothing: the drawables are not even walked.
  if (!_filling) return;
  const std::vector<Camera*> cameras = _engine ? Camera::AllCameras() : std::vector<Camera*>{};
  const std::vector<CameraFill> fills = SeenFills(cameras, _width, _height);
  Clip(nullptr);
  // Black bars, unless a camera fills the whole screen anyway.
  if (std::none_of(fills.begin(), fills.end(), [this](const CameraFill& f) {
        return f.clears && Covers(f.clip, SDL_Rect{0, 0, _width, _height});
      })) {
    Fill(nullptr, 0, 0, 0);
    ++_fills_last_frame;
  }
  if (!_engine) return;

  CollectDrawables();
  for (size_t i = 0; i < cameras.size(); ++i) {
    Camera* camera = cameras[i];
    const Rect view = camera->pixelRect();
    const SDL_Rect clip = fills[i].clip;
    if (clip.w <= 0 || clip.h <= 0) continue;
    Clip(&clip);
    if (fills[i].seen) {
      const Color bg = camera->backgroundColor();
      Fill(&clip, ColorByte(bg.r), ColorByte(bg.g), ColorByte(bg.b));
      ++_fills_last_frame;
    }
    const Vec2 half = camera->viewHalfSize();
    if (!(half.y > 0)) continue;
    DrawContext context;
    context.renderer = this;
    context.camera = camera;
    context.pixels_per_unit = view.h / (2.0f * half.y);
    context.clip = Rect{static_cast<float>(clip.x), static_cast<float>(clip.y),
                        static_cast<float>(clip.w), static_cast<float>(clip.h)};
    const Vec3 eye = camera->gameObject()->position();
    context.origin = Vec2{view.x + view.w * 0.5f - eye.x * context.pixels_per_unit,
                          _height - (view.y + view.h * 0.5f) + eye.y * context.pixels_per_unit};
    Rect current = context.clip;
    for (const SortedDrawable& s : _drawables) {
      if (!camera->SeesLayer(s.drawable->gameObject()->layer())) continue;
      Rect masked = context.clip;
      if (_has_masks && !ClipMask::ClipFor(*s.drawable, context, context.clip, masked)) continue;
      if (masked.x != current.x || masked.y != current.y || masked.w != current.w ||
          masked.h != current.h) {
        SetDrawClip(masked);
        current = masked;
      }
      s.drawable->Draw(context);
    }
  }
  Clip(nullptr);
}

void Renderer::SetDrawClip(const Rect& clip) {
  const SDL_Rect r{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.w),
                   static_cast<int>(clip.h)};
  Clip(&r);
}

void Renderer::CollectDrawables() {
  _members.clear();
  _has_masks = false;
  for (Component* c : _engine->world().components()) {
    if (!c) continue;
    if (IsKindOf<ClipMask>(*c)) _has_masks = true;
    if (IsKindOf<Drawable>(*c)) {
      auto* d = static_cast<Drawable*>(c);
      if (d->isActiveAndEnabled()) _members.push_back(d);
    }
  }
  // The same drawables as last frame: their last order is the likely one (keys refreshed).
  if (_members != _last_members) {
    _drawables.clear();
    for (Drawable* d : _members) _drawables.push_back({d, 0, 0, 0, 0});
    std::swap(_members, _last_members);
  }
  for (SortedDrawable& s : _drawables) {
    s.layer_order = _sorting_layers.Order(s.drawable->sortingLayerName());
    s.order = s.drawable->sortingOrder();
    s.z = s.drawable->sortingZ();
    s.serial = s.drawable->serial();
  }
  // Serials are unique, so the order is total and needs no stable sort.
  auto before = [](const SortedDrawable& a, const SortedDrawable& b) {
    if (a.layer_order != b.layer_order) return a.layer_order < b.layer_order;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
  };
  if (!std::is_sorted(_drawables.begin(), _drawables.end(), before))
    std::sort(_drawables.begin(), _drawables.end(), before);
}

void Renderer::DrawTexture(Texture& texture, const Rect& source, const DeviceQuad& quad) {
  if (quad.color.a <= 0 || !(source.w > 0 && source.h > 0)) return;
  // Whole texels covering the window: a window narrower than a texel (a cropped bar of a
  // one-pixel picture) still samples the texel it lies in instead of none.
  const float top = texture.height() - source.y - source.h;
  const int x0 = static_cast<int>(std::floor(source.x));
  const int y0 = static_cast<int>(std::floor(top));
  const int x1 = std::max(x0 + 1, static_cast<int>(std::ceil(source.x + source.w - kTexelSlack)));
  const int y1 = std::max(y0 + 1, static_cast<int>(std::ceil(top + source.h - kTexelSlack)));
  const DeviceRect src{x0, y0, x1 - x0, y1 - y0};
  if (_target) {
    EmitPixels(texture.pixelView(), texture.pixelsSerial(), src, quad);
    return;
  }
  if (SDL_Texture* t = texture.DeviceTexture(_device, _device_copies))
    EmitPicture(t, texture.deviceSerial(), src, texture.width(), texture.height(), quad);
}

void Renderer::EmitPixels(const PixelView& pixels, std::uint64_t serial, const DeviceRect& src,
                          const DeviceQuad& quad) {
  if (!_filling) return;
  Emit(WindowOp{.kind = WindowOp::Kind::Picture,
                .rect = src,
                .serial = serial,
                .quad = quad,
                .pixels = pixels});
}

void Renderer::BlitSoftware(const PixelView& pixels, const DeviceRect& src,
                            const DeviceQuad& quad) {
  _quads.Draw(pixels, ToSoftwareQuad(src, quad));
}

void Renderer::Blit(SDL_Texture* t, const DeviceRect& window, int texture_width, int texture_height,
                    const DeviceQuad& quad) {
  const SDL_Rect src{window.x, window.y, window.w, window.h};
  const ScopedTextureBlend blend(t, quad.blend, _blend_mode_logged);
  if (quad.angle == 0) {
    const SDL_FRect dst{quad.dst.x, quad.dst.y, quad.dst.w, quad.dst.h};
    SDL_SetTextureColorMod(t, ColorByte(quad.color.r), ColorByte(quad.color.g),
                           ColorByte(quad.color.b));
    SDL_SetTextureAlphaMod(t, ColorByte(quad.color.a));
    const int flip =
        (quad.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (quad.flip_y ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_device, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (quad.add_white > 0) {
      // The brightening as a second, additive copy of the picture.
      const Uint8 w = ColorByte(quad.add_white);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
      SDL_SetTextureColorMod(t, w, w, w);
      SDL_RenderCopyExF(_device, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    return;
  }
  // Turned pictures go as two textured triangles: far cheaper than a rotated copy on the
  // software renderer, which makes a turned temporary picture for each one.
  const float tw = static_cast<float>(texture_width), th = static_cast<float>(texture_height);
  float u0 = src.x / tw, u1 = (src.x + src.w) / tw, v0 = src.y / th, v1 = (src.y + src.h) / th;
  if (quad.flip_x) std::swap(u0, u1);
  if (quad.flip_y) std::swap(v0, v1);
  const float rad = quad.angle * kDeg2Rad, c = std::cos(rad), sn = std::sin(rad);
  const Vec2 centre{quad.dst.x + quad.pivot.x, quad.dst.y + quad.pivot.y};
  auto corner = [&](float dx, float dy) {  // offset from the pivot, turned clockwise
    const float x = dx - quad.pivot.x, y = dy - quad.pivot.y;
    return SDL_FPoint{centre.x + x * c - y * sn, centre.y + x * sn + y * c};
  };
  const SDL_Color color{ColorByte(quad.color.r), ColorByte(quad.color.g), ColorByte(quad.color.b),
                        ColorByte(quad.color.a)};
  const SDL_Vertex v[4] = {{corner(0, 0), color, {u0, v0}},
                           {corner(quad.dst.w, 0), color, {u1, v0}},
                           {corner(quad.dst.w, quad.dst.h), color, {u1, v1}},
                           {corner(0, quad.dst.h), color, {u0, v1}}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  SDL_RenderGeometry(_device, t, v, 4, kIndices, 6);
}

Renderer::TextPicture* Renderer::Picture(Font& font, const TextRun& run, int px) {
  // Built in a kept buffer: looking up a cached run allocates nothing.
  std::string& key = _picture_key;
  const std::uintptr_t font_id = reinterpret_cast<std::uintptr_t>(&font);
  const int style = static_cast<int>(run.style);
  key.assign(reinterpret_cast<const char*>(&font_id), sizeof font_id);
  key.append(reinterpret_cast<const char*>(&px), sizeof px);
  key.append(reinterpret_cast<const char*>(&style), sizeof style);
  key.append(run.text);
  auto it = _text_pictures.find(key);
  if (it != _text_pictures.end() && it->second.font.lock().get() != &font) {
    FreePicture(it->second);
    _text_pictures.erase(it);
    it = _text_pictures.end();
  }
  if (it == _text_pictures.end()) {
    TextPicture picture;
    picture.font = font.weak_from_this();
    TTF_Font* face = font.AtSize(px, run.style);
    SDL_Surface* s =
        face ? TTF_RenderUTF8_Blended(face, run.text.c_str(), SDL_Color{255, 255, 255, 255})
             : nullptr;
    if (s && _target && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      s = converted;
    }
    if (s) {
      picture.width = s->w;
      picture.height = s->h;
      picture.serial = DeviceTextures::NextSerial();
      if (_target) {
        KeepPixels(s, picture);
      } else {
        picture.texture = SDL_CreateTextureFromSurface(_device, s);
        if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
      }
      SDL_FreeSurface(s);
    } else if (face) {
      LogError("Renderer: cannot rasterise text '" + run.text + "': " + TTF_GetError());
    }
    it = _text_pictures.emplace(key, std::move(picture)).first;
  }
  it->second.last_used = _frame;
  return &it->second;
}

Vec2 Renderer::TextRunSize(Font& font, const TextRun& run, int px) {
  const TextPicture* p = Picture(font, run, px);
  return Vec2{static_cast<float>(p->width), static_cast<float>(p->height)};
}

void Renderer::DrawTextRun(Font& font, const TextRun& run, int px, const DeviceQuad& quad) {
  if (!_filling) return;  // no picture is made for a frame nobody sees
  const TextPicture* p = Picture(font, run, px);
  if ((!p->texture && p->pixels.empty()) || quad.color.a <= 0) return;
  DeviceQuad sized = quad;
  sized.dst.w = static_cast<float>(p->width);
  sized.dst.h = static_cast<float>(p->height);
  if (p->texture) {
    EmitPicture(p->texture, p->serial, DeviceRect{0, 0, p->width, p->height}, p->width, p->height,
                sized);
    return;
  }
  // Only the visible part is kept: draw it where it lies in the whole picture.
  const Vec2 offset{
      static_cast<float>(quad.flip_x ? p->width - p->part_x - p->part_w : p->part_x),
      static_cast<float>(quad.flip_y ? p->height - p->part_y - p->part_h : p->part_y)};
  DeviceQuad part = sized;
  part.dst = Rect{sized.dst.x + offset.x, sized.dst.y + offset.y, static_cast<float>(p->part_w),
                  static_cast<float>(p->part_h)};
  part.pivot = sized.pivot - offset;
  EmitPixels(PixelView{p->pixels.data(), p->coverage ? p->part_w : p->part_w * 4, p->part_w,
                       p->part_h, p->coverage},
             p->serial, DeviceRect{0, 0, p->part_w, p->part_h}, part);
}

void Renderer::KeepPixels(SDL_Surface* s, TextPicture& picture) {
  // Only the box around the visible pixels is kept (line spacing leaves much of a text
  // picture clear). Text is drawn white and tinted, so its alpha is all there is to keep;
  // pictures with coloured glyphs keep every channel.
  const auto row = [s](int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s->pitch);
  };
  int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
  bool white = true;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const std::uint32_t p = row(y)[x];
      if ((p >> 24) == 0) continue;
      white = white && (p & 0xFFFFFFu) == 0xFFFFFFu;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x + 1);
      y1 = std::max(y1, y + 1);
    }
  if (x0 >= x1) return;  // nothing shows
  picture.coverage = white;
  picture.part_x = x0;
  picture.part_y = y0;
  picture.part_w = x1 - x0;
  picture.part_h = y1 - y0;
  const size_t per_pixel = white ? 1 : 4, row_bytes = per_pixel * picture.part_w;
  picture.pixels.resize(row_bytes * picture.part_h);
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* out = picture.pixels.data() + (y - y0) * row_bytes;
    if (white)
      for (int x = x0; x < x1; ++x) out[x - x0] = static_cast<std::uint8_t>(row(y)[x] >> 24);
    else
      std::memcpy(out, row(y) + x0, row_bytes);
  }
}

void Renderer::FreePicture(TextPicture& picture) {
  // A frame gathered but not yet drawn may still name it.
  if (picture.texture && _device_copies) _device_copies->Retire(picture.texture);
  picture.texture = nullptr;
}

void Renderer::SweepTextPictures() {
  std::vector<std::shared_ptr<Font>> rebuilt;
  for (auto it = _text_pictures.begin(); it != _text_pictures.end();) {
    if (_frame - it->second.last_used > kTextPictureFrames) {
      FreePicture(it->second);
      auto font = it->second.font.lock();
      if (font && std::find(rebuilt.begin(), rebuilt.end(), font) == rebuilt.end())
        rebuilt.push_back(std::move(font));
      it = _text_pictures.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& font : rebuilt) _fonts.NotifyTextureRebuilt(*font);
}

SDL_Surface* Renderer::Capture() {
  if (_target) return _target;
  _frame_ops.Begin();
  DrawScene();
  Replay();
  _frame_ops.MarkStale();  // the window's buffer now holds the capture, not the shown frame
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s &&
      SDL_RenderReadPixels(_device, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    LogError(std::string("Renderer: cannot read the window: ") + SDL_GetError());
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool Renderer::SavePNG(const std::string& path) {
  SDL_Surface* s = Capture();
  if (!s) return false;
  // Encoded in memory, then written atomically: a reader never sees half a picture.
  std::vector<std::uint8_t> png;
  SDL_RWops* sink = SDL_AllocRW();
  bool ok = sink != nullptr;
  if (sink) {
    sink->hidden.unknown.data1 = &png;
    sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
      auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
      const auto* bytes = static_cast<const std::uint8_t*>(data);
      out->insert(out->end(), bytes, bytes + size * count);
      return count;
    };
    sink->close = [](SDL_RWops* rw) {
      SDL_FreeRW(rw);
      return 0;
    };
    ok = IMG_SavePNG_RW(s, sink, 1) == 0;
  }
  if (s != _target) SDL_FreeSurface(s);
  std::string error = ok ? "" : IMG_GetError();
  if (ok) ok = Files::WriteFileAtomic(path, png, FileMode::Normal, &error);
  if (!ok) LogError("Renderer: cannot save '" + path + "': " + error);
  return ok;
}

Color Renderer::ReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) {
    LogError("Renderer: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
             ") outside the screen");
    return Color::Clear();
  }
  SDL_Surface* s = Capture();
  if (!s) return Color::Clear();
  const auto* row = static_cast<const Uint8*>(s->pixels) + (_height - 1 - y) * s->pitch;
  Uint8 r, g, b, a;
  SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s->format, &r, &g, &b, &a);
  if (s != _target) SDL_FreeSurface(s);
  return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
