#pragma once

// The story scenes' shared records: a scenario's master row, the user's state of one scenario
// and an unlock condition with its display text. They sit below the game manager, which keeps
// the user's states, and below every screen that starts or lists scenarios.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace Adv::StdAdv {

enum class TYPE : int32_t {
  NONE = -1,
  TEAM = 0,
  EVENT = 1,
  CHARA = 2,
  CHARA_BRANCH = 3,
  EVENT_G = 4,
  EVENT_PERIOD = 5,
  CHARA_BOARD = 12,
  CHARA_BOARD_BRANCH = 13,
  TEAM_BTL = 100,
  HIDE = 127,
};

enum class CONDITION : int32_t {
  NONE = -1,
  TERM = 0,
  LOGIN_DAY = 1,
  G = 2,
  TOTAL_SUPPORTER = 3,
  CHARA = 4,
  CHARA_RARITY = 5,
  CHARA_LV = 6,
  CHARA_FAVOR = 7,
  CHARA_APPEARANCE = 8,
  SCENARIO = 9,
  COMPANY_LV = 10,
  STADIUM_LV = 11,
  CLUBHOUSE_LV = 12,
  ITEM_NUM = 13,
  LEAGUE_DOMINATION = 14,
  LEAGUE_WIN = 15,
  LEAGUE_LOSE = 16,
  LEAGUE_DRAW = 17,
  EXHIBITION_WIN = 18,
  EXHIBITION_LOSE = 19,
  EXHIBITION_DRAW = 20,
  TOUR_NUM = 21,
  PLAYER_NUM = 22,
  STAFF_NUM = 23,
};

// One unlock condition: its number and up to three parameters.
class ConditionData {
 public:
  static constexpr std::size_t PARAM_NUM = 3;

  // NONE with three empty parameters.
  ConditionData();
  // Piece 0 is the condition number, pieces 1 to 3 its parameters; later pieces are dropped.
  // An empty list is NONE without parameters; a number that does not read fails `status`.
  ConditionData(const std::vector<std::string>& pieces, ReadStatus& status);

  int32_t _condition = static_cast<int32_t>(CONDITION::NONE);
  std::vector<std::string> _param;
  std::string _condition_text;
};

// The master row of one scenario (the scenario info pack's rows). Keys absent from the row
// keep the defaults; numbers may come as numbers or digit texts.
class ScenarioInfo {
 public:
  ScenarioInfo() = default;
  // A value that does not read, or a reward list that does not decode, fails `status` (the
  // builder then drops the row).
  ScenarioInfo(const Dict& row, ReadStatus& status);

  bool IsLMBRelease() const { return _is_lmb_release; }
  TYPE Type() const { return static_cast<TYPE>(_type); }

  std::string _adv_id;
  int32_t _type = static_cast<int32_t>(TYPE::NONE);
  int32_t _category_main = -1;
  int32_t _category_sub = -1;
  int32_t _chara_id = -1;
  int32_t _pose = 0;
  int32_t _costume = 0;
  std::string _head_title;
  std::string _title;
  // Object list text without the board entries (object type 11).
  std::string _reward;
  int32_t _reward_skill = -1;
  std::vector<ConditionData> _condition;
  std::string _premise_adv_id;
  std::string _best_adv_id = "-1";
  int32_t _skill_up_flg = 0;
  int32_t _hide_platform_flg = 0;
  bool _is_lmb_release = false;
};

// The user's state of one scenario (a member of the server's "scenario_user" block).
class ScenarioUserInfo {
 public:
  ScenarioUserInfo() = default;
  ScenarioUserInfo(const Dict& row, ReadStatus& status);

  bool IsRead() const { return _read_flg != 0; }

  std::string _adv_id;
  // Bit n: option n of the scenario's choice was taken before.
  int32_t _select_state = 0;
  int32_t _read_flg = 0;
};

// The display text of an unlock condition; `extra` is the name some conditions show (a
// heroine, an outfit, a scenario, an item, a league). Unknown numbers give the empty text.
std::string GetConditionText(const ConditionData& data, std::string_view extra);

}  // namespace Adv::StdAdv
