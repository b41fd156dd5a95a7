/*
 * Runs the kickable balls and the three-symbol queue that feeds them. A tap calls Kick, which
 * hides the resting ball, plays the kick animation and tweens the hit object along its lane. The
 * flight ends either in the tween's completion or in OnHit when a panel is struck. Both go through
 * setBallSymbol, which takes the next type from the queue, puts the hit object back and arms the
 * ball again. _kick_flg is false from tap to landing, and panels read it through IsReady to tell a
 * flight from a resting ball.
 */
#include "startup/download/DownLoadingBalls.h"

#include <algorithm>

#include "display/anim/SSPUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"
#include "startup/download/DownloadingManager.h"
#include "startup/download/MiniGameAnimation.h"
#include "ui/control/ButtonAction.h"

namespace Downloading {

namespace {

// Above the balls (40) and the panels.
constexpr int kKickOrder = 45;

}  // namespace

PITCH_REGISTER_COMPONENT(DownLoadingNextBallSymbol)
PITCH_REGISTER_COMPONENT(DownLoadingNextBallMark)
PITCH_REGISTER_COMPONENT(DownLoadingHitObject)
PITCH_REGISTER_COMPONENT(DownloadingKickBall)

void ShowLook(const std::array<engine::ObjRef<engine::SceneObject>, 3>& looks, int32_t type) {
  // A type outside 0 to 2 matches no index and hides all the looks; symbolHide passes -1 for this.
  for (size_t i = 0; i < looks.size(); ++i)
    if (looks[i]) looks[i]->SetActive(static_cast<int32_t>(i) == type);
}

void DownLoadingNextBallSymbol::setBallsymbol(int32_t type) {
  b_type = type;
  ShowLook(_looks, type);
}

void DownLoadingNextBallSymbol::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("normal", _looks[0]);
  reader.Bind("pink", _looks[1]);
  reader.Bind("gold", _looks[2]);
}

void DownLoadingNextBallMark::initBallSet() {
  DownloadingManager* game = DownloadingManager::Instance();
  for (auto& symbol : _next)
    if (symbol && game) symbol->setBallsymbol(game->getNextBallType());
}

int32_t DownLoadingNextBallMark::getNextBalltype() {
  // Read before the shift below overwrites it; an empty first slot counts as a normal ball.
  const int32_t first = _next[0] ? _next[0]->getBallType() : kNormalBall;
  // Goes from front to back, so a symbol reads its neighbour before that one changes: a queue of
  // 0, 1, 2 returns 0 and becomes 1, 2 and a new draw.
  for (size_t i = 0; i + 1 < _next.size(); ++i)
    if (_next[i] && _next[i + 1]) _next[i]->setBallsymbol(_next[i + 1]->getBallType());
  DownloadingManager* game = DownloadingManager::Instance();
  if (_next[2] && game) _next[2]->setBallsymbol(game->getNextBallType());
  return first;
}

void DownLoadingNextBallMark::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("next1", _next[0]);
  reader.Bind("next2", _next[1]);
  reader.Bind("next3", _next[2]);
}

DownloadingKickBall::DownloadingKickBall() = default;
DownloadingKickBall::~DownloadingKickBall() = default;

std::string DownloadingKickBall::KickAnimation(int32_t type, int lane) {
  const char* kind = type == kPinkBall ? "slw_0" : type == kGoldBall ? "shrp_0" : "str_0";
  // The lane is clamped to the range of kLaneX, 0 to 3: pink in lane 2 gives "slw_02", and lane 7
  // gives "slw_03".
  return kind + std::to_string(std::clamp(lane, 0, static_cast<int>(kLaneX.size()) - 1));
}

void DownloadingKickBall::init() {
  if (!_ball_ssp_view) {
    _ball_ssp_view = SSPUnit::CreateSSPViewObj(gameObject());
  }
  if (_kick) {
    _kick->SetDecisionState(ButtonAction::State::NONE);
    _kick->SetActionFunction([this] { Kick(); });
  }
  if (hit_obj) {
    // The resting place must be recorded before the first setBallSymbol, which moves the hit
    // object to it.
    base_hitobj_position = hit_obj->localPosition();
    hit_obj_type = hit_obj->GetComponent<DownLoadingHitObject>();
    if (hit_obj_type) hit_obj_type->SetBall(this);
  }
}

