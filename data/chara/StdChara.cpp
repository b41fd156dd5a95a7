/*
 * Converts plain integers into the card enumerations, falling back to a fixed member when no
 * enumerator has that number, and supplies position keys and rarity names.
 */
#include "data/chara/StdChara.h"

namespace StdChara {

const std::map<RARITY, std::string>& RARITY_NAME() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::map<RARITY, std::string> names = {
      {RARITY::NONE, ""},         {RARITY::ARBEIT, "アルバイト"},
      {RARITY::ROOKIE, "Rookie"}, {RARITY::ELITE, "Contender"},
      {RARITY::GENIUS, "Star"},   {RARITY::FANTASISTA, "Superstar"},
      {RARITY::LEGEND, "Legend"}, {RARITY::NOVA, "Nova"},
      {RARITY::NOVA_1, "Nova+1"}, {RARITY::NOVA_2, "Nova+2"},
      {RARITY::NOVA_3, "Nova+3"}, {RARITY::NOVA_4, "Nova+4"},
      {RARITY::NOVA_5, "Nova+5"}, {RARITY::NOVA_6, "Nova+6"},
      {RARITY::S_NOVA, "S-Nova"},
  };
  return names;
}

std::string PositionKey(int32_t number) {
  return "position" + std::to_string(number);
}

PositionRange LinePositions(POSITION line) {
  switch (line) {
    case POSITION::FW:
      return {1, 3};
    case POSITION::MF:
      return {4, 6};
    case POSITION::DF:
      return {7, 9};
    case POSITION::GK:
      return {10, 10};
    default:
      // The defaults give first 1 and last 0, so a loop from first to last runs zero times.
      return {};
  }
}

RARITY ChangeRarityForInt(int32_t value) {
  return value >= 1 && value <= 14 ? static_cast<RARITY>(value) : RARITY::NONE;
}

POSITION ChangePositionForInt(int32_t value) {
  return value >= 0 && value <= 3 ? static_cast<POSITION>(value) : POSITION::NONE;
}

FACE ChangeFaceForInt(int32_t value) {
  // 0 lies between the two accepted ranges and becomes BASIC, while -1 stays NONE.
  const bool member = value == -1 || (value >= 1 && value <= 12);
  return member ? static_cast<FACE>(value) : FACE::BASIC;
}

}  // namespace StdChara
