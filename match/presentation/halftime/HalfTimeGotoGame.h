// The go-to-game button of half time: sends the line-up and goes back to the match.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class HttpLoader;

namespace LeagueHalfTime2 {

// What the button sends: the line-up of the formation map, encoded for the request field
// "member_change_data". The half-time scene's line-up record provides it.
class HalfTimeLineup {
 public:
  virtual std::string CreateHttpParamString() const = 0;

 protected:
  ~HalfTimeLineup() = default;
};

// On the "GotoGameButton" object, with its `ButtonAction2` and 2D collider. A press switches
// the collider off and sends the line-up; once the server took it the match scene is loaded.
// A failed request (the request layer has shown its panel) leaves the line-up on the map as
// it was and switches the collider on again, so the user can send it once more.
class HalfTimeGotoGame : public engine::Component {
 public:
  static constexpr const char* kRequestKey = "exe_update_deck_halftime";
  static constexpr const char* kRequestPath = "web/halftime2/exe_update_deck_halftime.php";

  // `lineup` must outlive the button (the scene manager owns both).
  void Setup(const HalfTimeLineup* lineup, std::function<void()> switch_to_match);
  bool IsSending() const { return _sending; }

 private:
  void OnPress();
  engine::Routine EndHalfTimeRoutine(std::string member_change_data);
  void SetColliderEnabled(bool enabled);

  const HalfTimeLineup* _lineup = nullptr;
  std::function<void()> _switch_to_match;
  std::shared_ptr<HttpLoader> _loader;
  bool _sending = false;
};

}  // namespace LeagueHalfTime2
