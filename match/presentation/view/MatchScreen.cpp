// Instantiating the match screen's layout.

#include "match/presentation/view/MatchScreen.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"

namespace LeagueGame2 {
namespace {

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

MatchScreen::MatchScreen(engine::SceneObject* scene_root)
    : _root(InstantiateNamed(TEMPLATE, scene_root, ROOT_NAME)) {
  engine::SceneObject* ui_item = scene_root ? scene_root->Find(UI_ITEM) : nullptr;
  _ui_item = ui_item;
  if (ui_item == nullptr) {
    engine::LogError("MatchScreen: the scene has no \"" + std::string(UI_ITEM) +
                     "\"; the speed switch is not shown");
    return;
  }
  _game_speed = InstantiateNamed(GAME_SPEED_TEMPLATE, ui_item, "GameSpeed");
  for (const char* gauge : {CHARA_INFO_1P, CHARA_INFO_2P})
    InstantiateNamed((std::string("League/") + gauge).c_str(), ui_item, gauge);
}

engine::SceneObject* MatchScreen::GetMainUI() const {
  engine::SceneObject* root = _root.get();
  return root ? root->Find(MAIN_UI) : nullptr;
}

engine::SceneObject* MatchScreen::Find(std::string_view path) const {
  engine::SceneObject* root = _root.get();
  if (root == nullptr) return nullptr;
  engine::SceneObject* found = CommonScene::GetFindGameObj_formPath(root, path);
  if (found == nullptr) {
    engine::LogError("MatchScreen: no \"" + std::string(path) + "\" in \"" + TEMPLATE + "\"");
  }
  return found;
}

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
