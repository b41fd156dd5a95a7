// The sprite-animation sources of the match's cut-ins.

#include "match/scene/cutin/LeagueSspSources.h"

#include <algorithm>
#include <charconv>

#include "data/skill/SkillDataActive.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

namespace LeagueGame2 {

namespace {

// Resolves a cut-in animation id to a scene object by trying its sources in a fixed order, so an
// id present in several goes to the earliest. The league and shoot-out lists are held as
// references and searched by name. The skill stage either asks the active skills or, for a demo
// player, loads by the type and effect parts of the id. Lists, skills and loader have to be handed
// in before a lookup can find anything in them.
std::vector<engine::ObjRef<engine::SceneObject>> Refs(
    const std::vector<engine::SceneObject*>& objects) {
  return {objects.begin(), objects.end()};
}

engine::SceneObject* FindNamed(const std::vector<engine::ObjRef<engine::SceneObject>>& objects,
                               const std::string& id) {
  for (const auto& ref : objects) {
    if (engine::SceneObject* obj = ref.get(); obj && obj->name() == id) return obj;
  }
  return nullptr;
}

// The parts of an id between its "_" separators.
std::vector<std::string_view> SplitId(std::string_view id) {
  // The parts are views into `id`, valid no longer than its text. "sp_12_0034_a" gives "sp", "12",
  // "0034" and "a"; an empty id gives one empty part.
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = id.find('_', start);
    parts.push_back(id.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

LeagueSspSources::LeagueSspSources(DEMO_PLAYER_MODE mode)
    : _is_tool_player(IsDemoPlayerMode(ResolveDemoPlayerMode(mode))) {}

void LeagueSspSources::SetLeagueSspObjects(const std::vector<engine::SceneObject*>& objects) {
  _league_ssp_objs = Refs(objects);
}

void LeagueSspSources::SetPKSspObjects(const std::vector<engine::SceneObject*>& objects) {
  _pk_ssp_objs = Refs(objects);
}

void LeagueSspSources::AddActiveDemoSkill(SkillDataActive& skill) {
  // The address is kept without ownership, so a skill has to be removed before it is destroyed.
  _demo_ssp_skill_active_list.push_back(&skill);
}

void LeagueSspSources::RemoveActiveDemoSkill(SkillDataActive& skill) {
  auto& list = _demo_ssp_skill_active_list;
  if (auto it = std::find(list.begin(), list.end(), &skill); it != list.end()) list.erase(it);
}

engine::SceneObject* LeagueSspSources::GetSSP_Obj(const std::string& id) const {
  if (engine::SceneObject* obj = FindNamed(_league_ssp_objs, id)) return obj;
  if (engine::SceneObject* obj = FindNamed(_pk_ssp_objs, id)) return obj;
  if (engine::SceneObject* obj = GetSkillSSP_Obj(id)) return obj;
  engine::LogWarning("GetSSP_Obj :" + id);
  return nullptr;
}

engine::SceneObject* LeagueSspSources::GetSkillSSP_Obj(const std::string& id) const {
  if (_is_tool_player) return GetToolSkillSSP_Obj(id);
  for (const SkillDataActive* skill : _demo_ssp_skill_active_list) {
    // Skills are asked in the order they were added, and the first hit wins.
    if (engine::SceneObject* obj = skill->GetDemoSSPObj_forSSP_Id(id)) return obj;
  }
  return nullptr;
}

engine::SceneObject* LeagueSspSources::GetToolSkillSSP_Obj(const std::string& id) const {
  const std::vector<std::string_view> parts = SplitId(id);
  // The loader is tested too, since calling an empty std::function throws.
  if (parts.size() < 3 || parts[0] != "sp" || !_skill_ssp_load) return nullptr;
  int32_t effect_id = 0;
  const std::string_view digits = parts[2];
  // The whole part has to be a number: "0034" gives 34, while "34a" stops early and is refused, as
  // are an empty part, a negative and a value beyond int32_t.
  const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), effect_id);
  if (digits.empty() || err != std::errc() || end != digits.data() + digits.size() ||
      effect_id < 0) {
    engine::LogWarning("GetSkillSSP_Obj: no effect id in \"" + id + "\"");
    return nullptr;
  }
  for (engine::SceneObject* obj : _skill_ssp_load(parts[1], effect_id)) {
    if (obj && obj->name() == id) return obj;
  }
  return nullptr;
}

}  // namespace LeagueGame2
