// Response headers as the transfer hands them over line by line, and the byte counts a
// resumed download reads from them (Content-Length, Content-Range of a 206 and of a 416).
// Lines are the rest split at line feeds. The headers keep one status line, first; a range
// that reads lies inside its total.
#include <cstddef>
#include <cstdint>

#include <strings.h>

#include "engine/io/Http.h"
#include "net/request/ContentRange.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::AsText(data, size);
  engine::HttpResponse response;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    engine::ReadHeaderLine(response, rest.substr(0, end + (end < rest.size() ? 1 : 0)));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  for (std::size_t i = 0; i < response.headers.size(); ++i) {
    const auto& [name, value] = response.headers[i];
    fuzz::Check(!(name.size() == 6 && ::strncasecmp(name.data(), "STATUS", 6) == 0) ||
                    (i == 0 && value.starts_with("HTTP/")),
                "a header other than the status line is named like it");
    fuzz::Check(!name.empty(), "a header without a name");
    if (const auto range = ParseContentRange(value)) {
      fuzz::Check(range->first >= 0 && range->first < range->total, "a range outside its total");
    }
    if (const auto total = ParseUnsatisfiedRange(value))
      fuzz::Check(*total >= 0, "a negative total");
    if (const auto count = ParseByteCount(value)) fuzz::Check(*count >= 0, "a negative count");
  }
  return 0;
}
