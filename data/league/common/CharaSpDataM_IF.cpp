/*
 * Reads the shared fields of a special-heroine row and answers questions about its outfit and
 * bonus. ReadShared must run before pause, which turns the text in _effect_val1 into the rarity
 * table and names _data_id in its failures. GetBonusVal searches only that table, so it finds
 * nothing until pause has run. The outfit stays text and is cut into pose and costume on each
 * call.
 */
#include "data/league/common/CharaSpDataM_IF.h"

#include <cmath>

#include "data/chara/CharaDataEx.h"
#include "data/league/common/LeagueText.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"

namespace {

int32_t OutfitPart(std::string_view outfit, std::size_t from) {
  // For "0102", from 0 gives 1 and from 2 gives 2. The length test keeps substr from starting past
  // the end, where it would throw, and refuses a lone digit.
  if (outfit.size() < from + 2) return 0;
  return NumberText::ParseInt32(outfit.substr(from, 2)).value_or(0);
}

}  // namespace

int32_t CharaSpDataM_IF::GetPoseId() const {
  return IsGeneralPoseCostumeId() ? 0 : OutfitPart(_pose_costume_id, 0);
}

int32_t CharaSpDataM_IF::GetCostumeId() const {
  return IsGeneralPoseCostumeId() ? 0 : OutfitPart(_pose_costume_id, 2);
}

bool CharaSpDataM_IF::IsCalcUserGet(const StdChara::CharaDataEx* owned_card) const {
  if (owned_card == nullptr) return false;
  return IsGeneralPoseCostumeId() ||
         owned_card->GetAppearanceData(GetPoseId(), GetCostumeId()) != nullptr;
}

int32_t CharaSpDataM_IF::GetBonusVal(int32_t rarity, float rate) const {
  const auto tries = static_cast<int64_t>(_effect_val1_map.size());
  // With entries for 3 and 5, rarity 6 tries 6 then 5 and finds one; rarity 7 tries 7 and 6 and
  // ends with 0.
  for (int64_t k = 0; k < tries; ++k) {
    const auto found = _effect_val1_map.find(static_cast<int32_t>(rarity - k));
    if (found == _effect_val1_map.end()) continue;
    const float bonus = static_cast<float>(found->second) * rate;
    // Out of range (or not a number) is no bonus rather than an undefined conversion.
    if (!(std::fabs(bonus) < 2147483648.0f)) return 0;
    // The cast drops the fraction: 15 at rate 1.5 is 22.5 and gives 22.
    return static_cast<int32_t>(bonus);
  }
  return 0;
}

void CharaSpDataM_IF::ReadShared(const Dict& meta_obj, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _data_id, _chara_id);
  PITCH_CAST_FIELDS(GetText, meta_obj, status, _pose_costume_id, _effect_val1);
  _sort_val = CastMethod::GetInt(meta_obj, "sort_val", 0, status);
}

void CharaSpDataM_IF::pause(ReadStatus& status) {
  // Without clearing, parsing the same row again would fail on its own earlier rarities.
  _effect_val1_map.clear();
  // "3,10|5,20" becomes 3 to 10 and 5 to 20. A trailing "|" is harmless, and parts after a pair's
  // second are ignored. On failure the pairs already read stay in the table.
  for (std::string_view pair : LeagueText::SplitNonEmpty(_effect_val1, '|')) {
    const std::vector<std::string_view> parts = LeagueText::Split(pair, ',');
    const std::optional<int32_t> rarity =
        parts.size() >= 2 ? NumberText::ParseInt32(parts[0]) : std::nullopt;
    const std::optional<int32_t> value =
        parts.size() >= 2 ? NumberText::ParseInt32(parts[1]) : std::nullopt;
    if (!rarity || !value) {
      status.Fail("special heroine row " + std::to_string(_data_id) + ": bonus \"" +
                  std::string(pair) + "\" is not a rarity and a value");
      return;
    }
    if (!_effect_val1_map.emplace(*rarity, *value).second) {
      status.Fail("special heroine row " + std::to_string(_data_id) + ": rarity " +
                  std::to_string(*rarity) + " given twice");
      return;
    }
  }
}
