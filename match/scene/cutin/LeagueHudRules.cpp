// The scene's HUD decisions around cut-ins.

#include "match/scene/cutin/LeagueHudRules.h"

#include "foundation/common/KstRandom.h"

namespace LeagueGame2 {

// Small stateless rules that turn match state into HUD choices; only the random pick touches
// anything outside, by advancing the stream it is given.
std::optional<int32_t> GetDemoData_randIndex(int32_t count, KstRandom& rand) {
  if (count < 1) return std::nullopt;
  return rand.GetRandVal(0, count);
}

std::optional<HudMode> SetUIMode_formDemoType(DEMO_TYPE type, bool is_play_pk) {
  // During a shoot-out all flags are false, whatever the cut-in type.
  if (is_play_pk) return HudMode{};
  switch (type) {
    case DEMO_TYPE::SKILL:
      return HudMode{false, false, true, false};
    case DEMO_TYPE::BATTLE:
      return HudMode{false, false, false, true};
    case DEMO_TYPE::NORMAL:
      return HudMode{true, false, false, false};
    case DEMO_TYPE::PK:
      break;
  }
  return std::nullopt;
}

int32_t GetCharaGaugeDemoIndex(float goal_dir_x) {
  return goal_dir_x >= 0.0f ? 0 : 1;
}

bool IsSkillMasked(int32_t sp_point, int32_t skill_cost) {
  // Cost 5 needs 500 points, so 499 is masked. A cost of 30,000,000 would overflow 32 bits once
  // multiplied.
  return int64_t{sp_point} < int64_t{skill_cost} * 100;
}

bool IsDemoRev(bool is_enemy, bool is_atk_right) {
  return is_enemy ? is_atk_right : !is_atk_right;
}

}  // namespace LeagueGame2
