// pitch_sampledata: builds pitch_devserver's data folder from the readable sample world.
//
//   pitch_sampledata --world DIR --base DIR --keys FILE --out DIR [--join DIR ...]

#include <iostream>
#include <string>
#include <string_view>

#include "tools/sampledata/SampleWorld.h"

// Arguments are read in name/value pairs; --join adds a folder each time it appears, while a
// repeated other option keeps its last value. Exit code 2 means a bad command line, 1 a failed
// build with its reason on stderr.
int main(int argc, char** argv) {
  sampledata::WorldPaths paths;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--join") {
      paths.joined.emplace_back(argv[i + 1]);
      continue;
    }
    std::string* slot = name == "--world"  ? &paths.world
                        : name == "--base" ? &paths.base
                        : name == "--keys" ? &paths.keys
                        : name == "--out"  ? &paths.out
                                           : nullptr;
    if (!slot) {
      std::cerr << "pitch_sampledata: unknown option " << name << "\n";
      return 2;
    }
    *slot = argv[i + 1];
  }
  // The program name makes argc odd when the pairs are complete. "--world w --base" gives argc 4:
  // the loop ends at i = 3 without reading --base, and the even count catches it here.
  if (argc % 2 == 0 || paths.world.empty() || paths.base.empty() || paths.keys.empty() ||
      paths.out.empty()) {
    std::cerr << "usage: pitch_sampledata --world DIR --base DIR --keys FILE --out DIR "
                 "[--join DIR ...]\n";
    return 2;
  }
  std::string error;
  if (!sampledata::BuildWorld(paths, &error)) {
    std::cerr << "pitch_sampledata: " << error << "\n";
    return 1;
  }
  return 0;
}
