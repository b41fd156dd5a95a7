// The SP balls: building them, redrawing them and draining or filling them over frames.

#include "match/presentation/hud/SkillGauge.h"

#include <algorithm>

#include "display/sprite/BarSpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"

namespace LeagueGame2 {

// Shows a point value as a row of balls and walks the shown value to a target over frames. Startup
// copies the template and keeps each copy's bar and full picture; the setters change only numbers,
// and Update moves `_now_val` and redraws through UpdateGauge. Startup has to succeed first, since
// Update returns until then. A forced value makes both numbers equal, so Update sees nothing to do
// and the caller must call UpdateGauge to redraw.
void SkillGauge::Startup(std::function<void()> on_full_balls_changed) {
  _on_full_balls_changed = std::move(on_full_balls_changed);
  engine::SceneObject* self = gameObject();
  engine::SceneObject* templ = self->FindDeep("skillBall");
  if (templ == nullptr) {
    engine::LogError("SkillGauge: no \"skillBall\" under " + self->Path());
    return;
  }
  for (size_t i = 0; i < BALL_NUM; ++i) {
    engine::SceneObject* ball = engine::Instantiate(templ, self);
    engine::SceneObject* gage = ball->FindDeep("gage");
    _max_ball_ary[i] = ball->FindDeep("gage_MAX");
    if (gage != nullptr) {
      auto* bar = CommonScene::Add_OR_GetComponent<SpriteUtil::BarSpriteRenderer>(gage);
      bar->SetParam(0, BALL_VAL, SpriteUtil::BarSpriteRenderer::DIR::VERTICAL);
      _bar_sprite_ary[i] = bar;
    }
    ball->SetLocalPosition(engine::Vec3{0.4f * static_cast<float>(i), 0, 0});
    ball->SetActive(true);
  }
  _is_startup = true;
  UpdateGauge();
}

void SkillGauge::SetActive(bool active) {
  gameObject()->SetActive(active);
}

void SkillGauge::UpdateGauge() {
  const int32_t full = _now_val / BALL_VAL;
  for (engine::ObjRef<engine::SceneObject>& max_ball : _max_ball_ary)
    if (max_ball) max_ball->SetActive(false);
  for (int32_t i = 0; i < BALL_NUM; ++i) {
    SpriteUtil::BarSpriteRenderer* bar = _bar_sprite_ary[static_cast<size_t>(i)].get();
    engine::SceneObject* max_ball = _max_ball_ary[static_cast<size_t>(i)].get();
    if (bar == nullptr) continue;
    // At 250 points `full` is 2: balls 0 and 1 show their full picture, ball 2 has its bar at 50
    // and the others stand at 0. At 700 no ball is part filled.
    if (i < full) {
      bar->Val(static_cast<float>(BALL_VAL));
      bar->gameObject()->SetActive(false);
      if (max_ball != nullptr) max_ball->SetActive(true);
    } else if (i == full) {
      bar->Val(static_cast<float>(_now_val % BALL_VAL));
      bar->gameObject()->SetActive(true);
    } else {
      bar->Val(0.0f);
    }
    bar->UpdateSprite();
  }
}

void SkillGauge::Update() {
  if (!_is_startup || _now_val == _target_val) return;
  // The rate counts in balls per call: 0.1 moves 10 points, 0.4 moves 40. A rate under 0.01 gives
  // a step of 0, and the value then stays where it is.
  const int32_t step = static_cast<int32_t>(_speed_rate * 100.0f);
  const int32_t full_before = _now_val / BALL_VAL;
  // The clamp stops at the target: from 225 to 210 in steps of 10 the value goes 215, then 210.
  _now_val = _now_val < _target_val ? std::min(_now_val + step, _target_val)
                                    : std::max(_now_val - step, _target_val);
  UpdateGauge();
  if (_now_val / BALL_VAL != full_before && _on_full_balls_changed) _on_full_balls_changed();
}

}  // namespace LeagueGame2
