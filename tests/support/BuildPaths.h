#pragma once

// Where a test program finds the source tree, the shipped resources and the built program.
// Every test source gets this header ahead of its own (the test build force-includes it), so
// the macros below read as before; their values are compiled into BuildPaths.cpp alone. The
// test objects then carry no clone's path in their command line, and a second clone of the
// same commit reuses the first one's compiled objects.

namespace testsupport {

// The source tree's root.
const char* SourceDir();
// Its shipped resources folder.
const char* ResourcesDir();
// The built client program (built first only for the test programs that run it).
const char* ProgramPath();

}  // namespace testsupport

#define PITCH_SOURCE_DIR (::testsupport::SourceDir())
#define PITCH_RESOURCES_DIR (::testsupport::ResourcesDir())
#define PITCH_PROGRAM (::testsupport::ProgramPath())
