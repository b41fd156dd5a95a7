#pragma once

// How the scenes below the story scenes (league select and result, home, start-up, character
// screens) start a scenario: the story player above installs its LoadLevel here (the app does
// it at start-up), so they never include it.

#include <functional>
#include <optional>
#include <string>

namespace Adv {

class StoryStart {
 public:
  using Starter = std::function<bool(const std::string& adv_id, std::optional<std::string> scene,
                                     float interval, float interval_out)>;
  static void Install(Starter starter);
  // Plays the scenario, then goes to `scene` (none: the one given before, else back); false
  // (logged) when no story player is installed or the id is refused.
  static bool LoadLevel(const std::string& adv_id, std::optional<std::string> scene, float interval,
                        float interval_out);
};

}  // namespace Adv
