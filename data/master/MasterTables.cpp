/*
 * Stores tables by name behind one lock and hands out shared pointers, so a table a reader holds
 * outlives its replacement. Publishing ends in Put and lookups end in Get, and both first look at
 * the thread-local `staging` pointer. While Stage runs its work, Put collects the writes and Get
 * searches them before the shared map. Commit later sends them through Put in order.
 */
#include "data/master/MasterTables.h"

#include <utility>

#include "engine/io/Log.h"

namespace GameLib {

namespace {
// The writes this thread holds back, while it runs a staged step.
thread_local MasterTables::Staged* staging = nullptr;
}  // namespace

MasterTables& MasterTables::Instance() {
  static MasterTables instance;
  return instance;
}

void MasterTables::Publish(std::string name, std::shared_ptr<const Dict> rows) {
  PublishBuilt<Dict>(std::move(name), std::move(rows));
}

std::shared_ptr<const Dict> MasterTables::Table(std::string_view name) const {
  return Built<Dict>(name);
}

const Value* MasterTables::Row(const std::shared_ptr<const Dict>& table, std::string_view id) {
  return table ? table->Find(id) : nullptr;
}

MasterTables::Staged MasterTables::Stage(const std::function<void()>& work) {
  Staged staged;
  Staged* const outer = std::exchange(staging, &staged);
  // The destructor puts the outer stage back even when `work` throws, so the thread cannot be left
  // holding back its writes.
  struct Restore {
    Staged* outer;
    ~Restore() { staging = outer; }
  } restore{outer};
  work();
  return staged;
}

bool MasterTables::IsStaging() noexcept {
  return staging != nullptr;
}

void MasterTables::Commit(Staged staged) {
  // Put still honours `staging`, so a commit made inside another stage adds to that stage's
  // writes.
  for (Staged::Write& write : staged._writes) {
    Put(std::move(write.name), write.type, std::move(write.table));
  }
}

void MasterTables::Put(std::string name, std::type_index type, std::shared_ptr<const void> table) {
  if (staging) {
    staging->_writes.push_back({std::move(name), type, std::move(table)});
    return;
  }
  std::shared_ptr<const void> old;  // released after the lock: a big table takes a while
  std::lock_guard lock(_lock);
  auto it = _tables.find(name);
  if (!table) {
    if (it == _tables.end()) return;
    old = std::move(it->second.table);
    _tables.erase(it);
  } else if (it != _tables.end()) {
    old = std::exchange(it->second.table, std::move(table));
    // The type is replaced with the table, since a name may be republished with another type.
    it->second.type = type;
  } else {
    _tables.emplace(std::move(name), Entry{type, std::move(table)});
  }
}

std::shared_ptr<const void> MasterTables::Get(std::string_view name, std::type_index type) const {
  if (staging) {
    const auto& writes = staging->_writes;
    // Searched newest first, so the last write of a name wins. A held-back removal returns null
    // here and does not fall through to the shared table.
    for (auto it = writes.rbegin(); it != writes.rend(); ++it) {
      if (it->name != name) continue;
      if (it->table && it->type != type) {
        engine::LogError("MasterTables: table \"" + std::string(name) +
                         "\" is not of the asked type");
        return nullptr;
      }
      return it->table;
    }
  }
  std::lock_guard lock(_lock);
  auto it = _tables.find(name);
  if (it == _tables.end()) return nullptr;
  // Built casts the result without a check of its own, so a table of another type must not get
  // past this point.
  if (it->second.type != type) {
    engine::LogError("MasterTables: table \"" + std::string(name) + "\" is not of the asked type");
    return nullptr;
  }
  return it->second.table;
}

void MasterTables::Clear() {
  // Declared before the lock and so destroyed after it is released: freeing the tables does not
  // block other threads.
  decltype(_tables) old;
  std::lock_guard lock(_lock);
  old.swap(_tables);
}

}  // namespace GameLib
