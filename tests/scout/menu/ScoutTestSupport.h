#pragma once

// The scout menu tests' install folder: a temp data folder with its "db" folder, a response
// password, and master files written enciphered into it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/components/Canvas.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/InstallMaster.h"
#include "tests/support/TempFolder.h"

namespace scouttest {

class InstallFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::SetDataDir(data.path());
    Common::SetSecretKeyProvider(
        [](std::string_view entry) { return "scout-" + std::string(entry); });
    ASSERT_TRUE(engine::Files::MakeDirs(Common::GetInstallDirPath() + "db"));
  }
  void TearDown() override {
    Common::SetSecretKeyProvider(nullptr);
    engine::Files::SetDataDir("");
  }
  static void Write(const char* file, const std::string& json) {
    testsupport::WriteInstallMaster(file, json);
  }
  static DateTime At(const char* text) { return TimeManager::String2DateTime2(text); }

  testsupport::TempFolder data;
};

// The screen-space pictures under `root` that do not draw over `below`: each draws with its
// nearest canvas's layer and order, none without a canvas (path, a line each).
inline std::vector<std::string> PicturesNotOver(engine::SceneObject* root,
                                                const engine::SpriteRenderer& below) {
  std::vector<std::string> under;
  for (auto* image : root->GetComponentsInChildren<engine::UIImage>(false)) {
    const engine::Canvas* canvas = nullptr;
    for (engine::SceneObject* at = image->gameObject(); at && !canvas; at = at->parent())
      canvas = at->GetComponent<engine::Canvas>();
    if (!canvas || canvas->sortingLayerName() != below.sortingLayerName() ||
        canvas->sortingOrder() <= below.sortingOrder())
      under.push_back(image->gameObject()->Path());
  }
  return under;
}

}  // namespace scouttest
