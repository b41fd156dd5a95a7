// The positional records of the server: separated fields (ResStrParser; the mode byte picks
// the separator) and "AJ" + JSON (AJStrParser), every field read as every target type, also
// past both ends. A separated text has one field more than separators; an "AJ" record the
// client writes back reads back with as many values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/time/DateTime.h"
#include "net/codec/AJStrParser.h"
#include "net/codec/ResStrParser.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

enum class Kind : std::int32_t {};

template <class Parser, class... T>
void ReadEveryField(Parser& parser) {
  for (int index = -1; index <= parser.Count(); ++index) {
    ((void)parser.template GetVal<T>(index), ...);
  }
  for (int step = 0; step <= parser.Count(); ++step) (void)parser.template GetValInc<std::string>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  constexpr char kSeparators[] = {'\t', ',', '|', ':'};
  const char separator = kSeparators[input.mode % std::size(kSeparators)];

  ResStrParser fields;
  fields.SetSeparator(separator);
  fields.ImportString(input.text);
  fuzz::Check(fields.Count() == 1 + std::count(input.text.begin(), input.text.end(), separator),
              "a separated record has not one field more than separators");
  ReadEveryField<ResStrParser, std::int32_t, std::int64_t, float, std::string, DateTime, Kind>(
      fields);

  AJStrParser record;
  if (!record.ImportString(input.text)) return 0;
  const int count = record.Count();
  const std::string written = record.CreateString();
  ReadEveryField<AJStrParser, std::int32_t, float, std::string, DateTime, Kind>(record);
  AJStrParser again;
  fuzz::Check(again.ImportString(written) && again.Count() == count,
              "an \"AJ\" record written back does not read back whole");
  return 0;
}
