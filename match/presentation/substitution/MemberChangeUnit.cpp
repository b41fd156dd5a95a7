// A substitution tile: its marks, its pulse and its drag.
#include "match/presentation/substitution/MemberChangeUnit.h"

#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/time/Time.h"
#include "match/presentation/substitution/MemberChangeBenchUnit.h"
#include "match/presentation/substitution/MemberChangeUnitLook.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"

namespace LeagueGame2 {

namespace {

// Shows one player tile and lets a pitch tile be dragged onto a bench slot. Setup comes before any
// drag, since it hands over the shared MemberChangeDrag; SetData then fills the tile and Update
// recolours it each frame. Pointer down claims select_field, so one tile moves at a time; drag
// follows the finger; up reserves the change if select_bench holds a slot, then puts the tile back
// and frees the claim.
constexpr float kDragDepth = 0.1f;

void SetLabel(TextUnit* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Only the mark at `shown` (none for -1).
void ShowOnly(const std::vector<engine::ObjRef<engine::SceneObject>>& marks, int32_t shown) {
  for (std::size_t i = 0; i < marks.size(); ++i)
    engine::SetShown(marks[i].get(), static_cast<int32_t>(i) == shown);
}

// Every sprite of the tile, active or not.
void ForEachSprite(engine::SceneObject* obj,
                   const std::function<void(engine::SpriteRenderer&)>& f) {
  if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) f(*sprite);
  for (engine::SceneObject* child : obj->children()) ForEachSprite(child, f);
}

}  // namespace

void MemberChangeUnit::Setup(MemberChangeDrag* drag, bool bench_flg) {
  _drag = drag;
  _bench_flg = bench_flg;
  _base_pos = gameObject()->position();
  if (auto* collider = gameObject()->GetComponent<engine::Collider2D>())
    collider->SetEnabled(!bench_flg);
}

void MemberChangeUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _sprite_chara, _bar_stamina, _obj_position, _obj_state, _text_name,
                   _text_stamina, _obj_rental);
}

void MemberChangeUnit::SetData(const MemberChange::Tile& tile, bool rental) {
  engine::SceneObject* self = gameObject();
  _index = tile._index;
  // Without a formation slot the position is -1, which hides all position marks.
  _position = tile._position ? tile._position->ToStdCharaPosition() : -1;
  const Chara* chara = tile._chara;
  ShowOnly(_obj_position, _position);
  SetLabel(_text_name.get(), GetMemberChangeNameText(_index, chara ? chara->GetName() : ""));
  SetLabel(_text_stamina.get(),
           chara ? GetMemberChangeStaminaText(chara->GetStamina(), chara->GetStaminaMax()) : "");
  if (SpriteUtil::BarSpriteRenderer* bar = _bar_stamina.get()) {
    bar->SetParam(chara ? chara->GetStamina() : 0, chara ? chara->GetStaminaMax() : 0,
                  SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  }
  if (!_bench_flg && tile._position) {
    self->SetLocalPosition({tile._place.x, tile._place.y, 0.0f});
    engine::SetShown(self->Find("Unit/Staminagauge_pinch"), chara && chara->IsStaminaPinch());
  }
  // Read after the move above, because OnPointerUp returns the tile to this world position; read
  // earlier, it would send the tile back to its former place.
  _base_pos = self->position();
  engine::SetShown(_obj_rental.get(), rental);
  _lock_flg = tile._lock_flg;
  SetState(tile._state);
}

void MemberChangeUnit::SetState(MemberChange::UNIT_STATE state) {
  _state = state;
  // The state's number is the index of its mark, so a state with no mark at that index hides them
  // all.
  ShowOnly(_obj_state, static_cast<int32_t>(state));
}

bool MemberChangeUnit::IsDragged() const {
  return _drag && _drag->select_field.get() == this;
}

void MemberChangeUnit::SetLayer(const char* layer) {
  // Sprites and texts are moved by separate calls; both must get the same layer or a dragged tile
  // would come apart.
  ForEachSprite(gameObject(), [layer](engine::SpriteRenderer& s) { s.SetSortingLayerName(layer); });
  TextUnit::SetSortingLayer(gameObject(), layer);
}

void MemberChangeUnit::Update() {
  // The pulse is read from the common clock, so the tiles that pulse do so in step.
  if (engine::SpriteRenderer* sprite = _sprite_chara.get())
    sprite->SetColor(GetMemberChangeTileColor(_bench_flg, _lock_flg, _state, engine::Time::time()));
}

void MemberChangeUnit::OnPointerDown(const engine::PointerEvent& event) {
  engine::Camera* camera = _drag ? _drag->camera.get() : nullptr;
  if (!camera || _drag->select_field || _lock_flg || _bench_flg) return;
  SetLayer("front");
  const engine::Vec3 at = gameObject()->position();
  // Keeps the tile's screen depth, which ScreenToWorld needs to place the finger at the same
  // distance from the camera.
  _screen_point = camera->WorldToScreen(at);
  const engine::Vec3 finger =
      camera->ScreenToWorld({event.screenPosition.x, event.screenPosition.y, _screen_point.z});
  // The gap between tile and finger is kept through the drag. A tile at x 2.0 pressed at 1.8 stays
  // 0.2 ahead instead of jumping to centre on the finger.
  _offset = {at.x - finger.x, at.y - finger.y, at.z - finger.z};
  _drag->select_field = this;
}

void MemberChangeUnit::OnPointerDrag(const engine::PointerEvent& event) {
  engine::Camera* camera = _drag ? _drag->camera.get() : nullptr;
  // A lock set in mid-drag stops the tile where it is; OnPointerUp does not test the lock, so the
  // tile still gets back.
  if (!camera || !IsDragged() || _lock_flg) return;
  // A little deeper than where it began, so the slot under the finger is hit before it.
  const engine::Vec3 finger = camera->ScreenToWorld(
      {event.screenPosition.x, event.screenPosition.y, _screen_point.z + kDragDepth});
  gameObject()->SetWorldPosition(
      {finger.x + _offset.x, finger.y + _offset.y, finger.z + _offset.z});
  // Shifts the visible part against the 0.1 added to the root's depth, so the picture does not
  // sink with the touch area.
  if (engine::SceneObject* unit = gameObject()->Find("Unit"))
    unit->SetLocalPosition({0, 0, -kDragDepth});
}

void MemberChangeUnit::OnPointerUp(const engine::PointerEvent& /*event*/) {
  if (!IsDragged()) return;
  if (MemberChangeBenchUnit* target = _drag->select_bench.get()) {
    if (_drag->reserve) _drag->reserve(target->index(), _index);
    // Cleared so that the next drag does not reserve with this slot again.
    _drag->select_bench = nullptr;
  }
  // The tile returns with or without a slot under it, since a drop only reserves the change.
  gameObject()->SetWorldPosition(_base_pos);
  if (engine::SceneObject* unit = gameObject()->Find("Unit")) unit->SetLocalPosition({});
  _drag->select_field = nullptr;
  SetLayer("middle");
}

PITCH_REGISTER_COMPONENT(MemberChangeUnit)

}  // namespace LeagueGame2
