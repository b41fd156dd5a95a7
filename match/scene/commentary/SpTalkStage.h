#pragma once

// The players' speech scene as the screen shows it: the layout's "_spTalkObj" with, under
// "Main Camera_SpTalk/ssp_view/AnimationCntr", the speaker's side "1P_chara" and the other's
// "2P_chara" (a picture, the effect "ssp_resize/effect_sptalk" and a text line each). The
// sprite animations and text units it is made of lie above the match scene, so the screen
// gives it (`LeagueGame2::GetSpTalk().SetStage`); a headless match has none.

#include <memory>
#include <string>

#include "engine/EngineFwd.h"

namespace LeagueGame2 {

class Chara;

class SpTalkStage {
 public:
  enum class SIDE { SPEAKER = 0, TARGET = 1 };

  virtual ~SpTalkStage() = default;
  // The speech scene's root, shown while a comment is; none when the layout has no such object.
  virtual engine::SceneObject* GetSpTalkObject() const = 0;
  // A player's cut-in picture; none when it is not loaded.
  virtual std::shared_ptr<engine::Sprite> GetCutInSprite(const Chara& chara) const = 0;
  // The speed of the speech scene's animator.
  virtual void SetAnimSpeed(float rate) = 0;
  // The side's "..._chara_motion/img".
  virtual void SetPicture(SIDE side, std::shared_ptr<engine::Sprite> sprite) = 0;
  // Replaces the side's effect texture named "effect_sptalk_pink".
  virtual void SwapEffectTexture(SIDE side, std::shared_ptr<engine::Texture> texture) = 0;
  // The side's "..._message/motion_base/text_comment", when it exists.
  virtual void SetText(SIDE side, const std::string& text) = 0;
};

}  // namespace LeagueGame2
