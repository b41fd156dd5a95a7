#pragma once

// The values one scene hands to the next outside the scene address: the character board to
// open and its focus, the scout to show first, the scenario selection's tab and category, and
// the heroine-hosted scout. A plain singleton: the boot reset starts it afresh.

#include <cstdint>
#include <memory>

#include "foundation/singleton/Singleton.h"

namespace Gacha {
class GachaData;
}

class SceneManager : public Singleton<SceneManager> {
 public:
  int32_t GetLMDBoardId() const { return _lmb_chara_id; }
  int32_t GetLMDBoardNumber() const { return _lmb_board_number; }
  int32_t GetLMDBoardNodeId() const { return _lmb_node_id; }
  void SetCharaLumenBoardId(int32_t charaId, int32_t boardNumber);
  // The board heroine of an event's board (event id mod 10000 + 90000).
  void SetEventLumenBoardId(int32_t eventId, int32_t boardNumber);
  void SetLumenBoardFocusNode(int32_t nodeId) { _lmb_node_id = nodeId; }

  int32_t _lmb_chara_id = -1;
  int32_t _lmb_board_number = -1;
  int32_t _lmb_node_id = -1;
  int32_t _scout_init_id = -1;
  int32_t _scenario_tab = 0;
  int32_t _scenario_category = -1;
  std::shared_ptr<Gacha::GachaData> _aokawa_scout_data;
  int32_t _aokawa_scout_count = 0;
};
