/*
 * Stores the holder's place on attachment and each refresh, while reads during possession ask the
 * holder directly and so never lag behind it.
 */
#include "match/sim/Ball.h"

#include "match/sim/Chara.h"

namespace LeagueGame2 {

void Ball::SetParent(Chara* parent) {
  _parent = parent;
  if (_parent != nullptr) _pos = engine::Vec3(_parent->GetPos(), 0.0f);
}

engine::Vec3 Ball::GetPos() const {
  return _parent != nullptr ? engine::Vec3(_parent->GetPos(), 0.0f) : _pos;
}

void Ball::UpdateFrame() {
  if (_parent != nullptr) _pos = engine::Vec3(_parent->GetPos(), 0.0f);
}

}  // namespace LeagueGame2
