/*
 * Switches on rich text in the engine label on this object, if there is one.
 */
#include "foundation/common/TextUnitBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"

void TextUnitBase::UseMarkup() {
  if (engine::TextLabel* mesh = gameObject()->GetComponent<engine::TextLabel>())
    mesh->SetRichText(true);
}
