// The display kit's answers to the scene framework's display hooks (scene backgrounds for now).
#pragma once

// The display kit's side of the scene framework's hooks (core/DisplayHooks.h): what this
// folder implements so far (scene backgrounds); the other calls keep the stand-in's answers.
// Install once at start-up with InstallDisplayKitHooks().

#include "core/DisplayHooks.h"

class DisplayKitHooks : public GameLib::DisplayHooks {
 public:
  // `bg` is a BGFromAssetBundle of the scene manager's list; anything else is logged.
  void LoadBGAsset(engine::Component& bg, const std::string& ctrl_key,
                   engine::Component& runner) override;
  void SetupBG(engine::Component& bg) override;
};

void InstallDisplayKitHooks();
