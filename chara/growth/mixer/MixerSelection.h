#pragma once

// The mixer scene's choice of five units: the held mixable skill items in skill-table order,
// the units chosen of each, the prepared mix, and what a mix answer changes (the result, the
// free turns, the held counts).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "chara/growth/mixer/MixerData.h"

namespace SkillMixer {

inline constexpr int32_t kUnitsPerMix = 5;
inline constexpr int32_t kMaxInputLevel = 5;

class MixerSelection {
 public:
  // What a choice changed of the buttons: the mix buttons turn on at five units (and every
  // + button off); taking one back from five turns them off again.
  enum class Buttons { Unchanged, MixReady, MixBlocked };

  // The user's passive skill items of level 5 or lower held at least once, in skill-table
  // order; every choice cleared.
  void BuildHeld();
  const std::vector<std::shared_ptr<MixerSkillData>>& Held() const { return _held; }
  std::shared_ptr<MixerSkillData> FindByItem(int32_t item_id) const;

  Buttons AddUse(const std::shared_ptr<MixerSkillData>& data);
  Buttons RemoveUse(const std::shared_ptr<MixerSkillData>& data);
  int32_t UseTotal() const { return _useSkillNumTotal; }
  // A row may take one unit more: below its held count and fewer than five in all.
  bool CanAddTo(const MixerSkillData& data) const {
    return _useSkillNumTotal < kUnitsPerMix && data._useNum < data._num;
  }
  void ClearUse();

  // The chosen items in held order, mixed.
  void CalcMix(ExeMixData& mix) const;
  // The answer's result type, result skill, bonus item and free turns; absent keys leave the
  // fields as they were.
  static void ReadMixAnswer(const Dict& answer, MixResultData& result, GetResponseData& state);
  // Held counts after a mix: items now used up leave the list.
  void RefreshHeld();

 private:
  std::vector<std::shared_ptr<MixerSkillData>> _held;
  std::map<int32_t, std::shared_ptr<MixerSkillData>> _useMixerSkillDataDic;
  int32_t _useSkillNumTotal = 0;
};

}  // namespace SkillMixer
