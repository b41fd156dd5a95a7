// The league's named animations as caption bands.

#include "match/presentation/setpiece/SspCaptionAnim.h"

#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"

namespace LeagueGame2 {
namespace {

// Clones the template with all its looks, moves the look matching the requested name under the
// caller's parent and destroys the rest, so only one look stays in the scene. A name without a
// look of its own borrows the default one and has its label set to that name.
constexpr const char* kTemplate = "League/SspCaptions";
constexpr const char* kDefaultLook = "default";

}  // namespace

engine::SceneObject* MakeSspCaptionAnim(engine::SceneObject* parent, const std::string& name,
                                        float depth, bool is_loop, float rate) {
  engine::SceneObject* looks = engine::Instantiate(kTemplate);
  if (looks == nullptr) {
    engine::LogError("SspCaptionAnim: \"" + std::string(kTemplate) + "\" did not load; \"" + name +
                     "\" shows nothing");
    return nullptr;
  }
  engine::SceneObject* anim = looks->Find(name);
  // Asking for "default" itself counts as no look of its own, so its label is set too and reads
  // "default".
  const bool is_own = anim != nullptr && name != kDefaultLook;
  if (!is_own) anim = looks->Find(kDefaultLook);
  if (anim == nullptr) {
    engine::LogError("SspCaptionAnim: \"" + std::string(kTemplate) + "\" has no \"" + kDefaultLook +
                     "\" look");
    engine::DestroyImmediate(looks);
    return nullptr;
  }
  // The look has to leave the template before the next line, which would otherwise destroy it
  // along with the others.
  anim->SetParent(parent, false);
  engine::DestroyImmediate(looks);
  anim->SetName(name);
  anim->SetLocalPosition({0.0f, 0.0f, depth});
  if (!is_own) {
    engine::SceneObject* text = anim->Find("text");
    if (auto* label = text ? text->GetComponent<engine::TextLabel>() : nullptr)
      label->SetText(name);
  }
  if (auto* animator = anim->GetComponent<engine::Animator>()) {
    animator->SetSpeed(rate);
    animator->Play(is_loop ? "anim_loop" : "anim_0");
  }
  return anim;
}

}  // namespace LeagueGame2
