#pragma once

// A player card of the stand-in's card store as the login answer holds it: an entry {"_": text}
// whose text is the card's own record, comma-separated items (the nested entries use tabs and
// "|"), read and written by their places.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"
#include "tools/devserver/FieldText.h"

namespace devserver::card {

inline constexpr size_t kUserId = 0;
inline constexpr size_t kManId = 1;
inline constexpr size_t kCharaId = 2;
inline constexpr size_t kRarity = 4;
inline constexpr size_t kRankExp = 5;
inline constexpr size_t kCondition = 6;
inline constexpr size_t kConditionTime = 7;
inline constexpr size_t kInjury = 8;
inline constexpr size_t kInjuryTime = 9;
inline constexpr size_t kCaptain = 10;
inline constexpr size_t kLevel = 13;
inline constexpr size_t kExp = 14;
inline constexpr size_t kTrainingParams = 15;
inline constexpr size_t kPose = 24;
inline constexpr size_t kCostume = 25;
inline constexpr size_t kGetTime = 26;
inline constexpr size_t kLeagueGames = 27;
inline constexpr size_t kLeagueGoals = 28;
inline constexpr size_t kExhibitionGames = 30;
inline constexpr size_t kExhibitionGoals = 31;
inline constexpr size_t kMaxParams = 35;
inline constexpr size_t kMaxParamCount = 4;
inline constexpr size_t kBaseStamina = 39;
inline constexpr size_t kPrevRankExp = 40;
inline constexpr size_t kAppearances = 41;
inline constexpr size_t kSkills = 42;
inline constexpr size_t kRecordItems = 54;

inline std::optional<int32_t> Whole(std::string_view text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The record text of a card entry split into its items; none when it is not one.
inline std::optional<std::vector<std::string>> RecordItems(const Value& entry) {
  const Dict* record = entry.TryGetDict();
  const Value* text = record ? record->Find("_") : nullptr;
  if (!text || !text->TryGetText()) return std::nullopt;
  auto items = Split(*text->TryGetText(), ',');
  if (items.size() < kRecordItems) return std::nullopt;
  return items;
}

// The trust of the card's base outfit "0000" (0 without one).
inline int64_t BaseFavor(const std::vector<std::string>& items) {
  for (const std::string& owned : Split(items[kAppearances], '|')) {
    const auto pieces = Split(owned, '\t');
    if (pieces.size() >= 3 && Whole(pieces[0]) == 0 && Whole(pieces[1]) == 0)
      return NumberText::ParseInt64(pieces[2]).value_or(0);
  }
  return 0;
}

inline Dict Entry(const std::vector<std::string>& items) {
  return Dict{{"_", Join(items, ',')}};
}

}  // namespace devserver::card
