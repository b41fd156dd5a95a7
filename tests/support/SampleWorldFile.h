#pragma once

// Header-only: a file of the sample world (below "tools/sampledata/world/"), as text; empty
// when it is not there, so a wrong name fails the test that reads it.

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline std::string SampleFile(const std::string& path) {
  std::ifstream in(std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testsupport
