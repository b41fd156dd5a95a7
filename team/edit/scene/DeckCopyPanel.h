// The deck-copy panel: one row per deck ("Canvas/scaller/Content/copyFormation<n>") whose
// apply button copies that deck onto the selected one; the selected deck's own row shows its
// invalid button instead (a deck is not copied onto itself). Rows 7 and 8 exist only in the
// version-6 layout.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace Team {

class DeckCopyPanel : public engine::Component {
 public:
  static constexpr const char* kContentPath = "Canvas/scaller/Content";
  // Told the source deck index (deck id - 1) of a pressed row.
  using CopyAction = std::function<void(int32_t source_index)>;

  // Fills the rows for the selected deck; the apply buttons run `copy`.
  void SetDeckCopyList(int32_t deck_id, CopyAction copy);
};

}  // namespace Team
