/*
 * Loads scenario records from the pack in the background and shares them by id. A request marks
 * its new ids in _scenario_info_request, groups them into one Read and starts a routine; ids
 * already in flight make the request wait for the Read that holds them. The routine opens the
 * pack, stores the matching rows and calls EndRead, which drops the Read and runs its callbacks.
 * The request mark, not the stored record, decides whether an id is read, so marks and records
 * have to be released together.
 */
#include "story/info/AdvInfoData.h"

#include <algorithm>
#include <map>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/io/Log.h"

void AdvInfoData::SetScenarioInfo(Adv::ScenarioInfoPtr info) {
  if (!info) return;
  const std::string id = info->_adv_id;
  // Replacing a record keeps its original place in the ordered table.
  _scenario_info_data.insert_or_assign(id, std::move(info));
}

Adv::ScenarioInfoPtr AdvInfoData::GetScenarioInfo(std::string_view adv_id) const {
  const auto it = _scenario_info_data.find(std::string(adv_id));
  return it == _scenario_info_data.end() ? nullptr : it->second;
}

std::vector<Adv::ScenarioInfoPtr> AdvInfoData::GetScenarioInfoArray_fromBoardScenario(
    int32_t chara_id) const {
  std::vector<Adv::ScenarioInfoPtr> list;
  for (const auto& [id, info] : _scenario_info_data) {
    if (info->_chara_id == chara_id && info->Type() == Adv::StdAdv::TYPE::CHARA_BOARD) {
      list.push_back(info);
    }
  }
  return list;
}

bool AdvInfoData::IsReadingScenarioInfo(std::string_view adv_id) const {
  // This is also true for an id that was never requested, or whose finished read found no row.
  // Only the overload without arguments tells whether a read is running.
  return !GetScenarioInfo(adv_id);
}

bool AdvInfoData::IsReadingScenarioInfo(const std::vector<std::string>& adv_ids) const {
  return std::any_of(adv_ids.begin(), adv_ids.end(),
                     [this](const std::string& id) { return IsReadingScenarioInfo(id); });
}

bool AdvInfoData::ReadScenarioInfoRequest(const std::string& adv_id, Callback callback) {
  return ReadScenarioInfoRequest(std::vector<std::string>{adv_id}, std::move(callback));
}

bool AdvInfoData::ReadScenarioInfoRequest(const std::vector<std::string>& adv_ids,
                                          Callback callback) {
  auto read = std::make_shared<Read>();
  std::vector<std::shared_ptr<Read>> waits;
  for (const std::string& id : adv_ids) {
    // A failed insert means the id was requested before. If its read is still running, that read
    // joins waits, once only; if it has ended, there is nothing to wait for. Example: with "a" in
    // flight, a request for "a" and "b" reads only "b" but waits for two reads.
    if (_scenario_info_request.insert(id).second) {
      read->ids.insert(id);
      continue;
    }
    for (const auto& running : _reads) {
      if (running->ids.contains(id) &&
          std::find(waits.begin(), waits.end(), running) == waits.end()) {
        waits.push_back(running);
      }
    }
  }
  if (!read->ids.empty()) {
    GameLib::GameMgrSceneBehaviour* runner =
        GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
    if (!runner) {
      engine::LogError("AdvInfoData: no persistent behaviour to read on");
      // Without a routine these ids would never be read, so their marks are taken back to let a
      // later request try again.
      for (const std::string& id : read->ids) _scenario_info_request.erase(id);
      if (callback) callback();
      return IsReadingScenarioInfo();
    }
    // Counting, listing and attaching the callback all come before the routine starts, so the Read
    // is complete before EndRead can see it.
    ++_reading_count;
    _reads.push_back(read);
    waits.push_back(read);
    WaitForReads(waits, std::move(callback));
    runner->StartRoutine(ReadScenarioInfoCoroutine(shared_from_this(), read));
  } else if (!waits.empty()) {
    WaitForReads(waits, std::move(callback));
  } else if (callback) {
    callback();
  }
  return IsReadingScenarioInfo();
}

void AdvInfoData::WaitForReads(const std::vector<std::shared_ptr<Read>>& reads, Callback callback) {
  if (!callback) return;
  // The reads share one countdown, and the last to end runs the callback. An empty list would
  // never run it, so both callers pass at least one read.
  auto left = std::make_shared<std::size_t>(reads.size());
  auto shared = std::make_shared<Callback>(std::move(callback));
  for (const auto& read : reads) {
    read->callbacks.push_back([left, shared] {
      if (--*left == 0) (*shared)();
    });
  }
}

void AdvInfoData::EndRead(const std::shared_ptr<Read>& read, bool failed) {
  if (failed) {
    for (const std::string& id : read->ids) _scenario_info_request.erase(id);
  }
  // The read is removed and the count lowered before the callbacks run, so a callback sees this
  // read as ended and can make a new request.
  _reads.erase(std::remove(_reads.begin(), _reads.end(), read), _reads.end());
  --_reading_count;
  const std::vector<Callback> callbacks = std::move(read->callbacks);
  for (const Callback& callback : callbacks) callback();
}

engine::Routine AdvInfoData::ReadScenarioInfoCoroutine(std::shared_ptr<AdvInfoData> self,
                                                       std::shared_ptr<Read> read) {
  co_await engine::NextFrame{};
  Adv::AdvPack pack;
  std::string error;
  if (!pack.Open(error)) {
    engine::LogError("ERROR!!:AdvInfoData:" + error);
    self->EndRead(read, true);
    co_return;
  }
  co_await engine::NextFrame{};
  std::map<std::string, std::set<std::string>> by_key;
  for (const std::string& id : read->ids) {
    // Grouping by category key lets each pack entry be decoded once for all its ids. An id too
    // short to have a key is left out and gets no record.
    if (const auto key = Adv::AdvPack::CategoryKey(id)) by_key[*key].insert(id);
  }
  for (const auto& entry : pack.Index().entries) {
    const auto wanted = by_key.find(entry.name);
    if (wanted == by_key.end()) continue;
    for (auto& [id, info] : pack.ReadRows(entry, wanted->second)) {
      self->SetScenarioInfo(std::move(info));
    }
  }
  co_await engine::NextFrame{};
  self->EndRead(read, false);
}

void AdvInfoData::ReleaseScenarioInfo(std::string_view adv_id) {
  _scenario_info_data.erase(std::string(adv_id));
  if (const auto it = _scenario_info_request.find(adv_id); it != _scenario_info_request.end()) {
    _scenario_info_request.erase(it);
  }
}

void AdvInfoData::ReleaseScenarioInfo(const std::vector<std::string>& adv_ids) {
  for (const std::string& id : adv_ids) ReleaseScenarioInfo(id);
}

void AdvInfoData::ReleaseScenarioInfo() {
  _scenario_info_data.clear();
  _scenario_info_request.clear();
}
