#pragma once

// The shot and restart kinds the pass, dribble-battle and input events queue, made with the
// pitch they need.

#include <memory>

#include "match/sim/event/EventFactory.h"

namespace LeagueGame2 {

class EventPitch;

class SetPieceEventFactory : public EventFactory {
 public:
  explicit SetPieceEventFactory(EventPitch& pitch) : _pitch(pitch) {}
  std::unique_ptr<EventNode> CreateShoot(Chara* from_pass_chara) override;
  std::unique_ptr<EventNode> CreateShootSelect() override;
  std::unique_ptr<EventNode> CreateThrowIn(engine::Vec2 pos, Chara* defence_chara) override;

 private:
  EventPitch& _pitch;
};

}  // namespace LeagueGame2
