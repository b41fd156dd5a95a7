/*
 * Manages a button's small animated figures, one SSPUnit per animation slot. SetSdChara and SetSSP
 * store a unit, place it in the scene and apply the sorting settings; the play, pause and stop
 * methods then forward to the unit of the given slot. Slots without a unit are ignored, so these
 * calls are harmless before a figure is installed. ReadProperties has to run before installation,
 * because placement uses the parents and the sorting layer it reads.
 */
#include "navi/league/LeagueCharaSd.h"

#include "display/anim/SSPUnit.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"

namespace League {

namespace {

using TYPE = LeagueCharaSd::ANIMATION_TYPE;

// Guards the array accesses: negative values and values from ANIMATION_NUM upward are refused.
bool InRange(TYPE slot) {
  const auto i = static_cast<int32_t>(slot);
  return i >= 0 && i < LeagueCharaSd::ANIMATION_NUM;
}

// Does no check of its own, so call it only after InRange has accepted the slot.
std::size_t Index(TYPE slot) {
  return static_cast<std::size_t>(slot);
}

// Large enough for the head cell of any figure, whose rect must lie inside the texture.
const std::shared_ptr<engine::Texture>& BlackTexture() {
  // Created on the first call and then shared by all figures, so it must not be modified for one
  // of them.
  static const auto black = engine::Texture::Create(256, 256, engine::Color{0, 0, 0, 1}, "black");
  return black;
}

}  // namespace

void LeagueCharaSd::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  // The list is indexed by slot, so its order in the template must match the values of
  // ANIMATION_TYPE.
  reader.BindList("charaParent", _chara_parent);
  // The current value is passed as the default, so a template without the property keeps it.
  _sorting_layer = reader.GetString("sortingLayer", _sorting_layer);
  _sorting_order = reader.GetInt("sortingOrder", _sorting_order);
}

// Null means either an invalid slot or an empty one; callers need a single test for both.
SSPUnit* LeagueCharaSd::GetSSP(TYPE slot) const {
  return InRange(slot) ? _ssp[Index(slot)].get() : nullptr;
}

engine::SceneObject* LeagueCharaSd::GetCharaParent(TYPE slot) const {
  return InRange(slot) ? _chara_parent[Index(slot)].get() : nullptr;
}

// Missing textures are treated differently. A null face keeps the current one, and uniforms change
// only as a pair, so one alone is ignored. A null head is replaced by black, not kept. With face
// and head null and just uniform0 given, the head turns black and nothing else changes.
void LeagueCharaSd::SwapTextures(SSPUnit& unit, const TexturePtr& face, const TexturePtr& head,
                                 const TexturePtr& uniform0, const TexturePtr& uniform1) {
  if (face) unit.SetTexture("player_00_00", face);
  if (uniform0 && uniform1) {
    unit.SetTexture("player_uf_00_00", uniform0);
    unit.SetTexture("player_uf_00_01", uniform1);
  }
  unit.SetTexture("player_hd_00_00", head ? head : BlackTexture());
}

// The unit is stored under slot but positioned under the parent of placed_under, which may differ.
// The slot must already be checked, since it indexes the array directly. A null unit empties the
// slot.
void LeagueCharaSd::Install(std::shared_ptr<SSPUnit> unit, engine::Vec3 position,
                            engine::Vec3 scale, engine::SceneObject* holder, TYPE slot,
                            TYPE placed_under) {
  // Copied, not moved, because the unit is used again below for its layer.
  _ssp[Index(slot)] = unit;
  _animation_type = slot;
  engine::SceneObject* parent = GetCharaParent(placed_under);
  if (parent) {
    // Position and scale go to the parent, while the holder is reset to zero and one below. The
    // holder thus takes its placement from the parent, and the scale is not applied twice.
    parent->SetLocalPosition(position);
    parent->SetLocalScale(scale);
  }
  if (holder) {
    holder->SetParent(parent, false);
    holder->SetLocalPosition(engine::Vec3{0.0f, 0.0f, 0.0f});
    holder->SetLocalScale(engine::Vec3{1.0f, 1.0f, 1.0f});
    if (engine::SceneObject* ssp_parent = Common::GetFindGameObj(holder, "SSP_Parent"))
      ssp_parent->SetLocalScale(engine::Vec3{100.0f, 100.0f, 100.0f});
  }
  if (unit && parent) unit->SetLayer(parent);
  // An empty layer name leaves the sorting of the parts untouched, and the order value is then
  // unused as well.
  if (holder && !_sorting_layer.empty())
    for (engine::Drawable* part : holder->GetComponentsInChildren<engine::Drawable>(true)) {
      part->SetSortingLayerName(_sorting_layer);
      part->SetSortingOrder(_sorting_order);
    }
}

