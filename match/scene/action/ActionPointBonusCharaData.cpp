// Reading and finding the action-point bonus cards.

#include "match/scene/action/ActionPointBonusCharaData.h"

#include "foundation/record/Value.h"
#include "net/codec/ResStrParser.h"

namespace LeagueGame2 {

std::optional<ActionPointBonusCharaData> ActionPointBonusCharaData::SetData_fromString(
    std::string_view text) {
  ResStrParser parser;
  parser.ImportString(text);
  // The count is checked before reading, so a short or long record is refused whole.
  if (parser.Count() != 4) return std::nullopt;
  ActionPointBonusCharaData data;
  // Read only to step past the first field: 9, 12, 3, 1 gives heroine 12, pose 3, costume 1.
  parser.GetValInc<int32_t>();
  data._chara_id = parser.GetValInc<int32_t>();
  data._pose = parser.GetValInc<int32_t>();
  data._costume = parser.GetValInc<int32_t>();
  // One check after all the reads covers a failure in any field.
  if (!parser.status().ok()) return std::nullopt;
  return data;
}

// A bad record goes to the errors and reading continues, so one faulty row doesn't cost the
// others.
ActionPointBonusList ReadActionPointBonusCharaDataAry(const Dict& block) {
  ActionPointBonusList list;
  for (const auto& [key, value] : block) {
    const std::optional<std::string_view> text = value.TryGetText();
    std::optional<ActionPointBonusCharaData> data =
        text ? ActionPointBonusCharaData::SetData_fromString(std::string(*text)) : std::nullopt;
    if (data) {
      list.rows.push_back(*data);
    } else {
      list.errors.push_back(key + ": " + (text ? std::string(*text) : std::string("not a text")));
    }
  }
  return list;
}

const ActionPointBonusCharaData* GetFindActionPointBonusCharaData(
    const std::vector<ActionPointBonusCharaData>& list, int32_t chara_id, int32_t pose,
    int32_t costume) {
  for (const ActionPointBonusCharaData& data : list) {
    // The result points into the caller's list and is valid only while that list stays unchanged.
    if (data._chara_id == chara_id && data._pose == pose && data._costume == costume) return &data;
  }
  return nullptr;
}

}  // namespace LeagueGame2
