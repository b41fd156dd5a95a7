#pragma once

// The shown match's start-up loader: every item of the start's load list through the asset
// manager under the match's key; a bundle the asset server lacks is logged and the match goes
// on without it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "match/presentation/view/load/ScreenLoadKeys.h"
#include "match/scene/game/LeagueAssetLoad.h"

namespace LeagueGame2 {

class MatchAssetLoad final : public LeagueAssetLoad {
 public:
  // The loads run on an object under the parent, so they end with the screen.
  explicit MatchAssetLoad(engine::SceneObject* parent);

  // Called once, the first time IsLoadEnd finds the started loads ended (the match asks before
  // its first frame, so what that frame plays finds what was loaded); again after a new start.
  void SetOnLoadEnd(std::function<void()> handler) { _on_load_end = std::move(handler); }

  void StartLoad(const std::vector<LeagueAssetLoadItem>& items,
                 const std::string& ctrl_key) override;
  bool IsLoadEnd() const override;
  void Release(const std::string& ctrl_key) override;

 private:
  void StartItem(engine::Component* runner, const LeagueAssetLoadItem& item,
                 const std::string& ctrl_key);

  ScreenLoadKeys _loads;
  std::function<void()> _on_load_end;
  mutable bool _is_end_told = false;
};

}  // namespace LeagueGame2
