// Stepping a run of tutorial instruction objects.

#include "match/sim/event/tutorial/EventTutorial.h"

namespace LeagueGame2 {

// When an object has been tapped away, the next one starts in the same call, so no frame passes
// between them without an instruction.
bool TutorialObjScript::Step(EventTutorial* tutorial) {
  if (!tutorial) return true;
  if (_is_showing) {
    if (!tutorial->IsTutorialObjEnd()) return false;
    _is_showing = false;
    ++_next;
  }
  if (_next >= _objs.size()) return true;
  const Obj& obj = _objs[_next];
  tutorial->StartTutorialObj(obj.name, obj.panel, obj.button);
  _is_showing = true;
  return false;
}

}  // namespace LeagueGame2
