// The shown match's speech scene on placeholder art.

#include "match/presentation/view/talk/MatchSpTalkStage.h"

#include <utility>

#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"

namespace LeagueGame2 {
namespace {

// The rectangle covers the full texture with the pivot in its middle: a 256 by 128 texture gives a
// rectangle of 256 by 128 and 128 as the last argument. The texture is read here without a check,
// so callers must rule out null first.
std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture>& texture) {
  return engine::Sprite::Create(texture,
                                engine::Rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                             static_cast<float>(texture->height())},
                                engine::Vec2{0.5f, 0.5f}, static_cast<float>(texture->height()));
}

template <typename T>
engine::ObjRef<T> PartAt(engine::SceneObject* under, const std::string& path) {
  // A missing object and a missing component end the same way, with one log line and an empty
  // reference. The methods below therefore test their part on each call and do nothing without it.
  engine::SceneObject* obj = under ? under->Find(path) : nullptr;
  T* part = obj ? obj->GetComponent<T>() : nullptr;
  if (part == nullptr) engine::LogError("MatchSpTalkStage: no \"" + path + "\"");
  return engine::ObjRef<T>(part);
}

}  // namespace

// Without the root nothing is found, and nine lines are logged: one for the animator and four for
// each side.
MatchSpTalkStage::MatchSpTalkStage(engine::SceneObject* root) : _root(root) {
  engine::SceneObject* cntr = root ? root->Find(ANIMATION_CNTR) : nullptr;
  _animator = PartAt<engine::Animator>(root, ANIMATION_CNTR);
  _sides[0] = FindSide(cntr, "1P");
  _sides[1] = FindSide(cntr, "2P");
  if (root) root->SetActive(false);
}

MatchSpTalkStage::Side MatchSpTalkStage::FindSide(engine::SceneObject* cntr,
                                                  const std::string& prefix) {
  // For "1P" the paths become "1P_chara/1P_chara_motion/img" and
  // "1P_chara/1P_message/motion_base/text_comment", relative to the animation container. Renaming
  // an object in the template breaks the lookup at run time, with only the log to tell.
  const std::string chara = prefix + "_chara/";
  Side side;
  side.img = PartAt<engine::SpriteRenderer>(cntr, chara + prefix + "_chara_motion/img");
  side.effect = PartAt<engine::SpriteRenderer>(cntr, chara + "ssp_resize/effect_sptalk");
  const std::string text = chara + prefix + "_message/motion_base/text_comment";
  // The unit and the label sit on the same object: SetText writes through the unit, and GetText
  // reads the label.
  side.text = PartAt<TextUnit>(cntr, text);
  side.label = PartAt<engine::TextLabel>(cntr, text);
  return side;
}

std::shared_ptr<engine::Sprite> MatchSpTalkStage::GetCutInSprite(const Chara& /*chara*/) const {
  return nullptr;
}

void MatchSpTalkStage::SetAnimSpeed(float rate) {
  if (engine::Animator* animator = _animator.get()) animator->SetSpeed(rate);
}

// Only the slot is checked here; the sprite, null included, goes to the renderer as given.
void MatchSpTalkStage::SetPicture(SIDE side, std::shared_ptr<engine::Sprite> sprite) {
  if (engine::SpriteRenderer* img = At(side).img.get()) img->SetSprite(std::move(sprite));
}

void MatchSpTalkStage::SwapEffectTexture(SIDE side, std::shared_ptr<engine::Texture> texture) {
  engine::SpriteRenderer* effect = At(side).effect.get();
  // A null texture leaves the slot as it was, picture and colour both, and keeps null away from
  // WholeSprite.
  if (effect == nullptr || texture == nullptr) return;
  // Whatever the slot shows now is replaced; the picture carries its own colours.
  effect->SetSprite(WholeSprite(texture));
  effect->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void MatchSpTalkStage::SetText(SIDE side, const std::string& text) {
  if (TextUnit* unit = At(side).text.get()) unit->SetText2(text);
}

std::shared_ptr<engine::Texture> MatchSpTalkStage::GetEffectTexture(SIDE side) const {
  const engine::SpriteRenderer* effect = At(side).effect.get();
  return effect && effect->sprite() ? effect->sprite()->texture() : nullptr;
}

// An empty result can mean an empty line or a side without a label; the two are not told apart.
std::string MatchSpTalkStage::GetText(SIDE side) const {
  const engine::TextLabel* label = At(side).label.get();
  return label ? label->text() : std::string();
}

}  // namespace LeagueGame2
