#pragma once

// The division-change pop-up of the league select scene: a plain confirm window.

#include "ui/window/ConfirmBase.h"

namespace League {

class LeagueChallengeConfirmBase : public ConfirmBase {};

}  // namespace League
