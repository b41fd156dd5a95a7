// The stand-in's club facilities: levels and constructions kept on the stand-in's clock.

#include "tools/devserver/routes/ClubRoutes.h"

#include <httplib.h>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// The club record's per-user data type under "udres", and its facilities' field.
constexpr const char* kRecordKey = "14";
// Counted from zero, so the facilities are the third tab-separated field of the record.
constexpr size_t kFacilitiesField = 2;

std::string RecordOf(const Dict& answer) {
  return TextOf(DictOf(answer.Find("udres")), kRecordKey);
}

}  // namespace

// Cuts the record into the text before the facilities, the facilities themselves and the text
// after them, so that Answer can join it again with only the facilities changed. A record too
// short to have the field leaves the list empty, and Extend then refuses every type.
Club::Club(const Dict& canned, const Dict& levels, std::shared_ptr<AccountStore> account)
    : _canned(canned), _levels(levels), _account(std::move(account)) {
  std::vector<std::string> fields = Split(RecordOf(canned), '\t');
  if (fields.size() <= kFacilitiesField) {
    _record_head = Join(fields, '\t');
    return;
  }
  // A facility's position in this list is its "type" in requests and in the level rows:
  // "3,0|5,120" makes type 0 idle at level 3 and type 1 at level 5 with a construction ending at
  // 120.
  for (const std::string& text : Split(fields[kFacilitiesField], '|')) {
    const std::vector<std::string> items = Split(text, ',');
    Facility facility;
    facility.lv = NumberText::ParseInt64(items[0]).value_or(0);
    facility.build_end = items.size() > 1 ? NumberText::ParseInt64(items[1]).value_or(0) : 0;
    _facilities.push_back(facility);
  }
  // Copied before the resize below, which drops these fields.
  _record_tail =
      Join(std::vector<std::string>(fields.begin() + kFacilitiesField + 1, fields.end()), '\t');
  fields.resize(kFacilitiesField);
  _record_head = Join(fields, '\t');
}

void Club::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

// The row a facility would reach next, or null when the master has none above its present level.
// `type` must be a valid index of _facilities.
const Dict* Club::NextLevel(size_t type) const {
  for (const auto& [key, row] : _levels) {
    const Dict& level = DictOf(&row);
    if (NumberOf(level, "type") == static_cast<int64_t>(type) &&
        NumberOf(level, "lv") == _facilities[type].lv + 1)
      return &level;
  }
  return nullptr;
}

// Brings the facilities up to `now`. The caller holds the lock, and both public calls run this
// before they read or change a facility.
void Club::Follow(int64_t now) {
  const int64_t compact = ToCompact(now);
  for (size_t type = 0; type < _facilities.size(); ++type) {
    Facility& facility = _facilities[type];
    if (facility.build_end == 0) continue;
    // Only on the first call is a canned end replaced: at compact time 1000 with a build time of
    // 600 it becomes 1600. Without a next row it becomes the present time, so the check below
    // completes it at once.
    if (!_started) {
      const Dict* next = NextLevel(type);
      facility.build_end = compact + (next ? NumberOf(*next, "build_time").value_or(0) : 0);
    }
    // An end equal to the present time counts as passed. The zero end marks the facility idle, so
    // the next call does not raise it again.
    if (facility.build_end <= compact) facility = Facility{facility.lv + 1, 0};
  }
  // Set after the loop, so that every canned construction is restarted in the first pass.
  _started = true;
}

Dict Club::Answer() const {
  std::vector<std::string> facilities;
  for (const Facility& facility : _facilities)
    facilities.push_back(std::to_string(facility.lv) + "," + std::to_string(facility.build_end));
  std::string record = _record_head + "\t" + Join(facilities, '|');
  if (!_record_tail.empty()) record += "\t" + _record_tail;
  Dict answer = _canned;
  Dict udres = DictOf(answer.Find("udres"));
  udres.Set(kRecordKey, record);
  answer.Set("udres", udres);
  // Set last, so the account's present values win over canned keys of the same name. After Extend
  // has taken a price they are read with it already paid.
  if (_account)
    for (const auto& [key, value] : _account->SystemKeys()) answer.Set(key, value);
  return answer;
}

Dict Club::Data() {
  std::lock_guard lock(_mutex);
  Follow(_clock());
  return Answer();
}

Dict Club::Extend(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const int64_t now = _clock();
  // Must come before the checks: a construction that has just run out is completed here, and its
  // finish can no longer be bought.
  Follow(now);
  const auto type = NumberOf(fields, "type");
  const bool level_up = NumberOf(fields, "isExpand").value_or(0) == 1;
  // The range is checked on the signed number before it is cast to an index.
  if (!type || *type < 0 || *type >= static_cast<int64_t>(_facilities.size()) || !_account)
    return Refused(REFUSED_CODE, "This facility cannot be extended.");
  Facility& facility = _facilities[static_cast<size_t>(*type)];
  const Dict* next = NextLevel(static_cast<size_t>(*type));
  // A level-up needs an idle facility and a time saving one under construction; the comparison
  // refuses both mismatches.
  if (!next || level_up != (facility.build_end == 0))
    return Refused(REFUSED_CODE,
                   level_up ? "This facility cannot be extended now." : "Nothing is being built.");
  if (level_up) {
    // The price is the last condition, so a refusal takes nothing and leaves the facility as it
    // was.
    if (!_account->TakePrice(AccountStore::kGoldItem, NumberOf(*next, "need_gold").value_or(0)))
      return Refused(SHORT_CODE, "Not enough gold to extend the facility.");
    facility.build_end = ToCompact(now) + NumberOf(*next, "build_time").value_or(0);
    // A level with no build time is reached in this same answer.
    if (facility.build_end <= ToCompact(now)) facility = Facility{facility.lv + 1, 0};
  } else {
    if (!_account->TakePrice(AccountStore::kHeartsItem,
                             NumberOf(*next, "speed_use_num").value_or(0)))
      return Refused(SHORT_CODE, "Not enough Nova Hearts to finish the construction.");
    facility = Facility{facility.lv + 1, 0};
  }
  return Answer();
}

// Both inputs are read before a route is added, so a failure leaves neither path routed. The
// handlers share ownership of the club, which therefore lives as long as they do.
std::shared_ptr<Club> InstallClubRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(Club::DATA_ANSWER);
  if (!canned) return nullptr;
  const auto levels = kit.Master("manage_build_data_m");
  if (!levels) return nullptr;
  auto club = std::make_shared<Club>(*canned, *levels, kit.account);
  club->SetClock(kit.clock);
  kit.Route(Club::DATA_PATH, [club](const Dict&) { return club->Data(); });
  kit.Route(Club::EXTEND_PATH, [club](const Dict& fields) { return club->Extend(fields); });
  return club;
}

}  // namespace devserver
