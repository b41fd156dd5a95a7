// A value panel of the mini game: its row of values, its looks and its hit animation.
#pragma once

// Positive values are points, negative ones hearts; a gold panel counts ten times and goes
// after its first hit. A ball's flying object (tagged "Player") entering the panel's trigger
// is a hit. Template properties: "text" (value label), "looks" (three paths: plain, hit,
// heart), "pointUnit", "hitEffect", "getPointUnit".

#include <array>
#include <cstdint>

#include "engine/EngineFwd.h"
#include "engine/input/TriggerContacts.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TextUnit;

namespace Downloading {

class DownLoadingNumUnit;

class DownLoadingPanelEnemy : public engine::Component, public engine::TriggerHandler {
 public:
  static constexpr std::array<std::array<int32_t, 4>, 4> kRows{
      {{10, 15, 20, 25}, {5, 10, 20, 40}, {15, 5, 1, 50}, {1, -1, -1, -1}}};
  enum EnemyType : int32_t { kNormalPanel = 0, kGoldPanel = 1 };

  // A row drawn uniformly, the value at position 0.
  void init();
  // The same, leaving the value label as it is.
  void init_gold();
  // A fresh row at a position drawn uniformly.
  void setGoldEnemyPoint();
  void setEnemyType(int32_t type) { _enemy_type = type; }
  int32_t enemyType() const { return _enemy_type; }
  int32_t point() const { return _point; }
  void SetRow(int32_t row, int32_t position);
  // Part of a hit on every panel.
  void hitAction();
  void hitNextPanel();
  void hitNextPanel_2();
  void hitNextPanel_after();

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  int32_t _panle_type = 0;
  int32_t _point = 0;
  int32_t _hit_count = 0;
  int32_t _enemy_type = kNormalPanel;
  engine::ObjRef<TextUnit> panel_point_text;
  std::array<engine::ObjRef<engine::SceneObject>, 3> panel_obj_list;
  engine::ObjRef<DownLoadingNumUnit> point_unit;
  engine::ObjRef<engine::SceneObject> hit_effect_obj;
  engine::ObjRef<DownLoadingNumUnit> _get_point_unit;

 private:
  void ShowValue();
  void ScaleHitLooks(float to, float seconds, void (DownLoadingPanelEnemy::*then)());
};

}  // namespace Downloading
