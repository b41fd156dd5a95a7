// The stand-in server's player cards and the two character-screen changes it answers.

#include "tools/devserver/routes/CharaRoutes.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "data/chara/LevelCap.h"
#include "foundation/record/NumberText.h"
#include "net/codec/KstFile.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// Items of a card's own record text (comma-separated; the nested entries use tabs and "|").
constexpr size_t kManId = 1;
constexpr size_t kCharaId = 2;
constexpr size_t kRarity = 4;
constexpr size_t kRankExp = 5;
constexpr size_t kLevel = 13;
constexpr size_t kExp = 14;
constexpr size_t kPose = 24;
constexpr size_t kCostume = 25;
constexpr size_t kMaxParams = 35;
constexpr size_t kMaxParamCount = 4;
constexpr size_t kBaseStamina = 39;
constexpr size_t kPrevRankExp = 40;
constexpr size_t kAppearances = 41;
constexpr size_t kSkills = 42;
constexpr size_t kRecordItems = 54;

std::optional<int32_t> Whole(std::string_view text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int32_t> Field(const Dict& fields, std::string_view key) {
  const Value* value = fields.Find(key);
  return value ? Whole(value->ToText()) : std::nullopt;
}

Dict Refused(const std::string& why) {
  return Dict{{"res_code", 2}, {"err_message", why}};
}

// The record text of a card entry ({"_": text}), split into its items; none when it is not one.
std::optional<std::vector<std::string>> RecordItems(const Value& card) {
  const Dict* entry = card.TryGetDict();
  const Value* text = entry ? entry->Find("_") : nullptr;
  if (!text || !text->TryGetText()) return std::nullopt;
  auto items = Split(*text->TryGetText(), ',');
  if (items.size() < kRecordItems) return std::nullopt;
  return items;
}

std::optional<int64_t> Whole64(const Dict& row, std::string_view key) {
  const Value* value = row.Find(key);
  return value ? NumberText::ParseInt64(value->ToText()) : std::nullopt;
}

using Growth = CharaStore::Growth;

std::optional<std::string> AddRankExp(std::vector<std::string>& items, const Growth& growth,
                                      int64_t amount) {
  const auto rarity = Whole(items[kRarity]);
  const auto rank = NumberText::ParseInt64(items[kRankExp]);
  if (!rarity || !rank) return "The player's record does not read.";
  if (*rarity >= CharaStore::TOP_RANK_RARITY) return "The player's rank is at its top.";
  const auto top = growth.rarities.find(CharaStore::TOP_RANK_RARITY);
  if (top == growth.rarities.end()) return "The stand-in has no rarity rows.";
  const int64_t now = std::min(*rank + amount, top->second.exp);
  int32_t reached = *rarity;
  for (const auto& [step_rarity, step] : growth.rarities) {
    if (step_rarity > reached && step_rarity <= CharaStore::TOP_RANK_RARITY && step.exp <= now)
      reached = step_rarity;
  }
  items[kPrevRankExp] = items[kRankExp];
  items[kRankExp] = std::to_string(now);
  if (reached == *rarity) return std::nullopt;
  items[kRarity] = std::to_string(reached);
  const int32_t cap = growth.rarities.at(reached).max_param;
  for (size_t p = 0; p < kMaxParamCount; ++p) items[kMaxParams + p] = std::to_string(cap);
  return std::nullopt;
}

std::optional<std::string> AddExp(std::vector<std::string>& items, const Growth& growth,
                                  int64_t amount) {
  const auto rarity = Whole(items[kRarity]);
  const auto level = Whole(items[kLevel]);
  const auto exp = NumberText::ParseInt64(items[kExp]);
  const auto stamina = NumberText::ParseInt64(items[kBaseStamina]);
  if (!rarity || !level || !exp || !stamina) return "The player's record does not read.";
  const int32_t cap = StdChara::LevelCapOfRarity(*rarity);
  const auto last = growth.levels.find(cap);
  if (last == growth.levels.end())
    return "The stand-in has no row for level " + std::to_string(cap) + ".";
  if (*exp >= last->second.exp) return "The player's level is at its top.";
  const int64_t now = std::min(*exp + amount, last->second.exp);
  int32_t reached = *level;
  int64_t gained_stamina = 0;
  for (const auto& [step_level, step] : growth.levels) {
    if (step_level <= reached || step_level > cap || step.exp > now) continue;
    reached = step_level;
    gained_stamina += step.add_stamina;
  }
  items[kExp] = std::to_string(now);
  items[kLevel] = std::to_string(reached);
  items[kBaseStamina] = std::to_string(*stamina + gained_stamina);
  return std::nullopt;
}

std::optional<std::string> AddFavor(std::vector<std::string>& items, int64_t amount) {
  auto owned = Split(items[kAppearances], '|');
  for (std::string& costume : owned) {
    auto pieces = Split(costume, '\t');
    if (pieces.size() < 3 || Whole(pieces[0]) != 0 || Whole(pieces[1]) != 0) continue;
    const auto favor = NumberText::ParseInt64(pieces[2]);
    if (!favor) return "The player's record does not read.";
    if (*favor >= CharaStore::MAX_FAVOR) return "The player's trust is at its top.";
    pieces[2] = std::to_string(std::min(*favor + amount, CharaStore::MAX_FAVOR));
    costume = Join(pieces, '\t');
    items[kAppearances] = Join(owned, '|');
    return std::nullopt;
  }
  return "The player has no base outfit.";
}

}  // namespace

