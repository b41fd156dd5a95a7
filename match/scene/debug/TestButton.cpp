// The developer test button of the match scene.

#include "match/scene/debug/TestButton.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "foundation/common/TextUnitBase.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

// Ties a button object and its text label to the match scene once the build, the object and the
// label have been checked. Both are held through references that can come up empty, so the later
// calls look them up again and do nothing or return null when they are gone.
bool TestButton::Startup(LeagueGame2& league, engine::SceneObject* game_obj) {
  if (!IsDeveloperBuild()) {
    engine::LogWarning("TestButton: developer builds only");
    return false;
  }
  if (game_obj == nullptr) {
    engine::LogWarning("TestButton: no button object");
    return false;
  }
  TextUnitBase* label =
      CommonScene::GetFindGameObjComponent_formPath<TextUnitBase>(game_obj, "text");
  if (label == nullptr) {
    engine::LogWarning("TestButton: \"" + game_obj->name() + "\" has no label \"text\"");
    return false;
  }
  // Stored after the last check, so a failed start changes no member.
  _league = &league;
  _game_obj = game_obj;
  _text_unit = label;
  return true;
}

ButtonAction* TestButton::GetBtnAction() const {
  engine::SceneObject* obj = _game_obj.get();
  return obj ? obj->GetComponent<ButtonAction>() : nullptr;
}

void TestButton::SetText(std::string_view text) {
  if (TextUnitBase* label = _text_unit.get()) label->SetText(text, 0, 0);
}

}  // namespace LeagueGame2
