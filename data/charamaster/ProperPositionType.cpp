/*
 * Splits a type row into an id, a comment and a map from position key to level, then answers which
 * line of the field suits the type. The line queries look up each numbered position by its key, so
 * a position missing from the row counts as level 0 and the search goes on.
 */
#include "data/charamaster/ProperPositionType.h"

#include "data/master/MasterRowRead.h"
#include "engine/io/Log.h"

ProperPositionType::ProperPositionType(const Dict& row, ReadStatus& status) {
  for (const auto& [key, value] : row) {
    if (key == "type_revision_id") {
      _type_revision_id = GameLib::MasterRowRead::TypedInt(row, key, std::nullopt, status);
    } else if (key == "comment") {
      _comment = value.ToText();
    } else {
      // Every key not named above lands here, so a new text column in the table would fail the
      // row.
      _proper[key] = GameLib::MasterRowRead::TypedInt(row, key, std::nullopt, status);
    }
  }
}

int32_t ProperPositionType::ProperAt(const std::string& position) const {
  const auto it = _proper.find(position);
  if (it != _proper.end()) return it->second;
  engine::LogError("ProperPositionType " + std::to_string(_type_revision_id) + " has no \"" +
                   position + "\"");
  return 0;
}

bool ProperPositionType::IsFavoritePosition(StdChara::POSITION position) const {
  const StdChara::PositionRange range = StdChara::LinePositions(position);
  for (int32_t n = range.first; n <= range.last; ++n) {
    if (ProperAt(StdChara::PositionKey(n)) >= 1) return true;
  }
  return false;
}

StdChara::POSITION ProperPositionType::GetFavoritePosition() const {
  // The order settles ties: with level 1 at both an MF and a DF position, MF is returned.
  for (StdChara::POSITION line : {StdChara::POSITION::FW, StdChara::POSITION::MF,
                                  StdChara::POSITION::DF, StdChara::POSITION::GK}) {
    if (IsFavoritePosition(line)) return line;
  }
  return StdChara::POSITION::NONE;
}
