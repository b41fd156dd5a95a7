// The display hooks passed on to the audio manager and BGFromAssetBundle, and their
// installation at start-up.
#include "display/DisplayKitHooks.h"

#include <memory>

#include "display/anim/SSPUnit.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "display/sprite/DelaySprite.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"

namespace {

// The hook interface passes backgrounds as plain components, so the real type is checked at run
// time. A wrong type is logged with the hook's name in `call` and gives null, on which both
// callers skip their work.
BGFromAssetBundle* AsBackground(engine::Component& c, const char* call) {
  auto* bg = dynamic_cast<BGFromAssetBundle*>(&c);
  if (!bg) engine::LogError(std::string("DisplayKitHooks.") + call + ": not a BGFromAssetBundle");
  return bg;
}

}  // namespace

bool DisplayKitHooks::IsBGMName(const std::string& scene_name) const {
  return AudioManager::BGM_LIST().contains(scene_name);
}

// The list's values are themselves optional. Nullopt therefore means either that the scene has no
// entry or that its entry holds no music name; IsBGMName tells the two apart, being true for the
// second.
std::optional<std::string> DisplayKitHooks::GetBGMName(const std::string& scene_name) const {
  const auto& list = AudioManager::BGM_LIST();
  const auto it = list.find(scene_name);
  return it == list.end() ? std::nullopt : it->second;
}

void DisplayKitHooks::PlayBgm(const std::string& name, float fade, bool loop) {
  AudioManager::PlayBgm(name, fade, loop);
}

void DisplayKitHooks::StopBgm(float fade) {
  AudioManager::StopBgm(fade);
}

bool DisplayKitHooks::IsLoadingBgm() const {
  return AudioManager::IsLoadingBgm();
}

void DisplayKitHooks::EndSence(float seconds) {
  AudioManager::EndSence(seconds);
}

bool DisplayKitHooks::IsEndScene() const {
  return AudioManager::IsEndScene();
}

// The pause handler must not create the manager object (and its "sys:" object) on its own.
void DisplayKitHooks::StopSoundBgm(float fade) {
  if (AudioManager* manager = AudioManager::InstanceIfAny()) manager->StopSoundBgm(fade);
}

// Under the same rule as StopSoundBgm, a resume without a manager does nothing instead of creating
// one.
void DisplayKitHooks::RestartSoundBgm() {
  if (AudioManager* manager = AudioManager::InstanceIfAny()) manager->RestartSoundBgm();
}

void DisplayKitHooks::SuspendLoopSe() {
  // SuspendLoopSe is a static call, so the instance is only tested for existence and the pointer
  // is not used. ResumeLoopSe does the same.
  if (AudioManager::InstanceIfAny()) AudioManager::SuspendLoopSe();
}

void DisplayKitHooks::ResumeLoopSe() {
  if (AudioManager::InstanceIfAny()) AudioManager::ResumeLoopSe();
}

void DisplayKitHooks::DiscardPrevSceneResource() {
  DelaySprite::DiscardPrevSceneResource();
}

bool DisplayKitHooks::IsDelaySpriteLoading() const {
  return DelaySprite::isNowLoading();
}

void DisplayKitHooks::LoadingEndInScene() {
  DelaySprite::LoadingEndInScene();
}

void DisplayKitHooks::EndScene() {
  DelaySprite::EndScene();
}

void DisplayKitHooks::LoadBGAsset(engine::Component& bg, const std::string& ctrl_key,
                                  engine::Component& runner) {
  if (auto* background = AsBackground(bg, "LoadBGAsset")) background->LoadAsset(ctrl_key, &runner);
}

void DisplayKitHooks::SetupBG(engine::Component& bg) {
  if (auto* background = AsBackground(bg, "SetupBG")) background->Setup();
}

// The view is created as a child of the camera object. The result is null when its template cannot
// be instantiated.
engine::SceneObject* DisplayKitHooks::CreateSSPViewObj(engine::SceneObject& camera_obj) {
  return SSPUnit::CreateSSPViewObj(&camera_obj);
}

// The hooks object has no fields: what the hooks act on lives in AudioManager, DelaySprite and the
// objects passed in, so a fresh instance carries no state to set up.
void InstallDisplayKitHooks() {
  GameLib::DisplayHooks::Install(std::make_shared<DisplayKitHooks>());
}
