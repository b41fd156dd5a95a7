/*
 * Runs one value panel, from drawing its value to the animation after a hit. A ball entering the
 * trigger is handed to the manager's Hit, which scores it and starts hitNextPanel; a hit on all
 * panels comes in through hitAction, which scores for itself. The animation is a chain of
 * hitNextPanel, hitNextPanel_2 and hitNextPanel_after, linked by timed tweens. Only the last step
 * moves on to the next value, so _point keeps the struck value while the chain runs.
 */
#include "startup/download/DownLoadingPanelEnemy.h"

#include <string>

#include "display/text/TextUnit.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/time/Tween.h"
#include "startup/download/DownLoadingBalls.h"
#include "startup/download/DownLoadingNumUnit.h"
#include "startup/download/DownloadingManager.h"

namespace Downloading {

PITCH_REGISTER_COMPONENT(DownLoadingPanelEnemy)

void DownLoadingPanelEnemy::SetRow(int32_t row, int32_t position) {
  // Both indexes must be 0 to 3, as the table is read without a check. Row 3 at position 1 gives
  // -1, which is one heart.
  _panle_type = row;
  _hit_count = position;
  _point = kRows[static_cast<size_t>(row)][static_cast<size_t>(position)];
}

void DownLoadingPanelEnemy::init() {
  init_gold();
  ShowValue();
}

void DownLoadingPanelEnemy::init_gold() {
  DownloadingManager* game = DownloadingManager::Instance();
  SetRow(game ? game->DrawPanelRow() : 0, 0);
  engine::SetShown(panel_obj_list[0], true);
  engine::SetShown(panel_obj_list[1], false);
  engine::SetShown(panel_obj_list[2], false);
  engine::SetShown(hit_effect_obj, false);
  engine::SetShown(_get_point_unit, false);
}

void DownLoadingPanelEnemy::setGoldEnemyPoint() {
  DownloadingManager* game = DownloadingManager::Instance();
  // Replaces the row that init_gold drew, so a gold panel can start at any of the four positions.
  SetRow(game ? game->DrawPanelRow() : 0, game ? game->DrawRange(0, 4) : 0);
  ShowValue();
}

void DownLoadingPanelEnemy::ShowValue() {
  if (point_unit) {
    point_unit->gameObject()->SetActive(true);
    // The digit display turns negative numbers into 0, so it gets the magnitude, while the label
    // keeps the sign: -1 shows as 1 and "-1".
    point_unit->num(_point < 0 ? -_point : _point);
  }
  if (panel_point_text) panel_point_text->SetText(std::to_string(_point));
}

void DownLoadingPanelEnemy::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject()->tag() != "Player") return;
  auto* flying = other.gameObject()->GetComponent<DownLoadingHitObject>();
  DownloadingKickBall* ball = flying ? flying->ball() : nullptr;
  DownloadingManager* game = DownloadingManager::Instance();
  // Only a ball in flight hits; the one that just hit is already back at its lane.
  if (!ball || ball->IsReady() || !game) return;
  game->Hit(*this, *ball);
}

void DownLoadingPanelEnemy::hitAction() {
  engine::SetShown(hit_effect_obj, false);
  engine::SetShown(panel_obj_list[0], true);
  engine::SetShown(panel_obj_list[1], false);
  engine::SetShown(point_unit, true);
  DownloadingManager* game = DownloadingManager::Instance();
  if (game) {
    // A gold panel of 20 adds 200 points here, and one of -1 adds 10 hearts.
    const int32_t times = _enemy_type == kGoldPanel ? 10 : 1;
    if (_point >= 0)
      game->addPoint(_point * times);
    else
      game->addHeart(-_point * times);
  }
  hitNextPanel();
  if (game) game->addHit();
}

void DownLoadingPanelEnemy::ScaleHitLooks(float to, float seconds,
                                          void (DownLoadingPanelEnemy::*then)()) {
  // The panel can be destroyed while a tween runs, so the completion step goes through a reference
  // that is tested first.
  engine::ObjRef<DownLoadingPanelEnemy> self = this;
  for (const engine::ObjRef<engine::SceneObject>& look : {panel_obj_list[1], hit_effect_obj}) {
    if (!look) continue;
    engine::ObjRef<engine::SceneObject> target = look;
    engine::TweenSettings settings;
    settings.name = "HitScale";
    settings.time = seconds;
    settings.ease = engine::EaseType::linear;
    // Starts from the present size, so the same helper serves both growing and shrinking.
    const float from = look->localScale().x;
    engine::Tween::Value(look.get(), from, to, settings, [target](float s) {
      if (target) target->SetLocalScale({s, s, 1.0f});
    });
  }
  // The completion step runs on the panel, after the scaling.
  engine::TweenSettings step;
  step.name = "HitStep";
  step.time = seconds;
  step.ease = engine::EaseType::linear;
  step.on_complete = [self, then] {
    if (self) (self.get()->*then)();
  };
  // The value is unused; this tween is a timer for the next step, and it runs even if both looks
  // are missing.
  engine::Tween::Value(gameObject(), 0.0f, 1.0f, step, [](float) {});
}

void DownLoadingPanelEnemy::hitNextPanel() {
  engine::SetShown(hit_effect_obj, true);
  engine::SetShown(panel_obj_list[0], false);
  engine::SetShown(panel_obj_list[1], true);
  // Shows the panel's own value without multipliers: a 20 struck by a pink ball scores 40 but
  // shows 20. Hearts show nothing here.
  if (_point > 0 && _get_point_unit) {
    _get_point_unit->gameObject()->SetActive(true);
    _get_point_unit->num(_point);
  }
  if (_enemy_type == kNormalPanel) engine::SetShown(point_unit, false);
  ScaleHitLooks(1.5f, 0.2f, &DownLoadingPanelEnemy::hitNextPanel_2);
}

void DownLoadingPanelEnemy::hitNextPanel_2() {
  engine::SetShown(panel_obj_list[0], true);
  engine::SetShown(panel_obj_list[1], false);
  // The hit look is already hidden but is still scaled back to 1, so the next hit grows it from
  // normal size.
  ScaleHitLooks(1.0f, 0.1f, &DownLoadingPanelEnemy::hitNextPanel_after);
}

void DownLoadingPanelEnemy::hitNextPanel_after() {
  engine::SetShown(_get_point_unit, false);
  // Wraps within the row: row 0 goes 10, 15, 20, 25 and then 10 again.
  SetRow(_panle_type, (_hit_count + 1) % 4);
  // A normal panel that reaches a heart value shows the heart look in place of a number; other
  // values return to the plain look.
  if (_enemy_type == kNormalPanel && _point < 0) {
    engine::SetShown(panel_obj_list[0], false);
    engine::SetShown(panel_obj_list[2], true);
    engine::SetShown(point_unit, false);
    if (panel_point_text) panel_point_text->SetText("");
  } else {
    engine::SetShown(panel_obj_list[2], false);
    engine::SetShown(panel_obj_list[0], true);
    ShowValue();
  }
  engine::SetShown(hit_effect_obj, false);
  // Kept last, because destroyGoldEnemy destroys this panel's own object.
  if (_enemy_type == kGoldPanel)
    if (DownloadingManager* game = DownloadingManager::Instance()) game->destroyGoldEnemy();
}

void DownLoadingPanelEnemy::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("text", panel_point_text);
  reader.BindList("looks", panel_obj_list);
  reader.Bind("pointUnit", point_unit);
  reader.Bind("hitEffect", hit_effect_obj);
  reader.Bind("getPointUnit", _get_point_unit);
}

}  // namespace Downloading
