/*
 * Hands the records of a table to a reader one by one and stops at the first failure; whatever the
 * reader did with earlier rows stays done.
 */
#include "data/master/MasterTableRead.h"

namespace GameLib {

ReadStatus ForEachMasterRow(const Dict& rows,
                            const std::function<void(const Dict& row, ReadStatus& status)>& read) {
  ReadStatus result;
  for (const auto& [key, value] : rows) {
    const Dict* row = value.TryGetDict();
    if (!row) {
      result.Fail("row " + key + " is not a record");
      break;
    }
    ReadStatus status;
    read(*row, status);
    if (!status) {
      result.Fail("row " + key + ": " + status.error());
      break;
    }
  }
  return result;
}

}  // namespace GameLib
