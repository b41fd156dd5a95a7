// Pauser, a named pause marker: pausing a name stops the behaviours under every marker
// of that name, resuming restores them.

#pragma once

// A marker with a pause name: the static operations disable, and later restore, the
// behaviours under every marker of a name. Pause and resume do not nest.

#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class Pauser : public engine::Component {
 public:
  Pauser();
  Pauser(const Pauser& other);
  ~Pauser() override;

  const std::string& pauseName() const { return _name; }
  void SetPauseName(std::string name) { _name = std::move(name); }
  bool child_flg() const { return _child_flg; }
  void SetChildFlg(bool on) { _child_flg = on; }
  bool IsPaused() const { return _paused; }

  // self_exclusion leaves the marker's own object running; camera_exclusion keeps cameras on.
  static void Pause(std::string_view name, bool self_exclusion = false,
                    bool camera_exclusion = false);
  static void Pause(const std::vector<std::string>& names, bool self_exclusion = false,
                    bool camera_exclusion = false);
  static void Resume(std::string_view name);
  static void Resume(const std::vector<std::string>& names);
  // Whether the first marker of that name is paused; false when there is none.
  static bool IsPause(std::string_view name);
  static engine::SceneObject* GetPauserObject(std::string_view name);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void PauseSelf(bool self_exclusion, bool camera_exclusion);
  void ResumeSelf();
  static std::vector<Pauser*> Targets(std::string_view name);

  std::string _name;
  bool _child_flg = true;
  bool _paused = false;
  std::vector<engine::ObjRef<engine::Component>> _pause_behavs;
  std::vector<bool> _pause_state;
};
