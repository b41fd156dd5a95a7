// The stand-in's skill mixer over the account's skill items and hearts.

#include "tools/devserver/growth/SkillMixer.h"

#include <algorithm>

#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"

namespace devserver {
namespace {

// The constructor also falls back to this value for a row without "skill_category", so such a row
// counts as passive.
constexpr int64_t kPassiveCategory = 1;
constexpr const char* kParamKeys[] = {"param_shoot", "param_dribble", "param_pass",
                                      "param_technic"};

}  // namespace

SkillMixer::SkillMixer(const Dict& canned, const Dict& passives, const Dict& rates,
                       std::shared_ptr<AccountStore> account, Clock clock)
    : _canned(canned), _account(std::move(account)), _clock(std::move(clock)) {
  for (const auto& [key, row] : passives) {
    const Dict& record = DictOf(&row);
    if (NumberOf(record, "skill_category").value_or(kPassiveCategory) != kPassiveCategory) continue;
    Skill skill{NumberOf(record, "skill_id").value_or(0),
                NumberOf(record, "skill_item_id").value_or(0),
                NumberOf(record, "skill_lv").value_or(0),
                {}};
    for (size_t p = 0; p < skill.params.size(); ++p)
      skill.params[p] = NumberOf(record, kParamKeys[p]).value_or(0);
    _skills.push_back(skill);
  }
  // A row without a "rate" is stored as 0. Mix refuses a rate of 0 or less, which keeps its
  // division by the rate from meeting zero.
  for (const auto& [key, row] : rates) {
    const Dict& record = DictOf(&row);
    if (const auto lv = NumberOf(record, "target_lv"))
      _rates[*lv] = NumberOf(record, "rate").value_or(0);
  }
  // With fewer than four tab-separated fields the members keep their defaults: head "1" and zero
  // for the numbers.
  const auto fields = Split(TextOf(canned, "skill_mixer_data"), '\t');
  if (fields.size() >= 4) {
    _head = fields[0];
    _daily_free = NumberText::ParseInt64(fields[1]).value_or(0);
    _hearts_a_level = NumberText::ParseInt64(fields[2]).value_or(0);
    _rate_base = NumberText::ParseInt64(fields[3]).value_or(0);
  }
  _free = _daily_free;
  _day = DayStart(_clock());
}

// The caller holds _mutex. The count is set, not added to, so free mixes left from an earlier day
// do not pile up.
void SkillMixer::FollowDay() {
  const int64_t day = DayStart(_clock());
  if (day != _day) {
    _day = day;
    _free = _daily_free;
  }
}

// The caller holds _mutex. The fields come out in the order the constructor reads them.
std::string SkillMixer::StateLocked() const {
  return _head + "\t" + std::to_string(_free) + "\t" + std::to_string(_hearts_a_level) + "\t" +
         std::to_string(_rate_base);
}

// Follows the day before writing, so a plain read on a new day already shows the free mixes given
// again.
std::string SkillMixer::StateText() {
  std::lock_guard lock(_mutex);
  FollowDay();
  return StateLocked();
}

Dict SkillMixer::Data() {
  Dict answer = _canned;
  answer.Set("skill_mixer_data", StateText());
  return answer;
}

// Adds up each parameter over the units and looks for a skill one level above the highest input
// whose positive parameters are exactly the leading ones. Five units of a level 2 skill with
// params {3,1,0,0} total {15,5,0,0}, so it looks for a level 3 skill with only the first two
// positive. It takes no lock, as _skills does not change after construction.
std::optional<SkillMixer::Skill> SkillMixer::Result(
    const std::vector<std::pair<Skill, int64_t>>& inputs) const {
  std::array<int64_t, 4> totals{};
  int64_t level = 0;
  for (const auto& [skill, units] : inputs) {
    for (size_t p = 0; p < totals.size(); ++p) totals[p] += units * skill.params[p];
    level = std::max(level, skill.level + 1);
  }
  // The largest total and the one after it, ties keeping the largest twice.
  int64_t first = 0, second = 0;
  for (int64_t total : totals) {
    if (total > first) {
      second = first;
      first = total;
    } else if (total > second) {
      second = total;
    }
  }
  std::vector<size_t> leading, runners;
  // The tests against zero keep parameters nobody raised out of both sets. If all totals are zero,
  // leading stays empty and there is no result.
  for (size_t p = 0; p < totals.size(); ++p) {
    if (first != 0 && totals[p] == first) leading.push_back(p);
    if (second != 0 && totals[p] == second) runners.push_back(p);
  }
  // On a tie for the largest, second equals first and runners repeats leading. Totals {10,10,4,0}
  // give {0,1} in both, and the pair then comes from leading alone.
  if (leading.size() > 1) runners.clear();
  const auto find = [&](std::vector<size_t> set) -> std::optional<Skill> {
    // The first fitting row in _skills order wins. A skill with an additional positive parameter
    // does not fit, nor does one lacking a parameter of the set.
    for (const Skill& skill : _skills) {
      if (skill.level != level) continue;
      bool fits = true;
      for (size_t p = 0; p < totals.size(); ++p)
        fits &= (skill.params[p] > 0) == (std::find(set.begin(), set.end(), p) != set.end());
      if (fits) return skill;
    }
    return std::nullopt;
  };
  // A tie of three, such as {0,1,2}, tries the pairs 0-1, 0-2 and 1-2 and takes the first that
  // names a skill. Tied runners are likewise tried in parameter order beside the single leader.
  for (size_t i = 0; i < leading.size(); ++i) {
    if (leading.size() > 1) {
      for (size_t j = i + 1; j < leading.size(); ++j)
        if (auto found = find({leading[i], leading[j]})) return found;
    } else if (runners.empty()) {
      if (auto found = find({leading[i]})) return found;
    } else {
      for (size_t runner : runners)
        if (auto found = find({leading[i], runner})) return found;
    }
  }
  return std::nullopt;
}

Dict SkillMixer::Mix(const Dict& fields) {
  std::string list = TextOf(fields, "item_list");
  // "|7,7,8,8,8|" becomes "7,7,8,8,8", which gives units {7:2, 8:3} and a count of 5. The grouping
  // lets the stock check below ask for all units of an item at once.
  list.erase(std::remove(list.begin(), list.end(), '|'), list.end());
  std::map<int64_t, int64_t> units;
  size_t count = 0;
  for (const std::string& piece : Split(list, ',')) {
    const auto item = NumberText::ParseInt64(piece);
    if (!item) return Refused(REFUSED_CODE, "The skills to mix do not read.");
    ++units[*item];
    ++count;
  }
  if (count != UNITS) return Refused(REFUSED_CODE, "A mix takes five skills.");
  std::vector<std::pair<Skill, int64_t>> inputs;
  int64_t total_level = 0;
  for (const auto& [item, n] : units) {
    const auto skill = std::find_if(_skills.begin(), _skills.end(),
                                    [item = item](const Skill& s) { return s.item_id == item; });
    if (skill == _skills.end() || skill->level > MAX_INPUT_LEVEL ||
        _account->ItemCount(std::to_string(item)) < n)
      return Refused(REFUSED_CODE, "You do not hold those skills to mix.");
    inputs.emplace_back(*skill, n);
    // Weighted by units: two of level 1 and three of level 3 make 11. Both the price and the
    // success rate use this sum.
    total_level += skill->level * n;
  }
  const auto result = Result(inputs);
  const auto rate = result ? _rates.find(result->level) : _rates.end();
  if (!result || rate == _rates.end() || rate->second <= 0)
    return Refused(REFUSED_CODE, "These skills do not mix into another.");
  // Held to the end, so the day, the free count, the mix counter and the state text in the answer
  // belong to one mix.
  std::lock_guard lock(_mutex);
  FollowDay();
  const bool is_free = _free > 0;
  // The test of is_free comes first, so a free mix takes no hearts. A refusal here comes before
  // the mix counter moves.
  if (!is_free && !_account->TakePrice(AccountStore::kHeartsItem, total_level * _hearts_a_level))
    return Refused(SHORT_CODE, "Not enough Nova Hearts to mix.");
  if (is_free) --_free;
  // As often as the shown rate says, in a fixed order: the n-th mix succeeds when n × 37 mod 100
  // falls below the rate.
  const int64_t percent = _rate_base * total_level * 100 / rate->second;
  // The counter moves on failures too. The first remainders are 37, 74, 11 and 48, so at 50
  // percent the second mix fails and the other three succeed. As 37 and 100 share no factor, a
  // hundred mixes in a row meet each remainder from 0 to 99 once.
  const bool success = (++_mixes * 37) % 100 < percent;
  if (success) {
    for (const auto& [item, n] : units) _account->SpendItem(std::to_string(item), n);
    _account->Give("2," + std::to_string(result->item_id) + ",1");
  }
  Dict answer = _account->SystemKeys();
  answer.Set("res_code", 0);
  answer.Set("result_type", std::to_string(success ? SUCCESS : FAILURE));
  answer.Set("result_skill_item_id", std::to_string(success ? result->item_id : 0));
  answer.Set("omake_item_id", "0");
  answer.Set("omake_item_num", "0");
  answer.Set("free_num", std::to_string(_free));
  // StateLocked and not StateText, which would lock _mutex a second time on this thread.
  answer.Set("skill_mixer_data", StateLocked());
  answer.Set("udres", Dict{{std::to_string(DATA_SET), StateLocked()}});
  return answer;
}

std::shared_ptr<SkillMixer> InstallSkillMixerRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(SkillMixer::DATA_ANSWER);
  const auto passives = canned ? kit.Master("skill_passive_data_m") : std::nullopt;
  const auto rates = passives ? kit.Master("mixer_skill_rate_data_m") : std::nullopt;
  // Each read above runs only if the one before it succeeded, so this one test covers all three,
  // and no route is set up on a failure.
  if (!rates) return nullptr;
  auto mixer = std::make_shared<SkillMixer>(*canned, *passives, *rates, kit.account, kit.clock);
  kit.Route(SkillMixer::DATA_PATH, [mixer](const Dict&) { return mixer->Data(); });
  kit.Route(SkillMixer::MIX_PATH, [mixer](const Dict& fields) { return mixer->Mix(fields); });
  kit.sets->Provide(SkillMixer::DATA_SET, [mixer] { return Value(mixer->StateText()); });
  return mixer;
}

}  // namespace devserver
