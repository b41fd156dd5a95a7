#pragma once

// The start response the league select scene hands over to the match scene: it is held from
// the select's start request until the match scene takes it, so that scene only asks the
// server itself when none is held (a resume, the second half).

#include <optional>

#include "foundation/record/Value.h"

namespace League2Select {

class League2SelectHolder {
 public:
  static bool IsSubmitRespons() { return Held().has_value(); }
  // Empty when none is held.
  static Dict GetSubmitRespons() { return Held().value_or(Dict{}); }
  static void SetSubmitRespons(Dict response) { Held() = std::move(response); }
  static void ClearSubmitRespons() { Held().reset(); }

 private:
  static std::optional<Dict>& Held() {
    static std::optional<Dict> held;
    return held;
  }
};

}  // namespace League2Select
