// The notice list's tabs.
#pragma once

#include <cstdint>

struct InformationDefine {
  enum class TabType : int32_t { All = 0, Important = 1, Event = 2, Scout = 3 };
  static constexpr int32_t kTabCount = 4;
};
