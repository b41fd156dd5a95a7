// The fonts the application ships under the names its screens ask for.
#pragma once

#include <string>

namespace engine {
class Fonts;
}

// The table "Fonts/fonts" of the resources names each font and its file: a path inside the
// resources, or an absolute one for a font of the system's packages that stands in under the
// name (scripts/setup installs it), with the face of a collection. Register opens each and
// registers it by name; one that does not open is logged and its name keeps the default font.
class ShippedFonts {
 public:
  static constexpr const char* kTable = "Fonts/fonts";

  // The number of fonts registered.
  static int Register(engine::Fonts& fonts);
};
