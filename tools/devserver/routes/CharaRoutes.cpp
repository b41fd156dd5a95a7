// The stand-in server's player cards and the two character-screen changes it answers.

#include "tools/devserver/routes/CharaRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/record/NumberText.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/CardGrowth.h"
#include "tools/devserver/routes/CardRecord.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

using namespace card;

// Answers requests that change one card, and builds the card store at start-up. A request's fields
// are checked first; then, under _mutex, the card is found, a copy of its items edited, saved with
// _cards.Set and returned under its key in "user_chara", while a refusal comes back before
// anything is saved. Presents pass through Apply to the growth functions, using the rarity and
// level tables that ReadGrowth loads. InstallCharaRoutes must have the login's cards and those
// tables before it makes the store or routes a path.
std::optional<int32_t> Field(const Dict& fields, std::string_view key) {
  const Value* value = fields.Find(key);
  return value ? Whole(value->ToText()) : std::nullopt;
}

Dict Refuse(const std::string& why) {
  return Refused(2, why);
}

// None stands for a missing value as well as an unreadable one, so a caller that must tell them
// apart checks Contains first.
std::optional<int64_t> Whole64(const Dict& row, std::string_view key) {
  const Value* value = row.Find(key);
  return value ? NumberText::ParseInt64(value->ToText()) : std::nullopt;
}

}  // namespace

// Puts a skill item's skill into a slot of the first card with the given character; the card is
// chosen by chara_id, not man_id. The slot is named by the record id in its first piece.
Dict CharaStore::EquipSkill(const Dict& fields) {
  const auto chara_id = Field(fields, "chara_id");
  const auto record_id = Field(fields, "skill_man_id");
  const auto item_id = Field(fields, "item_id");
  if (!chara_id || !record_id || !item_id) return Refuse("The skill cannot be equipped.");
  const Value* item_row = _items.Find(std::to_string(*item_id));
  const Dict* item = item_row ? item_row->TryGetDict() : nullptr;
  const Value* category = item ? item->Find("item_category") : nullptr;
  const Value* effect = item ? item->Find("effect") : nullptr;
  // The effect text is written into the card as the skill id, so it must read as a whole number
  // here or it would spoil the slot.
  if (!category || Whole(category->ToText()) != SKILL_ITEM_CATEGORY || !effect ||
      !Whole(effect->ToText()))
    return Refuse("That item is not a skill.");
  std::lock_guard lock(_mutex);
  for (const auto& [key, card] : _cards) {
    auto items = RecordItems(card);
    if (!items || Whole((*items)[kCharaId]) != *chara_id) continue;
    auto skills = Split((*items)[kSkills], '|');
    for (std::string& skill : skills) {
      auto pieces = Split(skill, '\t');
      if (pieces.size() < 3 || Whole(pieces[0]) != *record_id) continue;
      pieces[2] = effect->ToText();
      // `skill` refers into `skills`, so this replaces the slot in the list that is joined next.
      // The separators nest: tabs within a slot, "|" between slots, commas between items.
      skill = Join(pieces, '\t');
      (*items)[kSkills] = Join(skills, '|');
      Dict changed{{"_", Join(*items, ',')}};
      _cards.Set(key, changed);
      return Dict{{"res_code", 0},
                  {"req_update_chara", 1},
                  {"user_chara", Dict{{key, std::move(changed)}}}};
    }
    // The first card of that character decides; later cards are not searched for the slot.
    return Refuse("The player has no such skill slot.");
  }
  return Refuse("You have no such player.");
}

// Changes the worn pose and costume, provided the card owns that pair and it is not locked.
Dict CharaStore::WearCostume(const Dict& fields) {
  const auto man_id = Field(fields, "man_id");
  const Value* key_value = fields.Find("appearance");
  const std::string appearance = key_value ? key_value->ToText() : std::string();
  if (!man_id || appearance.size() != 4) return Refuse("The outfit cannot be worn.");
  // The four characters are two numbers of two digits: "0102" is pose 1, costume 2. Text that does
  // not read becomes -1, and a piece such as "-1" does read, so the test below for negatives turns
  // away both.
  const int32_t pose = Whole(appearance.substr(0, 2)).value_or(-1);
  const int32_t costume = Whole(appearance.substr(2, 2)).value_or(-1);
  if (pose < 0 || costume < 0) return Refuse("The outfit cannot be worn.");
  std::lock_guard lock(_mutex);
  for (const auto& [key, card] : _cards) {
    auto items = RecordItems(card);
    if (!items || Whole((*items)[kManId]) != *man_id) continue;
    // An owned costume: pose, costume, favour, skill, lock, ...
    for (const std::string& owned : Split((*items)[kAppearances], '|')) {
      const auto pieces = Split(owned, '\t');
      // Five pieces are needed because the lock, the fifth, is read next.
      if (pieces.size() < 5 || Whole(pieces[0]) != pose || Whole(pieces[1]) != costume) continue;
      if (Whole(pieces[4]) == 1) return Refuse("That outfit is not unlocked yet.");
      (*items)[kPose] = std::to_string(pose);
      (*items)[kCostume] = std::to_string(costume);
      Dict changed{{"_", Join(*items, ',')}};
      _cards.Set(key, changed);
      return Dict{{"res_code", 0},
                  {"req_update_chara", 1},
                  {"user_chara", Dict{{key, std::move(changed)}}}};
    }
    return Refuse("The player does not own that outfit.");
  }
  return Refuse("You have no such player.");
}

