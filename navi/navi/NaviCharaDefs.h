#pragma once

// The navigator's numbers and records: line places and conditions, portrait motions, effects,
// one comment of a group, a preload entry and a placement on a page.

#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace NaviCharaDefs {

// The `place` of a line: under 100 events of one heroine, from 100 the list screens.
enum class PLACE_ID : int32_t {
  EXCHANGE_TOP = 3,
  RESULT_TRAINING = 5,
  RESULT_TRAINING_GOOD = 6,
  RESULT_PRESENT_GOOD = 7,
  RESULT_PRESENT_BAD = 8,
  RESULT_APPEARANCE = 9,
  FEEL_THANK = 10,
  LEAGUE_MVP = 11,
  GAME_SHOOT = 12,
  GAME_SAVE = 13,
  GAME_WIN = 14,
  GAME_LOSE = 15,
  GAME_DRAW = 16,
  FEEL_REMINDER = 17,
  LEAGUE_CAPTAIN = 18,
  ALARM = 19,
  BOARD_S_NOVA_UP = 20,
  ALL = 100,
  OWNER_ROOM = 101,
  SHOP = 102,
  CHALLENGE = 103,
  SCENARIO = 104,
  FRIEND = 105,
  TREATMENT = 106,
  PRESENT = 107,
  LUMEN_BOARD_LIST = 108,
  LEAGUE_SELECT_FRIENDMATCH = 109,
  BINGO = 110,
  LOGIN_BONUS = 111,
};

// The `id` of a line condition; others are ignored.
enum class CONDITION_ID : int32_t {
  NONE = 0,
  TOUCH = 1,   // always holds; marks a tap line, `param` its tap period
  TIME = 2,    // `param` is the part of day now
  FAVOR = 3,   // `param` is the trust band of the heroine's card (0..3)
  INJURY = 4,  // `param` 0: not injured, 1: injured
  SEASON = 5,  // `param` is the season now
};

// The `action` of a line: the portrait's motion.
enum class ACTION : int32_t { NONE = 0, HOP = 1, HOP_3 = 2, BOW = 3, TREMBLE = 4 };

enum class EFFECT : int32_t {
  NONE = 0,
  FAVOR_UP = 1,
  EXP_UP = 2,
  RARITY_UP = 3,
  RARITY_UP_S_NOVA = 4,
  OTHER = 5,
};

// One comment of a group.
struct COMMENT_DATA {
  int32_t _rate = 0;
  int32_t _chara = 0;  // heroine shown while it is spoken
  int32_t _face = 0;
  bool _dere = false;
  std::string _name;
  std::string _comment;
  bool _mouth_anim = false;
  int32_t _wait = 0;  // ms after the text before the next group
  int32_t _action = 0;
};

// One entry of a line preload: -1 heroine for the navigator's master, -1 place for all.
struct CharaLoadData {
  int32_t _charaId = -1;
  int32_t _pose = 0;
  int32_t _costume = 0;
  int32_t _placeId = -1;
  bool _isUsersChara = false;  // pose and costume of the user's card of the heroine
  bool _isNaviChara = false;   // the navigator's master instead of the heroine's lines
};

// A line's `chara_id` is a heroine id or, with eight digits or more, the appearance code
// "CCCCPPcc" of a heroine in a pose and costume.
struct Appearance {
  int32_t chara = 0;
  int32_t pose = 0;
  int32_t costume = 0;
};
inline bool IsAppearanceCode(int32_t chara_id) {
  return chara_id >= 10000000;
}
inline Appearance SplitAppearanceCode(int32_t code) {
  return Appearance{(code / 10000) % 10000, (code / 100) % 100, code % 100};
}
// The heroine a line's `chara_id` names.
inline int32_t HeroineOf(int32_t chara_id) {
  return IsAppearanceCode(chara_id) ? SplitAppearanceCode(chara_id).chara : chara_id;
}

}  // namespace NaviCharaDefs
