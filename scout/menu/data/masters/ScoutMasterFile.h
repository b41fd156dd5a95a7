#pragma once

// The reading shared by the scout master tables: a table that is not installed is simply
// empty (the screens then show no such scouts); an unreadable file or a bad row is logged and
// ends the reading with the rows before it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

namespace Gacha {

void ReadScoutMasterFile(const std::string& local_path,
                         const std::function<void(const Dict& row, ReadStatus& status)>& row_read);

// Every row of the table, each made with its defaults and filled by `SetData_fromMetaObj`.
template <class Row>
std::vector<Row> ReadScoutMasterRows(const std::string& local_path) {
  std::vector<Row> rows;
  ReadScoutMasterFile(local_path, [&rows](const Dict& fields, ReadStatus& status) {
    Row row;
    row.SetData_fromMetaObj(fields, status);
    if (status) rows.push_back(std::move(row));
  });
  return rows;
}

// A row's period of two time texts, both ends included; an empty time is the year 1.
bool IsInTextPeriod(const std::string& start, const std::string& end, DateTime now);
bool IsBeforeTextEnd(const std::string& end, DateTime now);

// A table's rows, shared (the scout kinds keep the rows they were given), found by a key; the
// first row of a key is the one found.
template <class Row>
class KeyedRows {
 public:
  void Reset(std::vector<Row> rows, int32_t (Row::*key)() const) {
    _index.clear();
    for (Row& row : rows) {
      auto shared = std::make_shared<const Row>(std::move(row));
      _index.emplace(((*shared).*key)(), shared);
    }
  }
  std::shared_ptr<const Row> Find(int32_t key) const {
    const auto it = _index.find(key);
    return it == _index.end() ? nullptr : it->second;
  }

 private:
  std::map<int32_t, std::shared_ptr<const Row>> _index;
};

}  // namespace Gacha
