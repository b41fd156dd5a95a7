// The template component types of half time and the match's pop-ups.
#include "match/presentation/halftime/HalfTimeComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "team/TeamComponents.h"

namespace LeagueGame2 {

void PitchLinkComponent_MemberChangeWindow();
void PitchLinkComponent_MemberChangeUnit();
void PitchLinkComponent_MemberChangeBenchUnit();

}  // namespace LeagueGame2

namespace LeagueHalfTime2 {

void RegisterHalfTimeComponents() {
  Team::RegisterTeamComponents();
  LeagueGame2::PitchLinkComponent_MemberChangeWindow();
  LeagueGame2::PitchLinkComponent_MemberChangeUnit();
  LeagueGame2::PitchLinkComponent_MemberChangeBenchUnit();
}

}  // namespace LeagueHalfTime2
