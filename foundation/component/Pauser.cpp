// Pauser: the list of live markers, collecting and disabling their behaviours on pause,
// and restoring each one's former state on resume.

#include "foundation/component/Pauser.h"

#include <algorithm>

#include "engine/draw/components/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(Pauser)

namespace {

// Every live marker, in order of creation.
std::vector<Pauser*>& AllTargets() {
  // Built on first use, so a marker can register itself however early it is constructed.
  static std::vector<Pauser*> targets;
  return targets;
}

// Takes enabled components only, so one that was already off before the pause is never recorded
// and stays off after the resume.
void CollectEnabled(const engine::SceneObject& obj, bool with_children,
                    std::vector<engine::Component*>& out) {
  for (engine::Component* c : obj.GetComponents<engine::Component>()) {
    if (c->enabled()) out.push_back(c);
  }
  if (!with_children) return;
  for (engine::SceneObject* child : obj.children()) {
    for (engine::Component* c : child->GetComponentsInChildren<engine::Component>(false)) {
      if (c->enabled()) out.push_back(c);
    }
  }
}

}  // namespace

Pauser::Pauser() {
  AllTargets().push_back(this);
}

// Registers the copy as a marker of its own. The pause flag and the saved lists are not copied, so
// a copy of a paused marker starts unpaused with nothing to restore.
Pauser::Pauser(const Pauser& other)
    : engine::Component(other), _name(other._name), _child_flg(other._child_flg) {
  AllTargets().push_back(this);
}

Pauser::~Pauser() {
  // Without this the list would keep a pointer to a destroyed marker, and the next lookup by name
  // would read it.
  std::erase(AllTargets(), this);
}

void Pauser::ReadProperties(const engine::PropertyReader& reader) {
  _name = reader.GetString("pauseName", _name);
  _child_flg = reader.GetBool("child_flg", _child_flg);
}

// Returns a new list, so a marker created while a caller loops over the result does not disturb
// that loop.
std::vector<Pauser*> Pauser::Targets(std::string_view name) {
  std::vector<Pauser*> out;
  for (Pauser* p : AllTargets()) {
    if (p->_name == name) out.push_back(p);
  }
  return out;
}

void Pauser::Pause(std::string_view name, bool self_exclusion, bool camera_exclusion) {
  for (Pauser* p : Targets(name)) p->PauseSelf(self_exclusion, camera_exclusion);
}

void Pauser::Pause(const std::vector<std::string>& names, bool self_exclusion,
                   bool camera_exclusion) {
  for (const std::string& name : names) Pause(name, self_exclusion, camera_exclusion);
}

void Pauser::Resume(std::string_view name) {
  for (Pauser* p : Targets(name)) p->ResumeSelf();
}

void Pauser::Resume(const std::vector<std::string>& names) {
  for (const std::string& name : names) Resume(name);
}

// Looks at the oldest marker of the name only; later ones may be in another state, for instance
// when created after the pause.
bool Pauser::IsPause(std::string_view name) {
  const auto targets = Targets(name);
  return !targets.empty() && targets.front()->_paused;
}

engine::SceneObject* Pauser::GetPauserObject(std::string_view name) {
  const auto targets = Targets(name);
  return targets.empty() ? nullptr : targets.front()->gameObject();
}

void Pauser::PauseSelf(bool self_exclusion, bool camera_exclusion) {
  // A second pause must stop here: it would find only what is still enabled and overwrite the
  // saved list, and the resume would then leave the rest disabled.
  if (_paused || !gameObject()) return;
  std::vector<engine::Component*> behaviours;
  CollectEnabled(*gameObject(), _child_flg, behaviours);
  _paused = true;
  _pause_behavs.assign(behaviours.begin(), behaviours.end());
  // Every collected component was enabled, so each saved state is true.
  _pause_state.assign(behaviours.size(), true);
  for (engine::Component* c : behaviours) {
    // Skipped components stay in the saved list, so a resume enables them too, even if other code
    // has turned them off meanwhile.
    if (self_exclusion && c->gameObject() == gameObject()) continue;
    // False for everything but a camera under camera_exclusion. The marker is itself a component
    // of its object and can be disabled here; resuming still works, since it goes through the
    // static list.
    c->SetEnabled(camera_exclusion && dynamic_cast<engine::Camera*>(c) != nullptr);
  }
}

void Pauser::ResumeSelf() {
  if (!_paused) return;
  for (std::size_t i = 0; i < _pause_behavs.size(); ++i) {
    // A reference that has become null during the pause is passed over.
    if (engine::Component* c = _pause_behavs[i].get()) c->SetEnabled(_pause_state[i]);
  }
  _pause_behavs.clear();
  _pause_state.clear();
  _paused = false;
}
