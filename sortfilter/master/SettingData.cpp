// The filter string of a place's setting and the copy into the shared backup.

#include "sortfilter/master/SettingData.h"

#include <charconv>

#include "engine/io/Log.h"

namespace SortFilter {

void SettingData::Set(const SettingData& other) {
  // The fields left out belong to the place: copying them would let a restored backup replace the
  // place's own default sort and name text flag.
  _nameFilter = other._nameFilter;
  _selectSortProcessIdList = other._selectSortProcessIdList;
  _selectFilterProcessIdList = other._selectFilterProcessIdList;
}

std::string SettingData::CalcFilterToStr() const {
  std::string text;
  for (size_t i = 0; i < _selectFilterProcessIdList.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(_selectFilterProcessIdList[i]);
  }
  return text;
}

bool ParseFilterPiece(std::string_view piece, int32_t& value) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!piece.empty() && space(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && space(piece.back())) piece.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so a leading plus is removed first.
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty()) return false;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // "12x" fails here although `value` already holds 12; use `value` only when the result is true.
  return error == std::errc() && end == piece.data() + piece.size();
}

int32_t SettingData::SetFilterByStr(std::string_view text) {
  // Clearing comes before the empty check, so an empty string removes the earlier choice and
  // reports no skipped piece.
  _selectFilterProcessIdList.clear();
  if (text.empty()) return 0;
  int32_t skipped = 0;
  size_t start = 0;
  // With <=, the empty piece behind a trailing comma is read too: "3,,7," stores 3 and 7 and
  // returns 2. At the last piece `comma` is the text size, so the next start lies past it and ends
  // the loop.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view piece = text.substr(start, comma - start);
    int32_t value = 0;
    if (ParseFilterPiece(piece, value)) {
      _selectFilterProcessIdList.push_back(value);
    } else {
      ++skipped;
      engine::LogWarning("filter string \"" + std::string(text) + "\": skipped piece \"" +
                         std::string(piece) + "\"");
    }
    start = comma + 1;
  }
  return skipped;
}

}  // namespace SortFilter
