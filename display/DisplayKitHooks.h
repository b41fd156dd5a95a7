// The display kit's answers to the scene framework's display hooks.
#pragma once

// The display kit's side of the scene framework's hooks (core/DisplayHooks.h): scene music
// and the end-of-scene sound fade (AudioManager), the pause and resume of sound, runtime image
// sheets (DelaySprite), scene backgrounds, the sprite-animation view (SSPUnit). Install once at
// start-up with InstallDisplayKitHooks().

#include "core/DisplayHooks.h"

class DisplayKitHooks : public GameLib::DisplayHooks {
 public:
  bool IsBGMName(const std::string& scene_name) const override;
  std::optional<std::string> GetBGMName(const std::string& scene_name) const override;
  void PlayBgm(const std::string& name, float fade, bool loop) override;
  void StopBgm(float fade) override;
  bool IsLoadingBgm() const override;
  void EndSence(float seconds) override;
  bool IsEndScene() const override;
  void StopSoundBgm(float fade) override;
  void RestartSoundBgm() override;
  void SuspendLoopSe() override;
  void ResumeLoopSe() override;

  void DiscardPrevSceneResource() override;
  bool IsDelaySpriteLoading() const override;
  void LoadingEndInScene() override;
  void EndScene() override;

  // `bg` is a BGFromAssetBundle of the scene manager's list; anything else is logged.
  void LoadBGAsset(engine::Component& bg, const std::string& ctrl_key,
                   engine::Component& runner) override;
  void SetupBG(engine::Component& bg) override;

  engine::SceneObject* CreateSSPViewObj(engine::SceneObject& camera_obj) override;
};

void InstallDisplayKitHooks();
