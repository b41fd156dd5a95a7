// What the record cursors share: the values of one record, the read position, the typed reads'
// dispatch and their failure status.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

// `Derived` reads one target each through ReadInt32, ReadFloat, ReadDate, ReadText, ReadEnum
// and (where it offers it) ReadInt64; its ITEM_NOUN names an item in the failure reasons.
template <class Derived, class Values>
class RecordCursor {
 public:
  int Count() const { return static_cast<int>(_val_list.size()); }
  void Clear() {
    _val_list.clear();
    _val_index = 0;
  }

  template <typename T>
  T GetVal(int index) {
    Derived& self = static_cast<Derived&>(*this);
    if constexpr (std::is_same_v<T, std::int32_t>) {
      return self.ReadInt32(index);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      return self.ReadInt64(index);
    } else if constexpr (std::is_same_v<T, float>) {
      return self.ReadFloat(index);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      return self.ReadDate(index);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return self.ReadText(index);
    } else {
      static_assert(std::is_enum_v<T>,
                    "record cursors read numbers, texts, DateTime and "
                    "enumerations");
      return static_cast<T>(self.ReadEnum(index));
    }
  }
  template <typename T>
  T GetValInc() {
    return GetVal<T>(_val_index++);
  }

  const ReadStatus& status() const { return _status; }

 protected:
  // The item at `index`; null (status failed) past the last.
  const typename Values::value_type* At(int index, const char* target) {
    if (index >= 0 && index < Count()) return &_val_list[static_cast<std::size_t>(index)];
    _status.Fail(std::string(Derived::ITEM_NOUN) + " " + std::to_string(index) + " (" + target +
                 ") past the last of " + std::to_string(Count()));
    return nullptr;
  }

  Values _val_list;
  int _val_index = 0;
  ReadStatus _status;
};
