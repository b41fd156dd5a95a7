// Handing the shown match's loaded animation templates to its cut-in sources.

#include "match/presentation/view/load/MatchSspFeed.h"

#include "assets/load/GameAssetMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/view/load/SspTemplates.h"
#include "match/scene/cutin/LeagueSspSources.h"

namespace LeagueGame2 {

namespace {

// Builds hidden animation templates from loaded bundles and hands them to the cut-in sources. The
// league and PK sets are pushed when their loads end, while skill templates are pulled by the
// sources through a callback and kept per word and effect id. PrepareSkillSsp can be polled
// beforehand to spread a skill's read over several calls. All templates live under one inactive
// root, and after Clear nothing more is built.
constexpr const char* kLeagueBundle = "ssp5/league_ssp";
constexpr const char* kPKBundle = "ssp5/league_pk_ssp";

}  // namespace

MatchSspFeed::MatchSspFeed(LeagueSspSources& sources, engine::SceneObject* parent)
    : _sources(sources), _root(engine::CreateObject("SspTemplates", parent)) {
  // Templates are only copied, never drawn themselves.
  _root->SetActive(false);
  _sources.SetSkillSspLoad([this](std::string_view word, int32_t effect_id) {
    return GetSkillSspObjects(word, effect_id);
  });
}

MatchSspFeed::~MatchSspFeed() {
  // The callback captures this object, so the sources must drop it before the feed is gone.
  _sources.SetSkillSspLoad(nullptr);
}

engine::SceneObject* MatchSspFeed::NewGroup(engine::ObjRef<engine::SceneObject>& group,
                                            const char* name) {
  // The earlier group goes first, so a repeated load end replaces the templates instead of adding
  // a second set. With the root gone the result is null, and the callers pass on an empty list.
  if (group) engine::Destroy(group.get());
  group = _root ? engine::CreateObject(name, _root.get()) : nullptr;
  return group.get();
}

void MatchSspFeed::OnStartLoadEnd() {
  if (_is_cleared) return;
  engine::SceneObject* group = NewGroup(_league, "League");
  _sources.SetLeagueSspObjects(group ? BuildSspTemplates(kLeagueBundle, group)
                                     : std::vector<engine::SceneObject*>{});
}

void MatchSspFeed::OnPKLoadEnd() {
  if (_is_cleared) return;
  engine::SceneObject* group = NewGroup(_pk, "PK");
  _sources.SetPKSspObjects(group ? BuildSspTemplates(kPKBundle, group)
                                 : std::vector<engine::SceneObject*>{});
}

void MatchSspFeed::OnPKRelease() {
  // The sources let go of their raw pointers before the objects behind them are destroyed.
  _sources.SetPKSspObjects({});
  if (_pk) engine::Destroy(_pk.get());
  _pk.reset();
}

std::vector<engine::SceneObject*> MatchSspFeed::GetSkillSspObjects(std::string_view word,
                                                                   int32_t effect_id) {
  std::vector<engine::SceneObject*> objects;
  if (_is_cleared || !_root) return objects;
  const std::pair<std::string, int32_t> key{std::string(word), effect_id};
  auto kept = _skills.find(key);
  if (kept == _skills.end()) {
    if (auto read = _skill_reads.find(key); read != _skill_reads.end()) {
      objects = read->second->Build(_root.get());
      // A read serves one build and is then dropped, even if it gave no objects; a later ask
      // starts afresh.
      _skill_reads.erase(read);
    } else {
      objects = BuildSspTemplates(GameLib::GameAssetMgr::GetPath_LeagueSkillSsp(word, effect_id),
                                  _root.get());
    }
    // Nothing is kept for a bundle not loaded yet, so a later ask finds it.
    if (!objects.empty())
      _skills.emplace(
          key, std::vector<engine::ObjRef<engine::SceneObject>>(objects.begin(), objects.end()));
    return objects;
  }
  // The templates are kept as references that can go empty, so any destroyed since are left out of
  // the result.
  for (const auto& ref : kept->second) {
    if (engine::SceneObject* obj = ref.get()) objects.push_back(obj);
  }
  return objects;
}

// True means there is nothing to wait for, not that templates exist. The first call may start a
// read and return false; once a later call finds it read, the templates are built and kept, and it
// returns true.
bool MatchSspFeed::PrepareSkillSsp(std::string_view word, int32_t effect_id) {
  if (_is_cleared || !_root) return true;
  const SkillKey key{std::string(word), effect_id};
  if (_skills.contains(key)) return true;
  auto read = _skill_reads.find(key);
  if (read == _skill_reads.end()) {
    std::unique_ptr<GameLib::SspTemplateRead> started =
        StartSspTemplateRead(GameLib::GameAssetMgr::GetPath_LeagueSkillSsp(word, effect_id));
    if (!started) return true;  // nothing held: the set-up finds no templates, as before
    read = _skill_reads.emplace(key, std::move(started)).first;
  }
  if (!read->second->IsRead()) return false;
  GetSkillSspObjects(word, effect_id);
  return true;
}

void MatchSspFeed::Clear() {
  _is_cleared = true;
  _sources.SetLeagueSspObjects({});
  _sources.SetSkillSspLoad(nullptr);
  OnPKRelease();
  _skills.clear();
  _skill_reads.clear();
  // The groups hang under the root and go with it, so _league only needs its reference reset.
  if (_root) engine::Destroy(_root.get());
  _root.reset();
  _league.reset();
}

}  // namespace LeagueGame2
