// The match's uniform requests on the screen's uniform manager.

#include "match/presentation/uniform/MatchUniformCache.h"

#include <algorithm>
#include <set>

#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/uniform/CharaUniform3Mgr.h"

namespace LeagueGame2 {

// Passes the match's uniform requests to the screen's manager, keeping its own list of the ids and
// a loading flag. StartLoad raises the flag and runs the manager's routine on a component created
// under the parent; Step, called every frame, lowers the flag when the manager has finished and
// checks the requested ids for pictures.
MatchUniformCache::MatchUniformCache(CharaUniform3Mgr& mgr, engine::SceneObject* parent)
    : _mgr(mgr),
      _runner(engine::CreateObject("UniformCache", parent)->AddComponent<engine::Component>()) {}

void MatchUniformCache::AddLoadRequestCharaUniform(const std::string& uniform_id) {
  _requested.push_back(uniform_id);
  _mgr.AddLoadRequestCharaUniform(uniform_id);
}

void MatchUniformCache::StartLoad() {
  engine::Component* runner = _runner.get();
  if (runner == nullptr) {
    engine::LogError("MatchUniformCache: the screen has gone; no uniforms loaded");
    return;
  }
  _is_loading = true;
  _mgr.StartLoadReqCharaUniformCoroutine(*runner);
}

// With no load under way the answer is true, so a StartLoad that found no runner holds nobody up.
bool MatchUniformCache::IsLoadEnd() const {
  return !_is_loading || _mgr.IsLoadEndCharaUniform();
}

void MatchUniformCache::ReleaseAll() {
  _mgr.ReleaseAll();
}

void MatchUniformCache::Step() {
  if (!_is_loading || !_mgr.IsLoadEndCharaUniform()) return;
  _is_loading = false;
  std::set<std::string> checked;
  for (const std::string& id : _requested) {
    // An id requested twice is checked and logged once.
    if (!checked.insert(id).second) continue;
    const CharaUniform3::TexList textures = _mgr.GetCharaUniformTextueList(id);
    // none_of also holds for an empty list, so an id the manager does not have as loaded is logged
    // too.
    if (std::none_of(textures.begin(), textures.end(), [](const auto& tex) { return tex; }))
      engine::LogWarning("MatchUniformCache: uniform \"" + id + "\" has no pictures");
  }
}

}  // namespace LeagueGame2
