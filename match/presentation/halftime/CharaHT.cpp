// The half-time record of one player.
#include "match/presentation/halftime/CharaHT.h"

#include "data/chara/CharaDataEx.h"
#include "match/sim/Chara.h"

namespace LeagueHalfTime2 {

// Ties a player's match record to his card and start slot, and shares ownership of both. Either
// may be null: the queries then answer with an empty text, false or 0. The id comes from the match
// record, not from the card.
CharaHT::CharaHT(std::shared_ptr<LeagueGame2::Chara> league_chara,
                 std::shared_ptr<StdChara::CharaDataEx> card, int32_t default_start_index)
    : _league_chara(std::move(league_chara)),
      _card(std::move(card)),
      _default_start_index(default_start_index) {}

std::string CharaHT::ToString() const {
  return std::to_string(_default_start_index) + " " +
         (_league_chara ? _league_chara->ToString() : std::string("CharaHT"));
}

std::string CharaHT::GetGlobalManId() const {
  return _league_chara ? _league_chara->GetGlobalManId() : std::string();
}

bool CharaHT::IsRental() const {
  return _card && _card->IsRental();
}

int32_t CharaHT::GetDefaultStartBenchIndex() const {
  // The remainder turns start index 11 into bench slot 0 and 14 into 3.
  return IsBenchStart() ? _default_start_index % CHARA_FIELD_NUM : -1;
}

int32_t CharaHT::GetStamina() const {
  return _league_chara ? _league_chara->GetStamina() : 0;
}

int32_t CharaHT::GetStaminaMax() const {
  return _league_chara ? _league_chara->GetStaminaMax() : 0;
}

// Clears only the marks of a change; the records and the start index stay.
void CharaHT::ResetParam() {
  _change_status = CHANGE_STATUS::NONE;
  _is_bench_to_field_new_update = false;
}

}  // namespace LeagueHalfTime2
