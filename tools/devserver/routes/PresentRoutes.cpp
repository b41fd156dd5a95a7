// The stand-in's present box: the kept presents and their receipt.

#include "tools/devserver/routes/PresentRoutes.h"

#include <httplib.h>

#include <algorithm>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// Object types that Receive handles itself. A present of another type goes to the account as a
// contents text.
constexpr int64_t kHeroineType = 1;
constexpr int64_t kHeroineItemType = 7;
constexpr int64_t kCostumeType = 9;

}  // namespace

// The canned presents become the starting box, in the order their list holds them; an entry that
// is not a dict is skipped. The rest of the canned answer is kept as the frame that Box fills.
PresentBox::PresentBox(const Dict& canned, std::shared_ptr<AccountStore> account,
                       std::shared_ptr<CharaStore> cards)
    : _canned(canned), _account(std::move(account)), _cards(std::move(cards)) {
  for (const auto& [key, present] : DictOf(canned.Find("present_list"))) {
    if (!present.IsDict()) continue;
    _presents.push_back(present.AsDict());
    _last_id = std::max(_last_id, NumberOf(present.AsDict(), "man_id").value_or(0));
  }
}

void PresentBox::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

// The canned answer is copied and only its "present_list" replaced, so its other keys reach the
// client unchanged. The presents are numbered afresh from "0" on each call, so a receipt leaves no
// gap in the keys.
Dict PresentBox::Box() const {
  std::lock_guard lock(_mutex);
  Dict list;
  for (const Dict& present : _presents) list.Set(std::to_string(list.size()), present);
  Dict answer = _canned;
  answer.Set("present_list", std::move(list));
  return answer;
}

// Runs under one lock from the search to the erase, so two requests cannot both receive the same
// present. Each non-empty id ends in one of two lists: received, when its object was handed over,
// or over, when it was not found in the tab or could not be given. Presents of the second kind
// stay in the box.
Dict PresentBox::Receive(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const std::string tab = TextOf(fields, "present_type");
  Dict received, over, cards;
  for (const std::string& id : Split(TextOf(fields, "present_ids"), ',')) {
    if (id.empty()) continue;
    // Id and tab are both compared as text. A present made by Add has "present_type" "0", so a
    // request for another tab does not find it.
    const auto present = std::find_if(_presents.begin(), _presents.end(), [&](const Dict& p) {
      return TextOf(p, "man_id") == id && TextOf(p, "present_type") == tab;
    });
    bool is_given = false;
    if (present != _presents.end() && _account) {
      const int64_t type = NumberOf(*present, "object_type").value_or(0);
      const int64_t object = NumberOf(*present, "object_id").value_or(0);
      if (type == kHeroineType || type == kCostumeType) {
        // A packed look (heroine × 10000 + pose × 100 + costume), or a bare heroine id.
        const bool packed = object >= 10000;
        // Add writes -1 for an absent extra, so a value of zero or below means that no rarity was
        // named and HEROINE_RARITY is used.
        const int64_t extra = NumberOf(*present, "object_extra").value_or(-1);
        // For example, object 120304 is heroine 12 (120304 / 10000), pose 3 (1203 % 100) and
        // costume 4 (120304 % 100). A bare 12 gives heroine 12 with pose 0 and costume 0.
        const auto gain =
            _cards ? _cards->GiveHeroine(static_cast<int32_t>(packed ? object / 10000 : object),
                                         static_cast<int32_t>(packed ? object / 100 % 100 : 0),
                                         static_cast<int32_t>(packed ? object % 100 : 0),
                                         extra > 0 ? static_cast<int32_t>(extra) : HEROINE_RARITY,
                                         RANK_POINTS, _clock())
                   : std::nullopt;
        if (gain) {
          for (const auto& [key, entry] : gain->entry) cards.Set(key, entry);
          is_given = true;
        }
      } else if (type == kHeroineItemType) {
        // Held by the heroine of the packed look in its extra.
        const int64_t look = NumberOf(*present, "object_extra").value_or(0);
        // A look such as 120304 names heroine 12; a value below 10000 is already the heroine id.
        const int64_t chara_id = look >= 10000 ? look / 10000 : look;
        const int64_t count = NumberOf(*present, "object_num").value_or(0);
        is_given = chara_id > 0 && count > 0;
        if (is_given)
          _account->GiveHeroineItem(static_cast<int32_t>(chara_id), std::to_string(object), count);
      } else {
        // The account takes the object as "type,id,count", the same form that ReadObjects reads.
        is_given = _account->Give(std::to_string(type) + "," + std::to_string(object) + "," +
                                  TextOf(*present, "object_num"));
      }
    }
    // Both lists are keyed "0", "1" and so on by their own size. An id that is not a number is
    // listed as 0.
    Dict& list = is_given ? received : over;
    list.Set(std::to_string(list.size()), NumberText::ParseInt64(id).value_or(0));
    if (is_given) _presents.erase(present);
  }
  // Asked for after the loop, when the objects have been handed over.
  Dict answer = _account ? _account->SystemKeys() : Dict{};
  answer.Set("res_code", 0);
  answer.Set("receive_man_id", std::move(received));
  answer.Set("over_man_id", std::move(over));
  answer.Set("drop_skill_item", Dict{});
  answer.Set("rarity_up_chara", Dict{});
  if (!cards.empty()) {
    answer.Set("req_update_chara", 1);
    answer.Set("user_chara", std::move(cards));
  }
  return answer;
}

