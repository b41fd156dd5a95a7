// The SDL drawing back end, in a window or headless on an offscreen surface: frames, camera
// passes, text pictures and screenshots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/draw/components/SortingLayers.h"
#include "engine/draw/device/SoftwareQuads.h"
#include "engine/draw/device/WindowFrame.h"
#include "engine/draw/pictures/SpriteLibrary.h"
#include "engine/math/Math.h"
#include "engine/text/Font.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class Component;
class Drawable;
class Engine;
class SurfacePresent;
class Texture;
struct TextRun;

struct RendererOptions {
  bool headless = false;  // also chosen when no display can be opened
  int width = 1138;
  int height = 640;
  std::string title = "pitchside";
  // A window draws with SDL's renderer even where it is not accelerated (to compare).
  bool device_always = false;
};

// The one SDL drawing back end: a window with SDL's renderer, or headless an offscreen surface
// that SDL clears and fills and SoftwareQuads draws the pictures into. A window whose renderer
// would draw on the processor (no graphics card) draws as headless and shows the surface's
// changed rectangles through the window's own surface (SurfacePresent). Each frame it clears the
// screen to black (the letterbox bars), then draws every camera by depth inside its viewport,
// each drawing the drawables its culling mask sees in sorting order (see Drawable). A window's
// frame is gathered first and drawn only when it differs from what the window shows; so is the
// scene of a headless frame (the GUI pass after it draws at once).
class Renderer {
 public:
  // Null (logged) when neither a window nor an offscreen surface can be made.
  static std::unique_ptr<Renderer> Create(const RendererOptions& options);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Becomes the engine's draw step (and, with a window, its event pump) and tells it the
  // screen size. Undone by Detach or the destructor.
  void Attach(Engine& engine);
  void Detach();

  bool headless() const { return _window == nullptr; }
  int width() const { return _width; }
  int height() const { return _height; }

  // Draws the attached engine's world; a window shows it.
  void DrawFrame();
  // Headless: a frame for which `wanted` says no runs only the GUI pass (its controls answer
  // input) and draws no drawable, filling no pixel, so a run that saves only some frames does
  // not pay for the others; the surface keeps the last frame filled. Null (the default):
  // every frame is filled.
  void SetPixelsWanted(std::function<bool()> wanted) { _pixels_wanted = std::move(wanted); }
  // The last drawn frame as a PNG (a window is redrawn first). False (logged) on failure.
  bool SavePNG(const std::string& path);
  // A pixel of the last drawn frame, in screen px (y up, origin bottom-left).
  Color ReadPixel(int x, int y);
  // Screen clears and camera background fills of the last drawn frame.
  int fillsLastFrame() const { return _fills_last_frame; }

  SortingLayers& sortingLayers() { return _sorting_layers; }
  Fonts& fonts() { return _fonts; }
  SpriteLibrary& sprites() { return _sprites; }

  // --- for drawables, during the draw pass ----------------------------------------------------
  // `source` in texture px from the bottom-left corner.
  void DrawTexture(Texture& texture, const Rect& source, const DeviceQuad& quad);
  // Size in device px of the picture of one text run (rasterised once, then cached).
  Vec2 TextRunSize(Font& font, const TextRun& run, int px);
  // Draws a run's picture with its top-left corner at quad.dst's corner (dst size ignored).
  void DrawTextRun(Font& font, const TextRun& run, int px, const DeviceQuad& quad);
  // Limits the pictures drawn next to a device rect (a mask's, a camera's, a GUI scroll
  // view's).
  void SetDrawClip(const Rect& clip);

 private:
  struct TextPicture {
    std::weak_ptr<Font> font;        // a new font at the same address must not reuse the entry
    SDL_Texture* texture = nullptr;  // with a window
    std::uint64_t serial = 0;        // which copy `texture` is, or headless which pixels
    // Headless: the picture's visible part (part_* in its px), as the alpha bytes of white
    // text (coverage), else as 0xAARRGGBB words.
    std::vector<std::uint8_t> pixels;
    bool coverage = false;
    int part_x = 0, part_y = 0, part_w = 0, part_h = 0;
    int width = 0;
    int height = 0;
    int last_used = 0;
  };
  struct SortedDrawable {
    Drawable* drawable;
    int layer_order;
    int order;
    float z;
    uint64_t serial;
  };

