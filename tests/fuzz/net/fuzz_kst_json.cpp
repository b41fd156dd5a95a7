// "KST_J" column tables of the master files: the table text as the file cipher gives it. The
// rows of a table that converts are keyed "0", "1", ... in order and are sound records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/codec/KstJson.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  (void)KstJson::IsKstJsonFormat(text);
  const auto rows = KstJson::Convert_KstJson2KeyValAry(text);
  if (!rows) return 0;
  fuzz::CheckRecord(*rows);
  std::size_t number = 0;
  for (const auto& [key, row] : *rows) {
    fuzz::Check(key == std::to_string(number++), "table rows are not keyed 0, 1, ... in order");
    fuzz::Check(row.IsDict(), "a table row is not a record");
  }
  return 0;
}
