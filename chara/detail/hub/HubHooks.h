#pragma once

// What the hub asks of the character board feature, which sits above this folder: dropping the
// board master it holds when the hub's scene ends, so the scenario tab reads it afresh. The app
// installs it; without it nothing is dropped.

#include <functional>

namespace Chara {

struct HubHooks {
  std::function<void()> release_board_master;

  static HubHooks& Get();
};

}  // namespace Chara
