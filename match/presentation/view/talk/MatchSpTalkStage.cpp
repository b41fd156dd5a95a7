// The shown match's speech scene on placeholder art.

#include "match/presentation/view/talk/MatchSpTalkStage.h"

#include <utility>

#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/view/PlaceholderArt.h"

namespace LeagueGame2 {
namespace {

// Above the cut-in banner and the HUD: the speech scene plays over a running cut-in.
constexpr int kOrder = 80;
constexpr engine::Vec2 kPictureSize{2.4f, 2.4f};
constexpr engine::Vec2 kEffectSize{3.6f, 0.9f};
// The effect until the scene swaps its slot: a flat pink texture under the slot's name.
constexpr engine::Color kEffectPink{0.95f, 0.45f, 0.7f, 0.9f};

std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture>& texture) {
  return engine::Sprite::Create(texture,
                                engine::Rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                             static_cast<float>(texture->height())},
                                engine::Vec2{0.5f, 0.5f}, static_cast<float>(texture->height()));
}

}  // namespace

MatchSpTalkStage::MatchSpTalkStage(engine::SceneObject* parent)
    : _root(placeholder::Node(parent, "_spTalkObj", {0.0f, 0.6f, -0.8f})) {
  engine::SceneObject* camera = placeholder::Node(_root.get(), "Main Camera_SpTalk", {});
  engine::SceneObject* view = placeholder::Node(camera, "ssp_view", {});
  engine::SceneObject* cntr = placeholder::Node(view, "AnimationCntr", {});
  _animator = engine::ObjRef<engine::Animator>(cntr->AddComponent<engine::Animator>());
  _sides[0] = BuildSide(cntr, "1P", -2.6f);
  _sides[1] = BuildSide(cntr, "2P", 2.6f);
  _root->SetActive(false);
}

MatchSpTalkStage::Side MatchSpTalkStage::BuildSide(engine::SceneObject* parent,
                                                   const std::string& prefix, float x) {
  Side side;
  engine::SceneObject* chara = placeholder::Node(parent, prefix + "_chara", {x, 0.0f, 0.0f});
  engine::SceneObject* motion = placeholder::Node(chara, prefix + "_chara_motion", {});
  placeholder::Box(motion, "frame", {0.0f, 0.3f, 0.02f}, kPictureSize, {0.1f, 0.1f, 0.18f, 0.85f},
                   kOrder);
  engine::SceneObject* img = placeholder::Node(motion, "img", {0.0f, 0.3f, 0.01f});
  auto* picture = img->AddComponent<engine::SpriteRenderer>();
  picture->SetSize(kPictureSize);
  picture->SetSortingLayerName("middle");
  picture->SetSortingOrder(kOrder + 1);
  side.img = engine::ObjRef<engine::SpriteRenderer>(picture);

  engine::SceneObject* resize = placeholder::Node(chara, "ssp_resize", {0.0f, -1.3f, 0.0f});
  engine::SceneObject* effect_obj = placeholder::Box(resize, "effect_sptalk", {}, kEffectSize,
                                                     engine::Color::White(), kOrder + 2);
  auto* effect = effect_obj->GetComponent<engine::SpriteRenderer>();
  std::shared_ptr<engine::Texture> pink = engine::Texture::Create(1, 1, kEffectPink);
  pink->SetName(EFFECT_SLOT);
  effect->SetSprite(WholeSprite(pink));
  side.effect = engine::ObjRef<engine::SpriteRenderer>(effect);

  engine::SceneObject* message = placeholder::Node(chara, prefix + "_message", {0.0f, -1.3f, 0.0f});
  engine::SceneObject* base = placeholder::Node(message, "motion_base", {});
  engine::TextLabel* label = placeholder::Text(base, "text_comment", {0.0f, 0.0f, -0.01f}, 20,
                                               engine::Color::White(), kOrder + 3);
  auto* unit = label->gameObject()->AddComponent<TextUnit>();
  unit->SetSortingLayer("middle", kOrder + 3);
  unit->SetColor(engine::Color::White());
  side.label = engine::ObjRef<engine::TextLabel>(label);
  side.text = engine::ObjRef<TextUnit>(unit);
  return side;
}

std::shared_ptr<engine::Sprite> MatchSpTalkStage::GetCutInSprite(const Chara& /*chara*/) const {
  return nullptr;
}

void MatchSpTalkStage::SetAnimSpeed(float rate) {
  if (engine::Animator* animator = _animator.get()) animator->SetSpeed(rate);
}

void MatchSpTalkStage::SetPicture(SIDE side, std::shared_ptr<engine::Sprite> sprite) {
  if (engine::SpriteRenderer* img = At(side).img.get()) img->SetSprite(std::move(sprite));
}

void MatchSpTalkStage::SwapEffectTexture(SIDE side, std::shared_ptr<engine::Texture> texture) {
  engine::SpriteRenderer* effect = At(side).effect.get();
  if (effect == nullptr || texture == nullptr) return;
  // Whatever the slot shows now is replaced.
  effect->SetSprite(WholeSprite(texture));
}

void MatchSpTalkStage::SetText(SIDE side, const std::string& text) {
  if (TextUnit* unit = At(side).text.get()) unit->SetText2(text);
}

std::shared_ptr<engine::Texture> MatchSpTalkStage::GetEffectTexture(SIDE side) const {
  const engine::SpriteRenderer* effect = At(side).effect.get();
  return effect && effect->sprite() ? effect->sprite()->texture() : nullptr;
}

std::string MatchSpTalkStage::GetText(SIDE side) const {
  const engine::TextLabel* label = At(side).label.get();
  return label ? label->text() : std::string();
}

}  // namespace LeagueGame2
