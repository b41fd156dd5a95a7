// The match start answer and the deck save answer (JSON, as the request layer decodes them):
// the mode byte picks which, and for the start answer whether it is the tutorial's. A start
// answer that reads holds decks of readable cards and team names no longer than a screen
// shows; one that does not read names why.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/game/GameMgr.h"
#include "match/scene/start/LeagueStartData.h"
#include "team/edit/save/DeckSave.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  const std::optional<Dict> answer = fuzz::ReadAnswer(input.text);
  if (!answer) return 0;
  if (input.mode % 3 == 2) {
    (void)Team::DeckSave::ApplyResponse(*answer);
    GameLib::GameMgr::FreeInstance();
    return 0;
  }
  const LeagueGame2::LeagueStartRead read =
      LeagueGame2::ReadLeagueStartData(*answer, input.mode % 3 == 1);
  if (read.is_skip) return 0;
  fuzz::Check(read.data.has_value() == read.error.empty(),
              "a start answer neither reads nor says why");
  if (!read.data) return 0;
  for (const auto* deck : {&read.data->_my_deck, &read.data->_tgt_deck}) {
    for (const auto& card : *deck) fuzz::Check(card != nullptr, "a deck holds no card");
  }
  fuzz::Check(read.data->GetMyTeamName().size() <= LeagueGame2::kMaxShownTextBytes &&
                  read.data->GetTargetTeamName().size() <= LeagueGame2::kMaxShownTextBytes,
              "a team name is longer than the match shows");
  if (input.mode % 3 == 1)
    fuzz::Check(read.data->_game_play_mode == 0, "the tutorial is not manual");
  return 0;
}
