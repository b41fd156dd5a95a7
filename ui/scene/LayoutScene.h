#pragma once

// Registers a scene built from one layout template whose root carries the scene's manager.
// A missing template is logged and the scene still gets a bare root with the manager, so the
// switch never lands on an empty scene.

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

template <class Manager>
void RegisterLayoutScene(const char* scene_name, const char* layout, const char* root_name) {
  engine::RegisterScene(scene_name, [layout, root_name] {
    engine::SceneObject* root = engine::Instantiate(layout);
    if (!root) {
      engine::LogError(std::string(root_name) + ": no layout " + layout);
      root = engine::CreateObject(root_name);
      root->AddComponent<Manager>();
    }
    root->SetName(root_name);
  });
}
