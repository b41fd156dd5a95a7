// The scene "help": a two-column grid of the help categories; a category's button opens its
// help page in the web view (the page's "&id=" is the category's id).
#pragma once

// Layout: "Prefabs/Help/HelpManager" (paths "_scroll", "_scroll_list", "_obj_list_parent",
// "_help_confirm", the one help dialog every button opens); a button is a copy of
// "Prefabs/Help/help_category". The scene asks for the categories as it starts, so the grid
// stands once the answer has come (an absent answer still ends the start).

#include <cstdint>
#include <memory>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class HttpLoader;
class ScrollControl;
class ScrollControlList;

namespace help {

class HelpManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "help";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Help/HelpManager";
  static constexpr const char* BUTTON_TEMPLATE = "Prefabs/Help/help_category";
  static constexpr const char* ASSET_LOAD_KEY = "HelpManager";
  static constexpr const char* REQUEST_KEY = "php1";
  static constexpr float LEFT_X = -3.35f;
  static constexpr float RIGHT_X = 0.84f;
  static constexpr float ROW_Y = -0.95f;

  void InitScene() override;
  bool IsStartSceneOK() override;
  // Builds the grid from the answer; none still ends the load.
  void onGetPHPResponse(const Dict* response);
  bool IsLoadEnd() const { return _isLoadEnd; }

  void ReadProperties(const engine::PropertyReader& reader) override;

  // The page carousel each button is added to (may be absent).
  engine::ObjRef<ScrollControl> _scroll;
  engine::ObjRef<ScrollControlList> _scroll_list;
  engine::ObjRef<engine::SceneObject> _obj_list_parent;
  engine::ObjRef<engine::SceneObject> _help_confirm;

 private:
  engine::Routine GetHelpCategory();
  void WireButton(engine::SceneObject* button, int32_t id, const std::string& name);

  std::shared_ptr<HttpLoader> _http_loader;
  bool _isLoadEnd = true;
};

void RegisterHelpScene();

}  // namespace help
