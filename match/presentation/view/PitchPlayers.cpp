// The player markers of the shown pitch and their name-and-stamina labels.

#include "match/presentation/view/PitchPlayers.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/view/PlaceholderArt.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"

namespace LeagueGame2 {
namespace {

constexpr int kFieldOrder = 5;
constexpr int kMarkerOrder = 30;
constexpr engine::Vec2 kMarkerSize{0.2f, 0.2f};
constexpr engine::Vec2 kRingSize{0.3f, 0.3f};

engine::Color MarkerColor(const Chara& chara) {
  if (chara.IsEnemy()) {
    return chara.IsKeeper() ? engine::Color{1.0f, 0.6f, 0.5f, 1.0f}
                            : engine::Color{0.85f, 0.2f, 0.2f, 1.0f};
  }
  return chara.IsKeeper() ? engine::Color{0.55f, 0.8f, 1.0f, 1.0f}
                          : engine::Color{0.2f, 0.4f, 0.95f, 1.0f};
}

}  // namespace

PitchPlayers::PitchPlayers(LeaguePitch& pitch, engine::SceneObject* parent)
    : _pitch(pitch), _root(placeholder::Node(parent, "PitchPlayers", {0.0f, 0.3f, 0.0f})) {
  placeholder::Box(_root.get(), "field", {0.0f, 0.0f, 0.1f},
                   {Def::FIELD_WID * PITCH_SCALE, Def::FIELD_HEI * PITCH_SCALE},
                   {0.12f, 0.42f, 0.18f, 1.0f}, kFieldOrder);
  placeholder::Box(_root.get(), "half_line", {0.0f, 0.0f, 0.09f},
                   {0.03f, Def::FIELD_HEI * PITCH_SCALE}, {0.8f, 0.9f, 0.8f, 0.6f},
                   kFieldOrder + 1);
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
      placeholder::Box(_root.get(), "Player_" + std::to_string(chara.GetLgManId()), {}, kMarkerSize,
                       MarkerColor(chara), kMarkerOrder + 1);
  marker.obj = obj;
  marker.ring = placeholder::Box(obj, "holder", {0.0f, 0.0f, 0.01f}, kRingSize,
                                 {1.0f, 0.9f, 0.2f, 1.0f}, kMarkerOrder);
  if (engine::SceneObject* label = CharaGauge::CreateCharaGaugeObj(chara, nullptr, obj)) {
    label->SetLocalPosition({0.0f, 0.22f, -0.02f});
    label->SetLocalScale({GAUGE_SCALE, GAUGE_SCALE, 1.0f});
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
