/*
 * Turns the battle's phase, flags and numbers into what the symbol and its posting show: a step, a
 * short rate text and the posting's texts. The functions share no state, so they can be called in
 * any order.
 */
#include "league/select/windows/teambattle/TeamBtlSymbolRules.h"

#include <cmath>
#include <cstdio>

#include "foundation/common/Common.h"

namespace League2Select {

TeamBtlStep GetTeamBtlStep(int32_t phase, bool is_entry, bool has_world, bool is_result_out) {
  switch (phase) {
    case 1:
      return is_entry ? TeamBtlStep{2, TeamBtlMark::ENTRY, false, false}
                      : TeamBtlStep{1, TeamBtlMark::NONE, true, false};
    case 2:
      if (!is_entry) return {6, TeamBtlMark::NOT_ENTRY, false, false};
      // The default step has panel 0, no mark and a valid tap, so an entered user without a world
      // sees no panel.
      return has_world ? TeamBtlStep{3, TeamBtlMark::NONE, true, true} : TeamBtlStep{};
    case 3:
      if (!has_world) return {};
      return is_result_out ? TeamBtlStep{5, TeamBtlMark::FINISH, false, false}
                           : TeamBtlStep{4, TeamBtlMark::FINISH, false, false};
    default:
      return {};
  }
}

std::string TeamPointRateText(float rate) {
  // Rounding comes before the choice of format: 1.96 becomes 2.0 and prints x2, while 1.54 becomes
  // 1.5 and prints x1.5.
  const float rounded = std::round(rate * 10.0f) / 10.0f;
  char text[32];
  if (rounded == std::floor(rounded)) {
    std::snprintf(text, sizeof text, "x%.0f", static_cast<double>(rounded));
  } else {
    std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(rounded));
  }
  return text;
}

TeamBtlPost CreateTeamBtlPost(const std::string& install_link, const std::string& hashtag) {
  const std::string first = "You've entered the Team Battle!";
  TeamBtlPost post;
  post.text = first + "\n" + install_link + "\n" + hashtag;
  post.confirm_text = Common::CreateLineText(first, 27) + "\n";
  post.confirm_sub = Common::CreateLineText(install_link, 60) + "\n" + hashtag;
  return post;
}

}  // namespace League2Select
