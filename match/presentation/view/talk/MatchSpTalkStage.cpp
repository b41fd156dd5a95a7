// The shown match's speech scene.

#include "match/presentation/view/talk/MatchSpTalkStage.h"

#include <utility>

#include "display/anim/SSPUnit.h"
#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {
namespace {

// Drawn with the scene's other parts: above the picture frames, below the lines.
constexpr const char* EFFECT_LAYER = "middle";
constexpr int EFFECT_ORDER = 82;

template <typename T>
engine::ObjRef<T> PartAt(engine::SceneObject* under, const std::string& path) {
  engine::SceneObject* obj = under ? under->Find(path) : nullptr;
  T* part = obj ? obj->GetComponent<T>() : nullptr;
  if (part == nullptr) engine::LogError("MatchSpTalkStage: no \"" + path + "\"");
  return engine::ObjRef<T>(part);
}

}  // namespace

MatchSpTalkStage::MatchSpTalkStage(engine::SceneObject* root) : _root(root) {
  engine::SceneObject* cntr = root ? root->Find(ANIMATION_CNTR) : nullptr;
  _animator = PartAt<engine::Animator>(root, ANIMATION_CNTR);
  _sides[0] = FindSide(cntr, "1P");
  _sides[1] = FindSide(cntr, "2P");
  if (root) root->SetActive(false);
}

MatchSpTalkStage::Side MatchSpTalkStage::FindSide(engine::SceneObject* cntr,
                                                  const std::string& prefix) {
  const std::string chara = prefix + "_chara/";
  Side side;
  side.img = PartAt<engine::SpriteRenderer>(cntr, chara + prefix + "_chara_motion/img");
  side.effect = PartAt<engine::SpriteAnimation>(cntr, chara + "ssp_resize/effect_sptalk");
  if (engine::SpriteAnimation* effect = side.effect.get()) {
    effect->Startup();
    for (engine::SpriteRenderer* part :
         effect->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      part->SetSortingLayerName(EFFECT_LAYER);
      part->SetSortingOrder(EFFECT_ORDER);
    }
  }
  const std::string text = chara + prefix + "_message/motion_base/text_comment";
  side.text = PartAt<TextUnit>(cntr, text);
  side.label = PartAt<engine::TextLabel>(cntr, text);
  return side;
}

std::shared_ptr<engine::Sprite> MatchSpTalkStage::GetCutInSprite(const Chara& chara) const {
  return chara.GetCutInSprite();
}

void MatchSpTalkStage::SetAnimSpeed(float rate) {
  _anim_speed = rate;
  if (engine::Animator* animator = _animator.get()) animator->SetSpeed(rate);
}

void MatchSpTalkStage::SetPicture(SIDE side, std::shared_ptr<engine::Sprite> sprite) {
  if (engine::SpriteRenderer* img = At(side).img.get()) img->SetSprite(std::move(sprite));
}

void MatchSpTalkStage::SwapEffectTexture(SIDE side, std::shared_ptr<engine::Texture> texture) {
  engine::SpriteAnimation* effect = At(side).effect.get();
  if (effect == nullptr || texture == nullptr) return;
  SSPUnit::SetTexture(effect->gameObject(), EFFECT_TEXTURE, texture);
  // Each comment plays the band's loop from its start, at the speech scene's speed.
  effect->Play(0, 0, 0, _anim_speed);
}

void MatchSpTalkStage::SetText(SIDE side, const std::string& text) {
  if (TextUnit* unit = At(side).text.get()) unit->SetText2(text);
}

std::shared_ptr<engine::Texture> MatchSpTalkStage::GetEffectTexture(SIDE side) const {
  const engine::SpriteAnimation* effect = At(side).effect.get();
  if (effect == nullptr) return nullptr;
  for (const auto& material : effect->MaterialsCopy())
    if (material && material->name.starts_with(EFFECT_TEXTURE)) return material->mainTexture;
  return nullptr;
}

std::string MatchSpTalkStage::GetText(SIDE side) const {
  const engine::TextLabel* label = At(side).label.get();
  return label ? label->text() : std::string();
}

}  // namespace LeagueGame2
