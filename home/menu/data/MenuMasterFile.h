#pragma once

// The menu's master files: every row of one install file that reads, in file order.

#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace menudata {

// The table of the install file, or nothing (logged when the file exists but does not read).
std::optional<Dict> LoadMenuMasterTable(const char* file_path);
void LogMenuMasterRowError(const char* file_path, const ReadStatus& status);

// The rows in file order; none without the file, the rows before a bad one.
template <class Row>
std::vector<Row> ReadMenuMasterRows(const char* file_path);

}  // namespace menudata

#include "home/menu/data/MenuMasterFile.inl"
