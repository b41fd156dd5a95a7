#pragma once

// The untyped object a list screen hands to the sort and filter engine: a shared pointer to
// one of its records with the record's type. Comparators and filter rules take the record out
// with `As`, which fails with a typed error that the sort chain reports.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace SortProcessUtility {

// The object is of another kind than the comparator orders.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The object (or a record it needs) is absent.
class NullObjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A value the comparator needs is missing in the record or a master table.
class MissingValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SortFilterObject {
 public:
  SortFilterObject() = default;
  template <class T>
  SortFilterObject(std::shared_ptr<T> record)  // NOLINT: the screen's records convert freely
      : _record(std::const_pointer_cast<std::remove_const_t<T>>(std::move(record))),
        _type(&typeid(std::remove_const_t<T>)) {}

  bool IsPresent() const { return _record != nullptr; }
  // The record when it is of kind T, else null.
  template <class T>
  T* TryGet() const {
    return _type && *_type == typeid(T) ? static_cast<T*>(_record.get()) : nullptr;
  }
  bool operator==(const SortFilterObject& other) const { return _record == other._record; }
  // Asks for the record's memory ahead of its use (a long list's records lie far apart).
  void Prefetch() const { __builtin_prefetch(_record.get()); }

 private:
  std::shared_ptr<void> _record;
  const std::type_info* _type = nullptr;
};

// The record inside `object`: NullObjectError for an absent record, InvalidCastError for a
// record of another kind.
template <class T>
T& As(const SortFilterObject& object) {
  if (!object.IsPresent()) throw NullObjectError("null object");
  T* record = object.TryGet<T>();
  if (!record) throw InvalidCastError(std::string("object is not ") + typeid(T).name());
  return *record;
}

// The short type name of an error the chain reports ("InvalidCastException", ...).
std::string ErrorTypeName(const std::exception& error);

}  // namespace SortProcessUtility
