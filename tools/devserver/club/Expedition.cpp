// The stand-in's expeditions over the account and its cards.

#include "tools/devserver/club/Expedition.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/CharaRoutes.h"

namespace devserver {

// Keeps one expedition for the account: a level, the members by slot and an end time, seeded from
// the canned record. Start() checks the members and sets the end, Stop() clears it, and Data()
// pays the reward once the clock has reached it. While _end is set, Start() and ChangeMembers()
// refuse, even after the time is up, until Data() has paid or Stop() has cleared it. The public
// methods take _mutex, and the private helpers rely on it being held.
Expedition::Expedition(const Dict& canned, const Dict& levels,
                       std::shared_ptr<AccountStore> account, std::shared_ptr<CharaStore> cards,
                       Clock clock)
    : _levels(levels),
      _account(std::move(account)),
      _cards(std::move(cards)),
      _clock(std::move(clock)) {
  const auto fields = Split(TextOf(canned, "expedition_data"), '\t');
  _level = static_cast<int32_t>(NumberText::ParseInt64(fields[0]).value_or(1));
  if (fields.size() > 2)
    for (const std::string& member : Split(fields[2], ','))
      _members.push_back(static_cast<int32_t>(NumberText::ParseInt64(member).value_or(-1)));
  const bool runs = fields.size() > 1 && NumberText::ParseInt64(fields[1]).value_or(-1) >= 0;
  // The sample's tour has ended: it ends on the stand-in's clock, to be seen at the first visit.
  if (runs) _end = _clock();
}

const Dict* Expedition::LevelRow() const {
  return FindRow(_levels, "expedition_lv", std::to_string(_level));
}

// The end is -1 and the flag 0 while none runs. The mutex is not recursive, so callers must
// already hold it; RecordText() is the way in from outside.
std::string Expedition::RecordLocked() const {
  std::vector<std::string> members;
  for (int32_t member : _members) members.push_back(std::to_string(member));
  const bool ended = _end && *_end <= _clock();
  return std::to_string(_level) + "\t" + std::to_string(_end ? ToCompact(*_end) : -1) + "\t" +
         Join(members, ',') + "\t" + (ended ? "1" : "0");
}

std::string Expedition::RecordText() const {
  std::lock_guard lock(_mutex);
  return RecordLocked();
}

Dict Expedition::Answer() const {
  Dict answer = _account->SystemKeys();
  answer.Set("res_code", 0);
  answer.Set("expedition_data", RecordLocked());
  answer.Set("udres", Dict{{std::to_string(DATA_SET), RecordLocked()}});
  return answer;
}

Dict Expedition::Data() {
  std::lock_guard lock(_mutex);
  if (!_end || *_end > _clock()) return Answer();
  // The end is told once, with what the expedition brought.
  Dict answer = Answer();
  // The answer above is built first because it needs _end to show the end time and flag 1.
  // Clearing it here makes the next call report -1 and 0 and keeps the reward from being paid
  // twice.
  _end.reset();
  const Dict* row = LevelRow();
  if (row) {
    const std::string rewards = TextOf(*row, "reward_item");
    // A reward that cannot be paid is logged, and the members still get their experience.
    if (!_account->Give(rewards))
      std::printf("pitch_devserver: the expedition reward %s cannot be paid\n", rewards.c_str());
    std::vector<std::pair<int32_t, int64_t>> gains;
    for (int32_t member : _members)
      if (member > 0) gains.emplace_back(member, NumberOf(*row, "reward_exp").value_or(0));
    const Dict changed = _cards->GiveExperience(gains);
    // Answer() took the system keys before the payment, so they are set again with the values
    // after it.
    for (const auto& [key, value] : _account->SystemKeys()) answer.Set(key, value);
    if (!changed.empty()) {
      answer.Set("req_update_chara", 1);
      answer.Set("user_chara", changed);
    }
  }
  return answer;
}

std::optional<std::vector<int32_t>> Expedition::ReadMembers(const Dict& fields,
                                                            std::string* why) const {
  const auto cards = Split(TextOf(fields, "chara_man_id"), ',');
  std::vector<int32_t> members;
  std::set<int32_t> seen;
  const Dict* row = LevelRow();
  // Without a row for the level no slot is open, so a line-up with a card in it is refused.
  const int64_t open = row ? NumberOf(*row, "member_num").value_or(0) : 0;
  int64_t going = 0;
  for (const std::string& card : cards) {
    const auto id = NumberText::ParseInt64(card);
    if (!id || cards.size() > MEMBER_SLOTS) {
      *why = "The members do not read.";
      return std::nullopt;
    }
    if (*id > 0) {
      if (!seen.insert(static_cast<int32_t>(*id)).second || !_cards->Card(*id, _clock())) {
        *why = "You have no such player to send.";
        return std::nullopt;
      }
      ++going;
    }
    // Empty slots stay in the list as -1 so that each card keeps its slot: "101,-1,205" gives
    // {101, -1, 205} and counts two going, which a "member_num" of 1 refuses.
    members.push_back(*id > 0 ? static_cast<int32_t>(*id) : -1);
  }
  if (going > open) {
    *why = "More players than the expedition takes.";
    return std::nullopt;
  }
  return members;
}

Dict Expedition::Start(const Dict& fields) {
  std::lock_guard lock(_mutex);
  if (_end) return Refused(REFUSED_CODE, "An expedition is under way.");
  std::string why;
  auto members = ReadMembers(fields, &why);
  if (!members) return Refused(REFUSED_CODE, why);
  // ReadMembers() accepts a line-up of empty slots, which ChangeMembers() may keep, so a start has
  // to check for it here.
  if (std::none_of(members->begin(), members->end(), [](int32_t id) { return id > 0; }))
    return Refused(REFUSED_CODE, "Nobody to send.");
  const Dict* row = LevelRow();
  _members = std::move(*members);
  _end = _clock() + (row ? NumberOf(*row, "need_time").value_or(0) : 0);
  return Answer();
}

Dict Expedition::Stop() {
  std::lock_guard lock(_mutex);
  // _members is left alone, so the line-up outlasts the stop.
  _end.reset();
  return Answer();
}

Dict Expedition::ChangeMembers(const Dict& fields) {
  std::lock_guard lock(_mutex);
  if (_end) return Refused(REFUSED_CODE, "An expedition is under way.");
  std::string why;
  auto members = ReadMembers(fields, &why);
  if (!members) return Refused(REFUSED_CODE, why);
  _members = std::move(*members);
  return Answer();
}

// Returns null and adds no route when the canned answer or the level table is missing. The
// handlers share ownership of the one expedition, which keeps it alive as long as they are.
std::shared_ptr<Expedition> InstallExpeditionRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(Expedition::DATA_ANSWER);
  const auto levels = canned ? kit.Master("expedition_data_m") : std::nullopt;
  if (!levels) return nullptr;
  auto expedition =
      std::make_shared<Expedition>(*canned, *levels, kit.account, kit.cards, kit.clock);
  kit.Route(Expedition::DATA_PATH, [expedition](const Dict&) { return expedition->Data(); });
  kit.Route(Expedition::START_PATH,
            [expedition](const Dict& fields) { return expedition->Start(fields); });
  kit.Route(Expedition::STOP_PATH, [expedition](const Dict&) { return expedition->Stop(); });
  kit.Route(Expedition::MEMBER_PATH,
            [expedition](const Dict& fields) { return expedition->ChangeMembers(fields); });
  kit.sets->Provide(Expedition::DATA_SET, [expedition] { return Value(expedition->RecordText()); });
  return expedition;
}

}  // namespace devserver
