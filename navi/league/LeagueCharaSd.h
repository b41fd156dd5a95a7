#pragma once

// The small running heroine: three sprite-animation slots (run, two jumps) under parent
// objects of their own, one shown at a time, textured with the heroine's face, head and
// uniform. It is a touch button; the pages that show it step through the slots on a press.
//
// Template properties (besides the button's): "charaParent" (the three slot parents);
// "sortingLayer" and "sortingOrder", where the installed animations draw (their own sorting
// otherwise), above the box the figure stands in.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class SSPUnit;

namespace League {

class LeagueCharaSd : public ButtonAction {
 public:
  enum class ANIMATION_TYPE : int32_t { NONE = -1, RUN = 0, JUMP1 = 1, JUMP2 = 2 };
  static constexpr int32_t ANIMATION_NUM = 3;
  using TexturePtr = std::shared_ptr<engine::Texture>;

  int32_t GetRandomWaitFrame() const { return _random_wait_frame; }
  void SetRandomWaitFrame(int32_t frames) { _random_wait_frame = frames; }
  ANIMATION_TYPE GetAnimationType() const { return _animation_type; }
  void SetAnimationType(ANIMATION_TYPE type) { _animation_type = type; }
  SSPUnit* GetSSP(ANIMATION_TYPE slot) const;
  engine::SceneObject* GetCharaParent(ANIMATION_TYPE slot) const;

  // Installs the unit in the slot (the current one from now), places the slot's parent,
  // swaps the textures given (both uniform ones or neither; a black head without one) and
  // hangs the unit's view object under the parent.
  void SetSdChara(std::shared_ptr<SSPUnit> unit, const TexturePtr& face, const TexturePtr& head,
                  const TexturePtr& uniform0, const TexturePtr& uniform1, engine::Vec3 position,
                  engine::Vec3 scale, engine::SceneObject* holder, ANIMATION_TYPE slot);
  // The same without textures, always placed under the run slot's parent.
  void SetSSP(std::shared_ptr<SSPUnit> unit, engine::Vec3 position, engine::Vec3 scale,
              engine::SceneObject* holder, ANIMATION_TYPE slot);
  // New textures on an installed slot, then the run animation plays.
  void SetSdChara(const TexturePtr& face, const TexturePtr& head, const TexturePtr& uniform0,
                  const TexturePtr& uniform1, ANIMATION_TYPE slot);
  void PlaySdChara(ANIMATION_TYPE slot, int32_t animation, int32_t times, int32_t start_frame,
                   float rate);
  // The slot stands on its first frame, paused; the others are stopped and hidden.
  void ChangeAnimationType(ANIMATION_TYPE slot);
  void PauseSdChara(bool pause, ANIMATION_TYPE slot);
  void StopSdChara(ANIMATION_TYPE slot);
  bool CheckPlaySdChara(ANIMATION_TYPE slot) const;
  bool CheckPauseSdChara(ANIMATION_TYPE slot) const;

  void ReadProperties(const engine::PropertyReader& reader) override;

  std::array<engine::ObjRef<engine::SceneObject>, ANIMATION_NUM> _chara_parent;
  std::array<std::shared_ptr<SSPUnit>, ANIMATION_NUM> _ssp;
  ANIMATION_TYPE _animation_type = ANIMATION_TYPE::NONE;
  // Empty: the animations keep their own sorting.
  std::string _sorting_layer;
  int32_t _sorting_order = 0;
  int32_t _random_wait_frame = 0;
  int32_t _pass_frame = 0;
  bool _is_set = false;

 private:
  void Install(std::shared_ptr<SSPUnit> unit, engine::Vec3 position, engine::Vec3 scale,
               engine::SceneObject* holder, ANIMATION_TYPE slot, ANIMATION_TYPE placed_under);
  static void SwapTextures(SSPUnit& unit, const TexturePtr& face, const TexturePtr& head,
                           const TexturePtr& uniform0, const TexturePtr& uniform1);
};

}  // namespace League
