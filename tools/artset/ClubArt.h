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

}  // namespace artset
