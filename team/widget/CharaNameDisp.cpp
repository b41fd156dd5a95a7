/*
 * Fills a card's name plate from its data in one call. The parts are bound from the template by
 * ReadProperties, and SetData then writes each one that is present, so binding has to come first
 * for anything to appear.
 */
#include "team/widget/CharaNameDisp.h"

#include <string>

#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/charamaster/CharaDataM.h"
#include "display/text/TextUnit.h"
#include "display/widget/RarityEmblem.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/CommonText.h"
#include "team/widget/CardLabels.h"

namespace Chara {

using Team::Labels::SetText;

void CharaNameDisp::SetData(const StdChara::CharaDataEx& charaData) {
  if (RarityEmblem* emblem = _rarity_emblem.get()) emblem->SetRarity(charaData);
  // Without a master record the name and reading keep the text of the card shown before.
  if (const auto& master = charaData._charaDataM) {
    SetText(_name.get(), master->_name);
    SetText(_furigana.get(), master->_furigana);
  }
  SetText(_lv.get(), std::to_string(charaData._lv));
  SetText(_nextExp.get(), CommonText::GetValueCommaStr(StdChara::GetNextExp(charaData)));
}

void CharaNameDisp::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _rarity_emblem, _name, _furigana, _lv, _nextExp);
}

}  // namespace Chara

PITCH_REGISTER_COMPONENT_AS(Chara::CharaNameDisp, CharaNameDisp)
