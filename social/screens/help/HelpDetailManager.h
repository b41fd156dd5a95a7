// The scene "help_detail": the subcategories of the selected help category, each a title row
// followed by its picture and text rows, built as the detail answers come.
#pragma once

// Layout: "Prefabs/HelpDetail/HelpDetailManager" (paths "_scroll", "_scroll_list", "_obj_list_parent",
// "_category_name"); the rows are copies of "Prefabs/HelpDetail/helptitle", ".../cateimg"
// and ".../catedetail", each with a HelpDetail. The subcategories are asked for in Init, one
// detail request per subcategory then; rows come after the start too.

#include <cstdint>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjRef.h"
#include "social/screens/help/HelpDetailRows.h"
#include "ui/control/ButtonAction.h"

class HttpRequest2;
class ScrollControl;
class ScrollControlList;
class ScrollListCamera;
class TextUnit;

namespace helpdetail {

class HelpDetailManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "help_detail";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/HelpDetail/HelpDetailManager";
  static constexpr const char* ASSET_LOAD_KEY = "HelpDetail";
  static constexpr const char* TITLE_TEMPLATE = "Prefabs/HelpDetail/helptitle";
  static constexpr const char* PICTURE_TEMPLATE = "Prefabs/HelpDetail/cateimg";
  static constexpr const char* TEXT_TEMPLATE = "Prefabs/HelpDetail/catedetail";
  static constexpr float LINE_Y = -0.23f;
  static constexpr float SCROLL_IN_SECONDS = 0.5f;

  void Init() override;
  // The carousel at page 0, sliding in.
  void StartBefore() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;

  void GetSubCategorySuccess(HttpRequest2& request);
  void GetDetailSuccess(HttpRequest2& request);
  const std::vector<std::string>& CategoryNames() const { return category_name_list; }
  int32_t RowNum() const { return _layout.RowNum(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

  // The page carousel each row is added to (may be absent).
  engine::ObjRef<ScrollControl> _scroll;
  engine::ObjRef<ScrollControlList> _scroll_list;
  engine::ObjRef<engine::SceneObject> _obj_list_parent;
  engine::ObjRef<TextUnit> _category_name;
  engine::ObjRef<ScrollListCamera> _camera;
  int32_t _category_id = 0;

 private:
  void PlaceRow(const HelpDetailRow& row, float lines);

  std::vector<std::string> category_name_list;
  HelpDetailLayout _layout;
};

// One row of the list; its creator sets the texts before its first frame.
class HelpDetail : public engine::Component {
 public:
  static constexpr const char* PICTURE_FOLDER = "Texture/Parts/help/";

  void Start() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<TextUnit> _detail_title;
  engine::ObjRef<TextUnit> _detail_text;
  engine::ObjRef<engine::SpriteRenderer> _detail_img;
  std::string _title;
  std::string _detail;
  std::string _img;
  std::string _color;
};

// The touch area over the detail list: presses, drags and releases go to the list camera.
class HelpDetailList : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  // "_camera": the path of the list camera.
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ScrollListCamera> _camera;
};

// A button that shows its name on its label.
class HelpDetailButtonAction : public ButtonAction {
 public:
  void Awake() override;
  void Start() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::string _name;
  engine::ObjRef<TextUnit> _category_name;
};

void RegisterHelpDetailScene();

}  // namespace helpdetail
