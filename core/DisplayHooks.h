#pragma once

// What the scene framework needs of the display kit (audio manager, delayed pictures, scene
// backgrounds, the sprite-animation view). display/ links this library, so it implements this
// class and installs it at start-up (DisplayHooks::Install). Until then the base stands in: no
// scene music table, nothing loading, nothing to end.

#include <optional>
#include <string>

#include "core/HookSlot.h"
#include "engine/EngineFwd.h"

namespace GameLib {

class DisplayHooks : public HookSlot<DisplayHooks> {
 public:
  virtual ~DisplayHooks() = default;

  // --- AudioManager ---
  // The scene-music table (BGM_LIST). An entry may hold no name (the scene is silent), so
  // whether a scene has an entry and the name it holds are asked apart.
  virtual bool IsBGMName(const std::string& /*scene_name*/) const { return false; }
  // The name of the scene's entry; none for an entry without a name or no entry at all.
  virtual std::optional<std::string> GetBGMName(const std::string& /*scene_name*/) const {
    return std::nullopt;
  }
  virtual void PlayBgm(const std::string& /*name*/, float /*fade*/, bool /*loop*/) {}
  virtual void StopBgm(float /*fade*/) {}
  virtual bool IsLoadingBgm() const { return false; }
  virtual void EndSence(float /*seconds*/) {}
  virtual bool IsEndScene() const { return false; }
  virtual void StopSoundBgm(float /*fade*/) {}
  virtual void RestartSoundBgm() {}
  virtual void SuspendLoopSe() {}
  virtual void ResumeLoopSe() {}

  // --- DelaySprite ---
  virtual void DiscardPrevSceneResource() {}
  virtual bool IsDelaySpriteLoading() const { return false; }
  virtual void LoadingEndInScene() {}
  virtual void EndScene() {}

  // --- BGFromAssetBundle: `bg` is such a component of the scene manager's _bgAry ---
  virtual void LoadBGAsset(engine::Component& /*bg*/, const std::string& /*ctrl_key*/,
                           engine::Component& /*runner*/) {}
  virtual void SetupBG(engine::Component& /*bg*/) {}

  // --- SSPUnit: the sprite-animation view object under a camera object ---
  virtual engine::SceneObject* CreateSSPViewObj(engine::SceneObject& /*camera_obj*/) {
    return nullptr;
  }
};

}  // namespace GameLib
