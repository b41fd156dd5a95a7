#pragma once

// The growth features' own master tables read row by row, from a decoded table or from the
// install folder: a row that fails ends the reading with the rows before it (logged).

#include <string>
#include <vector>

#include "data/master/InstallMasterFile.h"
#include "data/master/MasterTableRead.h"
#include "engine/io/Log.h"
#include "foundation/record/Value.h"

namespace Chara::Growth {

// `reader(rows, row, status)` appends the row when it reads.
template <class Row, class Reader>
std::vector<Row> ReadMasterRows(const char* file, const Dict& table, Reader reader) {
  std::vector<Row> rows;
  const ReadStatus status = GameLib::ForEachMasterRow(
      table, [&](const Dict& row, ReadStatus& s) { reader(rows, row, s); });
  if (!status) engine::LogError(std::string(file) + ": " + status.error());
  return rows;
}

template <class Row, class Reader>
std::vector<Row> ReadInstallMasterRows(const char* file, Reader reader) {
  std::vector<Row> rows;
  GameLib::ReadInstallMasterRows(file,
                                 [&](const Dict& row, ReadStatus& s) { reader(rows, row, s); });
  return rows;
}

}  // namespace Chara::Growth
