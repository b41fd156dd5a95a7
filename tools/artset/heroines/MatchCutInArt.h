// The match's event cut-ins of the art set: an animation for every id the sample world's demo
// lists name, in the bundle the match loads it from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace artset {

struct AnimationBundle {
  std::string path;  // below files/android/, as the install lists it
  std::vector<std::pair<std::string, std::string>> entries;
};

// The bundles of the records of "league_dat/league_demo_list_league.json",
// "league_demo_list_skill.json" and "league_demo_list_pk.json" (a missing list gives none):
// each main, background and effect id a sweep of `MatchCutInData` with the record's players,
// each text id a caption drawn from the record's demo name. A skill's ids
// ("sp_<kind>_<effect:04>_<n>") go to "ssp5/league_skill_ssp_sp_<kind>_<effect:04>", the
// shoot-out's to "ssp5/league_pk_ssp", the others to "ssp5/league_ssp". None (with `error`
// naming the list) when a list does not read or names one id as both a text and a main
// animation.
std::optional<std::vector<AnimationBundle>> MatchCutInBundles(const std::filesystem::path& world,
                                                              std::string* error);

// The caption of a demo name: what the moment is to the player ("pass_hi_cut_fail": "IT GETS
// THROUGH", every prompt "YOUR MOVE", "pk_start_attack_num03": "OUR KICK 3", a skill by its
// kind); a name the table does not know shows its words in capitals, numbers left out.
std::string DemoCaption(const std::string& demo_name);

}  // namespace artset
