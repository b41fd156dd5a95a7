#pragma once

// What every production piece shares: the animation templates of the scout bundle and the
// standard set-up of one animation unit (loaded hidden at the origin on the piece's layer,
// scaled to the scene).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "display/anim/SSPUnit.h"
#include "engine/EngineFwd.h"

class ScoutPieceKit {
 public:
  static constexpr const char* SSP_ID = "_scout";
  // Takes the play-end's controlled object; true keeps it.
  using EndFunc = std::function<bool(engine::SceneObject*)>;

  // The templates of the scout bundle, or of the bundle at `bundle_path`, go under `parent`,
  // which stays hidden.
  ScoutPieceKit(engine::SceneObject* parent, std::string layer);
  ScoutPieceKit(engine::SceneObject* parent, std::string layer, std::string_view bundle_path);
  const engine::SceneObject* Find(const std::string& name) const;
  const std::string& Layer() const { return _layer; }

  // False (logged) when the bundle has no such animation: the unit stays empty.
  bool Setup(SSPUnit& unit, const std::string& name, float scale = 0.01f,
             engine::SceneObject* view = nullptr) const;
  static void SetEnd(SSPUnit& unit, EndFunc end);
  static void Show(SSPUnit& unit, bool shown);
  // Hide, show and play from the start (`times` 0 loops without end).
  static void Restart(SSPUnit& unit, int times, int anim = 0);
  static int CurrentFrame(const SSPUnit& unit);
  static int LastFrame(const SSPUnit& unit);

 private:
  std::map<std::string, engine::SceneObject*> _templates;
  std::string _layer;
};
