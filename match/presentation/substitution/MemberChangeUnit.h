// One player tile of the substitution dialog: icon, stamina, position and IN/OUT marks, name
// with the slot mark, rental and pinch marks. A pitch tile can be dragged with a finger onto
// a bench slot, which reserves that change.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/substitution/MemberChange.h"

class TeamBtlDataI;
class TeamBtlDataW;
class TextUnit;

namespace SpriteUtil {
class BarSpriteRenderer;
}

namespace StdChara {
class CharaDataEx;
}

namespace LeagueGame2 {

class MemberChangeBenchUnit;
class MemberChangeUnit;

// What the tiles and bench slots of one dialog share: the tile being dragged, the slot under
// it, the camera the finger is read through, and the dialog's count and reservation.
struct MemberChangeDrag {
  engine::ObjRef<MemberChangeUnit> select_field;
  engine::ObjRef<MemberChangeBenchUnit> select_bench;
  engine::ObjRef<engine::Camera> camera;
  std::function<int32_t()> change_num;
  // (bench slot index, pitch member index).
  std::function<void(int32_t, int32_t)> reserve;
};

// What a tile's badges read of the match: the dialog's event (-1: none), the match's league
// id and its team-battle records (null outside a team battle).
struct MemberChangeBadges {
  int32_t event_id = -1;
  int32_t league_id = 0;
  const TeamBtlDataI* team_btl_i = nullptr;
  const TeamBtlDataW* team_btl_w = nullptr;
};

// Its parts come from the template "League/MemberChangeUnit" (the fields below, bound by path)
// and, by path under it, "Unit" with "Staminagauge_pinch", "event_pointUp" (its "text" and
// sign) and "bouns_pointUp" (a number display).
class MemberChangeUnit : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr const char* TEMPLATE = "League/MemberChangeUnit";

  // `drag` must outlive the tile (the dialog owns both). Bench tiles never move or pulse, and
  // their touch area is off, so the slot under a dragged tile is hit.
  void Setup(MemberChangeDrag* drag, bool bench_flg);
  // Shows a tile of the dialog's rules. A pitch tile also moves to its place in the dialog's
  // pitch; `rental` shows the rental mark.
  void SetData(const MemberChange::Tile& tile, bool rental);
  void SetState(MemberChange::UNIT_STATE state);
  // The player's icon, else her match face (the flat placeholder stays, logged once per card,
  // without either), the card's event-point badge (shown for a bonus above 0) and its
  // team-battle badge.
  void SetCard(const Chara* chara, const StdChara::CharaDataEx* card,
               const MemberChangeBadges& badges);
  // The team-battle badge: shown with the card's bonus on the user's side when the league id
  // is a team battle's, the match has both its records and the card has a special row.
  void SetBounsParam(const StdChara::CharaDataEx* card, const MemberChangeBadges& badges);
  void SetLock(bool lock) { _lock_flg = lock; }
  int32_t index() const { return _index; }
  bool bench_flg() const { return _bench_flg; }
  bool IsLock() const { return _lock_flg; }
  MemberChange::UNIT_STATE state() const { return _state; }

  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  bool IsDragged() const;
  void SetLayer(const char* layer);

  engine::ObjRef<engine::SpriteRenderer> _sprite_chara;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _bar_stamina;
  // Shown at the index of the position (0 FW .. 3 GK) and of the state (0 IN, 1 OUT).
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_position;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_state;
  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<TextUnit> _text_stamina;
  engine::ObjRef<engine::SceneObject> _obj_rental;
  MemberChangeDrag* _drag = nullptr;
  bool _bench_flg = false;
  bool _lock_flg = false;
  int32_t _index = -1;
  int32_t _position = -1;
  // The card whose missing icon was last logged, so a refresh does not log it again.
  const StdChara::CharaDataEx* _logged_card = nullptr;
  MemberChange::UNIT_STATE _state = MemberChange::UNIT_STATE::NONE;
  engine::Vec3 _screen_point;
  engine::Vec3 _offset;
  engine::Vec3 _base_pos;
};

}  // namespace LeagueGame2
