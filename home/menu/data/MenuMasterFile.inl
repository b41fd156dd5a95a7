#pragma once

#include "data/master/MasterTableRead.h"

namespace menudata {

template <class Row>
std::vector<Row> ReadMenuMasterRows(const char* file_path) {
  std::vector<Row> list;
  const std::optional<Dict> rows = LoadMenuMasterTable(file_path);
  if (!rows) return list;
  const ReadStatus status =
      GameLib::ForEachMasterRow(*rows, [&list](const Dict& row, ReadStatus& row_status) {
        Row read(row, row_status);
        if (row_status) list.push_back(std::move(read));
      });
  if (!status) LogMenuMasterRowError(file_path, status);
  return list;
}

}  // namespace menudata