Dict CharaStore::EquipSkill(const Dict& fields) {
  const auto chara_id = Field(fields, "chara_id");
  const auto record_id = Field(fields, "skill_man_id");
  const auto item_id = Field(fields, "item_id");
  if (!chara_id || !record_id || !item_id) return Refused("The skill cannot be equipped.");
  const Value* item_row = _items.Find(std::to_string(*item_id));
  const Dict* item = item_row ? item_row->TryGetDict() : nullptr;
  const Value* category = item ? item->Find("item_category") : nullptr;
  const Value* effect = item ? item->Find("effect") : nullptr;
  if (!category || Whole(category->ToText()) != SKILL_ITEM_CATEGORY || !effect ||
      !Whole(effect->ToText()))
    return Refused("That item is not a skill.");
  std::lock_guard lock(_mutex);
  for (const auto& [key, card] : _cards) {
    auto items = RecordItems(card);
    if (!items || Whole((*items)[kCharaId]) != *chara_id) continue;
    auto skills = Split((*items)[kSkills], '|');
    for (std::string& skill : skills) {
      auto pieces = Split(skill, '\t');
      if (pieces.size() < 3 || Whole(pieces[0]) != *record_id) continue;
      pieces[2] = effect->ToText();
      skill = Join(pieces, '\t');
      (*items)[kSkills] = Join(skills, '|');
      Dict changed{{"_", Join(*items, ',')}};
      _cards.Set(key, changed);
      return Dict{{"res_code", 0},
                  {"req_update_chara", 1},
                  {"user_chara", Dict{{key, std::move(changed)}}}};
    }
    return Refused("The player has no such skill slot.");
  }
  return Refused("You have no such player.");
}

Dict CharaStore::WearCostume(const Dict& fields) {
  const auto man_id = Field(fields, "man_id");
  const Value* key_value = fields.Find("appearance");
  const std::string appearance = key_value ? key_value->ToText() : std::string();
  if (!man_id || appearance.size() != 4) return Refused("The outfit cannot be worn.");
  const int32_t pose = Whole(appearance.substr(0, 2)).value_or(-1);
  const int32_t costume = Whole(appearance.substr(2, 2)).value_or(-1);
  if (pose < 0 || costume < 0) return Refused("The outfit cannot be worn.");
  std::lock_guard lock(_mutex);
  for (const auto& [key, card] : _cards) {
    auto items = RecordItems(card);
    if (!items || Whole((*items)[kManId]) != *man_id) continue;
    // An owned costume: pose, costume, favour, skill, lock, ...
    for (const std::string& owned : Split((*items)[kAppearances], '|')) {
      const auto pieces = Split(owned, '\t');
      if (pieces.size() < 5 || Whole(pieces[0]) != pose || Whole(pieces[1]) != costume)
        continue;
      if (Whole(pieces[4]) == 1) return Refused("That outfit is not unlocked yet.");
      (*items)[kPose] = std::to_string(pose);
      (*items)[kCostume] = std::to_string(costume);
      Dict changed{{"_", Join(*items, ',')}};
      _cards.Set(key, changed);
      return Dict{{"res_code", 0},
                  {"req_update_chara", 1},
                  {"user_chara", Dict{{key, std::move(changed)}}}};
    }
    return Refused("The player does not own that outfit.");
  }
  return Refused("You have no such player.");
}

void CharaStore::SetItemSpender(ItemSpender spender) {
  std::lock_guard lock(_mutex);
  _spend = std::move(spender);
}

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

Dict CharaStore::GivePresent(const Dict& fields) {
  const auto man_id = Field(fields, "man_id");
  const auto item_id = Field(fields, "item_id");
  const auto count = Field(fields, "num");
  if (!man_id || !item_id || !count || *count < 1) return Refused("The present cannot be given.");
  const Value* item_row = _items.Find(std::to_string(*item_id));
  const Dict* item = item_row ? item_row->TryGetDict() : nullptr;
  const Value* category = item ? item->Find("item_category") : nullptr;
  const Value* effect = item ? item->Find("effect") : nullptr;
  const auto category_id = category ? Whole(category->ToText()) : std::nullopt;
  const auto per_item = effect ? Whole(effect->ToText()) : std::nullopt;
  if (!category_id || !per_item || *per_item < 1) return Refused("That item is not a present.");
  std::lock_guard lock(_mutex);
  if (!_spend) return Refused("The stand-in keeps no items to give.");
  for (const auto& [key, card] : _cards) {
    auto items = RecordItems(card);
    if (!items || Whole((*items)[kManId]) != *man_id) continue;
    if (const auto why = Apply(*items, *category_id, int64_t{*per_item} * *count))
      return Refused(*why);
    auto answer = _spend(std::to_string(*item_id), *count);
    if (!answer) return Refused("You do not hold enough of that item.");
    Dict changed{{"_", Join(*items, ',')}};
    _cards.Set(key, changed);
    answer->Set("res_code", 0);
    answer->Set("result", 0);
    answer->Set("req_update_chara", 1);
    answer->Set("user_chara", Dict{{key, std::move(changed)}});
    return std::move(*answer);
  }
  return Refused("You have no such player.");
}

