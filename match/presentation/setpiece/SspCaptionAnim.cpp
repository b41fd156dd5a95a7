// The league animations' placeholder captions.

#include "match/presentation/setpiece/SspCaptionAnim.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/halftime/PlaceholderArt.h"

namespace LeagueGame2 {
namespace {

using engine::Color;

struct Look {
  std::string_view name;
  std::string_view caption;
  Color color;
  float y;
};

constexpr int kOrder = 36;
constexpr Look kDefaultLook{"", "", {0.2f, 0.3f, 0.6f, 0.85f}, 0.0f};
constexpr std::array<Look, 9> kLooks{{
    {"bg170", "GOAL!", {0.85f, 0.55f, 0.1f, 0.85f}, 0.0f},
    // A backdrop band under the goal's and the halves' captions: no words of its own.
    {"display_kmfbk", "", {0.9f, 0.9f, 0.9f, 0.15f}, -2.2f},
    {"call00", "KICK OFF", {0.1f, 0.45f, 0.8f, 0.85f}, 0.0f},
    {"call01", "YOU WIN!", {0.85f, 0.6f, 0.1f, 0.85f}, 0.0f},
    {"call02", "YOU LOSE", {0.35f, 0.4f, 0.55f, 0.85f}, 0.0f},
    {"call03", "HALF TIME", {0.1f, 0.45f, 0.8f, 0.85f}, 0.0f},
    {"call04", "PENALTY SHOOT-OUT", {0.6f, 0.2f, 0.6f, 0.85f}, 0.0f},
    {"pk_call01", "SHOOT-OUT WON!", {0.85f, 0.6f, 0.1f, 0.85f}, 0.0f},
    {"pk_call02", "SHOOT-OUT LOST", {0.35f, 0.4f, 0.55f, 0.85f}, 0.0f},
}};

const Look& LookOf(std::string_view name) {
  for (const Look& look : kLooks) {
    if (look.name == name) return look;
  }
  return kDefaultLook;
}

}  // namespace

std::string GetSspCaption(std::string_view name) {
  const Look& look = LookOf(name);
  return std::string(look.name.empty() ? name : look.caption);
}

engine::SceneObject* MakeSspCaptionAnim(engine::SceneObject* parent, const std::string& name,
                                        float depth, bool is_loop, float rate) {
  const Look& look = LookOf(name);
  const LeagueHalfTime2::PlaceholderArt art{parent};
  engine::SceneObject* anim = art.Node(name, {0.0f, 0.0f, depth});
  art.In(anim).Box("back", {0.0f, look.y, 0.0f}, {11.0f, 1.6f}, look.color, kOrder);
  art.In(anim).Caption("text", GetSspCaption(name), {0.0f, look.y, -0.01f}, 64, kOrder + 2);
  auto* animator = anim->AddComponent<engine::Animator>();
  engine::AnimState state;
  state.name = "anim_0";
  state.length = is_loop ? 1.0f : 0.5f;
  state.loop = is_loop;
  const float peak = is_loop ? 1.1f : 1.3f;
  for (const char* axis : {"scaleX", "scaleY"}) {
    state.curves.push_back(
        {"text",
         axis,
         {{0.0f, is_loop ? 1.0f : 0.2f}, {state.length * 0.5f, peak}, {state.length, 1.0f}}});
  }
  animator->AddState(std::move(state));
  animator->SetSpeed(rate);
  animator->Play("anim_0");
  return anim;
}

}  // namespace LeagueGame2
