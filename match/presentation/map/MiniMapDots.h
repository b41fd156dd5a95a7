#pragma once

// The players' dots on the mini map and the ball marker that follows the holder's dot.
// Installed as the match players' presenter; it only shows what the simulation decided.

#include <unordered_map>

#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "match/sim/CharaPresenter.h"

namespace LeagueGame2 {

class MiniMapDots : public CharaPresenter {
 public:
  // The mini map's base object holds the dot templates "1P" and "2P" and the marker "Ball".
  explicit MiniMapDots(engine::SceneObject* map_base) : _map_base(map_base) {}

  // A copy of the side's template at the origin, kept for later start-ups of the player.
  void OnStartup(const Chara& chara) override;
  // Makes the dot of a player started before the map was given.
  void OnUpdateFrame(const Chara& chara) override;
  void UpdateMapActive(const Chara& chara) override;
  // Null before the player's first start-up (or without a map).
  engine::SceneObject* GetMapDotGameObj(const Chara& chara) const;

 private:
  engine::ObjRef<engine::SceneObject> _map_base;
  std::unordered_map<const Chara*, engine::ObjRef<engine::SceneObject>> _map_dots;
  // Logged once; no dots are made.
  bool _is_template_missing = false;
};

}  // namespace LeagueGame2
