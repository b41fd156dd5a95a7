#pragma once

// The loading panel or busy indicator a routine of the older scene shows while it waits. It ends
// with the routine too when the routine is stopped midway (the scene left during a slide), so the
// next scene is not left behind a mask.

#include "core/game/GameMgr.h"

namespace Gacha {

class GachaBusyPanel {
 public:
  explicit GachaBusyPanel(bool is_loading_panel) : _is_loading_panel(is_loading_panel) {
    const auto game = GameLib::GameMgr::GetInstance();
    if (_is_loading_panel) {
      game->StartLoadingPanel();
    } else {
      game->StartIndicatorPanel(GameLib::GameMgr::INDICATOR_MASK_ALPHA);
    }
  }
  ~GachaBusyPanel() { End(); }
  GachaBusyPanel(const GachaBusyPanel&) = delete;
  GachaBusyPanel& operator=(const GachaBusyPanel&) = delete;

  void End() {
    if (!_shown || !GameLib::GameMgr::IsCreated()) return;
    _shown = false;
    const auto game = GameLib::GameMgr::GetInstance();
    if (_is_loading_panel) {
      game->EndLoadingPanel();
    } else {
      game->EndIndicatorPanel();
    }
  }

 private:
  bool _is_loading_panel;
  bool _shown = true;
};

}  // namespace Gacha
