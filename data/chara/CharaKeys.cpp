/*
 * Builds and takes apart the text and packed-number keys for a heroine, pose and costume, and
 * sorts heroine ids into types by range. FormatDigits underlies the text keys, and SplitPackedId
 * underlies the packed form. Text that does not parse is logged and read as 0, so callers get a
 * usable value, not an error. The functions share no state and can be called in any order.
 */
#include "data/chara/CharaKeys.h"

#include <limits>

#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"

namespace StdChara {

namespace {

int32_t ParsedOrZero(std::string_view text, std::string_view what) {
  if (const auto value = NumberText::ParseInt32(text)) return *value;
  engine::LogError("StdChara: " + std::string(what) + " \"" + std::string(text) +
                   "\" is not a decimal integer");
  return 0;
}

}  // namespace

// The width is a minimum: 123 in two digits stays "123". A pose above 99 therefore makes a key
// longer than the fixed positions GetCharaPoseCostume reads.
std::string FormatDigits(int64_t value, int width) {
  const bool negative = value < 0;
  // Through unsigned: the magnitude of INT64_MIN does not fit in int64.
  const uint64_t magnitude =
      negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::string CharaFormat(int32_t pose, int32_t costume) {
  return FormatDigits(pose, 2) + FormatDigits(costume, 2);
}

std::string CharaFormat(int32_t chara_id, int32_t pose, int32_t costume) {
  return FormatDigits(chara_id, 4) + FormatDigits(pose, 2) + FormatDigits(costume, 2);
}

// 30010102 splits into 3001, 1 and 2. The bare id 3001 is first scaled to 30010000 and so gets
// pose 0 and costume 0. The last remainder keeps four digits of the id, so 2130010102 also gives
// 3001.
CharaPoseCostume SplitPackedId(int32_t packed_id) {
  int64_t v = packed_id;
  if (v <= 9999) v *= 10000;
  return {static_cast<int32_t>((v / 10000) % 10000), static_cast<int32_t>((v / 100) % 100),
          static_cast<int32_t>(v % 100)};
}

Dict CharaFormat(int32_t packed_id) {
  const CharaPoseCostume split = SplitPackedId(packed_id);
  return Dict{{"chara_id", split._charaId}, {"pose", split._pose}, {"costume", split._costume}};
}

Dict CharaAppearance(int32_t appearance) {
  return Dict{{"pose", appearance / 100}, {"costume", appearance % 100}};
}

// Parsing drops the leading zero without harm: "0312" becomes 312, which is pose 3 and costume 12.
Dict CharaAppearance(std::string_view appearance) {
  return CharaAppearance(ParsedOrZero(appearance, "appearance key"));
}

CharaPoseCostume GetCharaPoseCostume(std::string_view key) {
  // The length test must come first, since substr throws when its start lies past the end.
  // Characters after the eighth are ignored.
  if (key.size() < 8) {
    engine::LogError("StdChara: heroine, pose and costume key \"" + std::string(key) +
                     "\" is shorter than eight characters");
    return {};
  }
  return CharaPoseCostume{ParsedOrZero(key.substr(0, 4), "chara id"),
                          ParsedOrZero(key.substr(4, 2), "pose"),
                          ParsedOrZero(key.substr(6, 2), "costume")};
}

std::array<int32_t, 2> GetCharaBorderId(CHARA_TYPE type) {
  switch (type) {
    case CHARA_TYPE::PLAYER:
      return {static_cast<int32_t>(CHARA_ID_BORDER::PLAYER_ID_START),
              std::numeric_limits<int32_t>::max()};
    case CHARA_TYPE::NPC:
      return {static_cast<int32_t>(CHARA_ID_BORDER::NPC_ID_START),
              static_cast<int32_t>(CHARA_ID_BORDER::NPC_ID_END)};
    default:
      return {0, 0};
  }
}

// The order of the types matters: NONE and ARBEIT share the range [0, 0], so id 0 resolves to NONE
// and ARBEIT is not returned. Ids that fit no range also end as NONE.
CHARA_TYPE GetCharaType(int32_t chara_id) {
  for (CHARA_TYPE type :
       {CHARA_TYPE::NONE, CHARA_TYPE::NPC, CHARA_TYPE::ARBEIT, CHARA_TYPE::PLAYER}) {
    const auto [first, last] = GetCharaBorderId(type);
    if (chara_id >= first && chara_id <= last) return type;
  }
  return CHARA_TYPE::NONE;
}

// Player 3001 sorts as 103001 and NPC 5 as 400005.
int32_t CharaId2SortId(int32_t chara_id) {
  const int64_t offset = GetCharaType(chara_id) == CHARA_TYPE::PLAYER ? 100000 : 400000;
  // Wraps like the server's 32-bit sum for ids near the top of the range.
  return static_cast<int32_t>(static_cast<uint32_t>(chara_id + offset));
}

// Both offsets are multiples of 100000, so the remainder undoes either one: 400005 gives 5. This
// holds for heroine ids below 100000.
int32_t SortId2CharaId(int32_t sort_id) {
  return sort_id % 100000;
}

}  // namespace StdChara
