#pragma once

// What the match scene decides for the HUD around a cut-in: the data entry a set-up picks (one
// draw of the match's stream when the name has entries, none otherwise), which HUD roots show
// for each cut-in type, which cut-in gauge a player takes, whether a skill row is masked, and
// whether a player's cut-ins play mirrored.

#include <cstdint>
#include <optional>

class KstRandom;

namespace LeagueGame2 {

enum class DEMO_TYPE : int32_t { NORMAL = 0, BATTLE = 1, SKILL = 2, PK = 3 };

// Index of the entry among `count` entries of a name; none (and no draw) when count < 1.
std::optional<int32_t> GetDemoData_randIndex(int32_t count, KstRandom& rand);

struct HudMode {
  bool main_ui = false;
  bool battle_ui = false;
  bool skill_ui = false;
  // The battle HUD starts over.
  bool reset_battle = false;
};

// None: the HUD stays as it is (a shoot-out cut-in outside the shoot-out).
std::optional<HudMode> SetUIMode_formDemoType(DEMO_TYPE type, bool is_play_pk);

// Gauge 0 for a player attacking right (goal direction along x zero or positive), else 1.
int32_t GetCharaGaugeDemoIndex(float goal_dir_x);

// SP cost of a skill is its cost times 100, taken in 64 bits.
bool IsSkillMasked(int32_t sp_point, int32_t skill_cost);

// A user's player's cut-ins mirror while his side attacks left, an opponent's while the user
// attacks right.
bool IsDemoRev(bool is_enemy, bool is_atk_right);

}  // namespace LeagueGame2
