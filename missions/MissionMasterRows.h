#pragma once

// Reading a mission master table: its rows in table order, each read by its row class. The
// first entry that does not read ends the table, so a damaged master never skips ahead.

#include <memory>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace Missions {

// Each entry of `table` in order, read into a fresh row by `set` and handed to `keep`. The
// first entry that is no dictionary or fails its read stops the walk and goes to
// `bad(key, why)`.
template <class Row, class Keep, class Bad>
void ReadMasterRows(const Dict& table, void (Row::*set)(const Dict&, ReadStatus&), Keep keep,
                    Bad bad) {
  for (const auto& [key, value] : table) {
    const Dict* cells = value.TryGetDict();
    ReadStatus status;
    auto row = std::make_shared<Row>();
    if (cells) ((*row).*set)(*cells, status);
    if (!cells || !status) {
      bad(key, cells ? status.error() : std::string("not a row"));
      return;
    }
    keep(std::move(row));
  }
}

}  // namespace Missions
