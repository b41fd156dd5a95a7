// The after-tutorial guide's three sheets of the art set: the window's parts, and the pages'
// titles, illustrations and slides.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace artset {

using BundleEntries = std::vector<std::pair<std::string, std::string>>;

// (bundle path below files/android/, its entries (name, PNG bytes)); none when a text does not
// draw (error set).
std::optional<std::vector<std::pair<std::string, BundleEntries>>> GuideBundles(std::string* error);

}  // namespace artset
