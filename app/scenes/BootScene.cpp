/*
 * Runs the boot scene's manager and registers the program's scenes. Two routines work side by side
 * over several frames: one stores the device's details, the other installs the shipped sounds.
 * Each ends by setting its own flag, and IsStartSceneOK holds the switch to the next scene until
 * both are set.
 */
#include "app/scenes/BootScene.h"

#include <string>

#include "app/DebugTools.h"
#include "app/run/AtHome.h"
#include "app/run/BootReset.h"
#include "app/run/UnattendedStart.h"
#include "app/scenes/BoardScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/PlaceholderScreen.h"
#include "app/scenes/StoryScene.h"
#include "chara/detail/list/ConditionManager.h"
#include "chara/growth/mixer/SkillMixerManager.h"
#include "chara/tutorial/TutorialCharaManager.h"
#include "club/ClubComponents.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/DesignedWaits.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonConfig.h"
#include "missions/MissionsComponents.h"
#include "net/device/DevicePlugin.h"
#include "scout/draw/ScoutDrawScenes.h"
#include "scout/menu/screen/GachaVer5Manager.h"
#include "shop/scene/ShopManager.h"
#include "startup/StartupScenes.h"
#include "ui/scene/FadeManager.h"

namespace app {

namespace {

// True for an empty list; the first missing file settles it as false.
bool AllShippedSoundsInstalled(const std::vector<std::string>& names, const std::string& ext) {
  for (const std::string& name : names)
    if (!engine::Files::Exists(Common::GetLocalInstallFilePath(name + ext))) return false;
  return true;
}

// Copies one shipped sound into the install folder; a file the package lacks is left out.
void CopyShippedSound(const std::string& name, const std::string& ext) {
  // A failure in here is only logged, so the caller goes on with the next sound.
  const std::string from = Common::getStreamFolderFilePath() + name + ext;
  std::string error;
  const auto bytes = engine::Files::ReadFile(from, &error);
  if (!bytes) {
    engine::LogWarning("boot: shipped sound not copied: " + from + ": " + error);
    return;
  }
  const std::string to = Common::GetLocalInstallFilePath(name + ext);
  // The folder is the target up to its last slash: "a/b/c.ext" needs "a/b". The atomic write
  // matters because the installed check looks only at existence, and a half-written file would
  // pass as installed on the next boot.
  if (!engine::Files::MakeDirs(to.substr(0, to.find_last_of('/')), engine::FileMode::Normal,
                               &error) ||
      !engine::Files::WriteFileAtomic(to, *bytes, engine::FileMode::Normal, &error))
    engine::LogError("boot: cannot write " + to + ": " + error);
}

}  // namespace

// The boot scene waits for no install and no login.
CommonManagerPage::CommonManagerPage() {
  _install_start = false;
  _check_login = false;
}

void CommonManagerPage::ResetSystem() {
  // When the reset does not run, _isEndGetDeviceInfo keeps its initial true and the start does not
  // wait for device information.
  if (!BootReset::Run()) return;
  // Cleared before the routine starts, so the scene cannot move on until the routine sets it
  // again.
  _isEndGetDeviceInfo = false;
  StartRoutine(GetDeviceInfo(), "GetDeviceInfo");
}

void CommonManagerPage::AwakeAfter() {
  ShowPlaceholder(gameObject());
}

void CommonManagerPage::InitScene() {
  StartRoutine(SetupEmbeddedSounds(), "SetupEmbeddedSounds");
}

void CommonManagerPage::StartScene() {
  FadeManager::GetInstance()->LoadLevel(_config.debug_scene ? kDebugScene : kTitleScene,
                                        FadeManager::FADE_SPEED_DEF, -FadeManager::FADE_SPEED_DEF,
                                        false);
}

// The desktop device answers the advertising id at once, from the data folder.
engine::Routine CommonManagerPage::GetDeviceInfo() {
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
  kst7203Activity& device = kst7203Activity::GetInstance();
  BootReset::SetAdverId(device.GetAdvertisingId());
  CommonConfig::SetOSVersion(device.GetOSVersion());
  CommonConfig::SetDeviceName(device.GetDevice());
  // Set last: whatever follows the boot scene can count on the id, OS version and device name
  // being stored.
  _isEndGetDeviceInfo = true;
}

engine::Routine CommonManagerPage::SetupEmbeddedSounds() {
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
  const std::vector<std::string> names = AudioManager::GetEmbeddedAudioList();
  const std::string ext = AudioManager::GetAudioFileExtension();
  // Decided once for the whole set: one missing file has every sound copied again, the present
  // ones included.
  const bool installed = AllShippedSoundsInstalled(names, ext);
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
  if (!installed) {
    // One file a frame keeps frames coming during the copy. With 20 names the routine waits 22
    // frames in all, against 2 when everything is installed.
    for (const std::string& name : names) {
      CopyShippedSound(name, ext);
      co_await engine::NextFrame{};
      // Each file's read is awaited a frame at a time by design.
      engine::DesignedWaits::Mark();
    }
  }
  if (!AudioManager::GetInstance()->setupEmbeddedAudio())
    engine::LogWarning("boot: the shipped sounds could not be set up");
  // Set even when a copy or the set-up failed, so missing sounds never hold up the boot.
  _initEnd = true;
}

void RegisterBootScene(const AppConfig& config) {
  // The config is captured by value, since the scene is built after this call, whenever it loads.
  engine::RegisterScene(kBootScene, [config] {
    engine::SceneObject* root = engine::CreateObject("CommonManager");
    root->AddComponent<CommonManagerPage>()->SetConfig(config);
  });
  RegisterStartupScenes();
  RegisterHomeScene();
  RegisterScoutMenuScenes();
  Scout::RegisterScoutDrawScenes();
  RegisterStoryScene(config);
  RegisterBoardScene(config);
  RegisterCharaListScene();
  SkillMixer::RegisterSkillMixerScene();
  // The opening's heroine tutorial.
  RegisterTutorialCharaScene();
  Shop::RegisterShopScene();
  // The missions: challenges and the owner's choice.
  RegisterMissionsScenes();
  // The club and the expeditions.
  RegisterClubScenes();
  RegisterDebugTools();
  OpenLaunchLinkAtHome(config);
  if (config.HasNoPlayer()) RegisterUnattendedStart();
}

}  // namespace app
