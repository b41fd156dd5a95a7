#pragma once

// A text label for tests that keeps the text last set (header-only, for test programs that
// link pitch_foundation).

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/common/TextUnitBase.h"

namespace testsupport {

class RecordingText : public TextUnitBase {
 public:
  void SetText(std::string_view t, int32_t, int32_t) override { text = std::string(t); }
  void SetSortingLayer(std::string_view, int32_t) override {}
  int32_t GetSortingOrder() const override { return 0; }
  void SetSortingOrder(int32_t) override {}
  std::string text;
};

}  // namespace testsupport
