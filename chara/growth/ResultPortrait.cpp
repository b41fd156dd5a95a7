/*
 * Prepares the portrait and opening sound in OnOpen, which GrowthDialog::Open calls before it
 * activates the dialog object.
 */
#include "chara/growth/ResultPortrait.h"

#include "display/sound/AudioManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace Chara::Growth {

void PortraitResultDialog::OnOpen() {
  _portrait.Show(_charaBase.get());
  AudioManager::PlaySe("se_0103");
}

void PortraitResultDialog::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_charaBase", _charaBase);
}

}  // namespace Chara::Growth
