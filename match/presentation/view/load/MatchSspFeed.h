#pragma once

// What the shown match's loads hand its cut-ins: the league animation templates once the
// start-up loads have ended, the shoot-out's once its group is loaded (dropped when the group
// is released), and the skill animations the developer demo players ask for by skill type and
// effect (made from the loaded skill bundle, once per bundle). All live under one hidden object
// of the screen; `Clear` takes them out of the sources and destroys them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/view/load/SspTemplates.h"

namespace LeagueGame2 {

class LeagueSspSources;

class MatchSspFeed {
 public:
  // Sets the sources' skill load at once.
  MatchSspFeed(LeagueSspSources& sources, engine::SceneObject* parent);
  // Takes the skill load back (the sources may outlive the feed).
  ~MatchSspFeed();
  MatchSspFeed(const MatchSspFeed&) = delete;
  MatchSspFeed& operator=(const MatchSspFeed&) = delete;

  void OnStartLoadEnd();
  void OnPKLoadEnd();
  void OnPKRelease();
  // The templates of one skill bundle, made the first time it is found loaded.
  std::vector<engine::SceneObject*> GetSkillSspObjects(std::string_view word, int32_t effect_id);
  // Asked each frame once the skill bundle's load has ended: reads its templates on a worker
  // and makes them once read, so the frame that sets up the cut-in parses nothing. True when
  // they are made (or there is nothing to make: a bundle not held, a cleared feed).
  bool PrepareSkillSsp(std::string_view word, int32_t effect_id);
  // Empties the sources (the skill load too) and destroys every template; later calls add
  // nothing.
  void Clear();

 private:
  // A new hidden group of templates in place of the old one.
  engine::SceneObject* NewGroup(engine::ObjRef<engine::SceneObject>& group, const char* name);

  LeagueSspSources& _sources;
  engine::ObjRef<engine::SceneObject> _root;
  engine::ObjRef<engine::SceneObject> _league;
  engine::ObjRef<engine::SceneObject> _pk;
  using SkillKey = std::pair<std::string, int32_t>;
  std::map<SkillKey, std::vector<engine::ObjRef<engine::SceneObject>>> _skills;
  std::map<SkillKey, std::unique_ptr<GameLib::SspTemplateRead>> _skill_reads;
  bool _is_cleared = false;
};

}  // namespace LeagueGame2
