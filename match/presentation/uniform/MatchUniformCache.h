#pragma once

// The screen's uniform cache as the match asks for it: requests and loads go to the demo side's
// uniform manager, run on an object of its own. A uniform whose bundle gave no pictures (the
// asset server lacks it) is logged once the load has ended; it counts as loaded, so nothing
// waits on it.

#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "match/scene/game/LeagueUniformCache.h"

namespace LeagueGame2 {

class CharaUniform3Mgr;

class MatchUniformCache final : public LeagueUniformCache {
 public:
  MatchUniformCache(CharaUniform3Mgr& mgr, engine::SceneObject* parent);

  void AddLoadRequestCharaUniform(const std::string& uniform_id) override;
  void StartLoad() override;
  bool IsLoadEnd() const override;
  void ReleaseAll() override;
  // Every id asked for, in order.
  const std::vector<std::string>& GetRequested() const { return _requested; }
  // Once the load has ended: logs the uniforms that came without pictures.
  void Step();

 private:
  CharaUniform3Mgr& _mgr;
  engine::ObjRef<engine::Component> _runner;
  std::vector<std::string> _requested;
  bool _is_loading = false;
};

}  // namespace LeagueGame2
