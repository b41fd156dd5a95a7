#pragma once

// A player's parameter gauge on the command panels: shoot, dribble, pass and technic with
// highlight marks, the position mark, the side's colour, the name and the stamina bar.

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class NumericObj;

namespace LeagueGame2 {

class Chara;

// The parameter slots of the gauge.
enum class STATUS_INDEX : int32_t { NONE = -1, SHOOT = 0, DRIBBLE = 1, PASS = 2, TEC = 3, NUM = 4 };

class CharaGauge2 : public engine::Component {
 public:
  // Finds the parts under the object, then binds the player.
  void Startup(const Chara* chara);
  // Binds a player (or none): marks cleared, side colour, parameters, name and stamina.
  void SetChara(const Chara* chara);
  // Level 0 hides the parameter's mark, 1 and 2 show "lv1" / "lv2"; index -1 is ignored.
  void SetParamMarkLv(int32_t lv, STATUS_INDEX index);
  void SetDebugText(const std::string& text);
  const Chara* GetChara() const { return _chara; }
  // The first word of the name, "stamina/max" and the bar; nothing without a player.
  void UpdateNameStamina();
  void Update() override { UpdateNameStamina(); }

 private:
  void UpdateStatus();

  const Chara* _chara = nullptr;
  engine::ObjRef<engine::SceneObject> _status;
  engine::ObjRef<engine::SceneObject> _unit;
  std::array<engine::ObjRef<NumericObj>, 4> _status_num_obj_ary;
  std::array<engine::ObjRef<engine::SceneObject>, 4> _status_mark_obj_ary;
  engine::ObjRef<engine::SceneObject> _back_color;
  std::array<int32_t, 4> _status_mark_lv_ary{};
};

}  // namespace LeagueGame2
