#pragma once

// The skill cut-in's panel: who uses which skill (name, position mark, the side's title back),
// the balls the skill costs and the side's SP balls draining by that cost. The cut-in demo
// player sets it when a skill cut-in starts and drains it from its timeline. Its layout is the
// template "League/SkillUI".

#include <array>
#include <cstdint>
#include <functional>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"

class SkillDataActive;

namespace LeagueGame2 {

class Chara;
class SkillGauge;
enum class POSITION_CATEGORY : int32_t;

class SkillUI : public engine::Component {
 public:
  // At most this many cost balls show, whatever the skill costs.
  static constexpr int32_t COST_BALL_MAX = 7;

  // Adds the SP gauge to "BallList" (faster than the HUD's), maps the position marks under
  // "SkillPanel/player/position" and keeps the title backs. `on_full_balls_changed` is the
  // scene's skill-panel refresh.
  void Startup(std::function<void()> on_full_balls_changed = nullptr);
  // Nothing without a player or a skill.
  void SetSkill(Chara* chara, const SkillDataActive* skill, int32_t start_sp_point);
  // The gauge drains to the start SP less the skill's cost in match SP.
  void ApplyUseSkillVal();
  void SetNowSkillVal(int32_t val, bool is_force);
  void SetPosition(POSITION_CATEGORY category);
  void SetActive(bool active);

  SkillGauge* GetSkillGauge() const { return _skill_gauge; }

 private:
  SkillGauge* _skill_gauge = nullptr;
  Chara* _use_chara = nullptr;
  const SkillDataActive* _use_skill = nullptr;
  int32_t _start_sp_point = 0;
  engine::SceneObject* _title_wnd_1p = nullptr;
  engine::SceneObject* _title_wnd_2p = nullptr;
  // By category: FW, MF, DF, GK.
  std::array<engine::SceneObject*, 4> _pos_obj_map{};
};

}  // namespace LeagueGame2
