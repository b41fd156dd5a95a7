#pragma once

// The match-skip pop-up window of scene data: a plain confirm window.

#include "ui/window/ConfirmBase.h"

namespace League {

class LeagueGameSkipConfirmBase : public ConfirmBase {};

}  // namespace League
