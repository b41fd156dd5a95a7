#pragma once

// The user's action points and combos of a match: the total (kept in 0..ACTION_POINT_MAX), the
// combo that multiplies each gain in the Lune mode, and which side the combo last saw on the
// ball. Sums are taken in 64 bits and clamped, so no rate or combo from the server can wrap
// them. What shows them is a hook the HUD gives; a headless match has none.

#include <cstdint>

#include "match/sim/event/EventActionCombo.h"

namespace LeagueGame2 {

class Chara;
class LeagueContext;

enum class LEAGUE_GAME_MODE : int32_t { NORMAL = 0, LUNE = 1, ARCHE = 2 };

// The point display, the combo display and the combo multiplier of the HUD.
class ActionPointHud {
 public:
  virtual ~ActionPointHud() = default;
  virtual void SetVisible(bool point, bool combo, bool combo_rate) = 0;
  // The total text at once.
  virtual void ShowTotal(int32_t total) = 0;
  // Stops a running total count-up; true when one ran.
  virtual bool StopCountUp() = 0;
  virtual void CountUpTotal(int32_t from, int32_t to) = 0;
  // The gain pop-up with the combo it was multiplied by (a new one replaces the running one).
  virtual void PlayGain(int32_t gain, int32_t combo_cnt) = 0;
  virtual void PlayComboIn(int32_t combo_cnt) = 0;
  // Forced: the combo display hides at once, else it plays out.
  virtual void PlayComboOut(bool forced) = 0;
};

// The events reach the combo through EventActionCombo.
class ActionPointObj : public EventActionCombo {
 public:
  static constexpr int32_t ACTION_POINT_MAX = 999'999'999;

  // The match the combo rule asks for the ball holder, and its game mode.
  void Init(LeagueContext& league, LEAGUE_GAME_MODE mode);
  void SetHud(ActionPointHud* hud) { _hud = hud; }
  void SetActionPointRate(float rate) { _action_point_rate = rate; }
  void SetEnable(bool enable);
  void Startup();
  void ApplyEnable();

  void SetActionPoint(int64_t value, bool is_update_disp);
  // Adds value x rate (truncated) x max(combo, 1) to the total and shows the gain; a rate that
  // gives no finite gain adds nothing.
  void AddActionPoint(int32_t value);
  int32_t GetActionPointTotal() const { return _action_point_total; }
  int32_t GetActionComboCnt() const { return _action_combo_cnt; }
  // From a save record: negative counts 0.
  void SetActionComboCnt(int32_t count);
  void AddActionComboCnt(int32_t value);
  // Counts a combo step for the player (the ball holder when none) of the user's side in the
  // Lune mode; otherwise nothing.
  void AddActionComboCntCheck(const Chara* chara, int32_t value);
  void ResetActionComboCnt(bool forced) override;
  // Clears the combo once the ball (the player's, else the holder's side; -1 loose) changed
  // sides since the last check.
  void UpdateActionComboResetCheck(const Chara* chara) override;
  void SetActionComboTeamId_force(int32_t team_id) override { _action_combo_team_id = team_id; }
  int32_t GetActionComboTeamId() const { return _action_combo_team_id; }
  bool IsEnable() const { return _enable; }

 private:
  const Chara* HolderOr(const Chara* chara) const;

  LeagueContext* _league = nullptr;
  ActionPointHud* _hud = nullptr;
  LEAGUE_GAME_MODE _mode = LEAGUE_GAME_MODE::NORMAL;
  int32_t _action_point_total = 0;
  int32_t _action_combo_cnt = 0;
  int32_t _action_combo_team_id = 0;
  float _action_point_rate = 1.0f;
  bool _enable = false;
  bool _is_startup = false;
};

}  // namespace LeagueGame2
