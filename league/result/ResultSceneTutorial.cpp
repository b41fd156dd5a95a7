// The result scene's tutorial overlay and its navigator figure.

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "league/result/Main_League2Result.h"
#include "league/result/ResultTutorialHooks.h"

namespace League2Result {

void Main_League2Result::StartSceneTutorial(std::string a_tutorial_string) {
  DestroySceneTutorial();
  engine::SceneObject* overlay = ResultTutorialHooks::Get().StartOverlay(a_tutorial_string);
  if (!overlay) return;
  _tutorialMainObj = overlay;
  StartRoutine(UpdateSceneTutorial(engine::ObjRef<engine::SceneObject>(overlay)));
}

// The overlay's page runs once a frame until it has none left or another overlay took its
// place.
engine::Routine Main_League2Result::UpdateSceneTutorial(engine::ObjRef<engine::SceneObject> overlay) {
  co_await engine::NextFrame{};
  while (overlay && _tutorialMainObj == overlay.get()) {
    if (ResultTutorialHooks::Get().UpdateOverlay(*overlay)) co_return;
    co_await engine::NextFrame{};
  }
}

void Main_League2Result::DestroySceneTutorial() {
  if (engine::SceneObject* overlay = _tutorialMainObj.get()) engine::Destroy(overlay);
  _tutorialMainObj = nullptr;
}

void Main_League2Result::StartUpSDCharaPos() {
  engine::SceneObject* figure = gameObject()->Find("SDChara");
  if (!figure) return;
  engine::Vec3 pos = figure->localPosition();
  pos.y = SD_CHARA_LOW_Y;
  figure->SetLocalPosition(pos);
}

// The figure climbs back as the footer returns below it.
engine::Routine Main_League2Result::UpdateSDCharaPos() {
  engine::ObjRef<engine::SceneObject> figure(Common::GetFindGameObj(gameObject(), "SDChara"));
  float target = SD_CHARA_LOW_Y;
  while (figure && figure->localPosition().y < 0.0f) {
    target = std::min(target + SD_CHARA_STEP, 0.0f);
    engine::Vec3 pos = figure->localPosition();
    pos.y = target;
    figure->SetLocalPosition(pos);
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
}

}  // namespace League2Result
