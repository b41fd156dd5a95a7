// The player markers of the shown pitch and their name-and-stamina labels.

#include "match/presentation/view/PitchPlayers.h"

#include <string>
#include <unordered_set>
#include <vector>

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
// Where the marker's name-and-stamina label goes.
constexpr const char* kGaugePlace = "name_stamina";
// The pitch's sorting layer, below the screen's displays.
constexpr const char* kPitchLayer = "Default";

engine::Color MarkerColor(const Chara& chara) {
  if (chara.IsEnemy()) {
    return chara.IsKeeper() ? engine::Color{1.0f, 0.6f, 0.5f, 1.0f}
                            : engine::Color{0.85f, 0.2f, 0.2f, 1.0f};
  }
  return chara.IsKeeper() ? engine::Color{0.55f, 0.8f, 1.0f, 1.0f}
                          : engine::Color{0.2f, 0.4f, 0.95f, 1.0f};
}

}  // namespace

PitchPlayers::PitchPlayers(LeaguePitch& pitch, engine::SceneObject* root)
    : _pitch(pitch), _root(root) {
  if (!root) engine::LogError("PitchPlayers: no pitch; the players are not shown");
}

engine::Vec3 PitchPlayers::ToLocal(engine::Vec2 pitch_pos) {
  return {(pitch_pos.x - Def::FIELD_WID / 2.0f) * PITCH_SCALE,
          (Def::FIELD_HEI / 2.0f - pitch_pos.y) * PITCH_SCALE, 0.0f};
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
  if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>())
    sprite->SetColor(MarkerColor(chara));
  marker.obj = obj;
  marker.ring = obj->Find("holder");
  if (engine::SceneObject* label =
          CharaGauge::CreateCharaGaugeObj(chara, nullptr, obj->Find(kGaugePlace))) {
    // With the pitch, below the cut-ins, which are drawn by depth over it.
    CommonScene::SetOrder_All(label, kPitchLayer, 0);
    marker.gauge = label->GetComponent<CharaGauge>();
  }
  return marker;
}

void PitchPlayers::UpdateFrame() {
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

}  // namespace LeagueGame2
