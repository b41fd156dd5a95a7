#pragma once

// The posting windows are made from their template with their component (added when the
// template lacks it); null, logged under `who`, when the template does not load.

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"

template <class Window>
Window* MakePostingWindow(const char* who) {
  engine::SceneObject* obj = engine::Instantiate(Window::TEMPLATE);
  if (!obj) {
    engine::LogError(std::string(who) + ": the template " + Window::TEMPLATE +
                     " could not be made");
    return nullptr;
  }
  return CommonScene::Add_OR_GetComponent<Window>(obj);
}
