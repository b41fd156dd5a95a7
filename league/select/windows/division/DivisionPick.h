#pragma once

// The way from a division row (league select or event top window) to the division confirm
// window: the chosen division becomes the league's division in play, then the window opens.

#include <memory>

class League2DivisionDataM;

namespace League2Select {

class Main_League2Select;

void OpenDivisionConfirm(Main_League2Select& root,
                         const std::shared_ptr<League2DivisionDataM>& division);

}  // namespace League2Select
