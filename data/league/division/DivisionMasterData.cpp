/*
 * Copies one division's ids, counts and promotion popup texts from a result answer's dictionary
 * into plain fields, reporting integer problems through the caller's status.
 */
#include "data/league/division/DivisionMasterData.h"

#include "data/league/common/DictionaryExtensions.h"

namespace League {

void DivisionMasterData::SetDivisionMasterData(const Dict& a_division_data, ReadStatus& status) {
  DictionaryExtensions::TakeInteger(a_division_data, "league_id", _league_id, status);
  DictionaryExtensions::TakeInteger(a_division_data, "division_id", _division_id, status);
  DictionaryExtensions::TakeInteger(a_division_data, "now_games", _now_games, status);
  DictionaryExtensions::TakeInteger(a_division_data, "championship_num", _championship_num, status);
  for (auto [key, field] : {std::pair{"popup_promote_title", &_popup_promote_title},
                            std::pair{"popup_promote_detail", &_popup_promote_detail}}) {
    // A missing key leaves the text as it was, so an object filled a second time can keep its
    // earlier popup; null clears it.
    if (const Value* value = a_division_data.Find(key)) {
      *field = value->IsNull() ? std::string() : value->ToText();
    }
  }
}

}  // namespace League
