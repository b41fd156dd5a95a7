// The players of the shown pitch: their figures, shadows, rings and name plates.

#include "match/presentation/view/PitchPlayers.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "display/anim/SSPUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"

namespace LeagueGame2 {
namespace {

constexpr const char* kMarkerTemplate = "League/PitchPlayer";
constexpr const char* kFigurePlace = "figure";
constexpr const char* kPlate = "name_stamina";
// The pitch's sorting layer, below the screen's displays; depth alone orders what is on it.
constexpr const char* kPitchLayer = "Default";
// A player lower on the pitch stands in front: depth per pitch unit of y.
constexpr float kDepthPerPitchY = 0.0001f;
// The figure's slots: face, head, shirt and shorts.
constexpr const char* kFaceSlot = "player_00_00";
constexpr const char* kHeadSlot = "player_hd_00_00";
constexpr const char* kUniformSlots[] = {"player_uf_00_00", "player_uf_00_01"};

engine::Color SideColor(const Chara& chara) {
  return chara.IsEnemy() ? engine::Color{0.9f, 0.25f, 0.25f, 1.0f}
                         : engine::Color{0.2f, 0.5f, 1.0f, 1.0f};
}

}  // namespace

PitchPlayers::PitchPlayers(LeaguePitch& pitch, engine::SceneObject* root, TextureSource textures)
    : _pitch(pitch), _root(root), _textures(std::move(textures)) {
  if (!root) engine::LogError("PitchPlayers: no pitch; the players are not shown");
}

PitchPlayers::~PitchPlayers() = default;

engine::Vec3 PitchPlayers::ToLocal(engine::Vec2 pitch_pos) {
  return {(pitch_pos.x - Def::FIELD_WID / 2.0f) * PITCH_SCALE,
          (Def::FIELD_HEI / 2.0f - pitch_pos.y) * PITCH_SCALE, -pitch_pos.y * kDepthPerPitchY};
}

void PitchPlayers::SetFigureTemplate(const engine::SceneObject* figure) {
  _figure_template = const_cast<engine::SceneObject*>(figure);
  for (auto&& [chara, marker] : _markers) {
    marker.figure.reset();
    marker.is_dressed = false;
    marker.has_face = false;
    if (marker.obj) MakeFigure(marker);
  }
}

PitchPlayers::Marker& PitchPlayers::FindOrMake(const Chara& chara) {
  auto found = _markers.find(&chara);
  if (found != _markers.end() && found->second.obj) return found->second;
  Marker& marker = _markers[&chara];
  engine::SceneObject* obj =
      _is_marker_missing ? nullptr : engine::Instantiate(kMarkerTemplate, _root.get());
  if (obj == nullptr) {
    // Logged once by the template; the players are not shown.
    _is_marker_missing = true;
    return marker;
  }
  obj->SetName("Player_" + std::to_string(chara.GetLgManId()));
  // With the pitch, below the cut-ins, which are drawn by depth over it.
  CommonScene::SetOrder_All(obj, kPitchLayer, 0);
  marker.obj = obj;
  marker.last_pos = chara.GetPos();
  marker.ring = obj->Find("holder");
  if (engine::SceneObject* side = CommonScene::GetFindGameObj_formPath(obj, "name_stamina/side"))
    if (auto* sprite = side->GetComponent<engine::SpriteRenderer>())
      sprite->SetColor(SideColor(chara));
  if (engine::SceneObject* plate = obj->Find(kPlate)) {
    marker.gauge = plate->AddComponent<CharaGauge>();
    marker.gauge->Startup(chara, nullptr);
  }
  MakeFigure(marker);
  return marker;
}

void PitchPlayers::MakeFigure(Marker& marker) {
  const engine::SceneObject* figure = _figure_template.get();
  engine::SceneObject* place = marker.obj ? marker.obj->Find(kFigurePlace) : nullptr;
  if (figure == nullptr || place == nullptr) return;
  marker.figure = std::make_unique<SSPUnit>();
  marker.figure->LoadFile_fromResourceObj(figure, true, place);
  marker.is_running = false;
  // Standing on its first frame until the player moves.
  marker.figure->AnimationPlay(0, 0, 0, 1.0f);
  marker.figure->AnimationPause(true);
}

// The default look stays until the player's uniform is in; her face and hair go on as soon
// as her match face is in, which may be before or after.
void PitchPlayers::Dress(Marker& marker, const Chara& chara) {
  if (!marker.figure || (marker.is_dressed && marker.has_face) || !_textures) return;
  const DemoCharaTextures textures = _textures(chara);
  SSPUnit& figure = *marker.figure;
  // A paused animation redraws nothing: a standing figure runs for the swap.
  const bool is_paused = figure.AnimationCheckPause();
  if (is_paused) figure.AnimationPause(false);
  // A uniform whose load ended without its pictures leaves the default kit.
  if (!marker.is_dressed && textures.uniforms.size() >= std::size(kUniformSlots) &&
      textures.uniforms[0] && textures.uniforms[1]) {
    for (size_t i = 0; i < std::size(kUniformSlots); ++i)
      figure.SetTexture(kUniformSlots[i], textures.uniforms[i]);
    marker.is_dressed = true;
  }
  if (!marker.has_face && textures.face) {
    figure.SetTexture(kFaceSlot, textures.face);
    if (textures.on_head) figure.SetTexture(kHeadSlot, textures.on_head);
    marker.has_face = true;
  }
  if (is_paused) figure.AnimationPause(true);
}

void PitchPlayers::StepFigure(Marker& marker, const Chara& chara, float game_speed) {
  SSPUnit* figure = marker.figure.get();
  if (figure == nullptr) return;
  // Moved since the last frame shown.
  const engine::Vec2 step = chara.GetPos() - marker.last_pos;
  marker.last_pos = chara.GetPos();
  const bool is_running = step.x * step.x + step.y * step.y > STILL_STEP * STILL_STEP;
  if (is_running == marker.is_running) return;
  marker.is_running = is_running;
  if (is_running) {
    figure->AnimationPlay(0, 0, 0, game_speed);
    figure->AnimationPause(false);
  } else {
    figure->AnimationPlay(0, 0, 0, 1.0f);
    figure->AnimationPause(true);
  }
}

void PitchPlayers::UpdateFrame(float game_speed) {
  if (!_root) return;
  std::unordered_set<const Chara*> on_pitch;
  for (const std::vector<Chara*>* side : {&_pitch.GetPlayerAry(), &_pitch.GetEnemyAry()}) {
    for (const Chara* chara : *side) {
      if (chara == nullptr || chara->IsBench()) continue;
      on_pitch.insert(chara);
      Marker& marker = FindOrMake(*chara);
      if (!marker.obj) continue;
      marker.obj->SetLocalPosition(ToLocal(chara->GetPos()));
      marker.obj->SetActive(true);
      if (marker.ring) marker.ring->SetActive(chara->IsBall());
      if (CharaGauge* gauge = marker.gauge.get()) gauge->SetGaugeVal_fromChara(*chara);
      Dress(marker, *chara);
      StepFigure(marker, *chara, game_speed);
    }
  }
  for (auto&& [chara, marker] : _markers)
    if (marker.obj && !on_pitch.contains(chara)) marker.obj->SetActive(false);
}

engine::SceneObject* PitchPlayers::GetMarker(const Chara& chara) const {
  auto found = _markers.find(&chara);
  return found != _markers.end() ? found->second.obj.get() : nullptr;
}

CharaGauge* PitchPlayers::GetGauge(const Chara& chara) const {
  auto found = _markers.find(&chara);
  return found != _markers.end() ? found->second.gauge.get() : nullptr;
}

SSPUnit* PitchPlayers::GetFigure(const Chara& chara) const {
  auto found = _markers.find(&chara);
  return found != _markers.end() ? found->second.figure.get() : nullptr;
}

bool PitchPlayers::IsDressed(const Chara& chara) const {
  auto found = _markers.find(&chara);
  return found != _markers.end() && found->second.is_dressed;
}

bool PitchPlayers::HasFace(const Chara& chara) const {
  auto found = _markers.find(&chara);
  return found != _markers.end() && found->second.has_face;
}

}  // namespace LeagueGame2
