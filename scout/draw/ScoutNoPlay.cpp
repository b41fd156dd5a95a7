/*
 * Remembers that a draw scene has no play, and sends the player back when the scene starts.
 */
#include "scout/draw/ScoutNoPlay.h"

#include <string>

#include "engine/io/Log.h"
#include "ui/scene/FadeManager.h"

namespace Scout {

void NoPlayExit::Mark(std::string_view who) {
  engine::LogError(std::string(who) + ": no scout play to draw; going back");
  _marked = true;
}

bool NoPlayExit::LeaveIfMarked() const {
  if (!_marked) return false;
  FadeManager::GetInstance()->GoBack(FadeManager::FADE_SPEED_DEF);
  return true;
}

}  // namespace Scout
