// An opponent's stamina bar.

#include "match/presentation/gauge/CmdUI_EnemyParam.h"

#include "display/sprite/BarSpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

// Fills the bar on the child "gage" from the player's stamina and maximum, once per call; nothing
// here follows later changes. The player is kept as a plain pointer even without "gage", so he
// must outlive this component.
void CmdUI_EnemyParam::Startup(const Chara& chara) {
  _chara = &chara;
  engine::SceneObject* gage = gameObject()->Find("gage");
  if (gage == nullptr) return;
  SpriteUtil::BarSpriteRenderer* bar =
      CommonScene::Add_OR_GetComponent<SpriteUtil::BarSpriteRenderer>(gage);
  _stamina_bar = bar;
  bar->MaxVal(static_cast<float>(chara.GetStaminaMax()));
  bar->Val(static_cast<float>(chara.GetStamina()));
  bar->UpdateSprite();
}

}  // namespace LeagueGame2
