// A picture from outside (the asset and information servers, bundle entries) as the texture
// code takes it from memory: PNG and JPEG only, anything else refused before a decoder sees
// it. A picture that decodes has the size it claims, and its corners read.
#include <cstddef>
#include <cstdint>

#include "engine/draw/pictures/Texture.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto texture = engine::Texture::LoadFromMemory({data, size}, "fuzz");
  if (!texture) return 0;
  fuzz::Check(texture->width() > 0 && texture->height() > 0, "a picture without pixels");
  (void)texture->GetPixel(0, 0);
  (void)texture->GetPixel(texture->width() - 1, texture->height() - 1);
  return 0;
}
