// The half-time stamina recovery: the heart confirmation dialog and the routine that sends
// the recovery, puts the new values on the map and shows the recovery banner.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

namespace LeagueHalfTime2 {

class StaminaRecDlg : public engine::Component {
 public:
  using Action = std::function<void()>;
  // The price in hearts.
  static constexpr int32_t NEED_HEART = 30;

  // Fills and wires the dialog from the user's total hearts; leaves it hidden. The shop
  // button of the no-hearts group runs `shop`.
  void Setup(Action ok, Action cancel, Action shop = {});
  void StartDlg();
  void EndDlg();

 private:
  Action _ok_action;
  Action _cancel_action;
  Action _shop_action;
  engine::ObjRef<engine::SceneObject> _rec_button_obj;
  engine::ObjRef<engine::SceneObject> _shop_button_obj;
};

// What the recovery routine needs of the half-time scene. The request answers the response
// dictionary, or none when it failed (the request layer has shown its panel by then).
class StaminaRecoveryHost {
 public:
  using Answer = std::optional<Dict>;
  // Sends the recovery request; `done` gets the answer once the queue is complete.
  virtual void SendRecoveryRequest(std::function<void(Answer)> done) = 0;
  // Puts the match record of "league_game_data" on the map (the players' new stamina).
  virtual void ApplyLeagueGameData(const Dict& league_game_data) = 0;
  virtual void UpdateUI() = 0;
  // The scene loads its own sound effects and plays them.
  virtual void PlaySe(const std::string& name) = 0;
  // Leaves for the shop, whose back key returns here (the no-hearts group's shop button).
  virtual void OpenShop() = 0;

 protected:
  ~StaminaRecoveryHost() = default;
};

// The routine the stamina button starts on the scene manager. `scene` holds the objects
// "StaminaRecDlg" and "Canvas_banner_Recovery".
engine::Routine StaminaRecoveryRoutine(engine::SceneObject* scene, StaminaRecoveryHost& host);

}  // namespace LeagueHalfTime2
