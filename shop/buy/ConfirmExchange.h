// The result pop-up of a gold or heart purchase: a plain pop-up window.
#pragma once

#include "ui/window/ConfirmBase.h"

namespace Shop {

class ConfirmExchange : public ConfirmBase {};

}  // namespace Shop
