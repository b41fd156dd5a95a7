#pragma once

// Two small story records read by screens below the story scenes: the selection scene's state
// of one scenario and a league's prologue scenario.

#include <cstdint>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace Scenario2 {

// The user's state of one scenario in the selection scene; a scenario without one is locked.
class AdvUserData {
 public:
  bool IsAlreadyRead() const { return _read_flg == 1; }

  std::string _adv_id;
  int32_t _select_state = 0;
  int32_t _read_flg = 0;
  // The scenario that must be read first; empty for none.
  std::string _premise_adv_id;
  // Cleared by the unread count when the premise is unread or has no record.
  bool _readable = true;
};

}  // namespace Scenario2

// A league prologue scenario as the league select keeps it.
class AdvPrologue {
 public:
  enum class SCENARIO_TYPE : int32_t { TUTORIAL = 0, EVENT = 1, LEAGUE = 2, TEAM_BTL = 3 };

  // "adv_id" (empty by default), "adv_flg" (false), "event_id" (0), "type" (0).
  void SetData_fromMetaObj(const Dict& meta, ReadStatus& status);

  const std::string& GetAdvId() const { return _adv_id; }
  // "-1" means no prologue (an empty id is not empty in this sense).
  bool IsEmpty() const { return _adv_id == "-1"; }

  std::string _adv_id;
  bool _adv_flg = false;
  int32_t _event_id = 0;
  int32_t _type = static_cast<int32_t>(SCENARIO_TYPE::TUTORIAL);
};
