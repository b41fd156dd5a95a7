#pragma once

// For the life of the object the opening tutorial is running, so a match started meanwhile is
// the tutorial match; the default hooks come back after.

#include <memory>

#include "match/scene/tutorial/TutorialHooks.h"

namespace LeagueGame2::testing {

class OpeningRunning {
 public:
  OpeningRunning() { TutorialHooks::Install(std::make_shared<Opening>()); }
  ~OpeningRunning() { TutorialHooks::Install(nullptr); }
  OpeningRunning(const OpeningRunning&) = delete;
  OpeningRunning& operator=(const OpeningRunning&) = delete;

 private:
  struct Opening : TutorialHooks {
    bool IsNowOpening() const override { return true; }
  };
};

}  // namespace LeagueGame2::testing
