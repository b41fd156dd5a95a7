#pragma once

// The command line read as the program reads it, for the tests of its options.

#include <string>
#include <vector>

#include "app/run/AppConfig.h"

namespace apptest {

struct Parsed {
  app::ParseOutcome outcome;
  app::AppConfig config;
  std::string message;
};

// The arguments after the program's name.
inline Parsed Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "pitchside");
  Parsed parsed;
  parsed.outcome = app::ParseCommandLine(static_cast<int>(args.size()), args.data(), &parsed.config,
                                         &parsed.message);
  return parsed;
}

}  // namespace apptest
