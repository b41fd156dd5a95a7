#pragma once

// The debug tools' tests: the start-up fixture (server road, kits, data folder) with the
// debug templates and scene, and helpers to open the scene and reach its panels.

#include <gtest/gtest.h>

#include <string>

#include "core/scene/CommonManager.h"
#include "debug/DebugComponents.h"
#include "debug/scene/DebugCommandManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/startup/StartupFixture.h"

namespace debugtest {

class DebugTest : public startuptest::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    RegisterDebugComponents();
    RegisterDebugScenes();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    DebugCom::DebugCommandManager::_now_page_index = 0;
  }

  static DebugCom::DebugCommandManager* Manager() {
    return dynamic_cast<DebugCom::DebugCommandManager*>(CommonManager::Instance());
  }
  void OpenDebugScene() {
    engine::LoadSceneAsync(DebugCom::DebugCommandManager::kSceneName);
    ASSERT_TRUE(StepUntil([] { return Manager() && Manager()->IsPreparationEnd(); }));
  }
  // A component of an object at a path below the scene's root.
  template <class T>
  static T* Part(const std::string& path) {
    engine::SceneObject* root = Manager() ? Manager()->gameObject() : nullptr;
    engine::SceneObject* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
  }
};

}  // namespace debugtest
