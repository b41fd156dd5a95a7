// Small display components of the ranking screens: the crown row, the rank label with crowns
// for the top ten, the month picture switch and the pair of exclusive toggle buttons.
#pragma once

// Template properties: RankingCharaCrown "_crown_ary" (objects, rank 1 first);
// RankingCharaRank "_top10" (an object with a RankingCharaCrown), "_after_top10" (a TextUnit's
// object), "_after_top10_part"; RankingPrefabChange "_prefab_ary" (objects with sprite
// renderers, January first); RankingChangeEventBtn "_prev_flg", "_hide", "_show", "_other_btn".

#include <cstdint>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;

namespace Ranking {

class RankingCharaCrown : public engine::Component {
 public:
  // Ranks outside 1 .. the crown count change nothing.
  void SetRank(int32_t rank);
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::vector<engine::ObjRef<engine::SceneObject>> _crown_ary;
};

class RankingCharaRank : public engine::Component {
 public:
  // 0 shows "-", above 10 the ordinal, any other rank the crowns.
  void SetRank(int32_t rank);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _top10;
  engine::ObjRef<engine::SceneObject> _after_top10;
  engine::ObjRef<engine::SceneObject> _after_top10_part;
};

class RankingPrefabChange : public engine::Component {
 public:
  // Shows entry id alone; ids outside the array change nothing.
  void Change(int32_t id);
  // Every picture's alpha, keeping its colour.
  void SetAlpha(float alpha);
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::vector<engine::ObjRef<engine::SceneObject>> _prefab_ary;
};

// Two of these make a pair of tabs: the pressed one turns inactive, its partner active.
class RankingChangeEventBtn : public engine::Component {
 public:
  void Awake() override;
  void PushButton();
  void EnablePush(bool flag);
  bool IsAblePush() const { return _able_push_flg; }
  void ReadProperties(const engine::PropertyReader& reader) override;

  bool _prev_flg = false;
  engine::ObjRef<engine::SceneObject> _hide;
  engine::ObjRef<engine::SceneObject> _show;
  engine::ObjRef<engine::SceneObject> _other_btn;
  bool _able_push_flg = true;
  engine::ObjRef<ButtonAction> _button;
};

// The same pair for the team-battle pages.
class RankingChangeTeamBtlBtn : public RankingChangeEventBtn {};

}  // namespace Ranking
