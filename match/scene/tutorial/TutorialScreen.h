#pragma once

// The screen's side of the tutorial match script, beyond its overlays: the overlay root, the
// script's own sprite animations, the engine's release of unused assets, the score panel and
// the release of the last cut-in. The shown match gives the real one; without a window there is
// nothing to draw and every call does nothing.

#include <string>

namespace LeagueGame2 {

class TutorialScreen {
 public:
  virtual ~TutorialScreen() = default;
  // Frees every asset nothing refers to any more.
  virtual void UnloadUnusedAssets() {}
  // Shows the overlay root "tutorial_2" with all its children hidden.
  virtual void SetupOverlayRoot() {}
  // A sprite animation of the script at the scene origin, at that depth, played once or in a
  // loop at the rate.
  virtual void ShowSpriteAnim(const std::string& /*name*/, float /*depth*/, bool /*is_loop*/,
                              float /*rate*/) {}
  virtual void DeleteSpriteAnim(const std::string& /*name*/) {}
  // The big score display of the match's end.
  virtual void ShowScorePanel() {}
};

}  // namespace LeagueGame2
