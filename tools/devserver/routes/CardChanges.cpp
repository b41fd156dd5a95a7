// The player hub's changes to the kept cards: the rental, the favourite marks and rooms, a
// costume's trust and its ability, and experience given outside a match.

#include <algorithm>
#include <cmath>

#include "foundation/record/NumberText.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/CardGrowth.h"
#include "tools/devserver/routes/CardRecord.h"
#include "tools/devserver/routes/CharaRoutes.h"

namespace devserver {
namespace {

using namespace card;

// The places of an owned-costume entry's fields.
constexpr size_t kCostumeFavor = 2;
// Holds the ability's id, or "-1" while the outfit wears a lent skill instead; EquipAbility always
// writes this field and the next as a pair.
constexpr size_t kCostumeAbility = 7;
// Holds the lent skill's id, or "-1" while an ability is worn.
constexpr size_t kCostumeSubSkill = 8;
// Shorter entries are padded to this many fields with "-1", so the places above can be written
// without a size check.
constexpr size_t kCostumeFields = 9;
// From here on the places are in the card's own item list, not in a costume entry. "1" marks the
// lent card, "0" the others.
constexpr int32_t kRentalFlag = 11;
constexpr int32_t kFavoriteMark = 12;
// ChangeCardData accepts -1 up to HOUSE_COUNT - 1 here.
constexpr int32_t kHouse = 33;
// An ability row that lends a costume's skill, and its row for every costume without one.
constexpr int64_t kAppearanceTarget = 3;

// The owned-costume entry of `pose` and `costume` split into its fields (at least
// kCostumeFields), and the others as they are; none when the card does not own it.
struct Costumes {
  std::vector<std::string> entries;
  // Index in `entries` of the found costume, where Keep puts the edited fields back.
  size_t at = 0;
  std::vector<std::string> fields;
};

std::optional<Costumes> FindCostume(const std::vector<std::string>& items, int32_t pose,
                                    int32_t costume) {
  // The result is a copy of the whole costume list, taken now. Once another copy has been written
  // with Keep, this one is out of date and keeping it would undo that change, so callers must
  // search again.
  Costumes found{Split(items[kAppearances], '|'), 0, {}};
  for (; found.at < found.entries.size(); ++found.at) {
    auto fields = Split(found.entries[found.at], '\t');
    // An entry too short to hold its trust, or whose pose or costume is no number, is passed over
    // rather than treated as an error.
    if (fields.size() < 3 || Whole(fields[0]) != pose || Whole(fields[1]) != costume) continue;
    if (fields.size() < kCostumeFields) fields.resize(kCostumeFields, "-1");
    found.fields = std::move(fields);
    return found;
  }
  return std::nullopt;
}

// Nothing done to `costumes.fields` reaches the card until this rebuilds the entry and then the
// whole list.
void Keep(std::vector<std::string>& items, Costumes& costumes) {
  costumes.entries[costumes.at] = Join(costumes.fields, '\t');
  items[kAppearances] = Join(costumes.entries, '|');
}

int64_t FavorOf(const Costumes& costumes) {
  return NumberText::ParseInt64(costumes.fields[kCostumeFavor]).value_or(0);
}

// The trust of each of a costume's stages, in the master's order.
std::vector<int64_t> Stages(const Dict* row) {
  // Empty when there is no master row; GiveFavor then takes the top as 0, so such an outfit
  // accepts no trust.
  std::vector<int64_t> stages;
  if (!row) return stages;
  for (const std::string& stage : Split(TextOf(*row, "stage_data"), '|')) {
    const auto favor = NumberText::ParseInt64(Split(stage, ',')[0]);
    if (favor) stages.push_back(*favor);
  }
  return stages;
}

// An absent or empty field is a valid empty list, while one unreadable piece makes the whole list
// none. That lets a request change only favourites or only rooms.
std::optional<std::vector<int32_t>> Ids(const Dict& fields, std::string_view key) {
  std::vector<int32_t> ids;
  const std::string text = TextOf(fields, key);
  if (text.empty()) return ids;
  for (const std::string& piece : Split(text, ',')) {
    const auto id = Whole(piece);
    if (!id) return std::nullopt;
    ids.push_back(*id);
  }
  return ids;
}

// A missing number becomes -1, which is then looked up like any other id and normally ends in a
// refusal.
int32_t Field32(const Dict& fields, std::string_view key) {
  return static_cast<int32_t>(NumberOf(fields, key).value_or(-1));
}

}  // namespace

// The caller must hold _mutex. `change` edits a split-out copy of the card and returns a reason to
// refuse or none for success, so a refusal leaves the kept card untouched. On success the card is
// stored and, if asked for, also put into `changed` under the same key for the client.
std::optional<std::string> CharaStore::ChangeLocked(int32_t man_id, const Change& change,
                                                    Dict* changed) {
  for (const auto& [key, entry] : _cards) {
    auto items = RecordItems(entry);
    if (!items || Whole((*items)[kManId]) != man_id) continue;
    if (auto why = change(*items, _growth)) return why;
    Dict card_entry = Entry(*items);
    // Writing to _cards inside its own loop works only because the function returns right after,
    // without taking another step.
    _cards.Set(key, card_entry);
    if (changed) changed->Set(key, std::move(card_entry));
    return std::nullopt;
  }
  return "You have no such player.";
}

// Takes the lock itself, so it must not be called from code that already holds it; such code uses
// ChangeLocked. A refusal carries the reason given by `change` and no card.
Dict CharaStore::ChangeAnswer(int32_t man_id, const Change& change) {
  std::lock_guard lock(_mutex);
  Dict changed;
  if (auto why = ChangeLocked(man_id, change, &changed)) return Refused(2, *why);
  return Dict{{"res_code", 0}, {"req_update_chara", 1}, {"user_chara", std::move(changed)}};
}

Dict CharaStore::GiveExperience(const std::vector<std::pair<int32_t, int64_t>>& gains) {
  std::lock_guard lock(_mutex);
  Dict changed;
  // An id that is not owned is skipped without an error: ChangeLocked's result is dropped and
  // nothing is added to the answer. Several gains for one card add up, and the answer keeps its
  // last state.
  for (const auto& [man_id, exp] : gains) {
    // A card at its level cap keeps its experience; it still comes back.
    ChangeLocked(
        man_id,
        [exp = exp](std::vector<std::string>& items, const Growth& growth) {
          AddExp(items, growth, exp);
          return std::optional<std::string>();
        },
        &changed);
  }
  return changed;
}

std::optional<int32_t> CharaStore::RentalCard() const {
  std::lock_guard lock(_mutex);
  for (const auto& [key, entry] : _cards) {
    const auto items = RecordItems(entry);
    if (items && (*items)[kRentalFlag] == "1") return Whole((*items)[kManId]);
  }
  return std::nullopt;
}

// When several cards share the character, the first in the store's order is returned.
std::optional<int32_t> CharaStore::FirstCardOf(int32_t chara_id) const {
  std::lock_guard lock(_mutex);
  for (const auto& [key, entry] : _cards) {
    const auto items = RecordItems(entry);
    if (items && Whole((*items)[kCharaId]) == chara_id) return Whole((*items)[kManId]);
  }
  return std::nullopt;
}

Dict CharaStore::Rent(const Dict& fields) {
  const int32_t man_id = Field32(fields, "man_id");
  std::lock_guard lock(_mutex);
  Dict changed;
  const auto lend = [](bool lent) {
    return [lent](std::vector<std::string>& items, const Growth&) -> std::optional<std::string> {
      items[kRentalFlag] = lent ? "1" : "0";
      return std::nullopt;
    };
  };
  // The new card is marked first: if it is not owned, the request is refused before the present
  // rental is touched.
  if (auto why = ChangeLocked(man_id, lend(true), &changed)) return Refused(2, *why);
  // One card is lent at a time.
  for (const auto& [key, entry] : Dict(_cards)) {
    // The loop runs over a copy of the cards because ChangeLocked writes to _cards. The card that
    // loses its mark joins `changed` too, so the client learns of both sides of the swap.
    const auto items = RecordItems(entry);
    const auto other = items ? Whole((*items)[kManId]) : std::nullopt;
    if (other && *other != man_id && (*items)[kRentalFlag] == "1")
      ChangeLocked(*other, lend(false), &changed);
  }
  return Dict{{"res_code", 0}, {"req_update_chara", 1}, {"user_chara", std::move(changed)}};
}

Dict CharaStore::ChangeCardData(const Dict& fields) {
  const auto favorite_ids = Ids(fields, "favorite_id");
  const auto favorite_vals = Ids(fields, "favorite_val");
  const auto house_ids = Ids(fields, "house_id");
  const auto house_vals = Ids(fields, "house_val");
  // Ids and values are paired by position, so lists of unequal length are refused.
  if (!favorite_ids || !favorite_vals || !house_ids || !house_vals ||
      favorite_ids->size() != favorite_vals->size() || house_ids->size() != house_vals->size())
    return Refused(2, "The changes do not read.");
  for (int32_t mark : *favorite_vals)
    if (mark < 0 || mark > MAX_FAVORITE) return Refused(2, "That is no favourite mark.");
  for (int32_t house : *house_vals)
    if (house < -1 || house >= HOUSE_COUNT) return Refused(2, "That is no room.");
  std::lock_guard lock(_mutex);
  // Ownership of every card is checked before the first write. With the value checks above, this
  // makes the request all or nothing, and the results of the ChangeLocked calls below need no
  // check.
  for (const auto* ids : {&*favorite_ids, &*house_ids}) {
    for (int32_t man_id : *ids) {
      const bool owned = std::any_of(_cards.begin(), _cards.end(), [man_id](const auto& card) {
        const auto items = RecordItems(card.second);
        return items && Whole((*items)[kManId]) == man_id;
      });
      if (!owned) return Refused(2, "You have no such player.");
    }
  }
  // A card named in both lists ends up here once, with both changes, because the second pass
  // starts from the card the first one stored. If an id is repeated within a list, its last value
  // wins.
  Dict changed;
  const auto set = [](size_t at, int32_t value) {
    return [at, value](std::vector<std::string>& items, const Growth&) {
      items[at] = std::to_string(value);
      return std::optional<std::string>();
    };
  };
  for (size_t i = 0; i < favorite_ids->size(); ++i)
    ChangeLocked((*favorite_ids)[i], set(kFavoriteMark, (*favorite_vals)[i]), &changed);
  for (size_t i = 0; i < house_ids->size(); ++i)
    ChangeLocked((*house_ids)[i], set(kHouse, (*house_vals)[i]), &changed);
  return Dict{{"res_code", 0}, {"req_update_chara", 1}, {"user_chara", std::move(changed)}};
}

// The returned pointer looks into _outfits, so it must not outlive those rows. Null when the
// master has no row for this character, pose and costume.
const Dict* CharaStore::AppearanceRow(int32_t chara_id, int32_t pose, int32_t costume) const {
  for (const auto& [key, row] : _outfits.appearances) {
    const Dict* record = row.TryGetDict();
    if (record && NumberOf(*record, "chara_id") == chara_id && NumberOf(*record, "pose") == pose &&
        NumberOf(*record, "costume") == costume)
      return record;
  }
  return nullptr;
}

Dict CharaStore::GiveFavor(const Dict& fields) {
  const int32_t man_id = Field32(fields, "man_id");
  const std::string key = TextOf(fields, "appearance");
  // The key is two digits of pose followed by two of costume: "0102" is split into "01" and "02".
  // Any other length is refused below.
  const auto pose = key.size() == 4 ? Whole(key.substr(0, 2)) : std::nullopt;
  const auto costume = key.size() == 4 ? Whole(key.substr(2, 2)) : std::nullopt;
  const auto transfer = NumberOf(fields, "transfer");
  const int32_t item_id = Field32(fields, "item_id");
  const int64_t count = NumberOf(fields, "num").value_or(0);
  // A "transfer" field selects moving trust from the base outfit (0, 0), so the base cannot be the
  // target. Without it, trust comes from `num` items, which may also go to the base.
  if (!pose || !costume || (transfer ? *transfer < 1 || (*pose == 0 && *costume == 0) : count < 1))
    return Refused(2, "The trust cannot be given.");
  int64_t per_item = 0;
  if (!transfer) {
    const Dict& item = DictOf(_items.Find(std::to_string(item_id)));
    if (NumberOf(item, "item_category") != FAVOR_ITEM_CATEGORY)
      return Refused(2, "That item holds no trust.");
    per_item = NumberOf(item, "effect").value_or(0);
  }
  // These two are filled by the change below and read after it, when the answer is complete.
  bool reached_stage = false;
  std::optional<Dict> spent;
  Dict answer = ChangeAnswer(
      man_id, [&](std::vector<std::string>& items, const Growth&) -> std::optional<std::string> {
        auto target = FindCostume(items, *pose, *costume);
        auto base = FindCostume(items, 0, 0);
        if (!target || !base) return "The player does not own that outfit.";
        const int32_t chara_id = Whole(items[kCharaId]).value_or(0);
        const auto stages = Stages(AppearanceRow(chara_id, *pose, *costume));
        const int64_t top = stages.empty() ? 0 : stages.back();
        const int64_t before = FavorOf(*target);
        // Tested before anything is spent, so an outfit at its top costs no items.
        if (before >= top) return "That outfit's trust is at its top.";
        int64_t after = before;
        if (transfer) {
          const auto base_stages = Stages(AppearanceRow(chara_id, 0, 0));
          // Only trust above the base outfit's own last stage may move. With 1200 held and a last
          // stage at 1000, 200 are to spare; a target at 50 of 100 still takes no more than 50.
          const int64_t spare = FavorOf(*base) - (base_stages.empty() ? 0 : base_stages.back());
          if (*transfer > std::min(spare, top - before))
            return "The base outfit does not hold that much trust to spare.";
          after = before + *transfer;
          base->fields[kCostumeFavor] = std::to_string(FavorOf(*base) - *transfer);
          Keep(items, *base);
          // The target was read before the base was written back, so it is searched again; keeping
          // the old copy would restore the trust just taken from the base.
          target = FindCostume(items, *pose, *costume);
        } else {
          // Spending is the last step that can refuse, so items are never taken for a change that
          // then fails.
          if (!_spend || !(spent = _spend(std::to_string(item_id), count)))
            return "You do not hold enough of that item.";
          // Trust beyond the top is cut off, though the full count of items is spent.
          after = std::min(top, before + per_item * count);
        }
        // True if any stage lies above the old trust and not above the new: going from 40 to 100
        // with stages at 50 and 120 reaches the one at 50.
        for (int64_t stage : stages) reached_stage |= before < stage && stage <= after;
        target->fields[kCostumeFavor] = std::to_string(after);
        Keep(items, *target);
        return std::nullopt;
      });
  // The keys returned by the spending go into the answer with the card. "result" is set only on
  // success, as 1 when a stage was reached and 0 otherwise.
  if (spent)
    for (const auto& [name, value] : *spent) answer.Set(name, value);
  if (TextOf(answer, "res_code") == "0") answer.Set("result", reached_stage ? 1 : 0);
  return answer;
}

Dict CharaStore::EquipAbility(const Dict& fields) {
  const int32_t man_id = Field32(fields, "man_id");
  const int32_t pose = Field32(fields, "pose");
  const int32_t costume = Field32(fields, "costume");
  const int64_t ability_id = NumberOf(fields, "ability_id").value_or(-1);
  const int64_t skill_id = NumberOf(fields, "skill_id").value_or(-1);
  const Dict* row = nullptr;
  for (const auto& [key, value] : _outfits.abilities) {
    if (value.IsDict() && NumberOf(value.AsDict(), "ability_id") == ability_id)
      row = &value.AsDict();
  }
  if (!row) return Refused(2, "There is no such ability.");
  // The row's target type decides which of two ways follows: borrowing another outfit's skill, or
  // an ability with conditions on games and goals.
  const bool lends_skill = NumberOf(*row, "target_type") == kAppearanceTarget;
  return ChangeAnswer(
      man_id, [&](std::vector<std::string>& items, const Growth&) -> std::optional<std::string> {
        auto target = FindCostume(items, pose, costume);
        if (!target) return "The player does not own that outfit.";
        int64_t price = NumberOf(*row, "need_favor_num").value_or(0);
        if (lends_skill) {
          // Another owned costume's own skill; the row for every costume prices it by the skill.
          bool owns_lender = false;
          for (const std::string& entry : Split(items[kAppearances], '|')) {
            const auto pieces = Split(entry, '\t');
            // Field 3 is the lender's own skill. The outfit being dressed is left out, so it
            // cannot lend to itself.
            owns_lender |= pieces.size() > 3 && pieces[3] == std::to_string(skill_id) &&
                           !(Whole(pieces[0]) == pose && Whole(pieces[1]) == costume);
          }
          if (!owns_lender) return "The player owns no outfit with that skill.";
          if (NumberOf(*row, "target_id") == 0) {
            const Dict* skill =
                FindRow(_outfits.active_skills, "skill_id", std::to_string(skill_id));
            const float value = static_cast<float>(skill ? NumberOf(*skill, "val").value_or(0) : 0);
            // "val" counts in thousandths: a row price of 500 and a "val" of 2000 give 500 * 2.0 =
            // 1000. The fraction is dropped.
            price = static_cast<int64_t>(static_cast<float>(price) * (value * 0.001f));
          }
        } else {
          // League and exhibition matches count together, for games as for goals.
          const int64_t games = NumberText::ParseInt64(items[kLeagueGames]).value_or(0) +
                                NumberText::ParseInt64(items[kExhibitionGames]).value_or(0);
          const int64_t goals = NumberText::ParseInt64(items[kLeagueGoals]).value_or(0) +
                                NumberText::ParseInt64(items[kExhibitionGoals]).value_or(0);
          // Conditions read "kind,number" and must all hold: "1,10|2,5" asks for at least 10 games
          // and 5 goals.
          for (const std::string& condition : Split(TextOf(*row, "condition_list"), '|')) {
            const auto pieces = Split(condition, ',');
            const auto need = pieces.size() >= 2 ? NumberText::ParseInt64(pieces[1]) : std::nullopt;
            if (!need) continue;
            if ((pieces[0] == "1" && games < *need) || (pieces[0] == "2" && goals < *need))
              return "The player does not meet the ability's conditions.";
          }
        }
        // The base outfit pays, whichever outfit is dressed, and must keep ABILITY_FAVOR_RESERVE
        // after the price is taken.
        auto base = FindCostume(items, 0, 0);
        if (!base || FavorOf(*base) < price + ABILITY_FAVOR_RESERVE)
          return "The player's trust is too low for the ability.";
        base->fields[kCostumeFavor] = std::to_string(FavorOf(*base) - price);
        Keep(items, *base);
        // Searched again because the base was just written back. This matters most when the
        // dressed outfit is the base itself: the old copy still holds the trust before payment.
        target = FindCostume(items, pose, costume);
        target->fields[kCostumeAbility] = lends_skill ? "-1" : std::to_string(ability_id);
        target->fields[kCostumeSubSkill] = lends_skill ? std::to_string(skill_id) : "-1";
        Keep(items, *target);
        return std::nullopt;
      });
}

}  // namespace devserver
