// The per-position ranking of the recommend auto edit: every candidate card scored for one
// of the ten pitch positions, best first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SkillData;
class SkillDataActive;
namespace StdChara {
class CharaDataEx;
}

namespace Team {

class TeamRecommendAlgorithm {
 public:
  using CharaList = std::vector<std::shared_ptr<StdChara::CharaDataEx>>;
  // The skill master lookup; the game manager's by default.
  using SkillLookup = std::function<std::shared_ptr<SkillData>(int32_t skill_id)>;

  struct SortCharaDataInfo {
    int32_t _manId = 0;
    int32_t _val = 0;
  };

  // Scores one card with the active skill of its costume; single-precision throughout.
  class RecommendDeckCalcValue {
   public:
    virtual ~RecommendDeckCalcValue() = default;
    virtual int32_t CalcValue(const StdChara::CharaDataEx& card,
                              const SkillDataActive& skill) const = 0;

   protected:
    static float GetCalcVal_Defence(float main, float sub, float skill) {
      return (main * 0.75f + sub * 0.25f) * skill;
    }
    static float GetCalcVal_Offence(float main, float skill) { return main * skill; }
  };
  class RecommendDeckCalcValueFW;
  class RecommendDeckCalcValueMF;
  class RecommendDeckCalcValueDF;
  class RecommendDeckCalcValueGK;

  // The final score of a card at position index 0..9 with its active skill: the position
  // group's evaluator, then x 1.1 for aptitude 2 or more, x 1.05 for aptitude 1, truncated.
  // 0 (logged) for a position outside 0..9.
  static int32_t CalcScore(int32_t position, const StdChara::CharaDataEx& card,
                           const SkillDataActive& skill);

  // Card ids of the candidates ranked for position index 0..9 (RFW .. GK), highest score
  // first; equal scores keep candidate order. A card without an active skill on its current
  // costume is in no ranking. Empty (logged) for a position outside 0..9.
  static std::vector<int32_t> GetCharaListSort(int32_t position, const CharaList& charaList,
                                               const SkillLookup& skills = {});
};

}  // namespace Team
