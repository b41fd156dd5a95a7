// Which goods get a row in a goods list, and what each row shows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/time/DateTime.h"
#include "shop/goods/StoreItemInfo.h"

namespace Shop {

// One planned row: the record's index in the list given, and its banner dictionary's index
// (-1 when the row takes none).
struct PlannedRow {
  size_t record = 0;
  int32_t banner = -1;
};

// Sale ids 10000 to 19999 get no row; 20000 and above only with the offer-wall flag; below
// 10000 always. Banner packs without a row still move the banner counter on, so later packs
// keep their own pictures (on view type 0).
std::vector<PlannedRow> PlanRows(const std::vector<StoreItemInfo>& records, int32_t view_type,
                                 bool adwall_view);
// Fresh records in the order of the rows now shown; goods gone lose their rows and new goods
// do not appear.
std::vector<StoreItemInfo> InShownOrder(const std::vector<std::string>& shown_ids,
                                        const std::vector<StoreItemInfo>& fresh);

// What the row's surroundings say.
struct RowContext {
  int64_t gold = 0;
  int64_t total_hearts = 0;
  int32_t run_buy_count = 0;  // purchases of this pack in this run of the application
  DateTime now;
  std::optional<DateTime> scout_pass_end;  // none: no scout pass
  std::optional<DateTime> heart_pass_end;  // the user's pass of the row's pass id
  std::string item_name;                   // head tag + name of the icon item
  std::string item_text;                   // its description
};

struct RowView {
  std::string name;
  std::string count;
  std::string price;
  std::string explain;
  bool limit_shown = false;
  std::string limit_count;
  std::optional<std::string> notice;       // period text shown on the banner or the plain notice
  std::optional<std::string> weekly;       // the weekly reset text of a banner pack
  std::string period_color;                // the colour name the period texts take
  std::optional<std::string> extra_heart;  // the bonus hearts of a plain pack (1 or more)
  // The heart goods' own period "Until: ..." (none without an end), coloured when
  // `limit_time_colored`.
  std::optional<std::string> limit_time;
  bool limit_time_colored = false;
  bool buy_button = true;  // per view type; 0 and 1 keep the template's
  bool not_buy = false;
  bool not_nheart = false;
  bool sold_out = false;
  bool effective = false;  // a pass still running
  bool detail_button = false;
};

// "Until: 5/3 9:05" (two-digit minute) and "resets: 5/3 9:5" (plain minute).
std::string UntilText(DateTime end);
std::string ResetsText(DateTime end);
// Digit groups for a text that reads as a whole number; any other text as it is.
std::string DigitText(const std::string& text);

RowView SaleRowView(const StoreItemInfo& sale, int32_t view_type, const RowContext& ctx);

}  // namespace Shop
