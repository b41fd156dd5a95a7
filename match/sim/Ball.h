#pragma once

// The match ball: held by one player, and then where that player is at height 0, or lying
// where it was last left.

#include "engine/math/Math.h"

namespace LeagueGame2 {

class Chara;
class LeagueContext;

class Ball {
 public:
  virtual ~Ball() = default;
  virtual void Startup(LeagueContext* league) { _league = league; }

  // Null detaches: the ball stays where the holder was at the last refresh or attachment.
  void SetParent(Chara* parent);
  Chara* GetParent() const { return _parent; }
  bool IsParent() const { return _parent != nullptr; }
  // The holder's current position while held, else the ball's own.
  engine::Vec3 GetPos() const;
  // Once per frame before the players' steps: a held ball follows its holder.
  void UpdateFrame();

 private:
  Chara* _parent = nullptr;
  LeagueContext* _league = nullptr;
  engine::Vec3 _pos;
};

}  // namespace LeagueGame2