// GivePresent refuses every present until a spender is set. It calls the spender with _mutex held,
// so a spender must not call back into this store's locking methods.
void CharaStore::SetItemSpender(ItemSpender spender) {
  std::lock_guard lock(_mutex);
  _spend = std::move(spender);
}

// Edits the caller's items and saves nothing. A returned text is the reason for refusal; none
// means that the growth took place.
std::optional<std::string> CharaStore::Apply(std::vector<std::string>& items, int32_t category,
                                             int64_t amount) const {
  switch (category) {
    case RANK_ITEM_CATEGORY:
      return AddRankExp(items, _growth, amount);
    case EXP_ITEM_CATEGORY:
      return AddExp(items, _growth, amount);
    case FAVOR_ITEM_CATEGORY:
      return AddFavor(items, amount);
    default:
      return "That item cannot be given here.";
  }
}

// Grows the card and takes the items as one step: both happen or neither does.
Dict CharaStore::GivePresent(const Dict& fields) {
  const auto man_id = Field(fields, "man_id");
  const auto item_id = Field(fields, "item_id");
  const auto count = Field(fields, "num");
  // A count below 1 is refused, as the count scales the growth and is also what the spender takes.
  if (!man_id || !item_id || !count || *count < 1) return Refuse("The present cannot be given.");
  const Value* item_row = _items.Find(std::to_string(*item_id));
  const Dict* item = item_row ? item_row->TryGetDict() : nullptr;
  const Value* category = item ? item->Find("item_category") : nullptr;
  const Value* effect = item ? item->Find("effect") : nullptr;
  const auto category_id = category ? Whole(category->ToText()) : std::nullopt;
  const auto per_item = effect ? Whole(effect->ToText()) : std::nullopt;
  if (!category_id || !per_item || *per_item < 1) return Refuse("That item is not a present.");
  std::lock_guard lock(_mutex);
  if (!_spend) return Refuse("The stand-in keeps no items to give.");
  for (const auto& [key, card] : _cards) {
    auto items = RecordItems(card);
    if (!items || Whole((*items)[kManId]) != *man_id) continue;
    // Growth is tried on the copy before anything is spent, so a card that cannot grow costs no
    // items. The product is made in 64 bits: 100000 per item times 50000 items is 5000000000, too
    // large for int32_t.
    if (const auto why = Apply(*items, *category_id, int64_t{*per_item} * *count))
      return Refuse(*why);
    // If the spender refuses, the grown copy is simply dropped and the kept card is unchanged.
    auto answer = _spend(std::to_string(*item_id), *count);
    if (!answer) return Refuse("You do not hold enough of that item.");
    Dict changed{{"_", Join(*items, ',')}};
    _cards.Set(key, changed);
    // The spender's answer is the base of the reply, and the keys for the changed card are added
    // to it.
    answer->Set("res_code", 0);
    answer->Set("result", 0);
    answer->Set("req_update_chara", 1);
    answer->Set("user_chara", Dict{{key, std::move(changed)}});
    return std::move(*answer);
  }
  return Refuse("You have no such player.");
}

