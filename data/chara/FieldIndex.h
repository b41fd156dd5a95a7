#pragma once

// A record's run of integer fields addressed by index and read by key: the parameter fields
// of master rows and saved states, their caps and their gains.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace StdChara {

template <class Record, std::size_t N>
struct FieldIndex {
  std::array<int32_t Record::*, N> fields;
  std::array<std::string_view, N> keys;

  // The field of `index`; 0 for an index outside 0 to N - 1.
  int32_t At(const Record& record, int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return 0;
    return record.*fields[static_cast<std::size_t>(index)];
  }
  // Fills every field with `read(key)`, in index order.
  template <class Read>
  void ReadAll(Record& record, Read read) const {
    for (std::size_t index = 0; index < N; ++index) record.*fields[index] = read(keys[index]);
  }
};

}  // namespace StdChara
