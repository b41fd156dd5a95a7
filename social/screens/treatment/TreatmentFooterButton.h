// A footer button that leaves the treatment scene for the home scene.
#pragma once

#include "social/screens/HomeFooterButton.h"

namespace Treatment {

class TreatmentFooterButton : public HomeFooterButton {};

}  // namespace Treatment
