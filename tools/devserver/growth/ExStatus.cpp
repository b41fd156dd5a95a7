// The stand-in's ex-status of the top-rarity cards.

#include "tools/devserver/growth/ExStatus.h"

#include <algorithm>

#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/routes/CardRecord.h"
#include "tools/devserver/routes/CharaRoutes.h"

namespace devserver {
namespace {

using namespace card;

// The card record's ex-status levels and bonuses of parameter types 1 to 5.
constexpr size_t kExLevels = 44;
constexpr size_t kExBonuses = 49;
// The two blocks adjoin, levels in columns 44 to 48 and bonuses in 49 to 53, so a larger count
// would make level writes run into the bonuses.
constexpr int32_t kParamTypes = 5;

// A column that does not parse reads as 0. The index is not checked, so the record must reach that
// far.
int64_t Number(const std::vector<std::string>& items, size_t at) {
  return NumberText::ParseInt64(items[at]).value_or(0);
}

}  // namespace

ExStatus::ExStatus(const Dict& levels, const Dict& steps, std::shared_ptr<AccountStore> account,
                   std::shared_ptr<CharaStore> cards)
    : _account(std::move(account)), _cards(std::move(cards)) {
  // The inner map sorts a type's rows by level, and the loop after it drops the level numbers:
  // levels 3, 1, 2 with values 30, 10, 20 become {10, 20, 30}. Finding a bonus at level minus one
  // therefore needs levels that run from 1 without a gap.
  std::map<int32_t, std::map<int64_t, int64_t>> by_level;
  for (const auto& [key, row] : levels) {
    const Dict& record = DictOf(&row);
    const auto type = NumberOf(record, "param_type");
    const auto lv = NumberOf(record, "lv");
    if (type && lv)
      by_level[static_cast<int32_t>(*type)][*lv] = NumberOf(record, "value").value_or(0);
  }
  for (const auto& [type, rows] : by_level)
    for (const auto& [lv, value] : rows) _bonuses[type].push_back(value);
  for (const auto& [key, row] : steps) {
    const Dict& record = DictOf(&row);
    const auto id = NumberOf(record, "ex_status_point_id");
    if (id)
      _steps.push_back({NumberOf(record, "game_num").value_or(0),
                        Step{static_cast<int32_t>(*id), NumberOf(record, "ex_point").value_or(0)}});
  }
  // StepOf() keeps the last step that fits, so the steps must ascend by games.
  std::sort(_steps.begin(), _steps.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
}

// With steps at 10 and 30 games, 25 games reach the first; fewer than 10 give the default step, id
// 0 with nothing earned. A step's points are the total so far, not an addition to the step before.
ExStatus::Step ExStatus::StepOf(int64_t games) const {
  Step reached;
  for (const auto& [need, step] : _steps)
    if (games >= need) reached = step;
  return reached;
}

// Card, step, points left and points spent: with 12 earned and 5 spent, the last two are 7 and 5.
std::string ExStatus::Record(int32_t man_id, const Step& step, const Points& points) const {
  return std::to_string(man_id) + "\r" + std::to_string(step.id) + "\r" +
         std::to_string(step.earned - points.used) + "\r" + std::to_string(points.used);
}

Dict ExStatus::Open(const Dict& fields) {
  const auto man_id = static_cast<int32_t>(NumberOf(fields, "man_id").value_or(-1));
  std::lock_guard lock(_mutex);
  Step step;
  // The callback changes no column; it checks the card and reads its games. A returned text
  // refuses, an empty optional accepts.
  Dict answer =
      _cards->ChangeAnswer(man_id, [&](std::vector<std::string>& items, const CharaStore::Growth&) {
        if (Number(items, kRarity) != CharaStore::TOP_RARITY)
          return std::optional<std::string>("Only a player of the top rarity has ex-status.");
        step = StepOf(Number(items, kLeagueGames) + Number(items, kExhibitionGames));
        return std::optional<std::string>();
      });
  if (TextOf(answer, "res_code") != "0") return answer;
  Points& points = _points[man_id];
  // With 5 shown last time and 8 earned now, 3 are gained; a first opening counts the whole total.
  const int64_t gained = std::max<int64_t>(0, step.earned - points.shown);
  points.shown = step.earned;
  answer.Set("response_str", "0\n" + std::to_string(gained) + "\n" + Record(man_id, step, points));
  return answer;
}

Dict ExStatus::StatusUp(const Dict& fields) {
  const auto man_id = static_cast<int32_t>(NumberOf(fields, "man_id").value_or(-1));
  const int64_t type = NumberOf(fields, "param_type").value_or(0);
  const int64_t next = NumberOf(fields, "next_level").value_or(0);
  const auto bonuses = _bonuses.find(static_cast<int32_t>(type));
  if (type < 1 || type > kParamTypes || bonuses == _bonuses.end() || next < 1 ||
      next > static_cast<int64_t>(bonuses->second.size()))
    return Refused(REFUSED_CODE, "That ex-status level cannot be reached.");
  std::lock_guard lock(_mutex);
  Points& points = _points[man_id];
  Step step;
  int64_t cost = 0;
  Dict answer = _cards->ChangeAnswer(
      man_id,
      [&](std::vector<std::string>& items,
          const CharaStore::Growth&) -> std::optional<std::string> {
        if (Number(items, kRarity) != CharaStore::TOP_RARITY)
          return "Only a player of the top rarity has ex-status.";
        step = StepOf(Number(items, kLeagueGames) + Number(items, kExhibitionGames));
        const size_t at = static_cast<size_t>(type - 1);
        // Levels may be skipped: going from 2 to 5 costs 3 points and takes the bonus at index 4,
        // which replaces the old one rather than adding to it. The checks come before the first
        // write, so a refusal leaves the columns alone.
        cost = next - Number(items, kExLevels + at);
        if (cost < 1) return "The player is at that level already.";
        if (cost > step.earned - points.used) return "The player has too few ex points.";
        items[kExLevels + at] = std::to_string(next);
        items[kExBonuses + at] = std::to_string(bonuses->second[static_cast<size_t>(next - 1)]);
        return std::nullopt;
      });
  if (TextOf(answer, "res_code") != "0") return answer;
  // Counted after the card has taken the change, so a refused one costs no points.
  points.used += cost;
  answer.Set("response_str", Record(man_id, step, points));
  return answer;
}

Dict ExStatus::Reset(const Dict& fields) {
  const auto man_id = static_cast<int32_t>(NumberOf(fields, "man_id").value_or(-1));
  std::lock_guard lock(_mutex);
  Points& points = _points[man_id];
  // Spent points rise in StatusUp() alone, which demands the top rarity, so the callback below
  // does not check the rarity again.
  if (points.used < 1) return Refused(REFUSED_CODE, "No ex points have been spent.");
  Step step;
  std::optional<Dict> paid;
  bool is_short = false;
  Dict answer = _cards->ChangeAnswer(
      man_id,
      [&](std::vector<std::string>& items,
          const CharaStore::Growth&) -> std::optional<std::string> {
        step = StepOf(Number(items, kLeagueGames) + Number(items, kExhibitionGames));
        // The payment is the last check before the columns are cleared; 7 spent points cost 70
        // hearts. is_short carries a shortage out of the callback, so that it is answered with
        // SHORT_CODE.
        paid = _account->TakePrice(AccountStore::kHeartsItem, points.used * RESET_HEARTS_A_POINT);
        is_short = !paid;
        if (is_short) return "Not enough Nova Hearts for the reset.";
        for (size_t at = 0; at < kParamTypes; ++at)
          items[kExLevels + at] = items[kExBonuses + at] = "0";
        return std::nullopt;
      });
  if (is_short) return Refused(SHORT_CODE, "Not enough Nova Hearts for the reset.");
  if (TextOf(answer, "res_code") != "0") return answer;
  // The shown total stays as it is, so points given back count as left but not as gained at the
  // next opening.
  points.used = 0;
  for (const auto& [key, value] : *paid) answer.Set(key, value);
  answer.Set("response_str", Record(man_id, step, points));
  return answer;
}

// Returns null and adds no route when either master is missing. The three handlers share one
// object, and with it the point counts and their lock.
std::shared_ptr<ExStatus> InstallExStatusRoutes(const RouteKit& kit) {
  const auto levels = kit.Master("chara_ex_status_data_m");
  const auto steps = levels ? kit.Master("ex_status_point_data_m") : std::nullopt;
  if (!steps) return nullptr;
  auto ex_status = std::make_shared<ExStatus>(*levels, *steps, kit.account, kit.cards);
  kit.Route(ExStatus::OPEN_PATH,
            [ex_status](const Dict& fields) { return ex_status->Open(fields); });
  kit.Route(ExStatus::STATUS_UP_PATH,
            [ex_status](const Dict& fields) { return ex_status->StatusUp(fields); });
  kit.Route(ExStatus::RESET_PATH,
            [ex_status](const Dict& fields) { return ex_status->Reset(fields); });
  return ex_status;
}

}  // namespace devserver