void LeagueCharaSd::SetSdChara(std::shared_ptr<SSPUnit> unit, const TexturePtr& face,
                               const TexturePtr& head, const TexturePtr& uniform0,
                               const TexturePtr& uniform1, engine::Vec3 position,
                               engine::Vec3 scale, engine::SceneObject* holder, TYPE slot) {
  if (!InRange(slot)) return;
  if (unit) SwapTextures(*unit, face, head, uniform0, uniform1);
  Install(std::move(unit), position, scale, holder, slot, slot);
}

// Unlike SetSdChara, this leaves the textures alone and places the unit under the RUN parent
// whatever the slot. With JUMP1, the unit is stored as JUMP1, but the RUN parent gets the position
// and scale.
void LeagueCharaSd::SetSSP(std::shared_ptr<SSPUnit> unit, engine::Vec3 position, engine::Vec3 scale,
                           engine::SceneObject* holder, TYPE slot) {
  if (!InRange(slot)) return;
  Install(std::move(unit), position, scale, holder, slot, TYPE::RUN);
}

void LeagueCharaSd::SetSdChara(const TexturePtr& face, const TexturePtr& head,
                               const TexturePtr& uniform0, const TexturePtr& uniform1, TYPE slot) {
  // This overload redresses a unit that is already installed; with an empty slot it does nothing.
  SSPUnit* unit = GetSSP(slot);
  if (!unit) return;
  SwapTextures(*unit, face, head, uniform0, uniform1);
  PlaySdChara(TYPE::RUN, 0, 0, -1, 0.0f);
}

void LeagueCharaSd::PlaySdChara(TYPE slot, int32_t animation, int32_t times, int32_t start_frame,
                                float rate) {
  if (SSPUnit* unit = GetSSP(slot)) unit->AnimationPlay(animation, times, start_frame, rate);
}

// Makes one slot current and stops the others. For JUMP1, RUN and JUMP2 are stopped, and JUMP1 is
// started and paused at once, so it stands still until PauseSdChara(false, JUMP1). Passing NONE
// matches no slot and stops all three.
void LeagueCharaSd::ChangeAnimationType(TYPE slot) {
  _animation_type = slot;
  for (TYPE each : {TYPE::RUN, TYPE::JUMP1, TYPE::JUMP2}) {
    if (each == slot) {
      PlaySdChara(each, 0, 0, -1, 0.0f);
      PauseSdChara(true, each);
    } else {
      StopSdChara(each);
    }
  }
}

void LeagueCharaSd::PauseSdChara(bool pause, TYPE slot) {
  if (SSPUnit* unit = GetSSP(slot)) unit->AnimationPause(pause);
}

void LeagueCharaSd::StopSdChara(TYPE slot) {
  if (SSPUnit* unit = GetSSP(slot)) unit->AnimationStop();
}

// An empty or invalid slot counts as not playing.
bool LeagueCharaSd::CheckPlaySdChara(TYPE slot) const {
  const SSPUnit* unit = GetSSP(slot);
  return unit && unit->AnimationCheckPlay();
}

bool LeagueCharaSd::CheckPauseSdChara(TYPE slot) const {
  // NONE has no figure to wait for, so it counts as paused. An empty slot, in contrast, reports
  // false.
  if (slot == TYPE::NONE) return true;
  const SSPUnit* unit = GetSSP(slot);
  return unit && unit->AnimationCheckPause();
}

}  // namespace League

// The registered name drops the namespace and matches the one linked in
// RegisterCharaNaviComponents.
PITCH_REGISTER_COMPONENT_AS(League::LeagueCharaSd, LeagueCharaSd)
