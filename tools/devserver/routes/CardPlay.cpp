// What matches, trainings, draws, exchanges and treatments do to the kept cards: experience,
// condition, injuries, the games counted, the training bonus, and heroines given as new cards or
// rank points.

#include <algorithm>

#include "data/chara/LevelCap.h"
#include "foundation/record/NumberText.h"
#include "tools/devserver/Clock.h"
#include "tools/devserver/routes/CardGrowth.h"
#include "tools/devserver/routes/CardRecord.h"
#include "tools/devserver/routes/CharaRoutes.h"

namespace devserver {
namespace {

using namespace card;

// Reads and changes the kept cards, whose entries hold comma-separated text. The changing methods
// take _mutex, walk _cards until RecordItems yields the wanted card, edit that copy of its items,
// and write it back through Entry and _cards.Set; without the Set the edit is lost. No timer runs:
// ConditionNow and IsInjured work out condition and injury from stored compact times and the `now`
// a caller passes. RecordItems rejects records shorter than kRecordItems, which is what lets the
// helpers index items without checking bounds.
int64_t Number(const std::vector<std::string>& items, size_t at) {
  return NumberText::ParseInt64(items[at]).value_or(0);
}

// The condition as the clock has restored it by `compact_now`: a point a minute from its due
// time, up to the clock's top (a condition above it stays as the server set it).
int64_t ConditionNow(const std::vector<std::string>& items, int64_t compact_now) {
  const int64_t condition = Number(items, kCondition);
  const int64_t due = Number(items, kConditionTime);
  // Before the due time no point has come back yet. The test against the top also keeps a higher
  // condition from being cut down by the min below.
  if (condition >= CharaStore::CONDITION_CLOCK_TOP || compact_now < due) return condition;
  // The point falling exactly at the due time counts, hence the 1. With an interval of 60,
  // condition 40, due 1000 and now 1130, steps is 1 + 130 / 60 = 3 and the condition reads 43.
  const int64_t steps = 1 + (compact_now - due) / CharaStore::CONDITION_INTERVAL_SECONDS;
  return std::min<int64_t>(CharaStore::CONDITION_CLOCK_TOP, condition + steps);
}

// Needs both the mark and an end time still ahead. An injury that has run out keeps its mark in
// the record but no longer counts, and one ending exactly at `compact_now` is over.
bool IsInjured(const std::vector<std::string>& items, int64_t compact_now) {
  return Number(items, kInjury) > 0 && Number(items, kInjuryTime) > compact_now;
}

// Turns the text items into numbers for callers outside the store. Condition and injury are those
// at `compact_now`, not the stored ones, and the level cap is derived from the rarity because it
// is not read from the record.
CharaStore::CardFacts Facts(const std::vector<std::string>& items, int64_t compact_now) {
  CharaStore::CardFacts facts;
  facts.man_id = Whole(items[kManId]).value_or(0);
  facts.chara_id = Whole(items[kCharaId]).value_or(0);
  facts.pose = Whole(items[kPose]).value_or(0);
  facts.costume = Whole(items[kCostume]).value_or(0);
  facts.rarity = Whole(items[kRarity]).value_or(0);
  facts.level = Whole(items[kLevel]).value_or(1);
  facts.max_level = StdChara::LevelCapOfRarity(facts.rarity);
  facts.exp = Number(items, kExp);
  facts.condition = static_cast<int32_t>(ConditionNow(items, compact_now));
  facts.is_injured = IsInjured(items, compact_now);
  // The record holds a compact time, so the epoch is added back before it leaves the store. An
  // uninjured card leaves injury_end at its initial value.
  if (facts.is_injured) facts.injury_end = Number(items, kInjuryTime) + kCompactEpoch;
  return facts;
}

// The fifth piece, the lock, is 0, so WearCostume accepts the outfit at once; it refuses an entry
// whose lock is 1.
std::string CostumeEntry(int32_t pose, int32_t costume) {
  // pose, costume, trust, skill, lock, new, ... as the owned-costume entries are written.
  return std::to_string(pose) + "\t" + std::to_string(costume) + "\t0\t0\t0\t1\t0\t-1\t-1";
}

// Compares numbers rather than text, so "00" and "0" are the same pose. An entry with unreadable
// pieces matches nothing.
bool OwnsCostume(const std::vector<std::string>& items, int32_t pose, int32_t costume) {
  for (const std::string& owned : Split(items[kAppearances], '|')) {
    const auto pieces = Split(owned, '\t');
    if (pieces.size() >= 2 && Whole(pieces[0]) == pose && Whole(pieces[1]) == costume) return true;
  }
  return false;
}

}  // namespace

std::optional<CharaStore::CardFacts> CharaStore::Card(int32_t man_id, int64_t now) const {
  std::lock_guard lock(_mutex);
  for (const auto& [key, entry] : _cards) {
    const auto items = RecordItems(entry);
    if (items && Whole((*items)[kManId]) == man_id) return Facts(*items, ToCompact(now));
  }
  return std::nullopt;
}

// The restored condition goes into the returned copy only. The kept card still has its old
// condition and due time, from which later calls compute again.
std::optional<std::vector<std::string>> CharaStore::Record(int32_t man_id, int64_t now) const {
  std::lock_guard lock(_mutex);
  for (const auto& [key, entry] : _cards) {
    auto items = RecordItems(entry);
    if (!items || Whole((*items)[kManId]) != man_id) continue;
    (*items)[kCondition] = std::to_string(ConditionNow(*items, ToCompact(now)));
    return items;
  }
  return std::nullopt;
}

// Plays each listed card in turn and saves it before the next, so an id listed twice builds on its
// first pass. An id with no card adds no result, so the results can be fewer than `played` and
// must be matched by man_id.
std::vector<CharaStore::PlayedResult> CharaStore::PlayMatch(const std::vector<Played>& played,
                                                            int32_t condition_cost, bool is_league,
                                                            int64_t now, Dict* changed) {
  const int64_t compact_now = ToCompact(now);
  std::vector<PlayedResult> results;
  std::lock_guard lock(_mutex);
  for (const Played& player : played) {
    for (const auto& [key, entry] : _cards) {
      auto items = RecordItems(entry);
      if (!items || Whole((*items)[kManId]) != player.man_id) continue;
      PlayedResult result;
      result.man_id = player.man_id;
      result.before_exp = Number(*items, kExp);
      const int32_t level_before = Whole((*items)[kLevel]).value_or(1);
      // A card at its level cap keeps its experience.
      AddExp(*items, _growth, player.exp_gain);
      result.after_exp = Number(*items, kExp);
      result.levels_gained = Whole((*items)[kLevel]).value_or(1) - level_before;
      // Taken before the condition and its due time are overwritten below, since it is computed
      // from both.
      const int64_t condition = ConditionNow(*items, compact_now);
      // The risk is judged on the condition the card brought into the match, before the cost: a
      // card exactly at INJURY_BORDER is spared even if the cost takes it lower. A card already
      // injured keeps its present end time.
      if (condition < INJURY_BORDER && !IsInjured(*items, compact_now)) {
        (*items)[kInjury] = "1";
        (*items)[kInjuryTime] = std::to_string(compact_now + INJURY_SECONDS);
        result.is_injured = true;
      }
      (*items)[kCondition] = std::to_string(std::max<int64_t>(0, condition - condition_cost));
      (*items)[kConditionTime] = std::to_string(compact_now + CONDITION_INTERVAL_SECONDS);
      const size_t games = is_league ? kLeagueGames : kExhibitionGames;
      const size_t goals = is_league ? kLeagueGoals : kExhibitionGoals;
      (*items)[games] = std::to_string(Number(*items, games) + 1);
      (*items)[goals] = std::to_string(Number(*items, goals) + player.goals);
      Dict card_entry = Entry(*items);
      _cards.Set(key, card_entry);
      // `changed` may be null; otherwise it collects each changed entry under the same key the
      // store uses.
      if (changed) changed->Set(key, std::move(card_entry));
      results.push_back(result);
      break;
    }
  }
  return results;
}

// Adds training to the stored bonus, not to the base parameters, which `base` supplies from the
// card's character and rarity. The returned gains are what was really added after the cap, which
// may be less than asked.
std::optional<CharaStore::Trained> CharaStore::Train(int32_t man_id, const BaseParams& base,
                                                     const std::array<int64_t, 4>& gains,
                                                     int64_t games) {
  std::lock_guard lock(_mutex);
  for (const auto& [key, entry] : _cards) {
    auto items = RecordItems(entry);
    if (!items || Whole((*items)[kManId]) != man_id) continue;
    const std::array<int64_t, 4> params =
        base(Whole((*items)[kCharaId]).value_or(0), Whole((*items)[kRarity]).value_or(0));
    Trained trained;
    for (size_t p = 0; p < params.size(); ++p) {
      const int64_t bonus = Number(*items, kTrainingParams + p);
      const int64_t cap = Number(*items, kMaxParams + p);
      trained.before[p] = params[p] + bonus;
      // The room left under the cap limits the gain. Base 500 with bonus 80 and cap 600 leaves 20,
      // so a gain of 50 becomes 20 and the bonus 100. A card already over its cap gains 0, and the
      // inner max keeps the upper bound from falling below 0, which std::clamp requires.
      trained.gains[p] =
          std::clamp<int64_t>(cap - trained.before[p], 0, std::max<int64_t>(0, gains[p]));
      (*items)[kTrainingParams + p] = std::to_string(bonus + trained.gains[p]);
    }
    // The total must be read before the next line adds `games`, which goes to the league count
    // alone.
    trained.games_before = Number(*items, kLeagueGames) + Number(*items, kExhibitionGames);
    (*items)[kLeagueGames] = std::to_string(Number(*items, kLeagueGames) + games);
    Dict card_entry = Entry(*items);
    _cards.Set(key, card_entry);
    trained.changed = Dict{{key, std::move(card_entry)}};
    return trained;
  }
  return std::nullopt;
}

std::vector<int32_t> CharaStore::InjuredCards(int64_t now) const {
  std::vector<int32_t> injured;
  std::lock_guard lock(_mutex);
  for (const auto& [key, entry] : _cards) {
    const auto items = RecordItems(entry);
    if (items && IsInjured(*items, ToCompact(now)))
      injured.push_back(Whole((*items)[kManId]).value_or(0));
  }
  return injured;
}

// Gathers skills over all readable cards in store order; a skill learned by two cards appears
// twice.
std::vector<int32_t> CharaStore::LearnedSkills() const {
  std::vector<int32_t> skills;
  std::lock_guard lock(_mutex);
  for (const auto& [key, entry] : _cards) {
    const auto items = RecordItems(entry);
    if (!items) continue;
    // A learned-skill record: its id, the learning, the skill (-1 an empty slot).
    for (const std::string& record : Split((*items)[kSkills], '|')) {
      const auto pieces = Split(record, '\t');
      const auto skill = pieces.size() > 2 ? Whole(pieces[2]) : std::nullopt;
      if (skill && *skill >= 0) skills.push_back(*skill);
    }
  }
  return skills;
}

// Gives 0 for a card at or above the clock's top, and none when there is no such card.
std::optional<int64_t> CharaStore::SecondsToFullCondition(int32_t man_id, int64_t now) const {
  const int64_t compact_now = ToCompact(now);
  std::lock_guard lock(_mutex);
  for (const auto& [key, entry] : _cards) {
    const auto items = RecordItems(entry);
    if (!items || Whole((*items)[kManId]) != man_id) continue;
    const int64_t condition = ConditionNow(*items, compact_now);
    if (condition >= CONDITION_CLOCK_TOP) return 0;
    // The next point comes at its due time, then one an interval.
    const int64_t due = Number(*items, kConditionTime);
    // ConditionNow has already counted the points up to now, so the next one lies past the last
    // whole interval. With an interval of 60, a top of 100, stored condition 90, due 1000 and now
    // 1130, the condition is 93 and the next point comes at 1180: 50 seconds, plus 6 more points
    // at 60, gives 410.
    const int64_t next = compact_now < due
                             ? due
                             : due + ((compact_now - due) / CONDITION_INTERVAL_SECONDS + 1) *
                                         CONDITION_INTERVAL_SECONDS;
    return next - compact_now + CONDITION_INTERVAL_SECONDS * (CONDITION_CLOCK_TOP - condition - 1);
  }
  return std::nullopt;
}

// Raises the condition to the clock's top but never lowers one above it. The stored value is
// enough here, as any points restored since would stop at the top anyway.
std::optional<Dict> CharaStore::FillCondition(int32_t man_id, int64_t now) {
  std::lock_guard lock(_mutex);
  for (const auto& [key, entry] : _cards) {
    auto items = RecordItems(entry);
    if (!items || Whole((*items)[kManId]) != man_id) continue;
    (*items)[kCondition] = std::to_string(std::max<int64_t>(
        CONDITION_CLOCK_TOP, NumberText::ParseInt64((*items)[kCondition]).value_or(0)));
    (*items)[kConditionTime] = std::to_string(ToCompact(now));
    Dict card_entry = Entry(*items);
    _cards.Set(key, card_entry);
    return Dict{{key, std::move(card_entry)}};
  }
  return std::nullopt;
}

// None means either that no card has the id or that the card is not injured now; in both cases
// nothing is saved.
std::optional<Dict> CharaStore::Heal(int32_t man_id, int64_t now) {
  const int64_t compact_now = ToCompact(now);
  std::lock_guard lock(_mutex);
  for (const auto& [key, entry] : _cards) {
    auto items = RecordItems(entry);
    if (!items || Whole((*items)[kManId]) != man_id) continue;
    if (!IsInjured(*items, compact_now)) return std::nullopt;
    (*items)[kInjury] = "0";
    (*items)[kInjuryTime] = std::to_string(compact_now);
    Dict card_entry = Entry(*items);
    _cards.Set(key, card_entry);
    return Dict{{key, std::move(card_entry)}};
  }
  return std::nullopt;
}

// A character already held has her first card improved; otherwise a new card is built from the
// first readable one. With no readable card there is no model, and nothing is given.
std::optional<CharaStore::Gain> CharaStore::GiveHeroine(int32_t chara_id, int32_t pose,
                                                        int32_t costume, int32_t rarity,
                                                        int64_t rank_points, int64_t now) {
  std::lock_guard lock(_mutex);
  std::optional<std::vector<std::string>> model;
  int32_t last_man_id = 0;
  size_t last_key = 0;
  for (const auto& [key, entry] : _cards) {
    auto items = RecordItems(entry);
    if (!items) continue;
    // These maxima are used only when no card matches, and then the loop has run through the whole
    // store, so the new id and key lie above those in use.
    last_man_id = std::max(last_man_id, Whole((*items)[kManId]).value_or(0));
    last_key = std::max(last_key, static_cast<size_t>(Whole(key).value_or(0)));
    if (!model) model = items;
    if (Whole((*items)[kCharaId]) != chara_id) continue;
    // Her card grows: rank points (none past the top rank), and a costume she did not own.
    const int32_t rarity_before = Whole((*items)[kRarity]).value_or(0);
    // A refusal, such as at the top rank, is ignored so that the costume can still be added. The
    // rarity is read again afterwards because the points may have raised it.
    if (rank_points > 0) AddRankExp(*items, _growth, rank_points);
    if (!OwnsCostume(*items, pose, costume))
      (*items)[kAppearances] += "|" + CostumeEntry(pose, costume);
    Gain gain{Whole((*items)[kManId]).value_or(0), false, rarity_before,
              Whole((*items)[kRarity]).value_or(0), Dict{{key, Entry(*items)}}};
    _cards.Set(key, Entry(*items));
    return gain;
  }
  if (!model) return std::nullopt;
  // Items not assigned below, such as kUserId, keep the model's values.
  std::vector<std::string> items = *model;
  const int32_t man_id = last_man_id + 1;
  const auto step = _growth.rarities.find(rarity);
  // A new card starts with exactly the rank points at which its rarity begins. A rarity missing
  // from the growth table gives 0 points and a cap of 0.
  const std::string rank = std::to_string(step == _growth.rarities.end() ? 0 : step->second.exp);
  const std::string cap =
      std::to_string(step == _growth.rarities.end() ? 0 : step->second.max_param);
  items[kManId] = std::to_string(man_id);
  items[kCharaId] = std::to_string(chara_id);
  items[kRarity] = std::to_string(rarity);
  items[kRankExp] = rank;
  items[kPrevRankExp] = rank;
  items[kCondition] = std::to_string(CONDITION_CLOCK_TOP);
  items[kConditionTime] = std::to_string(ToCompact(now));
  items[kInjury] = "0";
  items[kInjuryTime] = "0";
  items[kCaptain] = "0";
  // This range also covers kLevel, so the level must be set to 1 after it.
  for (size_t at = kCaptain + 1; at <= kExp; ++at) items[at] = "0";
  items[kLevel] = "1";
  for (size_t at = kExp + 1; at < kPose; ++at) items[at] = "0";
  items[kPose] = std::to_string(pose);
  items[kCostume] = std::to_string(costume);
  items[kGetTime] = std::to_string(ToCompact(now));
  for (size_t at = kGetTime + 1; at < kMaxParams; ++at) items[at] = "0";
  for (size_t p = 0; p < kMaxParamCount; ++p) items[kMaxParams + p] = cap;
  items[kAppearances] = CostumeEntry(0, 0);
  // The base outfit is entered once; only another look needs a second entry.
  if (pose != 0 || costume != 0) items[kAppearances] += "|" + CostumeEntry(pose, costume);
  // One empty slot: EquipSkill finds it by the first piece, here the card's own man id, and
  // LearnedSkills skips the -1.
  items[kSkills] = std::to_string(man_id) + "\t0\t-1";
  const std::string key = std::to_string(last_key + 1);
  Gain gain{man_id, true, rarity, rarity, Dict{{key, Entry(items)}}};
  _cards.Set(key, Entry(items));
  return gain;
}

// Puts the kept cards in place of the login's own, with condition and due time as stored.
void CharaStore::PatchLogin(Dict& login) const {
  std::lock_guard lock(_mutex);
  login.Set("chara_data", _cards);
}

}  // namespace devserver
