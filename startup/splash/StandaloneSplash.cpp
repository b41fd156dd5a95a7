/*
 * Plays two pictures in turn as a small state machine: onUpdateSequense points at the step Update
 * runs, and the steps choose their successors. Each picture has a start, an idle and an end step.
 * The fade routine runs beside them and shares _fadeAlpha, which Update copies to the renderer,
 * and _isFade, which the end steps wait on. The sprites have to be set before the start steps read
 * them.
 */
#include "startup/splash/StandaloneSplash.h"

#include "engine/Engine.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

PITCH_REGISTER_COMPONENT(StandaloneSplash)

void StandaloneSplash::Key::Update(bool touching) {
  // Both edges compare against the previous _key, so it is overwritten last. Touches of off, on,
  // on, off give down on the second frame only and up on the fourth.
  _keyUp = _key && !touching;
  _keyDown = touching && !_key;
  _key = touching;
}

void StandaloneSplash::SetSplashSprites(std::shared_ptr<engine::Sprite> first,
                                        std::shared_ptr<engine::Sprite> second) {
  _splash1Sprite = std::move(first);
  _splash2Sprite = std::move(second);
}

void StandaloneSplash::Start() {
  _isFade = false;
  _fadeAlpha = 0;
  _timeElapsed = 0;
  _splashSpriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  _key = Key();
  onUpdateSequense = &StandaloneSplash::OnUpdateSplash1Start;
}

void StandaloneSplash::Update() {
  engine::Engine* engine = engine::Engine::Current();
  const bool touching =
      engine && (engine->input().GetMouseButton(0) || engine->input().touchCount() > 0);
  _key.Update(touching);
  engine::SpriteRenderer* renderer = _splashSpriteRenderer.get();
  if (renderer) {
    engine::Color color = renderer->color();
    // The alpha is applied before the step runs, so when an end step sees the fade over, the
    // renderer already has its final value.
    color.a = _fadeAlpha;
    renderer->SetColor(color);
  }
  (this->*onUpdateSequense)(renderer);
}

engine::Routine StandaloneSplash::Fade(float from, float to, float interval) {
  _isFade = true;
  _fadeAlpha = from;
  float time = 0;
  while (time <= interval) {
    // Fading from 1 to 0 over 0.2 seconds gives 0.75 at 0.05 seconds. An interval of zero takes
    // the fraction 1, which avoids the division and lands on the target at once.
    _fadeAlpha = from + (to - from) * (interval > 0 ? time / interval : 1.0f);
    time += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  _isFade = false;
  // The loop stops short of the target unless a frame falls exactly on the interval, so the end
  // value is set here.
  _fadeAlpha = to;
}

engine::Routine StandaloneSplash::FadeInCoroutine(float interval) {
  return Fade(0, 1, interval);
}

engine::Routine StandaloneSplash::FadeOutCoroutine(float interval) {
  return Fade(1, 0, interval);
}

void StandaloneSplash::BeginPicture(engine::SpriteRenderer* renderer,
                                    const std::shared_ptr<engine::Sprite>& sprite, Step next) {
  if (renderer) renderer->SetSprite(sprite);
  StartRoutine(FadeInCoroutine(kFadeSeconds), "splash fade-in");
  _timeElapsed = 0;
  onUpdateSequense = next;
}

void StandaloneSplash::IdlePicture(Step next) {
  _timeElapsed += engine::Time::deltaTime();
  // Down is true only on the frame a touch begins, so a finger held since the first picture does
  // not cut the second one short.
  if (_timeElapsed >= kStaySeconds || _key.Down()) {
    StartRoutine(FadeOutCoroutine(kFadeSeconds), "splash fade-out");
    onUpdateSequense = next;
  }
}

void StandaloneSplash::OnUpdateSplash1Start(engine::SpriteRenderer* renderer) {
  BeginPicture(renderer, _splash1Sprite, &StandaloneSplash::OnUpdateSplash1Idle);
}

void StandaloneSplash::OnUpdateSplash1Idle(engine::SpriteRenderer*) {
  IdlePicture(&StandaloneSplash::OnUpdateSplash1End);
}

void StandaloneSplash::OnUpdateSplash1End(engine::SpriteRenderer*) {
  if (!_isFade) onUpdateSequense = &StandaloneSplash::OnUpdateSplash2Start;
}

void StandaloneSplash::OnUpdateSplash2Start(engine::SpriteRenderer* renderer) {
  BeginPicture(renderer, _splash2Sprite, &StandaloneSplash::OnUpdateSplash2Idle);
}

void StandaloneSplash::OnUpdateSplash2Idle(engine::SpriteRenderer*) {
  IdlePicture(&StandaloneSplash::OnUpdateSplash2End);
}

void StandaloneSplash::OnUpdateSplash2End(engine::SpriteRenderer*) {
  if (_isFade) return;
  // The step is changed before the callback runs, so later updates do not call it again.
  onUpdateSequense = &StandaloneSplash::OnUpdateEmpty;
  if (onSplashDisplayed) onSplashDisplayed();
}
