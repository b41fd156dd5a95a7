#pragma once

// What the draw scenes share: a draw needs the scout screen's play (`NoPlayExit`), the scene
// starts once its bundle is loaded and its draw is read, it ends a frame after its pieces are
// let go, and it leaves for the result once.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/scene/CommonManager.h"
#include "engine/time/Routine.h"
#include "scout/draw/ScoutNoPlay.h"

class ButtonAction;

namespace Scout {

class ScoutDrawSceneBase : public CommonManager {
 public:
  static constexpr const char* kResultScene = "scout_result_0505";

  bool IsStartSceneOK() final;
  void StartEndScene() final;
  bool IsEndSceneOK() final { return _end_scene_flg; }
  // Releases the bundle; a scene that loaded more lets that go first.
  void DestoryScene() override;
  // Tests seed the scenes' random picks (the production's shuffle and titan's chance, the
  // first scout's offers); else each scene seeds from the clock.
  static void SetRandomSeedForTests(std::optional<int32_t> seed);

 protected:
  // `asset_key`: the bundle the start waits for and the end releases; `result_fade_in`: the
  // result's fade-in time as the fade manager takes it.
  ScoutDrawSceneBase(const char* asset_key, float result_fade_in);

  // The scene's draw is read and its parts are made.
  virtual bool IsDrawReady() const = 0;
  // Lets go of the pieces at the scene's end, the frame before it ends.
  virtual void ReleasePieces() {}
  // Stops the production just before the result loads.
  virtual void StopProduction() {}
  const char* AssetKey() const { return _asset_key; }
  // Loads the result once; later calls do nothing.
  void LeaveForResult();
  // The seed of a scene's random picks.
  static int32_t DrawSeed();
  // Sets the button's action (none clears it) and shows or hides it.
  static void BindButton(ButtonAction* button, std::function<void()> action, bool shown);

  NoPlayExit _no_play;

 private:
  engine::Routine EndSceneCoroutine();

  const char* _asset_key;
  float _result_fade_in;
  bool _can_go_to_next_scene = true;
  bool _end_scene_flg = true;
};

}  // namespace Scout
