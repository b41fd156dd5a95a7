#include "tests/support/BuildPaths.h"

// The build gives the real paths to this file only, under names of their own.

namespace testsupport {

const char* SourceDir() {
  return PITCH_SOURCE_PATH;
}

const char* ResourcesDir() {
  return PITCH_SOURCE_PATH "/resources";
}

const char* ProgramPath() {
  return PITCH_PROGRAM_PATH;
}

}  // namespace testsupport
