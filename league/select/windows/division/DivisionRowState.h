#pragma once

// What a division row shows, from the division's records: the button mode, the grade's form
// and the lock text. The league select and event top windows share the rows.

#include <cstdint>
#include <string>

class League2DataM;
class League2DivisionDataM;

namespace League2Select {

enum class BTN_MODE : int32_t { CHALLENGE = 0, RETRY = 1, LOCK = 2 };

// Score attack: CHALLENGE when unlocked, else LOCK. Otherwise LOCK when not unlocked (no
// record counts as locked), CHALLENGE when in play (the pre-playing mark counts) or not
// cleared, RETRY when cleared and not in play.
BTN_MODE GetDivisionBtnMode(const League2DivisionDataM& division);
// The joining mark: in play and not score attack.
bool IsDivisionJoining(const League2DivisionDataM& division);

// A grade name with "部" shows its number and "text_bu"; with "+" its number and "text_plus";
// any other name shows itself in "text_other".
struct DivisionGrade {
  enum class Kind { BU, PLUS, OTHER };
  Kind kind = Kind::OTHER;
  std::string text;  // the number's text (marks removed), or the whole name
};
DivisionGrade GetDivisionGrade(const std::string& name);

// The row a league page brings into view: score attack, its first unlocked row; otherwise its
// last row in play; the last row when none matches; -1 for a league without divisions.
int32_t GetDivisionViewIndex(const League2DataM& league);

// The lock line of a locked row; empty when the unlock rule gives none.
std::string GetDivisionLockText(const League2DivisionDataM& division);

}  // namespace League2Select
