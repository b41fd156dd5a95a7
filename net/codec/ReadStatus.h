// Remembers the first failure of a run of typed record reads.
#pragma once

#include <string>

// The first failure of a run of typed reads. Reads after a failure still run and give their
// defaults, so a row reader checks once at its end instead of after every field.
class ReadStatus {
 public:
  bool ok() const { return _error.empty(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return _error; }

  void Fail(std::string why) {
    if (_error.empty()) _error = std::move(why);
  }
  void Clear() { _error.clear(); }

 private:
  std::string _error;
};
