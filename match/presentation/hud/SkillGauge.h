#pragma once

// The side's SP gauge: up to seven balls of 100 points, each a vertical bar with its full
// picture; the shown value moves towards the target a step a frame. The ball is the template
// "League/skillBall".

#include <array>
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace SpriteUtil {
class BarSpriteRenderer;
}

namespace LeagueGame2 {

class SkillGauge : public engine::Component {
 public:
  static constexpr int BALL_NUM = 7;
  static constexpr int32_t BALL_VAL = 100;

  // Copies the "skillBall" template (found by name below) seven times, 0.4 apart. The copies
  // stay shown, so the balls are seen. `on_full_balls_changed` runs when a step changes the
  // number of full balls (the scene greys out the skills the points no longer pay).
  void Startup(std::function<void()> on_full_balls_changed = nullptr);

  void SetVal(int32_t val) { _target_val = val; }
  void SetVal_force(int32_t val) { _target_val = _now_val = val; }
  void SetSpeedRate(float rate) { _speed_rate = rate; }
  void SetActive(bool active);
  int32_t GetNowVal() const { return _now_val; }
  // Full balls up to the shown value, the next one part filled, the rest empty.
  void UpdateGauge();
  void Update() override;
  SpriteUtil::BarSpriteRenderer* GetBar(int i) const {
    return _bar_sprite_ary[static_cast<size_t>(i)].get();
  }
  engine::SceneObject* GetMaxBall(int i) const {
    return _max_ball_ary[static_cast<size_t>(i)].get();
  }

 private:
  std::array<engine::ObjRef<SpriteUtil::BarSpriteRenderer>, BALL_NUM> _bar_sprite_ary;
  std::array<engine::ObjRef<engine::SceneObject>, BALL_NUM> _max_ball_ary;
  std::function<void()> _on_full_balls_changed;
  int32_t _target_val = 0;
  int32_t _now_val = 0;
  bool _is_startup = false;
  float _speed_rate = 0.1f;
};

}  // namespace LeagueGame2
