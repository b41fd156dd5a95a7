#pragma once

// The corner kick: both sides line up on the fixed corner positions, the best passer kicks and
// the chosen pass starts as a corner pass. It counts as a turn.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "match/sim/event/shoot/SetPieceEvent.h"

namespace LeagueGame2 {

enum class POSITION_TYPE : int32_t;

// Owner a player of the attacking side.
class EventNode_CornerKick : public SetPieceEvent {
 public:
  EventNode_CornerKick(EventPitch& pitch, bool is_bottom)
      : SetPieceEvent(pitch), _is_bottom(is_bottom) {}
  const char* GetKindName() const override { return "EventNode_CornerKick"; }
  void StartupUserInput() override;
  bool IsReqNextTurn() const override { return true; }
  // Lines both sides up and chooses the kicker.
  void SetupCornerKickPosition();
  bool IsBottom() const { return _is_bottom; }
  Chara* GetCornerKickChara() const { return _corner_kick_chara; }
  const std::vector<Chara*>& GetCornerKickPassCharaList() const {
    return _corner_kick_pass_chara_list;
  }

  // Electors: the non-keeper with the highest pass (shoot) value, the first on a tie; the first
  // non-keeper of the first type that matches. Null when none.
  static Chara* tmp_GetPassMost(const std::vector<Chara*>& list);
  static Chara* tmp_GetShootMost(const std::vector<Chara*>& list);
  static Chara* tmp_GetPositionChara(const std::vector<Chara*>& list,
                                     const std::vector<POSITION_TYPE>& types);

 protected:
  void OnPlayEncountDemo() override;
  void OnExeEvent() override;
  void OnPlayResultDemo() override;

 private:
  // A table position (written for a lower corner attacked towards x = 1050) scattered by the
  // radius, then turned to the owner's direction and corner.
  engine::Vec2 tmp_GetCalcPos(engine::Vec2 pos, float radius) const;

  bool _is_bottom;
  Chara* _corner_kick_chara = nullptr;
  std::vector<Chara*> _corner_kick_pass_chara_list;
};

}  // namespace LeagueGame2
