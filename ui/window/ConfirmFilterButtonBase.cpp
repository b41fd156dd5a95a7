// The filter switch's states and press.
#include "ui/window/ConfirmFilterButtonBase.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/touch/ChildRef.h"

// Keeps a three-state switch in step with what it shows: SetFilterState stores the state,
// activates the object whose index equals the state's value and marks the button invalid in
// DISABLE. A press runs UpdateFilterState before the base button's action, so that action already
// finds the new state. ReadProperties only stores the paths and the starting state, and Awake
// resolves the paths; the look is applied by SetFilterState, called directly or through Init.
void ConfirmFilterButtonBase::SetFilterState(FILTER_STATE a_state) {
  _filter_state = a_state;
  for (size_t i = 0; i < _obj_state.size(); ++i)
    if (engine::SceneObject* o = _obj_state[i].get())
      o->SetActive(static_cast<size_t>(a_state) == i);
  _invalid_flg = a_state == FILTER_STATE::DISABLE;
}

bool ConfirmFilterButtonBase::UpdateFilterState() {
  switch (_filter_state) {
    case FILTER_STATE::OFF:
      SetFilterState(FILTER_STATE::ON);
      return true;
    case FILTER_STATE::ON:
      SetFilterState(FILTER_STATE::OFF);
      return true;
    case FILTER_STATE::DISABLE:
      break;
  }
  return false;
}

void ConfirmFilterButtonBase::Action() {
  UpdateFilterState();
  ButtonAction::Action();
}

void ConfirmFilterButtonBase::Awake() {
  for (size_t i = 0; i < _state_paths.size(); ++i)
    ChildRef::Resolve(_obj_state[i], gameObject(), _state_paths[i]);
}

void ConfirmFilterButtonBase::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  const std::vector<std::string> paths = reader.GetStringList("stateObjects");
  // An empty list is accepted and leaves the paths as they are. A list of two is refused whole, so
  // the copy below never runs past the three slots.
  if (!paths.empty() && paths.size() != _state_paths.size())
    reader.Error("stateObjects needs three paths (disable, off, on)");
  else
    for (size_t i = 0; i < paths.size(); ++i) _state_paths[i] = paths[i];
  const int state = reader.GetInt("filterState", static_cast<int>(_filter_state));
  if (state < 0 || state > 2)
    reader.Error("filterState must be 0..2");
  else
    _filter_state = static_cast<FILTER_STATE>(state);
}

void ConfirmTrainingMenuFilterButton::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmFilterButtonBase::ReadProperties(reader);
  _filter = reader.GetInt("filter", _filter);
}

PITCH_REGISTER_COMPONENT(ConfirmTrainingMenuFilterButton)
