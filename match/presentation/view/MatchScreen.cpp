// Instantiating the match screen's layout.

#include "match/presentation/view/MatchScreen.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"

namespace LeagueGame2 {
namespace {

// Returns null when the parent is missing or the template does not load; both are logged the same
// way, and the callers carry on without the object.
engine::SceneObject* InstantiateNamed(const char* path, engine::SceneObject* parent,
                                      const std::string& name) {
  engine::SceneObject* obj = parent ? engine::Instantiate(path, parent) : nullptr;
  if (obj == nullptr) {
    engine::LogError("MatchScreen: \"" + std::string(path) + "\" did not load; the match shows " +
                     "none of its objects");
    return nullptr;
  }
  // Found by its own name, as the scene's objects are.
  obj->SetName(name);
  return obj;
}

}  // namespace

// Builds everything before it returns, by running the same steps that InSteps leaves to its
// caller.
MatchScreen::MatchScreen(engine::SceneObject* scene_root) : MatchScreen(scene_root, Deferred{}) {
  while (!BuildStep()) {
  }
}

// Nothing is instantiated yet: the caller must call BuildStep until it returns true. Until the
// first step GetMainUI and Find give null.
MatchScreen MatchScreen::InSteps(engine::SceneObject* scene_root) {
  return MatchScreen(scene_root, Deferred{});
}

MatchScreen::MatchScreen(engine::SceneObject* scene_root, Deferred)
    : _scene_root(scene_root), _action_select(scene_root) {}

// Does one part of the build per call, so the work can be spread over frames. The first call makes
// the main layout and UI items, the second starts the action select and makes the member change,
// and later calls only step the action select until IsBuilt is true.
bool MatchScreen::BuildStep() {
  switch (_step) {
    case 0:
      BuildMain();
      BuildUIItem();
      ++_step;
      break;
    case 1:
      // In the order the screen had them made whole: what draws above what stays.
      _action_select.Step();
      _member_change = MatchMemberChange::MakeObjects(_scene_root.get());
      ++_step;
      break;
    default:
      _action_select.Step();
  }
  return IsBuilt();
}

void MatchScreen::BuildMain() {
  _root = InstantiateNamed(TEMPLATE, _scene_root.get(), ROOT_NAME);
}

void MatchScreen::BuildUIItem() {
  engine::SceneObject* scene_root = _scene_root.get();
  engine::SceneObject* ui_item = scene_root ? scene_root->Find(UI_ITEM) : nullptr;
  // Stored before the check, so FindUIItem later sees the same missing object and logs its own
  // error.
  _ui_item = ui_item;
  if (ui_item == nullptr) {
    engine::LogError("MatchScreen: the scene has no \"" + std::string(UI_ITEM) +
                     "\"; the speed switch is not shown");
    return;
  }
  _game_speed = InstantiateNamed(GAME_SPEED_TEMPLATE, ui_item, "GameSpeed");
  // Each gauge's template path is built from its name, and the object gets the bare name, so
  // FindUIItem can look it up by that.
  for (const char* gauge : {CHARA_INFO_1P, CHARA_INFO_2P})
    InstantiateNamed((std::string("League/") + gauge).c_str(), ui_item, gauge);
}

engine::SceneObject* MatchScreen::GetMainUI() const {
  engine::SceneObject* root = _root.get();
  return root ? root->Find(MAIN_UI) : nullptr;
}

engine::SceneObject* MatchScreen::Find(std::string_view path) const {
  engine::SceneObject* root = _root.get();
  // No log here: a failed load was already reported by InstantiateNamed. Only a path missing from
  // a loaded layout is logged below.
  if (root == nullptr) return nullptr;
  engine::SceneObject* found = CommonScene::GetFindGameObj_formPath(root, path);
  if (found == nullptr) {
    engine::LogError("MatchScreen: no \"" + std::string(path) + "\" in \"" + TEMPLATE + "\"");
  }
  return found;
}

// Searches the scene's own UI item, not the instantiated layout that Find covers. A missing UI
// item is logged here as a missing path.
engine::SceneObject* MatchScreen::FindUIItem(std::string_view path) const {
  engine::SceneObject* ui_item = _ui_item.get();
  engine::SceneObject* found =
      ui_item ? CommonScene::GetFindGameObj_formPath(ui_item, path) : nullptr;
  if (found == nullptr) {
    engine::LogError("MatchScreen: no \"" + std::string(path) + "\" under \"" + UI_ITEM + "\"");
  }
  return found;
}

}  // namespace LeagueGame2
