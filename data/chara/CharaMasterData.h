#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/event/EventSpecialValues.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

// The heroine master row of "db/chara_data_m.dat" as the game manager keeps it per heroine
// and reward objects carry it, with the event bonuses computed from master data alone.
class CharaMasterData {
 public:
  static constexpr const char* kTableName = "CharaMasterData";
  // Heroine id to row.
  using Table = std::map<int32_t, std::shared_ptr<const CharaMasterData>>;

  CharaMasterData() = default;
  // Every key optional. "chara_id", "rarity", "rank", "type", the nine parameters, the four
  // maxima and "job_id" must be 32-bit integer values; "nova_skill_id" and "rotate_flg" are
  // parsed from their text. Fails `status` on a value of another form.
  CharaMasterData(const Dict& row, ReadStatus& status);

  // The master load: one row per entry of "db/chara_data_m.dat" by heroine id, a later row
  // replacing an earlier, published whole in the master store. A row that fails publishes
  // nothing and returns the failure.
  static ReadStatus SetCharaMasterData(const Dict& rows);
  // The heroine's row, or null.
  static std::shared_ptr<const CharaMasterData> GetCharaMasterData(int32_t chara_id);
  // Every row (empty before the load).
  static std::shared_ptr<const Table> GetCharaMasterDataArray();

  // Values of the heroine's rows for that pose and costume of events open now, for the
  // rarity: event id, then type. A null filter keeps every event, respectively type.
  SpecialValues GetSpecialParam(int32_t rarity, const IdFilter& event_ids, const IdFilter& types,
                                int32_t pose, int32_t costume) const;
  // The event-point bonus (percent above 100, at most 999) of the first event the player has
  // joined and that is active now; 0 when none.
  int32_t GetSpecialTotalParam(int32_t rarity, const IdFilter& event_ids, const IdFilter& types,
                               int32_t pose, int32_t costume) const;

  int32_t _chara_id = -1;
  // Empty without data; none when a row lacks the key.
  std::optional<std::string> _name = std::string();
  std::optional<std::string> _furigana = std::string();
  std::optional<std::string> _ruby = std::string();
  int32_t _rarity = 0;
  int32_t _rank = 0;
  int32_t _type = 0;
  // Parameter index (0 shoot .. 8 clubhouse) to value; only the keys the row holds.
  std::map<int32_t, int32_t> _param;
  // Maxima of parameters 0 to 3; only the keys the row holds.
  std::map<int32_t, int32_t> _max_param;
  std::optional<std::string> _good_item;
  std::optional<std::string> _hate_item;
  int32_t _job_id = 0;
  std::optional<std::string> _release_date;
  int32_t _nova_skill_id = 0;
  int32_t _rotate_flg = 1;
};

}  // namespace GameLib
