// The three-state filter switch of filter windows: disabled, off, on; a press toggles it.
#pragma once

#include <array>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

// One object per state shows the state; DISABLE makes the button invalid. Template
// properties beside the button's: "stateObjects" (three child paths: disable, off, on),
// "filterState" (0..2).
class ConfirmFilterButtonBase : public ButtonAction {
 public:
  enum class FILTER_STATE { DISABLE = 0, OFF = 1, ON = 2 };

  FILTER_STATE FilterState() const { return _filter_state; }
  void Init(FILTER_STATE a_state) { SetFilterState(a_state); }
  void SetFilterState(FILTER_STATE a_state);
  // OFF <-> ON; false (nothing changed) in DISABLE.
  bool UpdateFilterState();
  virtual int GetFilter() const = 0;

  void Action() override;
  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::array<engine::ObjRef<engine::SceneObject>, 3> _obj_state;

 private:
  FILTER_STATE _filter_state = FILTER_STATE::OFF;
  std::array<std::string, 3> _state_paths;
};

// Template property "filter".
class ConfirmTrainingMenuFilterButton : public ConfirmFilterButtonBase {
 public:
  int GetFilter() const override { return _filter; }
  void ReadProperties(const engine::PropertyReader& reader) override;

  int _filter = 0;
};
