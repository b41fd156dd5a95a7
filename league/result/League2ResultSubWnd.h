#pragma once

// The base of the result scene's step windows: each is added as a component to a fixed scene
// object of the layout and opened through Main_League2Result::SetActiveSubWnd.

#include "engine/scene/Component.h"

namespace League2Result {

class Main_League2Result;

class SubWnd : public engine::Component {
 public:
  virtual void Startup(Main_League2Result& root) { _root = &root; }
  virtual void StartWnd() {}
  void SetActive(bool enable);

 protected:
  Main_League2Result* _root = nullptr;
};

}  // namespace League2Result
