// The club's facility pictures of the art set: one bundle a facility with a picture a level.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace artset {

// (bundle path below files/android/, its entries (name, PNG bytes)) for the office, the
// stadium and the clubhouse: buildings that grow with the level.
std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
ClubFacilityBundles();

// (path below "cmn/", PNG bytes) of the five tour backgrounds "expedition_background/00N.png":
// a landscape each, the larger parties' ones wider and busier.
std::vector<std::pair<std::string, std::string>> ExpeditionBackgrounds();

}  // namespace artset