  Renderer() = default;
  void DrawScene();
  void PumpEvents();
  void UpdateSize();
  // A drawing surface of that size (and its software renderer) in place of the old.
  bool MakeTarget(int width, int height);
  TextPicture* Picture(Font& font, const TextRun& run, int px);
  void KeepPixels(SDL_Surface* surface, TextPicture& picture);
  void FreePicture(TextPicture& picture);
  void SweepTextPictures();
  void CollectDrawables();
  SDL_Surface* Capture();
  // A device step: gathered into the frame with a window or while a headless scene is drawn,
  // else done at once.
  void Emit(const WindowOp& op);
  void Execute(const WindowOp& op);
  void Fill(const SDL_Rect* rect, std::uint8_t r, std::uint8_t g, std::uint8_t b);
  void Clip(const SDL_Rect* rect);
  // `src` in the picture's own px (top row first); `serial` tells this copy from others.
  void EmitPicture(SDL_Texture* texture, std::uint64_t serial, const DeviceRect& src,
                   int texture_width, int texture_height, const DeviceQuad& quad);
  // The gathered frame drawn; shown unless it draws what the window shows.
  void Replay();
  void ShowFrame();
  // Headless: the gathered scene drawn into the surface, unless the surface shows it already.
  void DrawSurface();
  // After each drawn frame: whether it drew anything new (still screens prepare font faces).
  void FrameDrawn(bool changed);
  // `src` in the picture's own px (top row first).
  void Blit(SDL_Texture* texture, const DeviceRect& src, int texture_width, int texture_height,
            const DeviceQuad& quad);
  // Headless: a picture's texels (`serial` tells which pixels they are), gathered.
  void EmitPixels(const PixelView& pixels, std::uint64_t serial, const DeviceRect& src,
                  const DeviceQuad& quad);
  void BlitSoftware(const PixelView& pixels, const DeviceRect& src, const DeviceQuad& quad);

  SDL_Window* _window = nullptr;
  SDL_Renderer* _device = nullptr;
  SDL_Surface* _target = nullptr;  // headless drawing surface, or a window's without a device
  std::unique_ptr<SurfacePresent> _present;  // shows _target in the window
  bool _surface_drawn = false;               // _target changed since it was shown
  SoftwareQuads _quads;                      // draws into _target
  std::shared_ptr<DeviceTextures> _device_copies = std::make_shared<DeviceTextures>();
  WindowFrame _frame_ops;
  bool _video_started = false;
  int _width = 0;
  int _height = 0;
  Engine* _engine = nullptr;
  int _frame = 0;
  int _fills_last_frame = 0;
  SortingLayers _sorting_layers;
  Fonts _fonts;
  SpriteLibrary _sprites;
  std::unordered_map<std::string, TextPicture> _text_pictures;
  std::string _picture_key;  // Picture's look-up buffer
  // The draw order, and the drawables it was made of in creation order; kept between frames.
  std::vector<SortedDrawable> _drawables;
  std::vector<Drawable*> _last_members;
  std::vector<Drawable*> _members;  // this frame's, before comparing
  bool _has_masks = false;          // a ClipMask exists this frame
  bool _blend_mode_logged = false;  // a blend mode the window cannot draw was logged
  std::function<bool()> _pixels_wanted;
  bool _filling = true;     // this frame fills pixels
  bool _gathering = false;  // a headless scene is being drawn: its steps are gathered
  // The headless surface holds pixels the last drawn steps do not account for (a GUI pass).
  bool _surface_extra = true;
  int _still_frames = 0;     // frames in a row of one scene that drew nothing new
  std::string _still_scene;  // that scene
};

}  // namespace engine
