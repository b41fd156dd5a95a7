#pragma once

// Forward declarations of the engine types that the features' headers most often only point
// at, so such a header needs no block of its own.

namespace engine {
class Animator;
class Camera;
class Component;
class PropertyReader;
class Routine;
class SceneObject;
class Sprite;
class SpriteRenderer;
class TextLabel;
class Texture;
class UIImage;
}  // namespace engine
