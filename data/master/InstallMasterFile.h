#pragma once

// Reads one enciphered master file of the install folder row by row: a missing or unreadable
// file gives no rows, a malformed row ends the reading with the rows before it (both logged).

#include <functional>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

// Calls `row_read` for each row of the install folder's `local_path` in file order.
void ReadInstallMasterRows(
    const std::string& local_path,
    const std::function<void(const Dict& row, ReadStatus& status)>& row_read);

}  // namespace GameLib
