/*
 * Has the navigator say the heroine's promotion line, if she has one for this place, then show her
 * and play the promotion effect.
 */
#include "board/windows/EffectSNova.h"

#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "data/chara/StdChara.h"
#include "data/line/SerifData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace LumenBoard {

void EffectSNova::SetData(int32_t chara_id, int32_t pose, int32_t costume) {
  NaviChara* navi = _naviChara.get();
  if (!navi) {
    engine::LogError("EffectSNova: no navigator to speak through");
    return;
  }
  const auto lines = SerifDataManager::GetInstance()->GetSerifData(chara_id, SERIF_PLACE);
  // No line, or an empty first entry, just skips the speech; she and the effect still appear.
  if (!lines.empty() && lines.front()) {
    // The line is spoken as hers, whoever the row names.
    GameLib::SerifData line = *lines.front();
    line._chara_id = chara_id;
    navi->SetComment(line, false, true);
  }
  navi->SetChara(chara_id, pose, costume, static_cast<int32_t>(StdChara::FACE::BASIC), false, true);
  // Effects already running are stopped first; after SetEffect this call would end the new one
  // too.
  navi->StopEffectAll(false);
  navi->SetEffect(NaviChara::EFFECT::RARITY_UP_S_NOVA, true);
}

void EffectSNova::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_naviChara", _naviChara);
}

PITCH_REGISTER_COMPONENT(EffectSNova)

}  // namespace LumenBoard
