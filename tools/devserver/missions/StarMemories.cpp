// The stand-in's owner's choice over the account and its present box.

#include "tools/devserver/missions/StarMemories.h"

#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/PresentRoutes.h"

namespace devserver {
namespace {

// The state's items: version, first visit, periods, start, end, heroines waiting, unit records.
constexpr size_t kFirst = 1;
constexpr size_t kPeriods = 2;
constexpr size_t kStart = 3;
constexpr size_t kWaiting = 5;
constexpr size_t kRecords = 6;

// Text that is not a number gives -1, the same value that marks a record's period and list as not
// chosen.
int64_t Number(std::string_view text) {
  return NumberText::ParseInt64(text).value_or(-1);
}

}  // namespace

// Splits the canned state at tabs into its items, then the last item at newlines into unit records
// and each record at carriage returns into fields. The kept records start from there, and only
// units listed in them can be opened or registered later.
StarMemories::StarMemories(const Dict& canned, Dict units, Dict candidates, const RouteKit& kit)
    : _units(std::move(units)),
      _candidates(std::move(candidates)),
      _account(kit.account),
      _presents(kit.presents),
      _clock(kit.clock) {
  _head = Split(TextOf(canned, "response_str"), '\t');
  // Guarantees that every item index used here exists, even when the canned state is shorter;
  // added items are empty.
  _head.resize(kRecords + 1);
  _first = Number(_head[kFirst]) > 0;
  for (const std::string& line : Split(_head[kRecords], '\n')) {
    const auto fields = Split(line, '\r');
    // A usable record has five fields: one that is skipped here and written back as 0, then unit,
    // period, list and lock flag. Shorter lines are dropped.
    if (fields.size() < 5) continue;
    _records[Number(fields[1])] =
        Record{Number(fields[2]), Number(fields[3]), Number(fields[4]) > 0};
  }
}

// Writes the same five fields the constructor reads. An open unit 7 without a heroine gives 0, 7,
// -1, -1 and 0, joined by carriage returns. Takes no lock itself, since its callers already hold
// the mutex, which cannot be locked twice.
std::string StarMemories::RecordText(int64_t unit) const {
  const auto found = _records.find(unit);
  const Record record = found == _records.end() ? Record{} : found->second;
  return "0\r" + std::to_string(unit) + "\r" + std::to_string(record.period) + "\r" +
         std::to_string(record.list) + "\r" + (record.locked ? "1" : "0");
}

// Starts from a copy of the canned items and replaces the first-visit flag, the waiting heroines
// and the records; the periods, start and end go out as they came.
Dict StarMemories::Data() {
  std::lock_guard lock(_mutex);
  std::vector<std::string> state = _head;
  state[kFirst] = _first ? "1" : "0";
  // Cleared under the same lock that covered the read, so of two requests at once only one is told
  // of a first visit.
  _first = false;
  state[kWaiting] = _presents->WaitingLooks();
  std::vector<std::string> records;
  for (const auto& [unit, record] : _records) records.push_back(RecordText(unit));
  state[kRecords] = Join(records, '\n');
  return Dict{{"res_code", 0}, {"response_str", Join(state, '\t')}};
}

Dict StarMemories::Answer(int64_t unit) const {
  Dict answer = _account->SystemKeys();
  answer.Set("res_code", 0);
  answer.Set("response_str", "1\t" + RecordText(unit));
  return answer;
}

Dict StarMemories::OpenUnit(const Dict& fields) {
  const int64_t unit = NumberOf(fields, "unit_id").value_or(-1);
  std::lock_guard lock(_mutex);
  const Dict* row = FindRow(_units, "unit_id", std::to_string(unit));
  // Besides a locked record, the unit needs an "open_item_id" other than -1, the value for a unit
  // without a price. Register treats such a unit as open, so the two tests have to stay in step.
  auto record = _records.find(unit);
  if (!row || record == _records.end() || !record->second.locked ||
      NumberOf(*row, "open_item_id").value_or(-1) == -1)
    return Refused(REFUSED_CODE, "This unit is not locked.");
  if (!_account->TakePrice(NumberOf(*row, "open_item_id").value_or(0),
                           NumberOf(*row, "open_item_num").value_or(0)))
    return Refused(SHORT_CODE, "You hold too little to open the unit.");
  // Reached only once the price has been taken, so a refused payment leaves the unit locked.
  record->second.locked = false;
  return Answer(unit);
}

// Makes every check before it changes anything: the unit, its lock and opening day, the candidate
// and its period, and last the present box. The mutex is held throughout, so two requests cannot
// both register the same heroine.
Dict StarMemories::Register(const Dict& fields) {
  const int64_t unit = NumberOf(fields, "unit_id").value_or(-1);
  const int64_t period = NumberOf(fields, "period_id").value_or(-1);
  const int64_t list = NumberOf(fields, "list_id").value_or(-1);
  std::lock_guard lock(_mutex);
  const Dict* row = FindRow(_units, "unit_id", std::to_string(unit));
  auto record = _records.find(unit);
  if (!row || record == _records.end()) return Refused(REFUSED_CODE, "There is no such unit.");
  const bool locked = record->second.locked && NumberOf(*row, "open_item_id").value_or(-1) != -1;
  // "open_date" counts days from 1, the day of the campaign's start: 1 opens at the start itself
  // and 3 two days later. The item holds its time relative to kCompactEpoch, which is added to
  // compare it with the clock.
  const int64_t opens = Number(_head[kStart]) + kCompactEpoch +
                        (NumberOf(*row, "open_date").value_or(1) - 1) * kDaySeconds;
  if (locked || record->second.list != -1 || _clock() < opens)
    return Refused(REFUSED_CODE, "This unit cannot take a heroine now.");
  const Dict* candidate = nullptr;
  for (const auto& [key, value] : _candidates) {
    const Dict& offered = DictOf(&value);
    if (NumberOf(offered, "period_id") == period && NumberOf(offered, "list_id") == list)
      candidate = &offered;
  }
  bool offered_here = false;
  if (candidate)
    for (const std::string& id : Split(TextOf(*candidate, "unit_id_str"), ','))
      offered_here |= Number(id) == unit;
  bool periods_running = false;
  for (const std::string& id : Split(_head[kPeriods], ',')) periods_running |= Number(id) == period;
  // A heroine kept by any unit cannot be chosen again, so an earlier match takes the offer back.
  for (const auto& [other, kept] : _records)
    if (kept.period == period && kept.list == list) offered_here = false;
  // `offered_here` can only be true when a candidate was found, which is why `candidate` is used
  // below without a test of its own.
  if (!offered_here || !periods_running)
    return Refused(REFUSED_CODE, "This heroine cannot be chosen here.");
  if (!_presents->AddObjects(TextOf(*candidate, "chara_data"), REWARD_MESSAGE))
    return Refused(REFUSED_CODE, "The heroine cannot be sent.");
  // Written only after the present box accepted the heroine; otherwise a failed delivery would
  // leave the unit taken with nothing sent.
  record->second.period = period;
  record->second.list = list;
  return Answer(unit);
}

std::shared_ptr<StarMemories> InstallStarMemoryRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(StarMemories::DATA_ANSWER);
  auto units = canned ? kit.Master("my_stamem_unit_data_m") : std::nullopt;
  auto candidates = units ? kit.Master("my_stamem_list_data_m") : std::nullopt;
  // Each load depends on the one before, so this one test covers all three. If any is missing, no
  // route is registered and the caller gets nullptr.
  if (!candidates) return nullptr;
  auto memories =
      std::make_shared<StarMemories>(*canned, std::move(*units), std::move(*candidates), kit);
  // Each handler holds its own shared pointer, so the object lives as long as the routes, even if
  // the caller drops the returned one.
  kit.Route(StarMemories::DATA_PATH, [memories](const Dict&) { return memories->Data(); });
  kit.Route(StarMemories::OPEN_PATH,
            [memories](const Dict& fields) { return memories->OpenUnit(fields); });
  kit.Route(StarMemories::REGISTER_PATH,
            [memories](const Dict& fields) { return memories->Register(fields); });
  return memories;
}

}  // namespace devserver