namespace {

using Growth = CharaStore::Growth;

// The rarity and level rows; none (and `error`) when a row lacks a number.
std::optional<Growth> ReadGrowth(const Dict& rarity_rows, const Dict& level_rows,
                                 std::string* error) {
  // The tables are keyed by the rarity and level inside the rows; the rows' own keys serve only in
  // error texts. If two rows name the same rarity or level, the later one stands.
  Growth growth;
  for (const auto& [key, value] : rarity_rows) {
    const Dict* row = value.TryGetDict();
    const auto rarity = row ? Whole64(*row, "rarity") : std::nullopt;
    const auto exp = row ? Whole64(*row, "exp") : std::nullopt;
    const auto cap = row ? Whole64(*row, "max_param") : std::nullopt;
    if (!rarity || !exp || !cap) {
      // The caller may pass no place for the error; the result is none either way.
      if (error)
        *error = std::string(CharaStore::RARITY_MASTER) + ": row " + key + " lacks a number";
      return std::nullopt;
    }
    // The exp is where the rarity begins, which GiveHeroine uses as a new card's rank points, and
    // max_param becomes the cap of its parameters.
    growth.rarities[static_cast<int32_t>(*rarity)] = {*exp, static_cast<int32_t>(*cap)};
  }
  for (const auto& [key, value] : level_rows) {
    const Dict* row = value.TryGetDict();
    const auto level = row ? Whole64(*row, "lv") : std::nullopt;
    const auto exp = row ? Whole64(*row, "exp") : std::nullopt;
    if (!level || !exp) {
      if (error)
        *error = std::string(CharaStore::LEVEL_MASTER) + ": row " + key + " lacks a number";
      return std::nullopt;
    }
    // A level without "add_stamina" adds none.
    const auto stamina = row->Contains("add_stamina") ? Whole64(*row, "add_stamina") : int64_t{0};
    // Since a missing key has already become 0, this catches only an "add_stamina" that is present
    // but unreadable.
    if (!stamina) {
      if (error)
        *error = std::string(CharaStore::LEVEL_MASTER) + ": row " + key + " lacks a number";
      return std::nullopt;
    }
    growth.levels[static_cast<int32_t>(*level)] = {*exp, static_cast<int32_t>(*stamina)};
  }
  return growth;
}

}  // namespace

// Gives null, with no path routed, unless the login's cards and the item, rarity and level masters
// all load. The store works on its own copy of the cards from then on.
std::shared_ptr<CharaStore> InstallCharaRoutes(const RouteKit& kit) {
  const auto login = kit.Canned(DeckStore::LOGIN_ANSWER);
  const Value* cards = login ? login->Find("chara_data") : nullptr;
  if (!cards || !cards->IsDict()) {
    if (login) kit.Fail(std::string(DeckStore::LOGIN_ANSWER) + ": no \"chara_data\"");
    return nullptr;
  }
  auto items = kit.Master(CharaStore::ITEM_MASTER);
  // Each master is read only if the one before it was, so loading stops at the first failure.
  const auto rarities = items ? kit.Master(CharaStore::RARITY_MASTER) : std::nullopt;
  const auto levels = rarities ? kit.Master(CharaStore::LEVEL_MASTER) : std::nullopt;
  auto growth = levels ? ReadGrowth(*rarities, *levels, kit.error) : std::nullopt;
  if (!growth) return nullptr;
  CharaStore::Outfits outfits;
  // Unlike the masters above, these may be absent: the error goes to a local text that is not
  // passed on, and an empty table is used.
  for (auto [name, rows] : {std::pair{CharaStore::APPEARANCE_MASTER, &outfits.appearances},
                            std::pair{CharaStore::ABILITY_MASTER, &outfits.abilities},
                            std::pair{CharaStore::ACTIVE_SKILL_MASTER, &outfits.active_skills}}) {
    // A world without one offers no trust stages, abilities or lent skills.
    std::string missing;
    *rows = ReadServedMaster(kit.data_dir, name, kit.response_password, &missing).value_or(Dict{});
  }
  auto store = std::make_shared<CharaStore>(*cards->TryGetDict(), std::move(*items),
                                            std::move(*growth), std::move(outfits));
  // The handler outlives this function, so it holds the store by shared pointer and the method
  // pointer by value.
  const auto route = [&](const char* route_path, Dict (CharaStore::*change)(const Dict&)) {
    kit.Route(route_path,
              [store, change](const Dict& fields) { return ((*store).*change)(fields); });
  };
  route(CharaStore::SKILL_EQUIP_PATH, &CharaStore::EquipSkill);
  route(CharaStore::APPEARANCE_PATH, &CharaStore::WearCostume);
  route(CharaStore::PRESENT_PATH, &CharaStore::GivePresent);
  route(CharaStore::RENTAL_PATH, &CharaStore::Rent);
  route(CharaStore::CARD_DATA_PATH, &CharaStore::ChangeCardData);
  route(CharaStore::FAVOR_PATH, &CharaStore::GiveFavor);
  route(CharaStore::ABILITY_PATH, &CharaStore::EquipAbility);
  // The caller gets the same store the handlers use, so changes made through either are seen by
  // both.
  return store;
}

}  // namespace devserver
