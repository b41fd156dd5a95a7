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

// From the template "League/MemberChangeBenchUnit": `_obj_bench` and `_obj_field` (bound by
// path) each hold a tile "League/MemberChangeUnit"; "back" and "Arrow" lie below the slot.
class MemberChangeBenchUnit : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr const char* TEMPLATE = "League/MemberChangeBenchUnit";

  // Binds both tiles as locked bench tiles (a holder without its tile is logged).
  void Setup(MemberChangeDrag* drag, int32_t index);
  // Shows a bench slot of the dialog's rules.
  void SetData(const MemberChange::BenchSlot& slot);
  int32_t index() const { return _index; }
  MemberChange::STATE state() const { return _state; }
  MemberChangeUnit* GetBenchUnit() const { return _unit_bench.get(); }
  MemberChangeUnit* GetFieldUnit() const { return _unit_field.get(); }

  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_bench;
  engine::ObjRef<engine::SceneObject> _obj_field;
  MemberChangeDrag* _drag = nullptr;
  int32_t _index = -1;
  MemberChange::STATE _state = MemberChange::STATE::NONE;
  engine::ObjRef<MemberChangeUnit> _unit_bench;
  engine::ObjRef<MemberChangeUnit> _unit_field;
};

}  // namespace LeagueGame2
