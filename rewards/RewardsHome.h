#pragma once

// The home's reward notices, which the app hands to the home's hooks: the code result notice
// and the review request. Each returns false when nothing is due; else it shows its window on
// the game manager's persistent behaviour and runs `done` once the window has closed and gone.

#include <functional>

namespace Rewards {

bool ShowCodeResultNotice(std::function<void()> done);
bool ShowReviewRequest(std::function<void()> done);

}  // namespace Rewards
