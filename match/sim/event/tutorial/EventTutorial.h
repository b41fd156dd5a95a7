#pragma once

// The opening tutorial's instruction objects as the events see them: one object at a time is
// shown over the match, which pauses until the user taps it away; an object bound to a button
// of a command panel presses that button for the user when tapped. The tutorial match
// implements it; a match without one shows nothing and nothing waits.

#include <cstddef>
#include <string>
#include <vector>

namespace LeagueGame2 {

class EventTutorial {
 public:
  // Where a bound button is looked up: nowhere, on the panel the event opened, or on the
  // command manager's active panel (a sub-panel the first button opened).
  enum class PANEL { NONE, EVENT, ACTIVE };
  virtual ~EventTutorial() = default;

  virtual void StartTutorialObj(const std::string& name, PANEL panel,
                                const std::string& button) = 0;
  // The object last started has been tapped away.
  virtual bool IsTutorialObjEnd() const = 0;
};

// A fixed run of instruction objects, each shown and waited for in turn.
class TutorialObjScript {
 public:
  struct Obj {
    std::string name;
    EventTutorial::PANEL panel = EventTutorial::PANEL::NONE;
    std::string button;
  };
  explicit TutorialObjScript(std::vector<Obj> objs) : _objs(std::move(objs)) {}
  // One frame; true once every object has been tapped away (at once without a tutorial).
  bool Step(EventTutorial* tutorial);

 private:
  std::vector<Obj> _objs;
  size_t _next = 0;
  bool _is_showing = false;
};

}  // namespace LeagueGame2
