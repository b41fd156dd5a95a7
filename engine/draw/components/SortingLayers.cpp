// Sorting layer look-ups by name, their drawing position, and appending or inserting layers.
#include "engine/draw/components/SortingLayers.h"

#include <algorithm>

#include "engine/io/Log.h"

namespace engine {

// Keeps layer names in a list whose index is the drawing position, so look-ups are linear searches
// and adding a layer is a list insertion. The constructor puts in "Default" and no method removes
// a name, which is why Order can fall back on it. Order also remembers the unknown names it has
// reported, to warn once for each.
SortingLayers::SortingLayers() : _names{"background", "Default", "middle", "front"} {}

int SortingLayers::Find(std::string_view name) const {
  auto it = std::find(_names.begin(), _names.end(), name);
  return it == _names.end() ? -1 : static_cast<int>(it - _names.begin());
}

bool SortingLayers::Exists(std::string_view name) const {
  return Find(name) >= 0;
}

int SortingLayers::Order(std::string_view name) {
  const int found = Find(name);
  if (found >= 0) return found;
  if (std::find(_unknown_reported.begin(), _unknown_reported.end(), name) ==
      _unknown_reported.end()) {
    _unknown_reported.emplace_back(name);
    LogWarning("SortingLayers: no layer named '" + std::string(name) + "', drawn as Default");
  }
  return Find("Default");
}

bool SortingLayers::Add(std::string name) {
  if (name.empty() || Exists(name)) {
    LogError("SortingLayers: cannot add '" + name + "' (empty or already there)");
    return false;
  }
  _names.push_back(std::move(name));
  return true;
}

bool SortingLayers::Insert(std::string name, std::string_view before) {
  const int at = Find(before);
  if (name.empty() || Exists(name) || at < 0) {
    LogError("SortingLayers: cannot insert '" + name + "' before '" + std::string(before) + "'");
    return false;
  }
  // Layers from this place on move up by one, so a position got earlier from Order may be out of
  // date: inserting before "Default" moves it from 1 to 2.
  _names.insert(_names.begin() + at, std::move(name));
  return true;
}

}  // namespace engine
