// Two splash pictures one after the other, each fading in, staying three seconds (or until a
// touch) and fading out; onSplashDisplayed runs once the second one is gone.
#pragma once

#include <functional>
#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class StandaloneSplash : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kStaySeconds = 3.0f;

  // The touch state of this frame against the last one.
  class Key {
   public:
    void Update(bool touching);
    bool Down() const { return _keyDown; }
    bool Up() const { return _keyUp; }

   private:
    bool _key = false;
    bool _keyUp = false;
    bool _keyDown = false;
  };

  void SetSplashSprites(std::shared_ptr<engine::Sprite> first,
                        std::shared_ptr<engine::Sprite> second);
  std::function<void()> onSplashDisplayed = [] {};

  bool IsFade() const { return _isFade; }
  float FadeAlpha() const { return _fadeAlpha; }

  void Start() override;
  void Update() override;

  engine::Routine FadeInCoroutine(float interval);
  engine::Routine FadeOutCoroutine(float interval);

 private:
  using Step = void (StandaloneSplash::*)(engine::SpriteRenderer*);
  void OnUpdateEmpty(engine::SpriteRenderer*) {}
  void OnUpdateSplash1Start(engine::SpriteRenderer* renderer);
  void OnUpdateSplash1Idle(engine::SpriteRenderer* renderer);
  void OnUpdateSplash1End(engine::SpriteRenderer* renderer);
  void OnUpdateSplash2Start(engine::SpriteRenderer* renderer);
  void OnUpdateSplash2Idle(engine::SpriteRenderer* renderer);
  void OnUpdateSplash2End(engine::SpriteRenderer* renderer);
  // Shows the picture and starts its fade-in.
  void BeginPicture(engine::SpriteRenderer* renderer, const std::shared_ptr<engine::Sprite>& sprite,
                    Step next);
  // After kStaySeconds or a touch: the fade-out.
  void IdlePicture(Step next);
  engine::Routine Fade(float from, float to, float interval);

  std::shared_ptr<engine::Sprite> _splash1Sprite;
  std::shared_ptr<engine::Sprite> _splash2Sprite;
  engine::ObjRef<engine::SpriteRenderer> _splashSpriteRenderer;
  Step onUpdateSequense = &StandaloneSplash::OnUpdateEmpty;
  bool _isFade = false;
  float _fadeAlpha = 0;
  float _timeElapsed = 0;
  Key _key;
};
