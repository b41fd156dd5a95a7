// The strategy switch and the mini map's strategy arrows.

#include "match/presentation/hud/TeamStrategyView.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonAnim.h"
#include "match/presentation/halftime/PlaceholderArt.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/scene/LeaguePitch.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

using engine::SceneObject;
using LeagueHalfTime2::PlaceholderArt;

namespace {

constexpr const char* kButtonPath = "Tactic/FrontOrSideAttack";
constexpr int kOrder = 30;

// Where the switch's knob stands for each strategy of the cycle.
float KnobX(int32_t strategy) {
  return strategy == LeaguePitch::SIDE_ATTACK_UPPER   ? 0.0f
         : strategy == LeaguePitch::SIDE_ATTACK_LOWER ? 0.55f
                                                      : -0.55f;
}

engine::AnimState KnobState(const std::string& name, int32_t from, int32_t to, float length) {
  engine::AnimState state;
  state.name = name;
  state.length = length;
  state.curves.push_back({"knob", "x", {{0.0f, KnobX(from)}, {length, KnobX(to)}}});
  return state;
}

}  // namespace

TeamStrategyView::TeamStrategyView(LeaguePitch& pitch, SceneObject* footer, SceneObject* field_map)
    : _pitch(pitch),
      _button(footer ? footer->Find(kButtonPath) : nullptr),
      _arrows_r(FindArrows(field_map, "arrow_left")),
      _arrows_l(FindArrows(field_map, "arrow_right")) {
  if (ButtonAction* button = CreateButtonAction(_button, "se_0003")) {
    button->SetActionFunction([this] { OnPressStrategyButton(); });
  }
}

TeamStrategyView::ArrowSet TeamStrategyView::FindArrows(SceneObject* field_map, const char* base) {
  SceneObject* obj = field_map ? field_map->Find(base) : nullptr;
  if (!obj) return {};
  return {obj, obj->Find("center"), obj->Find("side_left"), obj->Find("side_right")};
}

void TeamStrategyView::Startup() {
  const bool is_semi_auto = _pitch.IsPlayMode_SemiAuto();
  for (SceneObject* base : {_arrows_r.base, _arrows_l.base}) {
    if (base) base->SetActive(is_semi_auto);
  }
  if (_button) _button->SetActive(is_semi_auto);
  SetTeamStrategy(_pitch.GetTeamStrategy(0), 0, true);
}

std::string TeamStrategyView::GetButtonAnimName(int32_t strategy, bool a_force) {
  switch (strategy) {
    case LeaguePitch::SIDE_ATTACK_LOWER:
      return a_force ? "ToggleBtn_right--Sideunder" : "ToggleBtn_right--SideupperToSideunder";
    case LeaguePitch::SIDE_ATTACK_UPPER:
      return a_force ? "ToggleBtn_right--Sideupper" : "ToggleBtn_right--FrontToSideupper";
    case LeaguePitch::CENTRAL_BREAK_THROUGH:
      return a_force ? "ToggleBtn_right--Front" : "ToggleBtn_right--SideunderToFront";
    default:
      return "";
  }
}

void TeamStrategyView::SetTeamStrategy(int32_t a_strategy, int32_t team_id, bool a_force) {
  if (team_id == 0 && (a_force || a_strategy != _pitch.GetTeamStrategy(0))) {
    SetMapStrategyIcon(a_strategy);
    const std::string anim = GetButtonAnimName(a_strategy, a_force);
    if (_button && !anim.empty()) CommonAnim::PlayAnim(_button, anim);
  }
  _pitch.SetTeamStrategy(a_strategy, team_id, a_force);
}

