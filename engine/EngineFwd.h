// The engine types that headers above most often name by pointer or reference only: declared
// here once, so such a header need not include their definitions.
#pragma once

namespace engine {

class Animator;
class Camera;
class Component;
class PropertyReader;
class SceneObject;
class Sprite;
class SpriteRenderer;
class TextLabel;
class Texture;
class UIImage;

}  // namespace engine
