#pragma once

#include <string>

#include "engine/io/Resources.h"

// Points the resources root at the test files next to these tests while it lives.
class ScopedTestResources {
 public:
  ScopedTestResources() : _old_root(engine::Resources::Root()) {
    engine::Resources::SetRoot(std::string(PITCH_SOURCE_DIR) + "/tests/engine");
  }
  ~ScopedTestResources() { engine::Resources::SetRoot(_old_root); }
  ScopedTestResources(const ScopedTestResources&) = delete;
  ScopedTestResources& operator=(const ScopedTestResources&) = delete;

 private:
  std::string _old_root;
};