void TeamStrategyView::SetMapStrategyIcon(int32_t strategy) {
  if (!_arrows_l.base || !_arrows_r.base) return;
  for (const ArrowSet* set : {&_arrows_r, &_arrows_l}) {
    for (SceneObject* arrow : {set->front, set->side_upper, set->side_lower}) {
      if (arrow) arrow->SetActive(false);
    }
  }
  const ArrowSet& set = _pitch.IsAtkRight() ? _arrows_r : _arrows_l;
  SceneObject* shown = strategy == LeaguePitch::SIDE_ATTACK_LOWER       ? set.side_lower
                       : strategy == LeaguePitch::SIDE_ATTACK_UPPER     ? set.side_upper
                       : strategy == LeaguePitch::CENTRAL_BREAK_THROUGH ? set.front
                                                                        : nullptr;
  if (shown) shown->SetActive(true);
}

void TeamStrategyView::OnPressStrategyButton() {
  SetTeamStrategy(LeaguePitch::GetTeamStrategyNext(_pitch.GetTeamStrategy(0)), 0, false);
}

void TeamStrategyView::BuildPlaceholder(SceneObject* footer, SceneObject* field_map) {
  if (footer) {
    const PlaceholderArt art{footer};
    SceneObject* tactic = art.Node("Tactic");
    SceneObject* button = art.In(tactic).Press<ButtonAction>(
        "FrontOrSideAttack", "", {}, {1.9f, 0.6f}, {0.15f, 0.2f, 0.35f, 1.0f}, kOrder);
    const PlaceholderArt in_button = art.In(button);
    const char* captions[] = {"F", "U", "L"};
    for (int32_t s = LeaguePitch::CENTRAL_BREAK_THROUGH; s <= LeaguePitch::SIDE_ATTACK_LOWER; ++s) {
      in_button.Caption(std::string("mark_") + captions[s], captions[s], {KnobX(s), 0.0f, -0.03f},
                        16, kOrder + 2);
    }
    in_button.Box("knob", {KnobX(LeaguePitch::CENTRAL_BREAK_THROUGH), 0.0f, -0.02f}, {0.5f, 0.5f},
                  {0.95f, 0.8f, 0.2f, 0.8f}, kOrder + 1);
    auto* animator = button->AddComponent<engine::Animator>();
    for (int32_t s = LeaguePitch::CENTRAL_BREAK_THROUGH; s <= LeaguePitch::SIDE_ATTACK_LOWER; ++s) {
      const int32_t from =
          s == LeaguePitch::CENTRAL_BREAK_THROUGH ? LeaguePitch::SIDE_ATTACK_LOWER : s - 1;
      animator->AddState(KnobState(GetButtonAnimName(s, true), s, s, 0.0f));
      animator->AddState(KnobState(GetButtonAnimName(s, false), from, s, 0.25f));
    }
  }
  if (field_map) {
    const PlaceholderArt art{field_map};
    // The set for attacking right points right, the other left; the wings are the map's top
    // ("side_left" of the attack direction) and bottom.
    for (const char* base : {"arrow_left", "arrow_right"}) {
      const float dir = base[6] == 'l' ? 1.0f : -1.0f;
      const PlaceholderArt set = art.In(art.Node(base));
      const engine::Color color{1.0f, 0.85f, 0.1f, 0.9f};
      SceneObject* front = set.Box("center", {0.0f, 0.0f, -0.1f}, {1.6f, 0.14f}, color, kOrder);
      set.In(front).Caption("head", dir > 0 ? ">" : "<", {0.8f * dir, 0.0f, -0.01f}, 28,
                            kOrder + 1);
      for (const char* wing : {"side_left", "side_right"}) {
        const float y = (wing[5] == 'l') == (dir > 0) ? 0.9f : -0.9f;
        SceneObject* arrow = set.Box(wing, {0.0f, y, -0.1f}, {1.6f, 0.14f}, color, kOrder);
        set.In(arrow).Caption("head", dir > 0 ? ">" : "<", {0.8f * dir, 0.0f, -0.01f}, 28,
                              kOrder + 1);
      }
    }
  }
}

}  // namespace LeagueGame2
