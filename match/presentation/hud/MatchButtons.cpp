// Buttons of the match screen.

#include "match/presentation/hud/MatchButtons.h"

#include "foundation/common/CommonScene.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

// Takes or adds the button, then sets its sound; a null from the helper is passed on to the
// caller.
ButtonAction* CreateButtonAction(engine::SceneObject* obj, const std::string& se_id) {
  ButtonAction* button = CommonScene::Add_OR_GetComponent<ButtonAction>(obj);
  if (button != nullptr) button->SetPlaySe(se_id);
  return button;
}

}  // namespace LeagueGame2
