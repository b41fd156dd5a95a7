#pragma once

// The battle display of the cut-ins: both players' stamina gauges with the damage they take
// ("left" the home side, "right" the away side), the success rate and the cut-in's title under
// "successRatio". The cut-in demo player fills it and applies the damage from its timeline.
// Its layout is the template "League/BattleUI".

#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"

namespace LeagueGame2 {

class BattleCharaGauge;
class Chara;

class BattleUI : public engine::Component {
 public:
  // Takes or adds the gauges on "left" (1P) and "right" (2P).
  void Startup();
  // No damage pending on either gauge, the counters hidden.
  void Reset();
  // A null player hides that side's gauge.
  void Set1P(const Chara* chara);
  void Set2P(const Chara* chara);
  // The label "text_skillName" anywhere under "successRatio".
  void SetInfo(const std::string& text);
  void SetSuccessPer(int32_t value);
  // No rate: its digits and "percent" hidden, the title left.
  void ClearSuccessPer();
  // Index 0 is the 1P gauge, any other the 2P one; nothing shows until it is applied.
  void SetDamage(int32_t index, int32_t value);
  void SetApplyDamage(int32_t index);
  void SetActive(bool active);

  BattleCharaGauge* GetGauge(int32_t index) const { return index == 0 ? _gauge_1p : _gauge_2p; }

 private:
  static void SetSide(BattleCharaGauge* gauge, const Chara* chara, bool is_left);

  BattleCharaGauge* _gauge_1p = nullptr;
  BattleCharaGauge* _gauge_2p = nullptr;
  engine::SceneObject* _success_ratio = nullptr;
};

}  // namespace LeagueGame2
