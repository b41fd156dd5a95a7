#pragma once

// The players on the shown pitch: a flat marker per player at its pitch position every frame
// (the user's side blue, the opponent red, keepers lighter, the holder ringed), each carrying
// its name-and-stamina label. Players off the pitch are hidden. A marker is the template
// "League/PitchPlayer"; flat markers stand in for the players' pictures. The pitch, its players
// and the cut-ins' animations share the "Default" sorting layer and are drawn by depth (the
// cut-ins in front), below the screen's displays on "middle".

#include <unordered_map>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"

namespace LeagueGame2 {

class Chara;
class CharaGauge;
class LeaguePitch;

class PitchPlayers {
 public:
  // World units per pitch unit (the screen's pitch is drawn to it).
  static constexpr float PITCH_SCALE = 0.0075f;

  // The markers go on the screen's pitch "PitchPlayers" (none without it).
  PitchPlayers(LeaguePitch& pitch, engine::SceneObject* root);

  // Once a frame: markers follow their players, labels their stamina.
  void UpdateFrame();
  // Where a pitch point lies under the root (the pitch centred, its top edge up).
  static engine::Vec3 ToLocal(engine::Vec2 pitch_pos);

  engine::SceneObject* GetRoot() const { return _root.get(); }
  // Null before the player's first frame on the pitch.
  engine::SceneObject* GetMarker(const Chara& chara) const;
  CharaGauge* GetGauge(const Chara& chara) const;

 private:
  struct Marker {
    engine::ObjRef<engine::SceneObject> obj;
    engine::ObjRef<engine::SceneObject> ring;
    engine::ObjRef<CharaGauge> gauge;
  };
  Marker& FindOrMake(const Chara& chara);

  LeaguePitch& _pitch;
  engine::ObjRef<engine::SceneObject> _root;
  std::unordered_map<const Chara*, Marker> _markers;
  // The marker template did not load.
  bool _is_marker_missing = false;
};

}  // namespace LeagueGame2
