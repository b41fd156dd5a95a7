#pragma once

// The member selection's player row (`ExpeditionCharaListDetail`, on the pooled rows of
// "Prefabs/Expedition/ExpeditionListOne") and the selected-player panel
// (`ExpeditionCharaDetail`, on "selected_player").

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace StdChara {
class CharaDataEx;
}

namespace Expedition {

class ExpeditionManager;

class ExpeditionCharaListDetail : public engine::Component {
 public:
  // Fills the row for `card`: marks of why she may not go, her icon and name, and the change
  // and detail buttons (only for a player who may go).
  void SetCharaDetail(ExpeditionManager* manager, std::shared_ptr<StdChara::CharaDataEx> card);
  // Shows the grey mask and the marks; true when she may not go.
  bool SetSelectMask(StdChara::CharaDataEx& card);
  const std::shared_ptr<StdChara::CharaDataEx>& GetCharaData() const { return _chara_data; }
  // The icon's parameter line for parameter `param` (-1 hides it) with the stamina gauge at
  // the card's stamina and her four values.
  void SetParam(int32_t param);
  // Writes "now/max" and fills the bar, each only when the row has it.
  void SetStaminaGauge(int32_t now, int32_t max);
  // The position mark shows when she has an aptitude for deck slot `deck_slot`.
  void SetPositionMaching(int32_t deck_slot);

 private:
  std::shared_ptr<StdChara::CharaDataEx> _chara_data;
  int32_t _man_id = -1;
  ExpeditionManager* _manager = nullptr;
};

class ExpeditionCharaDetail : public engine::Component {
 public:
  // The user's first card of the heroine; without one the panel keeps what it showed.
  void SetCharaDetail(ExpeditionManager* manager, int32_t chara_id);
  const std::shared_ptr<StdChara::CharaDataEx>& GetCharaData() const { return _charaData; }
  void SetStaminaGauge(int32_t now, int32_t max);

 private:
  std::shared_ptr<StdChara::CharaDataEx> _charaData;
};

}  // namespace Expedition
