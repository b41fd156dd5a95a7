#pragma once

// The loaded master tables by name, each published whole and immutable: a reader on any thread
// keeps the table it holds while a reload publishes a new one. Two kinds share the store:
// - row tables, a dictionary of rows keyed by row id, named as the master files are
//   ("chara_data_m" for "db/chara_data_m.dat");
// - built tables, the records the master load makes from those rows (skill records, heroine
//   rows, ...), each of one C++ type under its own name (the type's kTableName).
// The master load fills it on its own thread; the game manager's lookups and the card code
// read it; the boot reset clears it.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/record/Value.h"

namespace GameLib {

class MasterTables {
 public:
  static MasterTables& Instance();

  // Replaces the row table of that name; a null table removes it.
  void Publish(std::string name, std::shared_ptr<const Dict> rows);
  // Null when not loaded.
  std::shared_ptr<const Dict> Table(std::string_view name) const;
  // The row of `id` in `table` (a table from Table), null when the table or the row is absent.
  static const Value* Row(const std::shared_ptr<const Dict>& table, std::string_view id);

  // Replaces the built table of that name; a null table removes it.
  template <class T>
  void PublishBuilt(std::string name, std::shared_ptr<const T> table) {
    Put(std::move(name), std::type_index(typeid(T)), std::move(table));
  }
  // Null when not built, or (logged) when the name holds a table of another type.
  template <class T>
  std::shared_ptr<const T> Built(std::string_view name) const {
    return std::static_pointer_cast<const T>(Get(name, std::type_index(typeid(T))));
  }
  // Read-modify-write of a built table, one writer at a time: `change` gets the current table
  // (null when none) and returns the one to publish. Readers are not held up while it runs.
  template <class T>
  void UpdateBuilt(
      std::string name,
      const std::function<std::shared_ptr<const T>(std::shared_ptr<const T>)>& change) {
    // Staged writes are this thread's own until their commit: no other writer to wait for
    // (threads building tables ahead of the load build them side by side).
    if (IsStaging()) {
      PublishBuilt<T>(name, change(Built<T>(name)));
      return;
    }
    std::lock_guard writer(_write_lock);
    PublishBuilt<T>(name, change(Built<T>(name)));
  }

  // Writes held back. A step of the master load that builds only its own tables from its rows
  // runs ahead on a reading thread; what it writes there waits until the load reaches that
  // step and publishes it in the load's order (a failed step before it leaves it unpublished).
  class Staged {
   private:
    friend class MasterTables;
    struct Write {
      std::string name;
      std::type_index type;
      std::shared_ptr<const void> table;
    };
    std::vector<Write> _writes;
  };
  // Runs `work` with the writes it makes on this thread held back (its own reads see them) and
  // gives them.
  Staged Stage(const std::function<void()>& work);
  // Publishes held-back writes in the order they were made.
  void Commit(Staged staged);
  // Whether this thread's writes are being held back.
  static bool IsStaging() noexcept;

  // Boot reset: drops every table.
  void Clear();

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
      return std::hash<std::string_view>{}(name);
    }
  };
  struct Entry {
    std::type_index type;
    std::shared_ptr<const void> table;
  };

  void Put(std::string name, std::type_index type, std::shared_ptr<const void> table);
  std::shared_ptr<const void> Get(std::string_view name, std::type_index type) const;

  mutable std::mutex _lock;
  std::mutex _write_lock;
  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> _tables;
};

}  // namespace GameLib