void DownloadingKickBall::Kick() {
  // Taps during a flight are dropped until setBallSymbol sets the flag again.
  if (!_kick_flg) return;
  symbolHide();
  _kick_flg = false;
  PlayKick();
  switch (set_ball_type) {
    case kPinkBall:
      pink_action();
      return;
    case kGoldBall:
      gold_action();
      return;
    default:
      normal_action();
  }
}

void DownloadingKickBall::symbolHide() {
  if (shadow_obj) shadow_obj->SetActive(false);
  ShowLook(_looks, -1);
}

void DownloadingKickBall::Fly(float y, float seconds, float delay) {
  if (!hit_obj) return;
  const engine::Vec3 from = hit_obj->localPosition();
  // The lane index wraps at four, so it cannot run past kLaneX; z stays as it was.
  const engine::Vec3 to{kLaneX[static_cast<size_t>(ball_position) % kLaneX.size()], y, from.z};
  // The callbacks hold references and test them, because the ball or its object may be gone before
  // the tween ends.
  engine::ObjRef<engine::SceneObject> flying = hit_obj;
  engine::ObjRef<DownloadingKickBall> self = this;
  engine::TweenSettings settings;
  settings.name = kFlight;
  settings.time = seconds;
  settings.delay = delay;
  settings.ease = engine::EaseType::linear;
  settings.on_complete = [self] {
    if (self) self->setBallSymbol();
  };
  engine::Tween::Value(hit_obj.get(), from, to, settings, [flying](engine::Vec3 at) {
    if (flying) flying->SetLocalPosition(at);
  });
}

void DownloadingKickBall::normal_action() {
  Fly(1.5f, 0.5f, 0.0f);
}

// The flight waits 0.4 seconds and takes 0.5, so an unhindered pink ball lands 0.9 seconds after
// the tap.
void DownloadingKickBall::pink_action() {
  Fly(1.5f, 0.5f, 0.4f);
}

// Flies higher than the others, to 2.5 instead of 1.5, and lands after 1.25 + 0.2 = 1.45 seconds.
void DownloadingKickBall::gold_action() {
  Fly(2.5f, 0.2f, 1.25f);
}

void DownloadingKickBall::OnHit() {
  if (hit_obj) engine::Tween::Stop(hit_obj.get(), kFlight);
  // Set before setBallSymbol, so that a gold ball which struck a panel does not set off allHit
  // again on landing.
  _is_hit = true;
  setBallSymbol();
}

void DownloadingKickBall::PlayKick() {
  if (!_ball_ssp_unit_g) _ball_ssp_unit_g = std::make_unique<SSPUnit>();
  if (!PlayMiniGameAnimation(*_ball_ssp_unit_g, KickAnimation(set_ball_type, ball_position),
                             _ball_ssp_view.get(), kKickOrder, 1))
    return;
  // Drawn by the scene's interface camera, over the game.
  _ball_ssp_unit_g->_obj->SetLayerRecursively(engine::Layers::NameToLayer("Interface"));
  _ball_ssp_unit_g->SetPos_Z(-5.0f);
}

void DownloadingKickBall::setBallSymbol() {
  // Back at its place: the kick's animation goes.
  if (_ball_ssp_unit_g) _ball_ssp_unit_g->Delete();
  DownloadingManager* game = DownloadingManager::Instance();
  // Must come before the next type is drawn, as it tests the type that was just kicked. The call
  // at start-up finds _kick_flg still true and skips it.
  if (!_kick_flg && !_is_hit && set_ball_type == kGoldBall && game) game->allHit();
  set_ball_type = n_ballMark ? n_ballMark->getNextBalltype() : kNormalBall;
  // Panels reach the ball through this component, so its type is kept equal to the ball's.
  if (hit_obj_type) hit_obj_type->setType(set_ball_type);
  if (shadow_obj) shadow_obj->SetActive(true);
  ShowLook(_looks, set_ball_type);
  returnHitSymbol();
  _kick_flg = true;
  _is_hit = false;
}

void DownloadingKickBall::returnHitSymbol() {
  if (hit_obj) hit_obj->SetLocalPosition(base_hitobj_position);
}

void DownloadingKickBall::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("normal", _looks[0]);
  reader.Bind("pink", _looks[1]);
  reader.Bind("gold", _looks[2]);
  reader.Bind("mark", n_ballMark);
  reader.Bind("hitObj", hit_obj);
  reader.Bind("shadow", shadow_obj);
  reader.Bind("kick", _kick);
  ball_position = reader.GetInt("lane", ball_position);
}

}  // namespace Downloading
