#pragma once

// The players on the shown pitch: each a small running figure in her kit (the art's figure
// animation, dressed in the player's uniform, face and head once they are loaded; the default
// look until then), standing on a shadow, ringed while she holds the ball, with her name and
// stamina above her head. A figure runs while she moves and stands while she is still; lower
// players stand in front. Players off the pitch are hidden. A player is the template
// "League/PitchPlayer". The pitch, its players and the cut-ins' animations share the "Default"
// sorting layer and are drawn by depth (the cut-ins in front), below the screen's displays on
// "middle".

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/demo/DemoPlayerLeague.h"

class SSPUnit;

namespace LeagueGame2 {

class Chara;
class CharaGauge;
class LeaguePitch;

class PitchPlayers {
 public:
  // World units per pitch unit (the screen's pitch is drawn to it).
  static constexpr float PITCH_SCALE = 0.0075f;
  // The figure's animation: its bundle and the animation object in it.
  static constexpr const char* FIGURE_BUNDLE = "ssp_player_run1";
  static constexpr const char* FIGURE_ANIMATION = "player_run1";
  // Moving less than this (pitch units a frame) is standing still.
  static constexpr float STILL_STEP = 0.05f;

  // A player's pictures as the cut-ins get them (uniform, face, on-head).
  using TextureSource = std::function<DemoCharaTextures(const Chara&)>;

  // The players go on the screen's pitch "PitchPlayers" (none without it).
  PitchPlayers(LeaguePitch& pitch, engine::SceneObject* root, TextureSource textures);
  ~PitchPlayers();
  PitchPlayers(const PitchPlayers&) = delete;
  PitchPlayers& operator=(const PitchPlayers&) = delete;

  // The loaded figure animation (null: players show their shadow and plate only). Figures
  // made before it are made again.
  void SetFigureTemplate(const engine::SceneObject* figure);
  // Once a frame: players follow their pitch places, figures their moves, labels their stamina.
  void UpdateFrame(float game_speed);
  // Where a pitch point lies under the root (the pitch centred, its top edge up).
  static engine::Vec3 ToLocal(engine::Vec2 pitch_pos);

  engine::SceneObject* GetRoot() const { return _root.get(); }
  // Null before the player's first frame on the pitch.
  engine::SceneObject* GetMarker(const Chara& chara) const;
  CharaGauge* GetGauge(const Chara& chara) const;
  // The player's figure; null without the figure animation.
  SSPUnit* GetFigure(const Chara& chara) const;
  // The figure wears the player's uniform (not the default kit).
  bool IsDressed(const Chara& chara) const;
  // The figure wears the player's face and hair.
  bool HasFace(const Chara& chara) const;

 private:
  struct Marker {
    engine::ObjRef<engine::SceneObject> obj;
    engine::ObjRef<engine::SceneObject> ring;
    engine::ObjRef<CharaGauge> gauge;
    std::unique_ptr<SSPUnit> figure;
    bool is_dressed = false;
    bool has_face = false;
    bool is_running = false;
    engine::Vec2 last_pos;
  };
  Marker& FindOrMake(const Chara& chara);
  void MakeFigure(Marker& marker);
  void Dress(Marker& marker, const Chara& chara);
  void StepFigure(Marker& marker, const Chara& chara, float game_speed);

  LeaguePitch& _pitch;
  engine::ObjRef<engine::SceneObject> _root;
  TextureSource _textures;
  engine::ObjRef<engine::SceneObject> _figure_template;
  std::unordered_map<const Chara*, Marker> _markers;
  // The marker template did not load.
  bool _is_marker_missing = false;
};

}  // namespace LeagueGame2
