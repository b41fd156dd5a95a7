/*
 * Turns one separated text line into a notice or banner record. The line is cut into views, a
 * reader takes them in order and remembers the first failure, and Setup fills a copy that replaces
 * the record only when the whole line was read.
 */
#include "home/notice/InfoListDataM.h"

#include <optional>
#include <vector>

#include "engine/text/Strings.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"

namespace {

// Empty fields are kept: with '|' as separator, "5|Hi|" gives "5", "Hi" and "", and an empty line
// gives one empty field. The views point into `line`, so they must not outlive it.
std::vector<std::string_view> Fields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t end = line.find(separator, start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// Reads the fields in order; the first that does not read stops the whole line.
class FieldReader {
 public:
  FieldReader(std::string_view line, char separator) : _fields(Fields(line, separator)) {}
  // Answers the state of the whole line so far, not of this field alone: after one failure it
  // stays false. A field that is missing or does not parse leaves `out` unchanged.
  bool Int(int32_t& out) {
    const auto v = _index < _fields.size() ? NumberText::ParseInt32(_fields[_index]) : std::nullopt;
    ++_index;
    if (!v) _ok = false;
    out = v.value_or(out);
    return _ok;
  }
  // An empty field is a valid text; only a missing one fails.
  bool Text(std::string& out) {
    if (_index >= _fields.size())
      _ok = false;
    else
      out = std::string(_fields[_index]);
    ++_index;
    return _ok;
  }
  bool Date(DateTime& out) {
    const auto v =
        _index < _fields.size() ? TimeManager::TryString2DateTime(_fields[_index]) : std::nullopt;
    ++_index;
    if (!v) _ok = false;
    out = v.value_or(out);
    return _ok;
  }
  bool ok() const { return _ok; }

 private:
  std::vector<std::string_view> _fields;
  size_t _index = 0;
  bool _ok = true;
};

}  // namespace

// The order of the reads is the field order of the line, and && stops at the first failure. Seven
// fields are needed; further ones are ignored.
bool InfoListDataM::Setup(std::string_view line, char separator) {
  InfoListDataM read = *this;
  FieldReader f(line, separator);
  f.Int(read._id) && f.Text(read._title) && f.Date(read._openDate) && f.Int(read._platform) &&
      f.Int(read._priority) && f.Int(read._cache) && f.Int(read._tabId);
  if (!f.ok()) return false;
  *this = std::move(read);
  return true;
}

bool InfoListBannerDataM::Setup(std::string_view line, char separator) {
  InfoListBannerDataM read = *this;
  FieldReader f(line, separator);
  f.Int(read._manId) && f.Date(read._startTime) && f.Date(read._endTime) && f.Text(read._imgPath) &&
      f.Text(read._link) && f.Int(read._sort) && f.Int(read._platform) && f.Int(read._cache);
  if (!f.ok()) return false;
  // Done on the copy before it is stored: "./event/a.png" becomes "event/a.png".
  engine::ReplaceAll(read._imgPath, "./", "");
  *this = std::move(read);
  return true;
}
