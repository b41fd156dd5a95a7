#pragma once

// The production's animation pieces. Each owns its units from the scout bundle and reports the
// end of its animation to the scene only through the play-end callback the scene hands it.

#include <array>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "scout/draw/production/ScoutPieceKit.h"

namespace engine {
class Random;
}  // namespace engine

// The twelve falling heroines, with a close-up for each lucky one.
class Scout_0 {
 public:
  static constexpr int SD_CHARA_NUM = 12;
  // The three animations a frame apart, then the slots one texture a frame; `kit` must
  // outlive it.
  engine::Routine Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc end_func);
  void SetActive(bool active);
  // Fall sounds on their frames; a frame the player skips is not caught up.
  void Update();
  // Key-frame data "<...NN>,<L|R>": the close-up of slot NN when that entry is lucky.
  void SSPUserDataCallback(const std::string& text);
  void Delete();
  bool IsFocus() const { return _isFocus; }
  const SSPUnit& Falling() const { return _ssp; }

 private:
  void EndAtuSSPCallback();

  SSPUnit _ssp;
  SSPUnit _atu_ssp_L;
  SSPUnit _atu_ssp_R;
  ScoutPieceKit::EndFunc _end_func;
  std::vector<bool> _call_se_flg;
  std::vector<int> _call_se_frame;
  engine::ObjRef<engine::SceneObject> _blackBack;
  std::array<engine::ObjRef<engine::SceneObject>, SD_CHARA_NUM> _focusChara;
  bool _isEndLoad = false;
  bool _isFocus = false;
};

// The cut-in between the fall and the waiting loop.
class Scout_Atari_1 {
 public:
  void Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc end_func);
  void SetEndFunc(ScoutPieceKit::EndFunc end_func);
  void SetActive(bool active);
  void Delete() { _ssp.Delete(); }

 private:
  SSPUnit _ssp;
};

// A lucky cut-in of the kit that no scene places: "scout_gekiatu" once, then
// "scout_gekiatu_roop" four times, then the end callback.
class Scout_Atari_2 {
 public:
  static constexpr int LOOP_TIMES = 4;
  void Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc end_func);
  void SetActive(bool active);
  void Delete();
  const SSPUnit& Opening() const { return _ssp; }
  const SSPUnit& Loop() const { return _ssp_loop; }

 private:
  SSPUnit _ssp;
  SSPUnit _ssp_loop;
};

// The close-up loop "scout_gekiatu_roop2" of the kit, looping while shown; no scene places it.
class Scout_Gekiatu_loop2 {
 public:
  void Init(const ScoutPieceKit& kit);
  void SetActive(bool active);
  void Delete() { _ssp.Delete(); }
  const SSPUnit& Animation() const { return _ssp; }

 private:
  SSPUnit _ssp;
};

// The waiting loop with its background, the titan's run and the Corvo animation.
class Scout_1 {
 public:
  static constexpr float INIT_POS_X = -4.0f;
  static constexpr float INIT_POS_Y = -0.1f;
  static constexpr float END_POS_X = 15.0f;
  static constexpr float RESTART_POS_X = -12.0f;

  // `touch_end_func` is called when the Corvo animation ends.
  // The waiting loop's slots through the fast swap, one texture a frame.
  engine::Routine Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc touch_end_func,
            engine::Random& random);
  // The titan shows on 81..99 of a draw from 0..99, and only when a drawn entry is lucky.
  void SetActive(bool active, bool titan);
  void CallTouch();
  void Update();
  void Delete();
  bool IsTitanShown() const;
  float TitanX() const;

 private:
  SSPUnit _ssp;
  SSPUnit _fade;
  SSPUnit _ssp_bg;
  SSPUnit _titan;
  SSPUnit _corvo;
  engine::Random* _random = nullptr;
  bool _titan_se_flg = false;
};

// One reveal ("scout_3" once, then its loop "scout_4") of the current drawn heroine.
class Scout_2 {
 public:
  void Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc end_func);
  void SetActive(bool active);
  void ActiveFalse();
  void Update();
  void Delete();
  const SSPUnit& Reveal() const { return _ssp_scout3; }

 private:
  void ShowEmblem(SSPUnit& unit, bool atari, bool with_effect);

  SSPUnit _ssp_scout3;
  SSPUnit _ssp_scout4;
  ScoutPieceKit::EndFunc _end_func;
  bool _se_finish_flg = false;
};

// The finale over the heroines not drawn.
class Scout_3 {
 public:
  void Init(const ScoutPieceKit& kit, ScoutPieceKit::EndFunc end_func);
  void SetActive(bool active);
  void Delete() { _ssp_scout.Delete(); }
  // Animation 1 for fewer than two drawn heroines, else 0.
  static int FinaleAnimation(int scout_num);

 private:
  SSPUnit _ssp_scout;
};
