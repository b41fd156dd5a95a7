// The club, item and code-result blocks of the system step.

#include "core/system/SystemKeys.h"

#include <string_view>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/charascreen/CharaItemHolder.h"
#include "data/master/MasterRowRead.h"
#include "data/user/UserInfo.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/request/HttpRequest2.h"

namespace GameLib {

namespace {

// A function-local static is built on first use, so a sink can be set at any point of startup.
// There is one sink for the whole program, not one for each GameMgr, and it is empty until
// SetUserItemSink fills it.
GameMgr::UserItemSink& Sink() {
  static GameMgr::UserItemSink sink;
  return sink;
}

}  // namespace

void GameMgr::SetUserItemSink(UserItemSink sink) {
  Sink() = std::move(sink);
}

namespace SystemKeys {

namespace {

namespace rr = MasterRowRead;

constexpr std::string_view kCodeErrorDefault = "Code input error detected.";

// Gives one piece more than there are delimiters, empty ones included: "a::b" gives "a", "" and
// "b", and empty text gives one empty piece. The pieces are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char delimiter) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    // The min turns "not found" into the end of the text. The last piece then moves start to one
    // past the size, which ends the loop, while a trailing delimiter leaves start equal to the
    // size and so still yields a final empty piece.
    const std::size_t end = std::min(text.find(delimiter, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// A missing key and a null both give none, and neither counts as an error.
std::optional<std::string> OptText(const Dict& res, std::string_view key) {
  const Value* v = res.Find(key);
  if (!v || v->IsNull()) return std::nullopt;
  return v->ToText();
}

ClubFacility ReadFacility(const Dict& res, std::string_view name, ReadStatus& status) {
  // The name picks the keys: "stadium" reads "manage_stadium_lv", "manage_stadium_start_time" and
  // "manage_stadium_rest_time". A missing start time does not touch the status, since OptText
  // reports nothing.
  const std::string prefix = "manage_" + std::string(name);
  ClubFacility facility;
  facility.lv = rr::ParsedInt(res, prefix + "_lv", std::nullopt, status);
  facility.start_time = OptText(res, prefix + "_start_time");
  facility.rest_time = rr::Text(res, prefix + "_rest_time", std::nullopt, status);
  return facility;
}

void ApplyFacility(const ClubFacility& got, int32_t& lv, std::string& start, std::string& rest) {
  if (got.lv >= lv) lv = got.lv;
  // The level was already raised above, so this test holds exactly when the received level is not
  // below the stored one. Stored 5 and received 6: the level becomes 6 and the start time is
  // taken. Stored 5 and received 4: the level stays 5 and a start time already stored is kept.
  if (got.start_time && (start.empty() || lv <= got.lv)) start = *got.start_time;
  rest = got.rest_time;
}

struct ItemCount {
  int32_t chara_id = 0;  // heroine items only
  std::string item_id;
  int32_t count = 0;
  std::string time;
};

// "item:count" (with_chara off) or "chara:item:count" pieces, optionally with a trailing
// Unix time (with_time); an empty time reads as 0.
std::optional<ItemCount> ReadEntry(std::string_view entry, bool with_chara, bool with_time) {
  const std::vector<std::string_view> f = Split(entry, ':');
  // The number of fields must match exactly: a heroine item with a time needs 2 + 1 + 1 = 4, as in
  // "12:7:3:0" for heroine 12, item 7, count 3 and time 0. One field more or less rejects the
  // entry.
  const std::size_t need = 2 + (with_chara ? 1 : 0) + (with_time ? 1 : 0);
  if (f.size() != need) return std::nullopt;
  std::size_t i = 0;
  ItemCount item;
  if (with_chara) {
    const auto chara = NumberText::ParseInt32(f[i++]);
    if (!chara) return std::nullopt;
    item.chara_id = *chara;
  }
  item.item_id = std::string(f[i++]);
  const auto count = NumberText::ParseInt32(f[i++]);
  if (!count) return std::nullopt;
  item.count = *count;
  // Without a time field item.time stays empty, and that empty text is what the item stores are
  // handed for the text form.
  if (with_time) {
    const std::optional<int32_t> unix = f[i].empty() ? 0 : NumberText::ParseInt32(f[i]);
    if (!unix) return std::nullopt;
    item.time = TimeManager::convUnixTimeToDateString2(*unix);
  }
  return item;
}

// The tab-separated text form (format 3) or the dictionary form of the other formats.
bool ReadItems(const Value& value, bool text_form, bool with_chara, std::vector<ItemCount>& out) {
  if (text_form) {
    // Kept in a local because the split pieces are views into it. Empty text means no items and
    // has to be caught before the split, which would give one empty piece that ReadEntry rejects.
    const std::string text = value.ToText();
    if (text.empty()) return true;
    for (std::string_view entry : Split(text, '\t')) {
      auto item = ReadEntry(entry, with_chara, false);
      // The entries read before the bad one remain in `out`, so the caller must not use the list
      // after a false result.
      if (!item) return false;
      out.push_back(std::move(*item));
    }
    return true;
  }
  const Dict* entries = value.TryGetDict();
  if (!entries) return false;
  for (const auto& [key, entry] : *entries) {
    auto item = ReadEntry(entry.ToText(), with_chara, true);
    if (!item) return false;
    out.push_back(std::move(*item));
  }
  return true;
}

}  // namespace

// Reading goes on after a failure, so the returned block is only meaningful once the caller has
// checked the status.
ClubBlock ReadClubBlock(const Dict& res, ReadStatus& status) {
  ClubBlock club;
  club.company = ReadFacility(res, "company", status);
  club.stadium = ReadFacility(res, "stadium", status);
  club.clubhouse = ReadFacility(res, "clubhouse", status);
  club.rental_reward_read_flg = rr::TypedInt(res, "rental_reward_read_flg", std::nullopt, status);
  club.rental_reward_data = OptText(res, "rental_reward_data");
  return club;
}

void ApplyClubBlock(const ClubBlock& club, UserInfo& info) {
  ApplyFacility(club.company, info.ManageCompanyLv, info.ManageCompanyStartTime,
                info.ManageCompanyRestTime);
  ApplyFacility(club.stadium, info.ManageStadiumLv, info.ManageStadiumStartTime,
                info.ManageStadiumRestTime);
  ApplyFacility(club.clubhouse, info.ManageClubhouseLv, info.ManageClubhouseStartTime,
                info.ManageClubhouseRestTime);
  // The flag is always overwritten, but the reward data is replaced only when the server sent
  // some.
  info.rental_reward_read_flg = club.rental_reward_read_flg;
  if (club.rental_reward_data) info.rental_reward_data = *club.rental_reward_data;
}

ReadStatus ApplyItems(GameMgr& mgr, const Dict& res) {
  ReadStatus status;
  const bool update_item = res.Contains(HttpRequest2::ResUpdateItemKey);
  const bool update_chara_item = res.Contains(HttpRequest2::ResUpdateCharaItemKey);
  if (!update_item && !update_chara_item) return status;
  const Value* ver = res.Find(HttpRequest2::ResResVerKey);
  // Compared as text, so the number 3 and the text "3" both select the text form. Without the
  // version key the dictionary form is expected.
  const bool text_form = ver && ver->ToText() == "3";
  std::vector<ItemCount> items, chara_items;
  // Points into `res` and stays null when no item update was sent, which is how the apply part
  // below knows to leave the currency alone.
  const Value* currency = nullptr;
  if (update_item) {
    const char* key = text_form ? "user_item_str" : "user_item";
    const Value* list = res.Find(key);
    if (!list || !ReadItems(*list, text_form, false, items)) {
      status.Fail(std::string("\"") + key + "\": missing or malformed item entry");
      return status;
    }
    currency = res.Find("virtual_currancy_data");
    if (!currency || !currency->IsDict()) {
      status.Fail("\"virtual_currancy_data\": missing or not a dictionary");
      return status;
    }
  }
  if (update_chara_item) {
    const char* key = text_form ? "chara_item_str" : "chara_item";
    const Value* list = res.Find(key);
    if (!list || !ReadItems(*list, text_form, true, chara_items)) {
      status.Fail(std::string("\"") + key + "\": missing or malformed heroine item entry");
      return status;
    }
  }
  // Both lists have been read by this point, so a malformed entry in either one leaves the item
  // counts and the heroine item counts as they were.
  for (const ItemCount& item : items) {
    // The counts reach the item store only through the sink, so it has to be set before the first
    // response that carries items.
    if (Sink()) Sink()(item.item_id, item.count, item.time);
  }
  if (currency) status = mgr.SetVitrualCurrancyData(*currency);
  for (const ItemCount& item : chara_items) {
    CharaItemHolder::GetInstance()->SetItemNum(item.chara_id, item.item_id, item.count, item.time);
  }
  return status;
}

ReadStatus ApplyCodeResults(GameMgr& mgr, const Value& codes) {
  ReadStatus status;
  const Dict* records = codes.TryGetDict();
  if (!records) {
    status.Fail("\"req_us_response\": not a dictionary");
    return status;
  }
  // Holds the records between the two passes: all are read and checked first, and only then does
  // the second loop store them.
  struct Code {
    int32_t id, result;
    std::string name, reward, message;
  };
  std::vector<Code> read;
  for (const auto& [key, value] : *records) {
    const Dict* record = value.TryGetDict();
    if (!record) {
      status.Fail("\"req_us_response\" " + key + ": not a dictionary");
      return status;
    }
    if (!record->Contains("code_id")) continue;
    Code code;
    code.id = rr::ParsedInt(*record, "code_id", std::nullopt, status);
    code.name = rr::Text(*record, "code_name", std::nullopt, status);
    code.result = rr::ParsedInt(*record, "code_result", std::nullopt, status);
    code.reward = rr::Text(*record, "code_reward", std::nullopt, status);
    code.message = rr::Text(*record, "code_error_msg", kCodeErrorDefault, status);
    // The five reads above share one status, so a single check covers them all.
    if (!status) return status;
    // Decoded here only as a check, and the result is dropped. SetCodeData decodes the same text
    // again, but by then a malformed reward could no longer stop the codes stored before it.
    ObjectManager::DecodeObject(code.reward, status);
    if (!status) return status;
    read.push_back(std::move(code));
  }
  for (Code& code : read) {
    // Results are stored as unread, so a code the server sends again counts as unread once more.
    ReadStatus stored = mgr.SetCodeData(code.id, std::move(code.name), code.result,
                                        std::move(code.message), code.reward, false);
    if (!stored) return stored;
  }
  return status;
}

}  // namespace SystemKeys
}  // namespace GameLib
