#pragma once

// The walk over the rows of a master table that every row reader shares, and the build of a
// published table from such rows.

#include <functional>
#include <memory>
#include <string>

#include "data/master/MasterTables.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

// Runs `read` on each row in table order with a fresh status. The first row that is not a
// record or fails its read stops the walk; the result then names the row: "row {key}: {why}".
ReadStatus ForEachMasterRow(const Dict& rows,
                            const std::function<void(const Dict& row, ReadStatus& status)>& read);

enum class MasterBuild {
  Replace,  // a new table of these rows only
  Extend,   // the published table plus these rows
};

// Adds each row to a new table T (an empty one, or a copy of the published one) and publishes
// it under `name` when every row was read; on a failure the published table stays.
template <class T>
ReadStatus BuildMasterTable(
    const std::string& name, const Dict& rows, MasterBuild build,
    const std::function<void(T& table, const Dict& row, ReadStatus& status)>& add) {
  ReadStatus result;
  MasterTables::Instance().UpdateBuilt<T>(
      name, [&](std::shared_ptr<const T> current) -> std::shared_ptr<const T> {
        auto next = build == MasterBuild::Extend && current ? std::make_shared<T>(*current)
                                                            : std::make_shared<T>();
        result = ForEachMasterRow(
            rows, [&](const Dict& row, ReadStatus& status) { add(*next, row, status); });
        return result ? next : current;
      });
  return result;
}

}  // namespace GameLib
