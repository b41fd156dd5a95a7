#pragma once

// The ability table "db/ability_data_m.dat" and the condition table
// "db/ability_condition_data_m.dat", indexed for the ability page, and the test of a row's
// conditions against a card.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ability/AbilityData.h"
#include "foundation/record/Value.h"

namespace StdChara {
class CharaDataEx;
}

class AbilityDataMManager {
 public:
  using Row = std::shared_ptr<const Chara::Appearance::Ability::AbilityDataM>;
  using AppearanceMap = std::map<std::string, std::shared_ptr<const CharaAppearanceDataM>>;

  enum class TargetType : int32_t { SomeOne = 0, Position = 1, Chara = 2, Appearance = 3 };
  static constexpr int32_t AppearanceDefaultTargetId = 0;

  struct IndexManager {
    std::map<int32_t, std::map<int32_t, std::vector<size_t>>> _indexListDicByTarget;
  };

  // The install's table; a missing or unreadable file leaves it empty.
  void Init();
  // A decoded table; reading stops at the first row that does not parse.
  void Init(const Dict& table);
  static std::vector<Row> LoadGetDataMListFromFile();

  std::vector<Row> GetAbilityDataMListByTarget(TargetType type, int32_t target_id) const;
  // The parameter-up offers of a card: everyone's, then the heroine's, then her aptitudes',
  // a heroine or aptitude offer skipped when an earlier offer had the same duplicate key.
  std::vector<Row> GetAbilityDataMListByCharaDataEx_NotAppearance(
      const StdChara::CharaDataEx& card) const;
  // Per costume of the map, in its order, the first row of that costume when it has one.
  std::vector<Row> GetAbilityDataMListByCharaDataEx_AppearanceTarget(
      const StdChara::CharaDataEx& card, const AppearanceMap& costumes) const;
  // The costume row that serves every costume without one of its own; null when absent.
  Row GetAbilityDataM_AppearanceDefault() const;
  static std::string CalcDuplicateCheckKey(const Chara::Appearance::Ability::AbilityDataM& row);

  const std::vector<Row>& AbilityDataMList() const { return _abilityDataMList; }

 private:
  void Index(std::vector<Row> rows);

  std::vector<Row> _abilityDataMList;
  IndexManager _indexManager;
};

class AbilityConditionDataMManager {
 public:
  using Row = std::shared_ptr<const AbilityConditionDataM>;

  void Init();
  void Init(const Dict& table);
  static std::vector<Row> LoadGetDataMListFromFile();

  // The condition rows of the ability's conditions in its order; ids the table lacks are left
  // out.
  std::vector<Row> GetAbilityConditionDataMListByAbilityDataM(
      const Chara::Appearance::Ability::AbilityDataM& row) const;

 private:
  void Index(std::vector<Row> rows);

  std::vector<Row> _abilityConditionDataMList;
  std::map<int32_t, size_t> _indexDic;
};

namespace AbilityConditionUtility {

enum class ConditionId : int32_t { GameNum = 1, GoalNum = 2 };

// The card owns the lending costume.
bool IsSatisfyActiveSkill(const Chara::Appearance::Ability::AbilityDataM& row,
                          const StdChara::CharaDataEx& card, const CharaAppearanceDataM& costume);
// Every games and goals condition is met; `now` receives the card's value per condition id.
bool CalcSatisfyParamUpSkill(const Chara::Appearance::Ability::AbilityDataM& row,
                             const StdChara::CharaDataEx& card, std::map<int32_t, int32_t>& now);

}  // namespace AbilityConditionUtility
