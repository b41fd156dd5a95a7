#pragma once

// The cut-ins' HUD on the match screen: the battle display and the skill cut-in panel, hidden
// until a cut-in shows them, and the user's SP gauge, which follows the pitch's SP points.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/EngineFwd.h"

class SkillDataActive;

namespace LeagueGame2 {

class BattleUI;
class Chara;
class LeaguePitch;
class SkillGauge;
class SkillUI;

class MatchCutInHud {
 public:
  // The screen's battle display and skill cut-in panel (their components), and the SP gauge
  // added to "BallList"; a missing one is logged and shows nothing.
  MatchCutInHud(LeaguePitch& pitch, engine::SceneObject* battle_ui, engine::SceneObject* skill_ui,
                engine::SceneObject* sp_gauge);

  // Once a frame: the SP gauge moves towards the user's points.
  void UpdateFrame();

  // What the cut-in demos set. Side 0 is the 1P gauge, any other the 2P one.
  void SetBattleUIActive(bool active);
  // Both gauges' pending damage gone and hidden, as a battle cut-in starts.
  void ResetBattleUI();
  void SetBattleUIInfo(const std::string& title);
  void SetBattleUISide(int32_t side, const Chara* chara);
  void SetBattleUIDamage(int32_t side, int32_t damage);
  void SetBattleUIApplyDamage(int32_t side);
  void SetBattleUISuccessPer(int32_t per);
  void ClearBattleUISuccessPer();
  void SetSkillUIActive(bool active);
  void SetSkillUISkill(Chara* chara, const SkillDataActive* skill, int32_t sp_point);
  void ApplyUseSkillVal();
  // The SP gauge jumps to the user's points.
  void ApplyForceSPGauge();

  // What greys the skill list's rows by the user's SP points; called with the points whenever
  // a gauge's number of full balls changes (the HUD gauge's or the skill cut-in's).
  void SetSkillPanelRefresh(std::function<void(int32_t sp_point)> refresh) {
    _skill_panel_refresh = std::move(refresh);
  }

  // The user's side's SP points on the pitch.
  int32_t UserSPPoint() const;

  // Null without their objects.
  BattleUI* GetBattleUI() { return _battle_ui; }
  SkillUI* GetSkillUI() { return _skill_ui; }
  SkillGauge* GetSPGauge() { return _sp_gauge; }

 private:
  void UpdateSkillPanel() const;

  LeaguePitch& _pitch;
  BattleUI* _battle_ui;
  SkillUI* _skill_ui;
  SkillGauge* _sp_gauge;
  std::function<void(int32_t)> _skill_panel_refresh;
};

}  // namespace LeagueGame2
