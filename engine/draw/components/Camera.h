// The orthographic camera: its viewport inside the letterboxed layout, culling mask, clear
// settings and the screen/viewport/world conversions.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

// The layout every screen is designed for, letterboxed (scaled to fit, centred) into the
// real screen.
inline constexpr float kLayoutWidth = 1138.0f;
inline constexpr float kLayoutHeight = 640.0f;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Orthographic camera looking along +z from its object's world position (rotation and scale
// of the camera object are not applied). Its viewport rect (0..1) is a part of the letterbox
// rectangle of the screen, or of the whole screen once SetScreenRect was used.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  float orthographicSize() const { return _orthographic_size; }  // half the view height
  void SetOrthographicSize(float size) { _orthographic_size = size; }
  float depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  uint32_t cullingMask() const { return _culling_mask; }
  void SetCullingMask(uint32_t mask) { _culling_mask = mask; }
  Rect rect() const { return _rect; }  // viewport, 0..1, in the space the camera keeps it
  void SetRect(Rect viewport) { _rect = viewport; }
  // The viewport as a part of the whole screen (0..1, origin bottom-left), in either space.
  Rect screenRect() const;
  // Keeps the viewport as a part of the whole screen from now on instead of the letterbox
  // rectangle: the screen-fitting components place cameras over the bars this way.
  void SetScreenRect(Rect viewport) {
    _rect = viewport;
    _screen_space = true;
  }
  bool screenSpaceViewport() const { return _screen_space; }
  CameraClearFlags clearFlags() const { return _clear_flags; }
  void SetClearFlags(CameraClearFlags flags) { _clear_flags = flags; }
  Color backgroundColor() const { return _background; }
  void SetBackgroundColor(Color c) { _background = c; }
  float nearClipPlane() const { return _near; }
  float farClipPlane() const { return _far; }
  void SetClipPlanes(float nearPlane, float farPlane) {
    _near = nearPlane;
    _far = farPlane;
  }

  // Screen px (y up) covered by the camera.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // width / height of the view
  // Half extents of the view in world units.
  Vec2 viewHalfSize() const;

  // Conversions; z of a screen or viewport point is the distance along +z from the camera.
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 ScreenToViewport(Vec3 screen) const;
  Vec3 ViewportToScreen(Vec3 viewport) const;
  bool SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && (_culling_mask >> layer) & 1u;
  }

  // First enabled camera on an active object tagged "MainCamera"; nullptr when none.
  static Camera* main();
  // Enabled cameras on active objects, by depth (then creation).
  static std::vector<Camera*> AllCameras();
  // The layout rectangle inside the current screen, in screen px.
  static Rect LetterboxRect();
  static Rect LetterboxRect(int screenWidth, int screenHeight);

  void ReadProperties(const PropertyReader& reader) override;

 private:
  float _orthographic_size = kLayoutHeight / 200.0f;  // 100 px per unit over the layout
  float _depth = 0.0f;
  uint32_t _culling_mask = kAllLayers;
  Rect _rect{0, 0, 1, 1};
  bool _screen_space = false;  // _rect is a part of the screen, not of the letterbox
  CameraClearFlags _clear_flags = CameraClearFlags::SolidColor;
  Color _background = Color::Black();
  float _near = 0.3f;
  float _far = 1000.0f;
};

}  // namespace engine
