#pragma once

// The shown match's speech scene: the screen's "_spTalkObj" (template "League/SpTalkObj") with,
// under "Main Camera_SpTalk/ssp_view/AnimationCntr" (an animator), the speaker's side
// "1P_chara" and the other's "2P_chara", each a picture ("..._chara_motion/img"), an effect
// ("ssp_resize/effect_sptalk", whose picture a side's texture replaces) and a text line
// ("..._message/motion_base/text_comment"). Hidden until a comment shows; the scene's
// `LeagueSpTalk` draws on it. The players' cut-in pictures are not loaded on the shown match,
// so the pictures stay empty (a flat frame marks their place).

#include <array>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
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
  struct Side {
    engine::ObjRef<engine::SpriteRenderer> img;
    engine::ObjRef<engine::SpriteRenderer> effect;
    engine::ObjRef<TextUnit> text;
    engine::ObjRef<engine::TextLabel> label;
  };
  static Side FindSide(engine::SceneObject* cntr, const std::string& prefix);
  const Side& At(SIDE side) const { return _sides[side == SIDE::SPEAKER ? 0 : 1]; }

  engine::ObjRef<engine::SceneObject> _root;
  engine::ObjRef<engine::Animator> _animator;
  std::array<Side, 2> _sides;
};

}  // namespace LeagueGame2
