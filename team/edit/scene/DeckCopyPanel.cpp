// The deck-copy panel's rows.
#include "team/edit/scene/DeckCopyPanel.h"

#include <string>

#include "data/deck/Deck2.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"

namespace Team {

// Prepares each deck's row for the selected deck, switching between the apply button and its
// invalid twin. Nodes absent from the layout are skipped, so it also runs on a partial panel.
void DeckCopyPanel::SetDeckCopyList(int32_t deck_id, CopyAction copy) {
  engine::SceneObject* content = gameObject()->Find(kContentPath);
  if (!content) return;
  for (int32_t i = 0; i < Deck2::MAX_DECK_NUM(); ++i) {
    engine::SceneObject* row = content->Find("copyFormation" + std::to_string(i + 1));
    if (!row) continue;
    // Names and ids count from 1, i from 0: deck_id 3 makes copyFormation3 the own row at i 2.
    const bool own = i + 1 == deck_id;
    if (engine::SceneObject* apply = row->Find("btn_apply")) {
      apply->SetActive(!own);
      if (auto* button = apply->GetComponent<ButtonAction>()) {
        button->ResetActionFunction();
        // Both captures are by value, since a press comes after this call has returned.
        button->SetActionFunction([copy, i] {
          if (copy) copy(i);
        });
      }
    }
    if (engine::SceneObject* invalid = row->Find("btn_apply_invalid")) invalid->SetActive(own);
  }
  if (!Common::IS_VER6_MODE) {
    for (const char* name : {"copyFormation7", "copyFormation8"}) {
      if (engine::SceneObject* row = content->Find(name)) row->SetActive(false);
    }
  }
}

PITCH_REGISTER_COMPONENT(DeckCopyPanel)

}  // namespace Team
