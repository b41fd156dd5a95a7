#pragma once

// The older scout scene's flick receiver: a flick to the right slides back, to the left on.
// The flick gesture calls these by name.

#include "ui/touch/Flick.h"

namespace Gacha {

class GachaManager;

class GachaFlick : public Flick {
 public:
  void SetParent(GachaManager* parent) { _parent = parent; }
  void FlickRight();
  void FlickLeft();

  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;

 private:
  GachaManager* _parent = nullptr;
};

}  // namespace Gacha
