// The SDL blend mode that draws a BlendMode on a window's renderer.
#pragma once

#include <SDL_blendmode.h>

#include "engine/draw/device/BlendMode.h"

struct SDL_Texture;

namespace engine {

// SDL's own modes, Subtract a composed one (which SDL's software renderer cannot draw: the
// caller falls back to Blend there). Multiply on the device does not weigh the texel's
// colour by its alpha first, so translucent multiplied texels come out lighter than headless.
SDL_BlendMode SdlBlendModeOf(BlendMode mode);

// Gives a texture a blend mode for the draws made while it lives, then the ordinary one again.
// A mode the device cannot draw leaves the ordinary one and is logged the first time
// (`logged` remembers that across draws).
class ScopedTextureBlend {
 public:
  ScopedTextureBlend(SDL_Texture* texture, BlendMode mode, bool& logged);
  ~ScopedTextureBlend();
  ScopedTextureBlend(const ScopedTextureBlend&) = delete;
  ScopedTextureBlend& operator=(const ScopedTextureBlend&) = delete;

 private:
  SDL_Texture* _texture;
  bool _changed = false;
};

}  // namespace engine
