// The one-step history: what Do, Undo and Redo leave behind, and that each change event is
// raised exactly when its flag changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/edit/history/UndoRedoManager.h"

namespace {

// Runs a script of "d" (a new step that adds its number to the value), "u" and "r"; gives
// the value, the flags and the events after each letter.
struct Trace {
  std::vector<int> values;
  std::string flags;  // per letter: "U" / "-" then "R" / "-"
  std::string events;
};

Trace RunScript(const std::string& script) {
  UndoRedoManager history;
  Trace trace;
  history.SubscribeCanUndoChange(
      [&](UndoRedoManager& m) { trace.events += m.CanUndo() ? "U+" : "U-"; });
  history.SubscribeCanRedoChange(
      [&](UndoRedoManager& m) { trace.events += m.CanRedo() ? "R+" : "R-"; });
  int value = 0;
  int next = 1;
  for (char c : script) {
    if (c == 'd') {
      const int add = next++;
      history.Do([&value, add] { value += add; }, [&value, add] { value -= add; });
    } else if (c == 'u') {
      history.Undo();
    } else {
      history.Redo();
    }
    trace.values.push_back(value);
    trace.flags +=
        std::string(history.CanUndo() ? "U" : "-") + (history.CanRedo() ? "R" : "-") + " ";
  }
  return trace;
}

TEST(UndoRedoManagerTest, KeepsOneStepAndRaisesEventsOnRealChangesOnly) {
  struct Case {
    std::string script;
    std::vector<int> values;
    std::string flags;
    std::string events;
  };
  const std::vector<Case> cases = {
      // Two edits, then undo: only the second is taken back; a second undo does nothing.
      {"ddu", {1, 3, 1}, "U- U- -R ", "U+U-R+"},
      {"dduu", {1, 3, 1, 1}, "U- U- -R -R ", "U+U-R+"},
      // Edit, undo, redo, undo: the state alternates, and so do the buttons.
      {"duru", {1, 0, 1, 0}, "U- -R U- -R ", "U+U-R+R-U+U-R+"},
      // Nothing to take back or to apply again: nothing happens, no event.
      {"ur", {0, 0}, "-- -- ", ""},
      // A new edit after an undo drops the step that could be applied again.
      {"dud", {1, 0, 2}, "U- -R U- ", "U+U-R+U+R-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Trace trace = RunScript(c.script);
    EXPECT_EQ(trace.values, c.values);
    EXPECT_EQ(trace.flags, c.flags);
    EXPECT_EQ(trace.events, c.events);
  }
}

TEST(UndoRedoManagerTest, TheFlagIsSetBeforeTheCommandRunsAndUnsubscribedHandlersStayQuiet) {
  UndoRedoManager history;
  bool seen_in_do = false;
  int events = 0;
  const auto id = history.SubscribeCanUndoChange([&](UndoRedoManager&) { ++events; });
  history.Do([&] { seen_in_do = history.CanUndo(); }, [] {});
  EXPECT_TRUE(seen_in_do);
  EXPECT_EQ(events, 1);
  history.Unsubscribe(id);
  history.Undo();
  EXPECT_EQ(events, 1);
}

}  // namespace
