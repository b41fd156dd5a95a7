// The build's time stamp for the debug status display.
#pragma once

// The time stamp of the build, shown by the debug status display.

#include "engine/scene/Component.h"

class SaveTimeStamp : public engine::Component {
 public:
  static constexpr const char* TIME_STAMP = "2019-07-23 17:05:30";
};
