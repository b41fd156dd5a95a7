// The "demo_info" overlay text.

#include "match/scene/debug/DemoInfoText.h"

#include <cmath>

#include "data/skill/SkillDataActive.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

namespace {

// Builds the overlay text as lines ended by "\r\n": the frame counts, the two mirror flags, then
// the home and away performers. The text is built from scratch on each call and nothing is kept
// between calls.
const char* TrueFalse(bool v) {
  return v ? "True" : "False";
}

// Cut toward zero; a count that is no finite number shows 0.
std::string WholeFrames(float frames) {
  // Converting a float outside the int64_t range is undefined, so such values are caught before
  // the cast; 1e18 lies below the limit of about 9.2e18. 12.9 gives "12" and -0.5 gives "0".
  if (!std::isfinite(frames) || std::fabs(frames) >= 1e18f) return "0";
  return std::to_string(static_cast<int64_t>(frames));
}

void AppendSide(std::string& text, const char* prefix, const std::vector<const Chara*>& side,
                int32_t disp_mode) {
  for (size_t i = 0; i < side.size(); ++i) {
    // An empty slot is skipped but keeps its number, so a side with a gap at 1 shows "1P[0]:" and
    // then "1P[2]:".
    if (side[i] == nullptr) continue;
    text += prefix + std::to_string(i) + "]:" + DemoInfoPlayerLine(*side[i], disp_mode) + "\r\n";
  }
}

}  // namespace

std::string DemoInfoPlayerLine(const Chara& chara, int32_t disp_mode) {
  std::string line = std::string(chara.IsEnemy() ? "EMY:" : "PLY:") +
                     std::to_string(chara.GetLgManId()) + ":" + chara.GetName();
  if (disp_mode == 1) {
    const auto& skills = chara.GetActiveTypeSkillList();
    // -1 also covers a list whose first entry is null; later entries are not looked at.
    const int32_t skill_val =
        skills.empty() || skills[0] == nullptr ? -1 : skills[0]->GetSkillVal();
    line += "\r\n  S:" + std::to_string(chara.GetShoot()) +
            " D:" + std::to_string(chara.GetDribble()) + " P:" + std::to_string(chara.GetPass()) +
            " T:" + std::to_string(chara.GetTec()) + " SK:" + std::to_string(skill_val);
  }
  return line;
}

std::string BuildDemoInfoText(float sprite_frame, float demo_frame, const DemoInfoFlags& flags,
                              const std::vector<const Chara*>& home,
                              const std::vector<const Chara*>& away) {
  std::string text = "frame:" + WholeFrames(sprite_frame) + ":" + WholeFrames(demo_frame) + "\r\n";
  text += std::string("PlyRev:") + TrueFalse(flags.player_rev) +
          " DemoRev:" + TrueFalse(flags.demo_rev) + "\r\n";
  AppendSide(text, "1P[", home, flags.disp_mode);
  AppendSide(text, "2P[", away, flags.disp_mode);
  return text;
}

}  // namespace LeagueGame2
