// pitch_artset: draws the sample art set and packs it as the asset server's bundles.
//
//   pitch_artset --world DIR --out DIR      the bundles and their lists
//   pitch_artset --sheets DIR               the digit sheets of the resources folder

#include <iostream>
#include <string>
#include <string_view>

#include "tools/artset/ArtSet.h"

int main(int argc, char** argv) {
  artset::ArtPaths paths;
  std::string sheets;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    std::string* slot = name == "--world"    ? &paths.world
                        : name == "--out"    ? &paths.out
                        : name == "--sheets" ? &sheets
                                             : nullptr;
    if (!slot) {
      std::cerr << "pitch_artset: unknown option " << name << "\n";
      return 2;
    }
    *slot = argv[i + 1];
  }
  const bool set = !paths.world.empty() && !paths.out.empty();
  if (argc % 2 == 0 || (set == !sheets.empty())) {
    std::cerr << "usage: pitch_artset --world DIR --out DIR | pitch_artset --sheets DIR\n";
    return 2;
  }
  std::string error;
  const bool ok = set ? artset::BuildArtSet(paths, &error) : artset::WriteSheets(sheets, &error);
  if (!ok) {
    std::cerr << "pitch_artset: " << error << "\n";
    return 1;
  }
  return 0;
}
