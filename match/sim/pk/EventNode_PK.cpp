// The shoot-out's cut-ins.

#include "match/sim/pk/EventNode_PK.h"

#include <cstdio>

#include "match/sim/Chara.h"

namespace LeagueGame2 {

// The kicker's own side decides the name; _is_enemy stands in only for a kick without a kicker.
// The index counts from 0, so index 2 gives "03".
std::string GetPKStartDemoName(const PKManager::ResultData& kick) {
  const bool is_enemy = kick._kicker ? kick._kicker->IsEnemy() : kick._is_enemy;
  char num[12];
  std::snprintf(num, sizeof(num), "%02d", kick._index + 1);
  return std::string("pk_start_") + (is_enemy ? "defense" : "attack") + "_num" + num;
}

std::string GetPKShootDemoName(PKManager::BALL_ORBIT orbit) {
  switch (orbit) {
    case PKManager::BALL_ORBIT::LEFT:
      return "pk_shoot_left";
    case PKManager::BALL_ORBIT::CENTER:
      return "pk_shoot_center";
    case PKManager::BALL_ORBIT::RIGHT:
    case PKManager::BALL_ORBIT::REFLECT:
      return "pk_shoot_right";
  }
  // Reached only by a value outside the enumerators, which then plays as a centre shot.
  return "pk_shoot_center";
}

std::string GetPKKeeperDemoName(PKManager::KEEPER_MOTION motion) {
  switch (motion) {
    case PKManager::KEEPER_MOTION::PUNCHING_LEFT:
      return "pk_gk_left";
    case PKManager::KEEPER_MOTION::CATCHING_CENTER:
      return "pk_gk_center";
    case PKManager::KEEPER_MOTION::PUNCHING_RIGHT:
      return "pk_gk_right";
  }
  return "pk_gk_center";
}

// Hides the result board, which an interval may have left up, before the next kick is announced.
void EventNode_PKStart::OnPlayEncountDemo() {
  _pk_manager.SetResultLog(false, false, -1);
}

void EventNode_PKStart::OnExeEvent() {
  Chara* kicker = _result_data._kicker;
  Chara* keeper = _result_data._keeper;
  // Only the very first kick of the shoot-out gets the general opening; the numbered announcement
  // below follows for every kick.
  if (_result_data._index == 0 && _result_data._turn == 0) {
    CreateAddDemo("pk_start", false).SetDemo_1P({kicker}).SetDemo_2P({keeper});
  }
  CreateAddDemo(GetPKStartDemoName(_result_data), false).SetDemo_1P({kicker}).SetDemo_2P({keeper});
}

// Queues the kick in viewing order: shot, keeper, outcome. Nothing is drawn or decided here, as
// orbit, motion, goal and rate all come from the result computed beforehand, so a replay cannot
// change the score.
void EventNode_PKMain::OnExeEvent() {
  Chara* kicker = _result_data._kicker;
  Chara* keeper = _result_data._keeper;
  CreateAddDemo(GetPKShootDemoName(_result_data._ball_orbit), false)
      .SetDemo_1P({kicker})
      .SetDemo_2P({keeper});
  CreateAddDemo(GetPKKeeperDemoName(_result_data._keeper_motion), false)
      .SetDemo_2P({keeper})
      .SetSuccessPer(_result_data._shoot_success_rate);
  CreateAddDemo(_result_data._is_goal ? "pk_goal" : "pk_nogoal", false)
      .SetDemo_1P({kicker})
      .SetDemo_2P({keeper});
}

// Shows the board with the marks of the kicks before _index, not yet in its final place. The next
// kicker stands on the 1P side and the one who just shot on the 2P side.
void EventNode_PKInterval::OnPlayEncountDemo() {
  _pk_manager.SetResultLog(true, false, _index);
  CreateAddDemo("pk_result", false)
      .SetDemo_1P({GetEventParamChara(0)})
      .SetDemo_2P({GetEventOwnerChara()});
}

}  // namespace LeagueGame2
