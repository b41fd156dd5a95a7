#pragma once

// The favourite mark of a card: a button whose child "marks" holds the marks 0 to n-1, exactly
// the one of the current mark shown; a press steps to the next mark (after the last, 0) and
// then runs the button's actions.

#include <cstdint>

#include "ui/control/ButtonAction.h"

namespace Chara {

class CharaFavoriteButton : public ButtonAction {
 public:
  void Init(int32_t favorite);
  // A mark at or past the number of marks shows as 0.
  void UpdateFavorite(int32_t favorite);
  int32_t GetFavorite() const { return _favorite; }
  int32_t GetInitFavorite() const { return _init_favorite; }
  void Action() override;

 private:
  int32_t _init_favorite = 0;
  int32_t _favorite = 0;
};

}  // namespace Chara
