// The shared screen steps: lookups and texts with log lines, the back key, persistent routines.
#include "display/ScreenParts.h"

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonScene.h"
#include "ui/back/BackButtonCtrl.h"

namespace ScreenParts {

// A null root returns null without a log line, so lookups can be chained: a missing parent is
// reported once, and the searches below it stay quiet.
engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path,
                          std::string_view who) {
  if (!root) return nullptr;
  engine::SceneObject* found = CommonScene::GetFindGameObj_formPath(root, path);
  if (!found)
    engine::LogError(std::string(who) + ": no part \"" + std::string(path) + "\" under " +
                     root->name());
  return found;
}

// A null object is skipped quietly, so the result of Find can be passed straight in; Find has
// already logged the missing path.
void SetText(engine::SceneObject* obj, const std::string& text, UnitSetter set,
             std::string_view who) {
  if (!obj) return;
  // A TextUnit wins when the object has both kinds of text. `set` matters only here: a TextLabel
  // gets the string as it is, whichever setter was passed.
  if (auto* unit = obj->GetComponent<TextUnit>()) {
    (unit->*set)(text, 0, 0);
  } else if (auto* label = obj->GetComponent<engine::TextLabel>()) {
    label->SetText(text);
  } else {
    engine::LogError(std::string(who) + ": " + obj->name() + " has no text");
  }
}

void SetBackKey(bool enable) {
  // GetInstance is reached only once the manager is known to exist, so this can be called before
  // there is one.
  if (!GameLib::GameMgr::IsCreated()) return;
  if (BackButtonCtrl* ctrl = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    ctrl->SetEnableBackButton(enable);
}

bool RunPersistent(engine::Routine routine, std::string_view who) {
  GameLib::GameMgrSceneBehaviour* runner =
      GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()
                                    : nullptr;
  // On false the routine is not handed on and is destroyed with the parameter, so a caller that
  // waits for its effect must check the result.
  if (!runner) {
    engine::LogError(std::string(who) + ": no persistent behaviour to run on");
    return false;
  }
  runner->StartRoutine(std::move(routine));
  return true;
}

}  // namespace ScreenParts
