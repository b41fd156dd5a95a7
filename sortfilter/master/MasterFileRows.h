#pragma once

// Reads one enciphered master file into rows: a missing or unreadable file gives no rows, a
// malformed row ends the reading with the rows before it (both logged).

#include <functional>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace SortFilter {

// Calls `row_read` for each row of the install folder's `local_path` in file order.
void ReadMasterFileRows(const std::string& local_path,
                        const std::function<void(const Dict& row, ReadStatus& status)>& row_read);

template <class Row, class Keep>
std::vector<Row> LoadMasterRows(Keep keep) {
  std::vector<Row> rows;
  ReadMasterFileRows(Row::kFile, [&](const Dict& fields, ReadStatus& status) {
    Row row(fields, status);
    if (status && keep(row)) rows.push_back(std::move(row));
  });
  return rows;
}

}  // namespace SortFilter
