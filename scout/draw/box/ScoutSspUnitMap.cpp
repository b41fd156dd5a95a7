/*
 * Keeps one unit per name and routes each end of play through a slot: loading installs a fixed
 * callback that reads the slot, and playing fills the slot before the animation starts.
 */
#include "scout/draw/box/ScoutSspUnitMap.h"

#include "engine/scene/SceneObject.h"

namespace Scout {

ScoutSspUnitMap::ScoutSspUnitMap(engine::SceneObject* holder, std::string_view bundle_path)
    : _kit(holder, std::string(), bundle_path) {}

bool ScoutSspUnitMap::LoadAddSspUnitMap(const std::string& name) {
  if (_units.contains(name)) return true;
  auto unit = std::make_unique<SSPUnit>();
  if (!_kit.Setup(*unit, name)) return false;
  unit->AnimationStop();
  // The map entry and the callback share this slot, so PlaySspUnit can swap the end call without
  // replacing the player's own callback.
  auto end = std::make_shared<EndFunc>();
  ScoutPieceKit::SetEnd(*unit, [end](engine::SceneObject*) {
    // Copied: the call may set the next end of this animation.
    const EndFunc call = *end;
    if (call) call();
    return true;
  });
  _units[name] = Entry{std::move(unit), std::move(end)};
  return true;
}

SSPUnit* ScoutSspUnitMap::PlaySspUnit(const std::string& name, bool loop, EndFunc end) {
  const auto it = _units.find(name);
  if (it == _units.end()) return nullptr;
  *it->second.end = std::move(end);
  // The slot was overwritten just before, even by an empty call, so an earlier play's end call
  // cannot fire for this one.
  it->second.unit->AnimationPlay(0, loop ? 0 : 1, -1, 0.0f);
  return it->second.unit.get();
}

void ScoutSspUnitMap::StopSspUnit(const std::string& name) {
  if (const auto it = _units.find(name); it != _units.end()) it->second.unit->AnimationStop();
}

void ScoutSspUnitMap::StopAllSspUnit() {
  for (auto& [name, entry] : _units) entry.unit->AnimationStop();
}

void ScoutSspUnitMap::DeleteSspUnitMap() {
  for (auto& [name, entry] : _units) entry.unit->Delete();
  _units.clear();
}

const SSPUnit* ScoutSspUnitMap::Find(const std::string& name) const {
  const auto it = _units.find(name);
  return it == _units.end() ? nullptr : it->second.unit.get();
}

}  // namespace Scout
