#pragma once

// An opponent's stamina bar on the command panels: the child "gage" shows the player's stamina
// against its maximum. Nothing in the match starts it yet.

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace SpriteUtil {
class BarSpriteRenderer;
}

namespace LeagueGame2 {

class Chara;

class CmdUI_EnemyParam : public engine::Component {
 public:
  // Takes or adds the bar on "gage" (nothing without it) and redraws it from the player.
  void Startup(const Chara& chara);
  const Chara* GetChara() const { return _chara; }
  SpriteUtil::BarSpriteRenderer* GetStaminaBar() const { return _stamina_bar.get(); }

 private:
  const Chara* _chara = nullptr;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _stamina_bar;
};

}  // namespace LeagueGame2
