#pragma once

// The stand-in server's skill mixer: the day's state ("skill_mixer_data", per-user data set 6:
// the free mixes left, the hearts a level of input, the rate base; the canned answer's, its free
// mixes given again at each day's start) and a mix ("web/skill_mixer/exe_skill_mixer.php":
// "item_list" "|id,id,id,id,id|", five units of held passive skill items of level 5 or lower).
// The result is the client's preview: the next level's skill of the inputs' leading parameters
// ("skill_passive_data_m"); the price is a free mix, else the inputs' levels times the hearts a
// level; the mix succeeds as often as its shown rate (the rate base times the levels over the
// result level's "mixer_skill_rate_data_m" rate) says, deterministically: a success takes the
// five units and gives the result's skill item, a failure takes only the price. The answer
// carries "result_type", "result_skill_item_id", "free_num", the state and the account's system
// keys. Units not held, not five, or with no result get "res_code" 2, an unpaid mix 4; neither
// changes anything.

#include <array>
#include <map>
#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class SkillMixer {
 public:
  static constexpr const char* DATA_PATH = "/web/skill_mixer/get_skill_mixer_data.php";
  static constexpr const char* MIX_PATH = "/web/skill_mixer/exe_skill_mixer.php";
  static constexpr const char* DATA_ANSWER =
      "answers/web/skill_mixer/get_skill_mixer_data.php.answer";
  static constexpr int32_t DATA_SET = 6;
  static constexpr size_t UNITS = 5;
  static constexpr int64_t MAX_INPUT_LEVEL = 5;
  static constexpr int32_t REFUSED_CODE = 2;
  static constexpr int32_t SHORT_CODE = 4;
  static constexpr int32_t FAILURE = 0;
  static constexpr int32_t SUCCESS = 1;

  struct Skill {
    int64_t skill_id = 0;
    int64_t item_id = 0;
    int64_t level = 0;
    std::array<int64_t, 4> params{};
  };

  // `canned`: the canned state answer; `passives`: "skill_passive_data_m"; `rates`:
  // "mixer_skill_rate_data_m".
  SkillMixer(const Dict& canned, const Dict& passives, const Dict& rates,
             std::shared_ptr<AccountStore> account, Clock clock);

  Dict Data();
  Dict Mix(const Dict& fields);
  // The day's state text ("skill_mixer_data").
  std::string StateText();
  // The skill five inputs (skill, units) become, as the client previews it; none when none.
  std::optional<Skill> Result(const std::vector<std::pair<Skill, int64_t>>& inputs) const;

 private:
  void FollowDay();
  std::string StateLocked() const;

  Dict _canned;
  std::vector<Skill> _skills;
  std::map<int64_t, int64_t> _rates;
  std::shared_ptr<AccountStore> _account;
  Clock _clock;
  mutable std::mutex _mutex;
  std::string _head = "1";
  int64_t _daily_free = 0;
  int64_t _free = 0;
  int64_t _hearts_a_level = 0;
  int64_t _rate_base = 0;
  int64_t _day = 0;
  int64_t _mixes = 0;
};

std::shared_ptr<SkillMixer> InstallSkillMixerRoutes(const RouteKit& kit);

}  // namespace devserver
