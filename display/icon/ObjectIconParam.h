#pragma once

// The parameter line under a heroine icon: its 29 kinds, the kind a list's sort key shows,
// and the text and colour each kind makes of a player card.

#include <cstdint>
#include <optional>
#include <string>

namespace StdChara {
class CharaDataEx;
}

namespace ObjectIconParam {

enum class PARAM : int32_t {
  NONE = -1,
  SHOOT = 0,
  DRIBBLE = 1,
  PASS = 2,
  TECHNIC = 3,
  STAMINA = 4,
  RECOVERY = 5,
  COMPANY = 6,
  STADIUM = 7,
  CLUBHOUSE = 8,
  FAVOR = 9,
  LV = 10,
  CONDITION = 11,
  INJURY = 12,
  NAME = 13,
  FAVORITE = 14,
  COSTUME = 15,
  AFFILIATION = 16,
  SKILL_SHOOT = 17,
  SKILL_DIRECT_SHOOT = 18,
  SKILL_PASS = 19,
  SKILL_TACKLE = 20,
  SKILL_DRIBBLE = 21,
  SKILL_PASS_CUT = 22,
  SKILL_SLIDING = 23,
  SKILL_CATCH = 24,
  SKILL_PUNCHING = 25,
  SKILL_PASS_AND_GO = 26,
  GAME_NUM = 27,
  GOAL_NUM = 28,
};

// "①" to "⑳" for 1 to 20; "" otherwise.
std::string GetStringValue(int32_t n);
// The kind a sort key shows (both directions alike); NONE for keys without one.
PARAM GetParam_fromSort(int32_t sortId);

// What the card form puts on the line; none when the kind changes nothing for this card
// (condition or injury of a heroine who is not a PLAYER).
struct CardLine {
  PARAM kind = PARAM::NONE;
  std::string text;
  // "#RRGGBB", none for the default colour.
  std::optional<std::string> color;
  // The time kinds need the icon's per-frame refresh.
  bool live = false;
};
std::optional<CardLine> CardParam(PARAM kind, StdChara::CharaDataEx& card);

// A float with up to seven significant digits and no trailing zeros, then "x".
std::string SkillValueText(float value);

}  // namespace ObjectIconParam
