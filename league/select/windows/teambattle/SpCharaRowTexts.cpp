/*
 * Chooses the bonus line by testing the row's concrete class; a row of neither class gets three
 * empty strings.
 */
#include "league/select/windows/teambattle/SpCharaRowTexts.h"

#include "data/league/exhibition/Event2LeagueCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"

namespace League2Select {

SpCharaBonusTexts GetSpCharaBonusTexts(const CharaSpDataM_IF& row, int32_t bonus_val, bool is_get) {
  // With bonus_val 50, an owned heroine gives "+50".
  const std::string bonus = "+" + (is_get ? std::to_string(bonus_val) : std::string("??"));
  if (dynamic_cast<const TeamBtlCharaSpDataM*>(&row)) return {"Bonus Points", bonus, "Pt"};
  if (dynamic_cast<const Event2LeagueCharaSpDataM*>(&row)) return {"Event Points", bonus, "%"};
  return {};
}

}  // namespace League2Select
