/*
 * Passes named flick messages on to the scout scene's slide, where -1 goes back and 1 goes on;
 * without a parent a flick is accepted but does nothing.
 */
#include "scout/menu/older/GachaFlick.h"

#include "engine/scene/ComponentRegistry.h"
#include "scout/menu/older/GachaManager.h"

namespace Gacha {

void GachaFlick::FlickRight() {
  if (_parent) _parent->SlideScout(-1);
}

void GachaFlick::FlickLeft() {
  if (_parent) _parent->SlideScout(1);
}

bool GachaFlick::OnMessage(std::string_view method, const engine::MessageArg& /*arg*/) {
  if (method == "FlickRight") {
    FlickRight();
  } else if (method == "FlickLeft") {
    FlickLeft();
  } else {
    return false;
  }
  return true;
}

PITCH_REGISTER_COMPONENT(GachaFlick)

}  // namespace Gacha
