// The tour's animations of the art set: the party walking under way, in which the members'
// faces and uniforms replace the stand-in pictures.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace artset {

// The entries (name, bytes) of the bundle "ssp5/ssp_ensei": the animations "ensei_01" to
// "ensei_05" (one a party size, each looping), all drawn from the same five member slots
// "00" to "04". A slot's four texture slots are the face "player_<s>_00", the head
// "player_hd_<s>_00" and the uniform's two bodies "player_uf_<s>_00" and "player_uf_<s>_01",
// each the size of the picture that replaces it (face and head 64, shirt 128, shorts 128 x 64).
std::vector<std::pair<std::string, std::string>> ExpeditionTourEntries();

}  // namespace artset
