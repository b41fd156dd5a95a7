#pragma once

// A player's name-and-stamina label (the bar rises a point a frame and drops at once), and the
// stamina gauge of one side in a cut-in battle with its damage counter.

#include <cstdint>
#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class NumericObj;
class TextUnitBase;
namespace SpriteUtil {
class BarSpriteRenderer;
}

namespace LeagueGame2 {

class Chara;
enum class POSITION_CATEGORY : int32_t;

class CharaGauge : public engine::Component {
 public:
  // Binds the player (required); the icon replaces "PlayerFace/Player_00"'s picture, which is
  // hidden without one.
  void Startup(const Chara& chara, std::shared_ptr<engine::Sprite> icon);
  // A new label from the template "League/PlayerNameStamina" under the parent, set up for
  // the player; null (logged by the template loader) when the template cannot be made.
  static engine::SceneObject* CreateCharaGaugeObj(const Chara& chara,
                                                  std::shared_ptr<engine::Sprite> icon,
                                                  engine::SceneObject* parent);
  // The bar's maximum from the player and its target the player's stamina.
  void SetGaugeVal_fromChara(const Chara& chara);
  // Shows the category's mark; the others stay as they are.
  void SetPosition(POSITION_CATEGORY category);
  void SetActive(bool active);
  void Update() override;
  SpriteUtil::BarSpriteRenderer* GetBar() const { return _bar_sprite.get(); }

 private:
  bool _is_startup = false;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _bar_sprite;
  int32_t _target_val = 0;
};

class BattleCharaGauge : public engine::Component {
 public:
  void Startup(const Chara& chara, bool is_left);
  // No damage pending, the counter hidden.
  void Reset();
  void SetDamage(int32_t damage) { _damage_val = damage; }
  int32_t GetDamage() const { return _damage_val; }
  // Shows the pending damage (above 0): the counter, the bar's drop and the damage motion.
  void SetApplyDamage();
  CharaGauge* GetGauge() const { return _gauge.get(); }

 private:
  int32_t _damage_val = 0;
  engine::ObjRef<CharaGauge> _gauge;
  engine::ObjRef<NumericObj> _damage1;
  engine::ObjRef<NumericObj> _damage2;
  engine::ObjRef<engine::SceneObject> _damage_obj;
  engine::ObjRef<engine::SceneObject> _stamina_motion_base;
  const Chara* _chara = nullptr;
  bool _is_left = true;
};

}  // namespace LeagueGame2
