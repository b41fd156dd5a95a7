#pragma once

// The event kinds that follow a pass, a dribble battle or an input but belong to the shot and
// restart events: made by whoever provides those kinds. A match without them queues nothing in
// their place.

#include <memory>

#include "engine/math/Math.h"

namespace LeagueGame2 {

class Chara;
class EventNode;

class EventFactory {
 public:
  virtual ~EventFactory() = default;
  // A shot; the passer whose pass led to it, or null.
  virtual std::unique_ptr<EventNode> CreateShoot(Chara* from_pass_chara) = 0;
  // The receiver of a pass in shoot range chooses how to shoot.
  virtual std::unique_ptr<EventNode> CreateShootSelect() = 0;
  // The ball went over the side line at pos; the defence chara throws it in.
  virtual std::unique_ptr<EventNode> CreateThrowIn(engine::Vec2 pos, Chara* defence_chara) = 0;
};

}  // namespace LeagueGame2
