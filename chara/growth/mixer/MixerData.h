#pragma once

// The skill mixer's records and rules: the daily state (also the per-user data set 6 that the
// menu reads for its badge), the held and chosen skill items, the prepared mix with its result
// candidates, the last result, the rate master "db/mixer_skill_rate_data_m.dat", and the price,
// rate and item list of a mix. The server draws the outcome; these rules only preview it.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/skill/SkillDataPassive.h"
#include "data/user/UserDataSet.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"

namespace SkillMixer {

class GetResponseData : public GameLib::UserDataSet {
 public:
  GetResponseData();
  // Tab-separated fields; 1, 2 and 3 are the free mixes, hearts per level and rate base. A
  // missing or unreadable field reads as 0.
  explicit GetResponseData(const Value& value);
  static std::shared_ptr<GameLib::UserDataSet> Build(const Value& value);

  // Until the game clock reaches the next full hour after the record was made.
  bool IsValid() const;
  bool IsExpires() const override { return !IsValid(); }

  int32_t _use_heart_num = 0;
  int32_t _free_num = 0;
  DateTime _setDataDate;
  int32_t _success_rate_base = 0;
};

// One mixable skill item of the user.
struct MixerSkillData {
  int32_t _num = 0;
  int32_t _useNum = 0;
  std::shared_ptr<const SkillDataPassive> _skill_data = std::make_shared<SkillDataPassive>();
};

enum class SuccessState : int32_t { FAILURE = 0, SUCCESS = 1, GOOD = 2, EXCELLENT = 3 };

struct MixResultData {
  int32_t _success_state = static_cast<int32_t>(SuccessState::FAILURE);
  std::shared_ptr<const SkillData> _skill_data;
  int32_t _omake_item_id = 0;
  int32_t _omake_item_num = 0;
};

class ExeMixData {
 public:
  using Totals = std::array<int32_t, 4>;

  void AddUseSkillId(std::shared_ptr<MixerSkillData> data) {
    _use_skill_data_list.push_back(std::move(data));
  }
  void Reset() {
    _use_skill_data_list.clear();
    _get_skill_data_list.clear();
  }
  // Totals, result level and the candidate skills of the inputs.
  void Mix();
  int32_t GetTotalSkillLevel() const;

  Totals CalcTotalParam() const;
  // The largest input level plus one; 0 without inputs.
  int32_t CalcSkillLevel() const;
  // The skills the leading parameters (and a clear runner-up) make at the result level.
  std::vector<std::shared_ptr<const SkillDataPassive>> CalcSkillData(const Totals& totals) const;
  // The first passive skill whose set parameters are exactly `set` and whose level is `level`.
  static std::shared_ptr<const SkillDataPassive> findSkillByParam(const std::array<bool, 4>& set,
                                                                  int32_t level);

  std::vector<std::shared_ptr<MixerSkillData>> _use_skill_data_list;
  std::vector<std::shared_ptr<const SkillDataPassive>> _get_skill_data_list;
  int32_t _get_skill_lv = 0;
};

// Target level to the divisor of the shown success rate.
using RateTable = std::map<int32_t, int32_t>;

struct MixerSkillRateDataM {
  int32_t _target_lv = 0;
  int32_t _rate = 0;
  // The install's master; empty when missing or unreadable.
  static std::vector<MixerSkillRateDataM> GetDataMList();
  // Records of "target_lv" and "rate" (as texts of integers), as the master and the answer's
  // "success_rate_data_ary" hold them; reading stops at the first bad record.
  static std::vector<MixerSkillRateDataM> ReadRows(const Dict& rows);
};
RateTable ToRateTable(const std::vector<MixerSkillRateDataM>& rows);

// Premium hearts of a paid mix.
int64_t MixPrice(const ExeMixData& mix, const GetResponseData& state);
// The shown success rate in percent; none without a rate for the result level.
std::optional<float> MixSuccessRate(const ExeMixData& mix, const GetResponseData& state,
                                    const RateTable& rates);
// "|101,101,102,103,104|": each input's item once per chosen unit.
std::string ItemListText(const ExeMixData& mix);

}  // namespace SkillMixer
