#pragma once

// What a goods row and the exchange dialog show for a goods entry: texts, which blocks are
// shown and whether the exchange button may be pressed. The components apply it.

#include <cstdint>
#include <string>

#include "data/chara/CharaDataEx.h"
#include "data/exchange/MedalExchangeItem.h"

namespace MedalExchange {

struct MedalExchangeRowView {
  static constexpr const char* TEXT_OVER_LAY_STOP = "Outfit already owned";
  static constexpr const char* TEXT_OVER_LAY_LOCK = "Must have base player";

  std::string _name;
  std::string _furigana;
  bool _furigana_shown = false;
  std::string _cost;
  bool _chara_block = false;
  bool _detail_shown = false;
  bool _exchange_valid = true;
  bool _overlay = false;
  bool _overlay_lock = false;
  bool _overlay_stop = false;
  std::string _overlay_text;
  bool _remaining_shown = false;
  std::string _remaining;
  // Heroine goods: shoot, dribble, pass, technic with the rarity's increase, then stamina.
  int32_t _params[5] = {};
  // Heroine goods: her grow type's aptitudes ("position1" to "position10"; empty without a
  // grow type row) and the rarity the goods give.
  StdChara::CharaDataEx::ProperDict _proper;
  int32_t _rarity = 0;

  // `remaining_template` holds "#NUM#".
  static MedalExchangeRowView Of(const MedalExchangeItemContainer& entry,
                                 const std::string& remaining_template);
};

struct MedalExchangeDialogView {
  static constexpr const char* QUESTION =
      "Oh, you've got a good eye.♪\nDo you want to purchase\nthis?";

  std::string _title;
  std::string _count_line;
  bool _chara_block = false;
  std::string _name;
  std::string _detail;
  bool _exchange_valid = false;

  // `held`: the medals the user holds now.
  static MedalExchangeDialogView Of(const MedalExchangeDataM& period,
                                    const MedalExchangeItemDataM& goods, int32_t held);
};

// "2025/3/2(日)＠23:5": the period's end as the host's line shows it.
std::string EndDateText(const DateTime& end);
// The host's line with the medal's name and the end text in place of "item_name" and
// "end_date".
std::string TalkMessage(const MedalExchangeDataM& period, const std::string& medal_name);

}  // namespace MedalExchange
