// Mapping the blend modes onto SDL's, and setting them on a texture for a draw.
#include "engine/draw/device/SdlBlendMode.h"

#include <SDL_render.h>

#include <string>

#include "engine/io/Log.h"

namespace engine {

// Translates a BlendMode into SDL's own and lends it to a texture for one scope; the destructor
// restores the ordinary mode only if the constructor managed to change it.
SDL_BlendMode SdlBlendModeOf(BlendMode mode) {
  switch (mode) {
    case BlendMode::Add:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Subtract:
      // Screen colour minus source colour times source alpha, with the screen's alpha kept: 200
      // under 100 at half alpha gives about 150.
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDOPERATION_REV_SUBTRACT, SDL_BLENDFACTOR_ZERO,
                                        SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    case BlendMode::Blend:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

ScopedTextureBlend::ScopedTextureBlend(SDL_Texture* texture, BlendMode mode, bool& logged)
    : _texture(texture) {
  // Relies on the texture already having the ordinary mode: nothing is set here or restored later.
  if (mode == BlendMode::Blend) return;
  _changed = SDL_SetTextureBlendMode(texture, SdlBlendModeOf(mode)) == 0;
  if (_changed || logged) return;
  // The flag is not kept per mode, so a different mode failing later with it goes unlogged.
  logged = true;
  LogError(std::string("Renderer: this device cannot draw a blend mode, drawn as normal: ") +
           SDL_GetError());
}

ScopedTextureBlend::~ScopedTextureBlend() {
  if (_changed) SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
