#pragma once

// The shown match's speech scene: the screen's "_spTalkObj" (template "League/SpTalkObj") with,
// under "Main Camera_SpTalk/ssp_view/AnimationCntr" (an animator whose default state slides
// both sides in and pops their bands and lines, played again each time a comment shows), the
// speaker's side "1P_chara" and the other's "2P_chara", each a picture ("..._chara_motion/img",
// the player's cut-in picture when she has one in memory, else a flat frame), an effect
// ("ssp_resize/effect_sptalk", a looping sprite animation whose texture "effect_sptalk_pink" a
// side's band replaces) and a text line ("..._message/motion_base/text_comment"). Hidden until
// a comment shows; the scene's `LeagueSpTalk` draws on it.

#include <array>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/scene/ObjRef.h"
#include "match/scene/commentary/SpTalkStage.h"

class TextUnit;

namespace LeagueGame2 {

class MatchSpTalkStage final : public SpTalkStage {
 public:
  static constexpr const char* ANIMATION_CNTR = "Main Camera_SpTalk/ssp_view/AnimationCntr";

  // On the screen's "_spTalkObj" (a missing part is logged and shows nothing), hidden.
  explicit MatchSpTalkStage(engine::SceneObject* root);

  // SpTalkStage.
  engine::SceneObject* GetSpTalkObject() const override { return _root.get(); }
  std::shared_ptr<engine::Sprite> GetCutInSprite(const Chara& chara) const override;
  void SetAnimSpeed(float rate) override;
  void SetPicture(SIDE side, std::shared_ptr<engine::Sprite> sprite) override;
  void SwapEffectTexture(SIDE side, std::shared_ptr<engine::Texture> texture) override;
  void SetText(SIDE side, const std::string& text) override;

  // What a side shows: its effect slot's texture and its line.
  std::shared_ptr<engine::Texture> GetEffectTexture(SIDE side) const;
  std::string GetText(SIDE side) const;

 private:
  // The effect's texture slot, named as the animation names it.
  static constexpr const char* EFFECT_TEXTURE = "effect_sptalk_pink";

  struct Side {
    engine::ObjRef<engine::SpriteRenderer> img;
    engine::ObjRef<engine::SpriteAnimation> effect;
    engine::ObjRef<TextUnit> text;
    engine::ObjRef<engine::TextLabel> label;
  };
  static Side FindSide(engine::SceneObject* cntr, const std::string& prefix);
  const Side& At(SIDE side) const { return _sides[side == SIDE::SPEAKER ? 0 : 1]; }

  engine::ObjRef<engine::SceneObject> _root;
  engine::ObjRef<engine::Animator> _animator;
  std::array<Side, 2> _sides;
  float _anim_speed = 1.0f;
};

}  // namespace LeagueGame2
