// What the card widgets need of subsystems built above or beside the team edit: club
// facilities, heroine portraits and the half-time scene's players.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/HookSlot.h"
#include "engine/EngineFwd.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

// The stand-in answers: no facility, no portrait drawn, no half-time scene. `app/SystemWiring.cpp`
// installs what exists.
class TeamCardHooks : public GameLib::HookSlot<TeamCardHooks> {
 public:
  struct Stamina {
    int32_t now = 0;
    int32_t max = 0;
  };

  virtual ~TeamCardHooks() = default;

  // Club facility of a card: 0 company, 1 stadium, 2 clubhouse, -1 none.
  virtual int32_t GetCharaManageType(int32_t /*man_id*/) { return -1; }

  // Portraits belong to the character screens: shows the heroine's basic face without blush
  // on the portrait object (its bundle is loaded by then).
  virtual void SetPortrait(engine::SceneObject* /*portrait*/, StdChara::CharaDataEx& /*card*/) {}

  // The half-time scene, when it is the active scene: the stamina of a player by global card
  // id (none when the player is not on its formation map).
  virtual bool IsHalfTimeScene() { return false; }
  virtual std::optional<Stamina> GetHalfTimeStamina(const std::string& /*global_man_id*/) {
    return std::nullopt;
  }
  // Whether the half-time match belongs to an event.
  virtual bool IsHalfTimeEventEnable() { return false; }
  // Opens the half-time detail window of the player shown on the detail panel.
  virtual void StartHalfTimeDetailWindow(StdChara::CharaDataEx& /*card*/) {}
};

}  // namespace Team
