#pragma once

// One animation of the first scout: a unit loaded from the scene's bundle that plays a set
// number of times, and may hand over to a next unit when it ends (chained mode). The player's
// play-end always lands here, so an end callback may replace itself or the chain safely.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "display/anim/SSPUnit.h"
#include "engine/EngineFwd.h"

class ScoutPieceKit;

namespace Scout {

class ScoutFirstSsp {
 public:
  using EndFunc = std::function<void()>;
  struct CallFuncRateTime {
    std::function<void()> _func;
    float _rate = 0.0f;
    float _rate_range = 0.0f;
    bool _call_flg = false;
  };

  ScoutFirstSsp();
  ScoutFirstSsp(const ScoutFirstSsp&) = delete;
  ScoutFirstSsp& operator=(const ScoutFirstSsp&) = delete;

  // The animation `name` of the kit's bundle, hidden at the origin (scaled 0.01) in the view
  // (the game manager's default when none); play count endless, shown after a chained end.
  // False (logged) when the bundle lacks it: the unit stays empty and plays nothing.
  bool Init(const ScoutPieceKit& kit, const std::string& name, engine::SceneObject* view);
  // Animation 0, `_loop_num` times (0 loops without end).
  void Play();
  void SetActive(bool active);
  void SetTexture(const std::string& material, const std::shared_ptr<engine::Texture>& texture);
  void SetPosZ(float z);
  void SetLoopNum(int loop_num) { _loop_num = loop_num; }
  void Delete();

  // In chained mode the callback runs after the next unit started; else it ends the play.
  void SetEndFunc(EndFunc end) { _end_func = std::move(end); }
  void ResetEndFunc();
  void SetNextSsp(ScoutFirstSsp* next) { _next_ssp = next; }
  // Chained mode: at its end this unit stays shown (or hides) by `keep_shown`, then the next
  // unit shows and plays.
  void SetCallNextSspOnPlayEnd(bool keep_shown);

  // A call fired once while a play of Play() passes the position rate ± range (of the end
  // frame, both ends included); ResetFuncRateTime arms it again.
  void SetFuncRateTime(std::function<void()> func, float rate, float range);
  void ResetFuncRateTime();
  // The per-frame check of the rate-time call.
  void Update();

  bool IsLoaded() const { return static_cast<bool>(_ssp._ssspr); }
  bool IsShown() const;
  SSPUnit& Unit() { return _ssp; }

 private:
  void OnPlayEnd();

  SSPUnit _ssp;
  ScoutFirstSsp* _next_ssp = nullptr;
  int _loop_num = 0;
  bool _chained = false;
  bool _active_after_stop_flg = true;
  EndFunc _end_func;
  std::optional<CallFuncRateTime> _call_func;
  bool _animation_flg = false;
  // Handed to the player's callback, so a callback outliving this unit calls nothing.
  std::shared_ptr<ScoutFirstSsp*> _self;
};

}  // namespace Scout