namespace {

// A served master: row key to row; none (and `error`) when it does not read.
std::optional<Dict> ReadMaster(const std::string& data_dir, const char* name,
                               const std::string& response_password, std::string* error) {
  const std::string path = data_dir + "/" + name;
  int failure = 0;
  std::string why;
  auto rows = KstFile::LoadLocalDBFile_toDicionary(path, response_password, failure, &why);
  if (!rows && error) *error = path + ": the master does not read (" + why + ")";
  return rows ? std::optional<Dict>(std::move(*rows)) : std::nullopt;
}

// The rarity and level rows; none (and `error`) when a row lacks a number.
std::optional<Growth> ReadGrowth(const Dict& rarity_rows, const Dict& level_rows,
                                 std::string* error) {
  Growth growth;
  for (const auto& [key, value] : rarity_rows) {
    const Dict* row = value.TryGetDict();
    const auto rarity = row ? Whole64(*row, "rarity") : std::nullopt;
    const auto exp = row ? Whole64(*row, "exp") : std::nullopt;
    const auto cap = row ? Whole64(*row, "max_param") : std::nullopt;
    if (!rarity || !exp || !cap) {
      if (error) *error = std::string(CharaStore::RARITY_MASTER) + ": row " + key + " lacks a number";
      return std::nullopt;
    }
    growth.rarities[static_cast<int32_t>(*rarity)] = {*exp, static_cast<int32_t>(*cap)};
  }
  for (const auto& [key, value] : level_rows) {
    const Dict* row = value.TryGetDict();
    const auto level = row ? Whole64(*row, "lv") : std::nullopt;
    const auto exp = row ? Whole64(*row, "exp") : std::nullopt;
    if (!level || !exp) {
      if (error) *error = std::string(CharaStore::LEVEL_MASTER) + ": row " + key + " lacks a number";
      return std::nullopt;
    }
    // A level without "add_stamina" adds none.
    const auto stamina = row->Contains("add_stamina") ? Whole64(*row, "add_stamina") : int64_t{0};
    if (!stamina) {
      if (error) *error = std::string(CharaStore::LEVEL_MASTER) + ": row " + key + " lacks a number";
      return std::nullopt;
    }
    growth.levels[static_cast<int32_t>(*level)] = {*exp, static_cast<int32_t>(*stamina)};
  }
  return growth;
}

}  // namespace

std::shared_ptr<CharaStore> InstallCharaRoutes(httplib::Server& server, const std::string& data_dir,
                                               const std::string& request_password,
                                               const std::string& response_password,
                                               std::string* error) {
  const auto login = ReadCannedAnswer(data_dir, DeckStore::LOGIN_ANSWER, response_password, error);
  const Value* cards = login ? login->Find("chara_data") : nullptr;
  if (!cards || !cards->IsDict()) {
    if (login && error) *error = std::string(DeckStore::LOGIN_ANSWER) + ": no \"chara_data\"";
    return nullptr;
  }
  auto items = ReadMaster(data_dir, CharaStore::ITEM_MASTER, response_password, error);
  const auto rarities =
      items ? ReadMaster(data_dir, CharaStore::RARITY_MASTER, response_password, error)
            : std::nullopt;
  const auto levels =
      rarities ? ReadMaster(data_dir, CharaStore::LEVEL_MASTER, response_password, error)
               : std::nullopt;
  auto growth = levels ? ReadGrowth(*rarities, *levels, error) : std::nullopt;
  if (!growth) return nullptr;
  auto store = std::make_shared<CharaStore>(*cards->TryGetDict(), std::move(*items),
                                            std::move(*growth));
  const auto route = [&server, store, request_password, response_password](
                         const char* route_path, Dict (CharaStore::*change)(const Dict&)) {
    server.Post(route_path, [=](const httplib::Request& req, httplib::Response& res) {
      std::string why;
      const auto fields = OpenEnvelope(req, request_password, &why);
      if (!fields) {
        res.status = 400;
        res.set_content(std::string(route_path) + ": " + why + "\n", "text/plain");
        return;
      }
      SealTextAnswer(((*store).*change)(*fields), response_password, res);
    });
  };
  route(CharaStore::SKILL_EQUIP_PATH, &CharaStore::EquipSkill);
  route(CharaStore::APPEARANCE_PATH, &CharaStore::WearCostume);
  route(CharaStore::PRESENT_PATH, &CharaStore::GivePresent);
  return store;
}

}  // namespace devserver
