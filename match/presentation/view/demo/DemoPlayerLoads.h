#pragma once

// The developer demo player's skill cut-in loads on the shown match: a skill cut-in's sprite
// animations under its demo id; a bundle the asset server lacks is logged and the load ends
// with nothing held: that demo still plays, without its animations. Played again (it ended, or
// only its mirroring changed), it is not asked for again: the answer holds until another demo
// is loaded.

#include <string>

#include "match/presentation/view/load/AbsentBundles.h"
#include "match/presentation/view/load/ScreenLoadKeys.h"

namespace LeagueGame2 {

class DemoPlayerLoads {
 public:
  // The loads run on an object under the parent, so they end with the screen.
  explicit DemoPlayerLoads(engine::SceneObject* parent);
  // Lets go of every key still held.
  ~DemoPlayerLoads();
  DemoPlayerLoads(const DemoPlayerLoads&) = delete;
  DemoPlayerLoads& operator=(const DemoPlayerLoads&) = delete;

  // "sp_<skill type>_<effect id>..." under the demo id; an id that does not split, or whose
  // bundle the server lacked when it was loaded last, loads nothing (its key ends at once).
  void StartSkill(const std::string& demo_id);
  bool IsEnd(const std::string& key) const;
  void Release(const std::string& key);

 private:
  ScreenLoadKeys _loads;
  // The demo id loaded last, its bundle and that bundle's answer.
  std::string _demo_id;
  std::string _bundle;
  AbsentBundles _absent;
};

}  // namespace LeagueGame2
