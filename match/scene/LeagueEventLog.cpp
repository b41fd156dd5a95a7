// Writing one line per event.

#include "match/scene/LeagueEventLog.h"

#include <cstdio>

#include "match/scene/LeaguePitch.h"
#include "match/sim/event/EventNode.h"

namespace LeagueGame2 {
namespace {

// A null player prints as "-", so an event without an owner or a loose ball still fills its field
// in the line.
std::string Id(const Chara* chara) {
  return chara ? std::to_string(chara->GetLgManId()) : std::string("-");
}

}  // namespace

// Turn, phase and ball are read from the match at the time of the call, not from the event, so a
// line added after the turn counter steps carries the next turn.
void LeagueEventLog::Add(const EventNode& event) {
  std::string params;
  for (const Chara* c : event.GetEventParamCharaList()) {
    // The comma goes before the second and later ids: 3 and 14 give "3,14".
    params += (params.empty() ? "" : ",") + Id(c);
  }
  const Chara* holder = _league.GetBallChara();
  const engine::Vec3 ball = _league.GetBallPos();
  char pos[64];
  std::snprintf(pos, sizeof pos, "(%.2f,%.2f)", static_cast<double>(ball.x),
                static_cast<double>(ball.y));
  _text += "t" + std::to_string(_league.GetTurnCnt()) + " p" +
           std::to_string(_league.GetTurnPhaseNo()) + " " + event.GetKindName() +
           " owner=" + Id(event.GetEventOwnerChara()) + " params=[" + params +
           "] ball=" + Id(holder) + pos + (event.IsCancel() ? " cancel" : "") + "\n";
  ++_event_cnt;
}

}  // namespace LeagueGame2
