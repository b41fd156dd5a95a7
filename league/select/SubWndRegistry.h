#pragma once

// Makers of the select scene's windows by class name. Each window folder registers its
// classes; the scene takes (or adds) the window component on the object of each of its rows.

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace League2Select {

class Main_League2Select;
class SubWnd;

// Takes or adds the window component on the object and hands it the scene manager.
using SubWndMaker = std::function<SubWnd*(engine::SceneObject& obj, Main_League2Select& root)>;

// A later registration of the same name replaces the earlier one.
void RegisterSubWnd(const std::string& class_name, SubWndMaker maker);
// Null when no maker has that name.
const SubWndMaker* FindSubWndMaker(const std::string& class_name);

template <class T>
void RegisterSubWndClass(const std::string& class_name) {
  RegisterSubWnd(class_name, [](engine::SceneObject& obj, Main_League2Select& root) -> SubWnd* {
    T* wnd = obj.GetOrAddComponent<T>();
    wnd->Startup(root);
    return wnd;
  });
}

}  // namespace League2Select
