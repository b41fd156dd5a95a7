// While the team edit runs, the game manager holds copies of the user's cards: every lookup
// in the system sees the copies, and the game manager's own cards come back at the end.
#pragma once

#include "core/game/GameMgr.h"

namespace Team {

class CardCopies {
 public:
  // Keeps the game manager's card dictionary aside and installs a copy of each card under
  // the same id, in the same order.
  void Install();
  // Puts the kept dictionary back; nothing when none is kept.
  void Restore();
  bool IsInstalled() const { return _installed; }

 private:
  GameLib::GameMgr::CharaDataMap _saveCharaDataList;
  bool _installed = false;
};

}  // namespace Team
