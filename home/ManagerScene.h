#pragma once

// A scene whose layout template leaves the manager to code: the manager goes on the root
// (named "CommonManager"); without the layout (logged) it runs on an empty object and logs
// what it misses. The home and the start-up scenes register theirs this way.

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

template <class Manager>
void RegisterManagerScene(const char* scene, const char* layout) {
  engine::RegisterScene(scene, [layout] {
    engine::SceneObject* root = engine::Instantiate(layout);
    if (!root) root = engine::CreateObject("CommonManager");
    root->SetName("CommonManager");
    root->AddComponent<Manager>();
  });
}
