// Hands the GUI pass to the title's take-over input.
#pragma once

#include "engine/gui/Gui.h"
#include "engine/scene/ObjRef.h"

namespace Title {

class TitleManager2;

class TitleGuiPass : public engine::GuiBehaviour {
 public:
  void SetOwner(TitleManager2* owner) { _owner = owner; }
  void OnGUI() override;

 private:
  engine::ObjRef<TitleManager2> _owner;
};

}  // namespace Title
