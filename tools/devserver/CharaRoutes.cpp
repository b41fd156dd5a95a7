// The stand-in server's player cards and the two character-screen changes it answers.

#include "tools/devserver/CharaRoutes.h"

#include <httplib.h>

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "net/codec/KstFile.h"
#include "tools/devserver/DeckRoutes.h"
#include "tools/devserver/FieldText.h"

namespace devserver {
namespace {

// Items of a card's own record text (comma-separated; the nested entries use tabs and "|").
constexpr size_t kManId = 1;
// Zero-based positions after the split on commas. All of them lie below kRecordItems, the length
// RecordItems insists on, so an accepted record can be indexed with them without another check.
constexpr size_t kCharaId = 2;
constexpr size_t kPose = 24;
constexpr size_t kCostume = 25;
constexpr size_t kAppearances = 41;
constexpr size_t kSkills = 42;
constexpr size_t kRecordItems = 54;

// The text must be one int32 from first to last character: "-3" passes and "007" gives 7, while
// "", "12a", " 5" and a number beyond the int32 range give none.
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

}  // namespace

// The item is checked before the lock is taken, since _items is not written after construction;
// the mutex is for _cards.
Dict CharaStore::EquipSkill(const Dict& fields) {
  const auto chara_id = Field(fields, "chara_id");
  const auto record_id = Field(fields, "skill_man_id");
  const auto item_id = Field(fields, "item_id");
  if (!chara_id || !record_id || !item_id) return Refused("The skill cannot be equipped.");
  const Value* item_row = _items.Find(std::to_string(*item_id));
  const Dict* item = item_row ? item_row->TryGetDict() : nullptr;
  const Value* category = item ? item->Find("item_category") : nullptr;
  const Value* effect = item ? item->Find("effect") : nullptr;
  // An empty optional compares unequal to a number, so a category that is no whole number is
  // refused like a wrong one.
  if (!category || Whole(category->ToText()) != SKILL_ITEM_CATEGORY || !effect ||
      !Whole(effect->ToText()))
    return Refused("That item is not a skill.");
  std::lock_guard lock(_mutex);
  for (const auto& [key, card] : _cards) {
    auto items = RecordItems(card);
    // The first card of the heroine settles the request: when it lacks the slot, the refusal below
    // is final and no later card is tried.
    if (!items || Whole((*items)[kCharaId]) != *chara_id) continue;
    auto skills = Split((*items)[kSkills], '|');
    for (std::string& skill : skills) {
      auto pieces = Split(skill, '\t');
      // Piece 0 is the slot's record id and piece 2 the skill it holds. For record id 7 and an
      // effect of 45, the pieces 7, 1, 30 become 7, 1, 45; the other slots are joined back as they
      // were.
      if (pieces.size() < 3 || Whole(pieces[0]) != *record_id) continue;
      pieces[2] = effect->ToText();
      skill = Join(pieces, '\t');
      (*items)[kSkills] = Join(skills, '|');
      // The store and the answer carry the same record text. Returning right after the Set also
      // keeps the loop from going on over a changed _cards.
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
  // The exact length gives both substr calls below two characters each: "0312" is pose 3 and
  // costume 12.
  if (!man_id || appearance.size() != 4) return Refused("The outfit cannot be worn.");
  const int32_t pose = Whole(appearance.substr(0, 2)).value_or(-1);
  const int32_t costume = Whole(appearance.substr(2, 2)).value_or(-1);
  // A half that is no number became -1, and a half such as "-1" parses as negative, so one test
  // refuses both.
  if (pose < 0 || costume < 0) return Refused("The outfit cannot be worn.");
  std::lock_guard lock(_mutex);
  for (const auto& [key, card] : _cards) {
    auto items = RecordItems(card);
    if (!items || Whole((*items)[kManId]) != *man_id) continue;
    // An owned costume: pose, costume, favour, skill, lock, ...
    for (const std::string& owned : Split((*items)[kAppearances], '|')) {
      const auto pieces = Split(owned, '\t');
      // Five pieces are required because the lock at index 4 is read next. Comparing as numbers
      // lets an owned "3" match the requested "03".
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

std::shared_ptr<CharaStore> InstallCharaRoutes(httplib::Server& server, const std::string& data_dir,
                                               const std::string& request_password,
                                               const std::string& response_password,
                                               std::string* error) {
  const auto login = ReadCannedAnswer(data_dir, DeckStore::LOGIN_ANSWER, response_password, error);
  const Value* cards = login ? login->Find("chara_data") : nullptr;
  if (!cards || !cards->IsDict()) {
    // When the login itself did not read, error is left alone here, because ReadCannedAnswer was
    // already handed it.
    if (login && error) *error = std::string(DeckStore::LOGIN_ANSWER) + ": no \"chara_data\"";
    return nullptr;
  }
  const std::string path = data_dir + "/" + CharaStore::ITEM_MASTER;
  int failure = 0;
  std::string why;
  auto items = KstFile::LoadLocalDBFile_toDicionary(path, response_password, failure, &why);
  if (!items) {
    if (error) *error = path + ": the item master does not read (" + why + ")";
    return nullptr;
  }
  auto store = std::make_shared<CharaStore>(*cards->TryGetDict(), std::move(*items));
  // Each handler copies the shared pointer and both passwords, so the store lives as long as a
  // route uses it. The server is held by reference, which is enough because route is called only
  // within this function.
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
      // A refused change takes this path too: it is sealed like a success and told apart by its
      // "res_code", while status 400 is kept for requests that do not open.
      SealTextAnswer(((*store).*change)(*fields), response_password, res);
    });
  };
  route(CharaStore::SKILL_EQUIP_PATH, &CharaStore::EquipSkill);
  route(CharaStore::APPEARANCE_PATH, &CharaStore::WearCostume);
  return store;
}

}  // namespace devserver
