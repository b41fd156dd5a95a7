// The background hooks passed on to BGFromAssetBundle, and their installation at start-up.
#include "display/DisplayKitHooks.h"

#include <memory>

#include "display/sprite/BGFromAssetBundle.h"
#include "engine/scene/Component.h"
#include "engine/io/Log.h"

namespace {

BGFromAssetBundle* AsBackground(engine::Component& c, const char* call) {
  auto* bg = dynamic_cast<BGFromAssetBundle*>(&c);
  if (!bg) engine::LogError(std::string("DisplayKitHooks.") + call + ": not a BGFromAssetBundle");
  return bg;
}

}  // namespace

void DisplayKitHooks::LoadBGAsset(engine::Component& bg, const std::string& ctrl_key,
                                  engine::Component& runner) {
  if (auto* background = AsBackground(bg, "LoadBGAsset")) background->LoadAsset(ctrl_key, &runner);
}

void DisplayKitHooks::SetupBG(engine::Component& bg) {
  if (auto* background = AsBackground(bg, "SetupBG")) background->Setup();
}

void InstallDisplayKitHooks() {
  GameLib::DisplayHooks::Install(std::make_shared<DisplayKitHooks>());
}
