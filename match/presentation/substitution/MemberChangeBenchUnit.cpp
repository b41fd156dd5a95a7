// A substitution bench slot: its state, its highlight and the drop target.
#include "match/presentation/substitution/MemberChangeBenchUnit.h"

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "match/presentation/substitution/MemberChangeUnit.h"
#include "match/presentation/substitution/MemberChangeUnitLook.h"

namespace LeagueGame2 {

namespace {

// Shows one bench slot of the rules and makes it a drop target through the drag record it shares
// with the tiles. Setup must run first, as it finds the two tiles as the first child of their
// holders; SetData then copies in the slot's state. Update uses that state to decide whether the
// slot reacts to the pointer, and the pointer handlers record or clear this slot as the target,
// which Update then highlights.
MemberChangeUnit* TileUnder(engine::SceneObject* holder) {
  engine::SceneObject* tile =
      holder && !holder->children().empty() ? holder->children().front() : nullptr;
  MemberChangeUnit* unit = tile ? tile->GetComponent<MemberChangeUnit>() : nullptr;
  if (holder && !unit)
    engine::LogError("MemberChangeBenchUnit '" + holder->Path() + "': no tile below it");
  return unit;
}

}  // namespace

void MemberChangeBenchUnit::Setup(MemberChangeDrag* drag, int32_t index) {
  _drag = drag;
  _index = index;
  _unit_bench = TileUnder(_obj_bench.get());
  _unit_field = TileUnder(_obj_field.get());
  for (MemberChangeUnit* tile : {_unit_bench.get(), _unit_field.get()}) {
    if (!tile) continue;
    tile->Setup(drag, true);
    tile->SetLock(true);
  }
}

void MemberChangeBenchUnit::SetData(const MemberChange::BenchSlot& slot) {
  _state = slot._state;
  gameObject()->SetActive(slot._shown);
  if (MemberChangeUnit* bench = _unit_bench.get()) {
    bench->SetData(slot._bench, false);
    // Locked whatever the slot's own flag says, because tiles on the bench side are not meant to
    // be dragged.
    bench->SetLock(true);
  }
  const bool changed =
      _state == MemberChange::STATE::RESERVE || _state == MemberChange::STATE::EXCHANGE;
  if (MemberChangeUnit* field = _unit_field.get()) {
    field->gameObject()->SetActive(changed && slot._field._shown);
    // A free slot has no pitch player to show, so its second tile is only hidden and not refilled.
    if (changed) field->SetData(slot._field, false);
    field->SetLock(true);
  }
  if (engine::SceneObject* arrow = gameObject()->Find("Arrow")) arrow->SetActive(changed);
}

void MemberChangeBenchUnit::Update() {
  const bool dragging = _drag && _drag->select_field;
  if (auto* collider = gameObject()->GetComponent<engine::Collider2D>())
    collider->SetEnabled(dragging && _state == MemberChange::STATE::NONE);
  engine::SceneObject* back = gameObject()->Find("back");
  if (auto* sprite = back ? back->GetComponent<engine::SpriteRenderer>() : nullptr) {
    const bool target = _drag && _drag->select_bench.get() == this;
    sprite->SetColor(GetMemberChangeBenchBackColor(target, engine::Time::time()));
  }
}

void MemberChangeBenchUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_bench, _obj_field);
}

void MemberChangeBenchUnit::OnPointerEnter(const engine::PointerEvent& /*event*/) {
  MemberChangeUnit* dragged = _drag ? _drag->select_field.get() : nullptr;
  if (!dragged || dragged->bench_flg()) return;
  // The count is a callback that may be unset, so it is tested before the call; with no change
  // left the slot is not offered as a target.
  if (!_drag->change_num || _drag->change_num() < 1) return;
  _drag->select_bench = this;
}

void MemberChangeBenchUnit::OnPointerExit(const engine::PointerEvent& /*event*/) {
  // Clears the target only if it is still this slot; if the pointer has already entered a
  // neighbour, that newer choice is kept.
  if (_drag && _drag->select_bench.get() == this) _drag->select_bench = nullptr;
}

PITCH_REGISTER_COMPONENT(MemberChangeBenchUnit)

}  // namespace LeagueGame2