std::optional<std::vector<PresentBox::Object>> PresentBox::ReadObjects(std::string_view contents) {
  std::vector<Object> objects;
  for (const std::string& entry : Split(contents, '|')) {
    const std::vector<std::string> pieces = Split(entry, ',');
    // Type, id and count are required; the extra keeps its -1 when there is no fourth piece, and
    // pieces after the fourth are ignored.
    if (pieces.size() < 3) return std::nullopt;
    Object object{0, 0, 0, -1};
    for (size_t i = 0; i < std::min<size_t>(pieces.size(), object.size()); ++i) {
      const auto number = NumberText::ParseInt64(pieces[i]);
      if (!number) return std::nullopt;
      object[i] = *number;
    }
    objects.push_back(object);
  }
  return objects;
}

// The whole text is read before the first Add, which is what keeps a bad entry from leaving half
// the presents sent. No lock is taken here, because Add locks the same non-recursive mutex for
// each object.
bool PresentBox::AddObjects(std::string_view contents, const std::string& message) {
  const auto objects = ReadObjects(contents);
  if (!objects) return false;
  for (const Object& object : *objects) Add(object[0], object[1], object[2], object[3], message);
  return true;
}

void PresentBox::Add(int64_t type, int64_t id, int64_t count, int64_t extra,
                     const std::string& message) {
  std::lock_guard lock(_mutex);
  int64_t last = 0;
  for (const Dict& present : _presents)
    last = std::max(last, NumberOf(present, "man_id").value_or(0));
  // New presents go to the front, so Box lists the latest as "0" and the objects of one contents
  // text stand in reverse order. Values are stored as text, and Receive compares ids and tabs as
  // text.
  _presents.insert(_presents.begin(), Dict{{"man_id", std::to_string(last + 1)},
                                           {"present_type", "0"},
                                           {"object_type", std::to_string(type)},
                                           {"object_id", std::to_string(id)},
                                           {"object_num", std::to_string(count)},
                                           {"object_extra", std::to_string(extra)},
                                           {"message", message},
                                           {"present_time", TimeText(_clock())}});
}

std::string PresentBox::WaitingLooks() const {
  std::lock_guard lock(_mutex);
  std::string looks;
  for (const Dict& present : _presents) {
    const int64_t type = NumberOf(present, "object_type").value_or(0);
    if (type != kHeroineType && type != kCostumeType) continue;
    if (!looks.empty()) looks += ",";
    looks += TextOf(present, "object_id");
  }
  return looks;
}

// Returns before routing when the canned box cannot be read. The account and card stores are taken
// from the kit now, so they must be set on it beforehand. The handlers share ownership of the box,
// which therefore lives as long as they do.
std::shared_ptr<PresentBox> InstallPresentRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(PresentBox::BOX_ANSWER);
  if (!canned) return nullptr;
  auto box = std::make_shared<PresentBox>(*canned, kit.account, kit.cards);
  box->SetClock(kit.clock);
  kit.Route(PresentBox::BOX_PATH, [box](const Dict&) { return box->Box(); });
  kit.Route(PresentBox::RECEIVE_PATH, [box](const Dict& fields) { return box->Receive(fields); });
  return box;
}

}  // namespace devserver
