// Makes the shot and restart kinds.

#include "match/sim/event/restart/SetPieceEventFactory.h"

#include "match/sim/event/restart/EventNode_GoalKick.h"
#include "match/sim/event/shoot/EventNode_Shoot.h"

namespace LeagueGame2 {

// Builds shot and throw-in events on the shared pitch, which must outlive the factory, and passes
// sole ownership to the caller; choosing the event's owner and queuing it are left to that caller.
std::unique_ptr<EventNode> SetPieceEventFactory::CreateShoot(Chara* from_pass_chara) {
  return std::make_unique<EventNode_Shoot>(_pitch, from_pass_chara);
}

std::unique_ptr<EventNode> SetPieceEventFactory::CreateShootSelect() {
  return std::make_unique<EventNode_ShootSelect>(_pitch);
}

std::unique_ptr<EventNode> SetPieceEventFactory::CreateThrowIn(engine::Vec2 pos,
                                                               Chara* defence_chara) {
  return std::make_unique<EventNode_ThrowIn>(_pitch, pos.x, pos.y, defence_chara);
}

}  // namespace LeagueGame2
