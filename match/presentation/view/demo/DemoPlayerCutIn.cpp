// The demo player's demo as a cut-in of the stage.

#include "match/presentation/view/demo/DemoPlayerCutIn.h"

#include "match/presentation/demo/LeagueDemoPlayer.h"

namespace LeagueGame2 {

DemoPlayerCutIn::DemoPlayerCutIn(LeagueDemoPlayer& demo, std::shared_ptr<BannerSlot> banner,
                                 std::string text)
    : _demo(demo),
      _stand_in(std::move(banner), std::move(text), false),
      _is_stand_in(demo.GetMainUnit() == nullptr) {}

void DemoPlayerCutIn::Play() {
  _demo.PlayDemo();
  if (_is_stand_in) _stand_in.Play();
}

void DemoPlayerCutIn::SetPause(bool pause) {
  _demo.PauseDemo(pause);
  _stand_in.SetPause(pause);
}

void DemoPlayerCutIn::SetAnimPause(bool pause) {
  _demo.tmp_PauseSSP(pause);
  _stand_in.SetAnimPause(pause);
}

bool DemoPlayerCutIn::IsAnimPauseOwn() const {
  return _demo.IsPauseSSP();
}

void DemoPlayerCutIn::Clear() {
  _demo.Clear();
  _stand_in.Clear();
}

bool DemoPlayerCutIn::IsEnd() const {
  return _is_stand_in ? _stand_in.IsEnd() : _demo.IsEnd();
}

}  // namespace LeagueGame2
