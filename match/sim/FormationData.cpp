/*
 * Turns one slot record into typed values and then places the slot for the side it plays on. Set
 * goes first; StartupSetPos flips the stored positions in place, so it must run exactly once after
 * each Set, since a second call would flip them back. The position text decides the type, and the
 * type decides the category that the skill targeting and the card position use.
 */
#include "match/sim/FormationData.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/record/Value.h"
#include "match/sim/RecordRead.h"

namespace LeagueGame2 {
namespace {

// The short texts FW, MF and DF stand for a concrete type, so the table never yields the general
// FW, MF or DF. Code that compares exact types relies on this.
constexpr std::array<std::pair<std::string_view, POSITION_TYPE>, 14> kPositionTexts = {{
    {"FW", POSITION_TYPE::FW_CF},
    {"FW_CF", POSITION_TYPE::FW_CF},
    {"FW_WG", POSITION_TYPE::FW_WG},
    {"FW_ST", POSITION_TYPE::FW_ST},
    {"MF", POSITION_TYPE::MF_OMF},
    {"MF_OMF", POSITION_TYPE::MF_OMF},
    {"MF_DMF", POSITION_TYPE::MF_DMF},
    {"MF_SMF", POSITION_TYPE::MF_SMF},
    {"MF_CMF", POSITION_TYPE::MF_CMF},
    {"DF", POSITION_TYPE::DF_CB},
    {"DF_CB", POSITION_TYPE::DF_CB},
    {"DF_SB", POSITION_TYPE::DF_SB},
    {"DF_SW", POSITION_TYPE::DF_SW},
    {"GK", POSITION_TYPE::GK},
}};

}  // namespace

std::string FormationData::Set(const Dict* record) {
  if (record == nullptr) return "formation slot: not a record";
  const Value* postion = record->Find("postion");
  const Value* x = record->Find("x");
  const Value* y = record->Find("y");
  if (postion == nullptr || x == nullptr || y == nullptr) {
    return "formation slot: \"postion\", \"x\" or \"y\" missing";
  }
  const std::string position_text = postion->ToText();
  const Value* ai_name = record->Find("ai_name");
  const std::string ai_text = ai_name != nullptr ? ai_name->ToText() : std::string();
  // A missing or empty ai_name falls back to the position text, for example "FW_CF".
  _ai_name = ai_text.empty() ? position_text : ai_text;
  for (const auto& [text, type] : kPositionTexts) {
    // A text that is not in the table leaves the type as it was, which is FW for a fresh slot; no
    // error is reported.
    if (text == position_text) _pos_type = type;
  }
  _pos_category = toCategory(_pos_type);

  const std::optional<int32_t> px = ReadWholeNumber(*x);
  const std::optional<int32_t> py = ReadWholeNumber(*y);
  // Both coordinates are checked before _pos is written, so a bad y never leaves a new x beside an
  // old y.
  if (!px || !py) return "formation slot: \"x\" or \"y\" is not a whole number";
  _pos = {static_cast<float>(*px), static_cast<float>(*py)};

  std::string error;
  // Optional keys: an absent or malformed one keeps the field's earlier value and reading goes on,
  // but only the first error is returned.
  auto whole = [&](std::string_view key, auto&& apply) {
    const Value* v = record->Find(key);
    if (v == nullptr) return;
    if (const std::optional<int32_t> n = ReadWholeNumber(*v)) {
      apply(*n);
    } else if (error.empty()) {
      error = "formation slot: \"" + std::string(key) + "\" is not a whole number";
    }
  };
  auto decimal = [&](std::string_view key, float& field) {
    const Value* v = record->Find(key);
    if (v == nullptr) return;
    if (const std::optional<float> n = ReadDecimalNumber(*v)) {
      field = *n;
    } else if (error.empty()) {
      error = "formation slot: \"" + std::string(key) + "\" is not a number";
    }
  };
  // Stores whole per cents as a factor: 80 becomes 0.8. The returned lambda writes straight into
  // the member it was given.
  auto percent = [](float& field) {
    return [&field](int32_t n) { field = static_cast<float>(n) * 0.01f; };
  };
  whole("map_speed", percent(_map_speed));
  whole("shoot_range", [&](int32_t n) { _shoot_range = n; });
  whole("per_bouns", percent(_per_bouns));
  decimal("list_x", _list_pos.x);
  decimal("list_y", _list_pos.y);
  _position = position_text;
  whole("position_index", [&](int32_t n) { _position_index = n; });
  whole("ai_skill_per", [&](int32_t n) { _ai_skill_per = n; });
  whole("dribble", percent(_dribble));
  whole("shoot", percent(_shoot));
  whole("pass", percent(_pass));
  whole("defence", percent(_defence));
  return error;
}

void FormationData::StartupSetPos(bool is_atk_right) {
  if (is_atk_right) return;
  // The same as (1050 - x, 680 - y): a slot at (200, 100) moves to (850, 580). List positions are
  // centred on 0, so for them a change of sign is enough.
  _pos = {525.0f - (_pos.x - 525.0f), 340.0f - (_pos.y - 340.0f)};
  _list_pos = {-_list_pos.x, -_list_pos.y};
}

POSITION_CATEGORY FormationData::toCategory(POSITION_TYPE type) {
  switch (type) {
    case POSITION_TYPE::FW:
    case POSITION_TYPE::FW_CF:
    case POSITION_TYPE::FW_WG:
    case POSITION_TYPE::FW_ST:
      return POSITION_CATEGORY::FW;
    case POSITION_TYPE::MF:
    case POSITION_TYPE::MF_OMF:
    case POSITION_TYPE::MF_DMF:
    case POSITION_TYPE::MF_SMF:
    case POSITION_TYPE::MF_CMF:
      return POSITION_CATEGORY::MF;
    case POSITION_TYPE::DF:
    case POSITION_TYPE::DF_CB:
    case POSITION_TYPE::DF_SB:
    case POSITION_TYPE::DF_SW:
      return POSITION_CATEGORY::DF;
    case POSITION_TYPE::GK:
      return POSITION_CATEGORY::GK;
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
  // when a new type is left out.
  return POSITION_CATEGORY::GK;
}

int32_t FormationData::ToStdCharaPosition() const {
  return static_cast<int32_t>(_pos_category);
}

}  // namespace LeagueGame2
