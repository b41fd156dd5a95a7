// The scene's match start: its choices as the start request's fields.

#include <memory>
#include <utility>

#include "data/league/division/League2DivisionDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "league/select/Main_League2Select.h"

namespace League2Select {

// Copies the scene's selections, then sets the ids of at most one mode: exhibition_id in
// exhibition mode, league_id and division_id when a division is chosen outside it. With neither,
// those fields keep their defaults.
LeagueStartChoice Main_League2Select::CreateStartChoice(std::shared_ptr<League2UserInfoData> enemy,
                                                        int32_t enemy_formation_id) const {
  LeagueStartChoice choice;
  choice.deck = _select_deck;
  choice.cheer_flag = _select_cheer_flag;
  choice.play_mode = _select_play_mode;
  choice.reset_league_id = _select_reset_league_id;
  choice.is_double_try = _select_is_double_try;
  choice.enemy = std::move(enemy);
  choice.enemy_formation_id = enemy_formation_id;
  if (_is_exhibition_mode) {
    choice.exhibition_id = GetSelectExhibitionId();
    if (_select_exhibition_data && _select_exhibition_data->IsTeamBtl()) {
      // Both the master and the player's record are needed to look up the act by rank; with either
      // missing, view_use_act stays unset.
      const auto master = _select_exhibition_data->GetTeamBtlDataM();
      const auto record = GetTeamBtlDataI(*choice.exhibition_id);
      if (master && record) choice.view_use_act = master->GetUseAct(record->GetUseActRank());
    }
  } else if (_select_league_division) {
    choice.league_id = _select_league_division->_league_id;
    choice.division_id = _select_league_division->_division_id;
  }
  return choice;
}

engine::Routine Main_League2Select::Coroutine_LeaugeSubmit(
    std::shared_ptr<League2UserInfoData> enemy, int32_t enemy_formation_id) {
  // `enemy` is moved into the choice here, so later steps must read it from there. If no fields
  // can be made from the choice, the routine ends without sending a request.
  const LeagueStartChoice choice = CreateStartChoice(std::move(enemy), enemy_formation_id);
  auto fields = CreateLeagueStartFields(choice);
  if (!fields) co_return;
  // Shared with the answer's callback, which may come after this routine has stopped.
  auto is_end = std::make_shared<bool>(false);
  // The callback ignores its bool, so a false answer ends the wait below as a true one does.
  SubmitLeagueStart(std::move(*fields), LeagueStartPath(choice),
                    [is_end](bool) { *is_end = true; });
  while (!*is_end) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
}

}  // namespace League2Select
