#pragma once

// The animations of a box draw's bundle by name: each loaded once, hidden at the origin,
// played from the start with an optional end call. The player's play-end lands in the map's
// slot, so an end call may start another play of the same animation.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "display/anim/SSPUnit.h"
#include "scout/draw/production/ScoutPieceKit.h"

namespace Scout {

class ScoutSspUnitMap {
 public:
  using EndFunc = std::function<void()>;

  // The bundle's templates go under `holder`, which stays hidden.
  ScoutSspUnitMap(engine::SceneObject* holder, std::string_view bundle_path);

  // False (logged) when the bundle lacks it: nothing is stored.
  bool LoadAddSspUnitMap(const std::string& name);
  // Animation 0 once, or endlessly when looping; none when the map lacks the name.
  SSPUnit* PlaySspUnit(const std::string& name, bool loop, EndFunc end = {});
  void StopSspUnit(const std::string& name);
  void StopAllSspUnit();
  void DeleteSspUnitMap();
  const SSPUnit* Find(const std::string& name) const;

 private:
  struct Entry {
    std::unique_ptr<SSPUnit> unit;
    std::shared_ptr<EndFunc> end;
  };
  ScoutPieceKit _kit;
  std::map<std::string, Entry> _units;
};

}  // namespace Scout
