#pragma once

// The answer of the domain lookup: read and checked whole before any of it is applied, so
// a server cannot put anything but a host name and plain path segments into later URLs.

#include <optional>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

struct DomainAnswer {
  std::optional<std::string> web_domain, asset_domain, page_domain;  // "https://host/"
  std::optional<std::string> web_folder, asset_folder, info_base_url;
  std::optional<bool> https_mode;

  // "res_code" 0 and every present key well formed; otherwise a failure naming the key.
  static std::optional<DomainAnswer> Read(const Dict& answer, ReadStatus& status);
  // Clears the three domains first, then sets what the answer holds.
  void Apply() const;

  // A host name (letters, digits, '-' and '.', labels not empty) with an optional ":port".
  static bool IsHostName(std::string_view text);
  // Segments of letters, digits, '-', '_' and '.' (not "." or "..") joined by '/', an
  // optional trailing '/'; the empty text is the empty folder.
  static bool IsPlainPath(std::string_view text);
};

}  // namespace GameLib
