// One bench slot of the substitution dialog: the bench player's tile, the tile of the pitch
// player concerned once a change is reserved or carried out, the arrow between them; the
// drop target of a dragged pitch tile.
#pragma once

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/substitution/MemberChange.h"

namespace LeagueGame2 {

struct MemberChangeDrag;
class MemberChangeUnit;

class MemberChangeBenchUnit : public engine::Component, public engine::PointerHandler {
 public:
  // The slot's object holds "bench" and "field" (each with a tile) and "back" and "Arrow".
  void Setup(MemberChangeDrag* drag, int32_t index);
  // Shows a bench slot of the dialog's rules.
  void SetData(const MemberChange::BenchSlot& slot);
  int32_t index() const { return _index; }
  MemberChange::STATE state() const { return _state; }
  MemberChangeUnit* GetBenchUnit() const { return _unit_bench.get(); }
  MemberChangeUnit* GetFieldUnit() const { return _unit_field.get(); }

  void Update() override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

 private:
  MemberChangeDrag* _drag = nullptr;
  int32_t _index = -1;
  MemberChange::STATE _state = MemberChange::STATE::NONE;
  engine::ObjRef<MemberChangeUnit> _unit_bench;
  engine::ObjRef<MemberChangeUnit> _unit_field;
};

}  // namespace LeagueGame2
