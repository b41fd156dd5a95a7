#pragma once

// The division-change pop-up of the league select scene: a plain confirm window, a template
// type ("LeagueChallengeConfirmBase") so its layout names its mask, body and close button.

#include "ui/window/ConfirmBase.h"

namespace League {

class LeagueChallengeConfirmBase : public ConfirmBase {};

}  // namespace League
