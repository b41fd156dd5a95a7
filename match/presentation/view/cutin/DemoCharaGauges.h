#pragma once

// The two cut-in gauges of the match's UI root, "CharaInfo_1p" and "CharaInfo_2p": a cut-in
// shows a player's parameters, with the one it weighs marked level 2 and the second one level
// 1, on the gauge of the goal he attacks (gauge 0 for the right goal, 1 for the left), so the
// gauge used follows his side's direction, not which of the cut-in's two players he is.
// Hidden until a cut-in shows them; a missing object is logged and shows nothing.

#include <array>
#include <cstdint>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

namespace LeagueGame2 {

class Chara;
class CharaGauge2;

class DemoCharaGauges {
 public:
  DemoCharaGauges(engine::SceneObject* gauge_1p, engine::SceneObject* gauge_2p);

  // Without a player, gauge 0 (1p) or 1 (2p) is hidden. A mark index of -1 marks nothing.
  void SetCharaGaugeDemo_1p(const Chara* chara, int32_t main_mark, int32_t sub_mark);
  void SetCharaGaugeDemo_2p(const Chara* chara, int32_t main_mark, int32_t sub_mark);
  void HideAll();

  // Null without its object.
  const CharaGauge2* GetGauge(int32_t index) const;
  bool IsShown(int32_t index) const;

 private:
  CharaGauge2* GaugeFor(const Chara& chara) const;
  // Without a player the gauge of `own_index` is hidden.
  void Show(int32_t own_index, const Chara* chara, int32_t main_mark, int32_t sub_mark);
  void SetActive(int32_t index, bool active) const;

  std::array<engine::ObjRef<CharaGauge2>, 2> _gauges;
};

}  // namespace LeagueGame2
