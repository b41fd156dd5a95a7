// A touch button that is on or off, with change listeners.
#pragma once

// A press flips it; every change, by a press or SetIsOn, calls the listeners with the new
// value (setting the same value calls none). The child "Checkmark", when there is one, shows
// while it is on. Template property beside the button's: "isOn".

#include <functional>
#include <vector>

#include "ui/control/ButtonAction.h"

class ToggleButton : public ButtonAction {
 public:
  using Listener = std::function<void(bool is_on)>;

  bool isOn() const { return _is_on; }
  void SetIsOn(bool on);
  void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
  void RemoveAllListeners() { _listeners.clear(); }

  void Action() override;
  void Start() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void ShowCheckmark();

  bool _is_on = false;
  std::vector<Listener> _listeners;
};
