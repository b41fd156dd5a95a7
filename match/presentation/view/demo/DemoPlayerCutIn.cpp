// The demo player's demo as a cut-in of the stage.

#include "match/presentation/view/demo/DemoPlayerCutIn.h"

#include "match/presentation/demo/LeagueDemoPlayer.h"

namespace LeagueGame2 {

// Lets a demo player's demo run as a stage cut-in, choosing banner or animations once, at
// construction, by whether the demo has a main unit; pause and clear calls go to both.
DemoPlayerCutIn::DemoPlayerCutIn(LeagueDemoPlayer& demo, std::shared_ptr<BannerSlot> banner,
                                 std::string text, bool is_loop)
    : _demo(demo),
      _stand_in(std::move(banner), std::move(text), is_loop),
      _is_stand_in(demo.GetMainUnit() == nullptr),
      _is_loop(is_loop) {}

void DemoPlayerCutIn::Play() {
  // The demo is played even when the banner stands in for it.
  _demo.PlayDemo();
  if (_is_stand_in)
    _stand_in.Play();
  else
    _stand_in.TakeDown();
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
  // Checked first, so a loop reports its end whether it shows the banner or animations.
  if (_is_loop) return true;
  return _is_stand_in ? _stand_in.IsEnd() : _demo.IsEnd();
}

}  // namespace LeagueGame2
