// Pause-group counts over Pauser.
#include "ui/window/PauseCount.h"

#include <map>

#include "engine/io/Log.h"
#include "foundation/component/Pauser.h"

namespace PauseCount {

namespace {
// Counts the holders of each group in one shared map, calling Pauser only when a count leaves zero
// or returns to it. Two Holds and two Releases give 1, 2, 1, 0: the first Hold pauses, the second
// Release resumes.
std::map<std::string, int>& Counts() {
  static std::map<std::string, int> counts;
  return counts;
}
}  // namespace

void Hold(const std::string& group) {
  if (Counts()[group]++ == 0) Pauser::Pause(group, false, true);
}

void Release(const std::string& group) {
  auto it = Counts().find(group);
  if (it == Counts().end() || it->second <= 0) {
    engine::LogWarning("PauseCount: release of '" + group + "' that holds no pause");
    return;
  }
  if (--it->second == 0) {
    Counts().erase(it);
    Pauser::Resume(group);
  }
}

int Holds(const std::string& group) {
  auto it = Counts().find(group);
  return it == Counts().end() ? 0 : it->second;
}

void Reset() {
  Counts().clear();
}

}  // namespace PauseCount
