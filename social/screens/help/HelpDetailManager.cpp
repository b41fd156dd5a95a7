/*
 * Fills the help detail scene with rows for the category last selected in StdHelp. Init asks for
 * the subcategories, their answer starts one detail request for each title, and each detail answer
 * passes through _layout and PlaceRow to become scene objects. _layout is shared by all answers,
 * so each one continues the line count of those before it. A HelpDetail then puts its own texts or
 * picture on show when it starts, and the touch area passes pointer events to the list camera.
 */
#include "social/screens/help/HelpDetailManager.h"

#include "assets/load/GameAssetMgr.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "net/request/HttpRequest2.h"
#include "social/screens/help/StdHelp.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/snap/ScrollListCamera.h"
#include "ui/scene/LayoutScene.h"

namespace helpdetail {

namespace {

// The failures have shown the request layer's error panel; the rows built so far stay.
void Ignore(HttpRequest2&) {}

}  // namespace

// The selection is read once, here, so it must be made before the scene is initialised. A
// selection without a name leaves the heading empty.
void HelpDetailManager::Init() {
  if (_category_name) _category_name->SetText(StdHelp::_select_name.value_or(""));
  _category_id = StdHelp::_select_id;
  engine::ObjRef<HelpDetailManager> self(this);
  // The answer may arrive when the manager is gone, so the callback holds an ObjRef and tests it
  // before use.
  StdHelp::GetHelpSubCategory(_category_id, Ignore, [self](HttpRequest2& request) {
    if (self) self->GetSubCategorySuccess(request);
  });
}

// The background is loaded under ASSET_LOAD_KEY, and IsStartSceneOK_Step2 must ask for the same
// key, since StartScene_Step2 sets up what was loaded. The help answers are not part of this wait.
void HelpDetailManager::InitScene_Step2() {
  LoadBGAsset(ASSET_LOAD_KEY);
}

bool HelpDetailManager::IsStartSceneOK_Step2() {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_LOAD_KEY);
}

void HelpDetailManager::StartScene_Step2() {
  SetupBG();
}

void HelpDetailManager::GetSubCategorySuccess(HttpRequest2& request) {
  category_name_list = StdHelp::ReadSubcategories(request.GetReturnData());
  // The request layer sends them one after another, so the answers come in this order.
  engine::ObjRef<HelpDetailManager> self(this);
  // An empty list sends no request, and the scene then shows no rows.
  for (const std::string& title : category_name_list)
    StdHelp::GetHelpDetail(title, Ignore, [self](HttpRequest2& answer) {
      if (self) self->GetDetailSuccess(answer);
    });
}

void HelpDetailManager::GetDetailSuccess(HttpRequest2& request) {
  const std::vector<HelpDetailRow> rows =
      _layout.Add(StdHelp::ReadDetails(request.GetReturnData()));
  for (size_t i = 0; i < rows.size(); ++i) {
    // The list scrolls over the lines up to the next row (the last row: its own).
    const int32_t next = i + 1 < rows.size() ? rows[i + 1].row_num : _layout.RowNum();
    PlaceRow(rows[i], static_cast<float>(std::max(1, next - rows[i].row_num)));
  }
  // Done once per answer, after its rows have all been added.
  if (_scroll_list) _scroll_list->UpdateObject();
}

void HelpDetailManager::StartBefore() {
  if (ScrollControl* scroll = _scroll.get()) {
    scroll->Init(0, true);
    scroll->ScrollIn(SCROLL_IN_SECONDS);
  }
}

// A row that cannot be created is left out of the list, the carousel and the camera's count alike,
// so these do not count an object that is not there.
void HelpDetailManager::PlaceRow(const HelpDetailRow& row, float lines) {
  if (!_obj_list_parent) return;
  const char* path = row.kind == HelpDetailRow::Kind::TITLE     ? TITLE_TEMPLATE
                     : row.kind == HelpDetailRow::Kind::PICTURE ? PICTURE_TEMPLATE
                                                                : TEXT_TEMPLATE;
  engine::SceneObject* obj = engine::Instantiate(path, _obj_list_parent.get());
  if (!obj) {
    engine::LogError(std::string("HelpDetailManager: no row ") + path);
    return;
  }
  // Just the fields of the row's kind are filled; HelpDetail::Start skips the empty ones.
  if (auto* detail = obj->GetComponent<HelpDetail>()) {
    switch (row.kind) {
      case HelpDetailRow::Kind::TITLE:
        detail->_title = row.text;
        break;
      case HelpDetailRow::Kind::PICTURE:
        detail->_img = row.text;
        break;
      case HelpDetailRow::Kind::TEXT:
        detail->_detail = row.text;
        detail->_color = row.color;
        break;
    }
  }
  obj->SetLocalPosition({0.0f, static_cast<float>(row.row_num - 1) * LINE_Y, -0.5f});
  Common::SetLayer(obj, "List");
  // The minus sign turns LINE_Y into a positive height: 3 lines give 0.69.
  if (_scroll_list) _scroll_list->AddNum(obj, -1.0f, lines * -LINE_Y);
  if (_scroll) _scroll->Add(obj, false, false);
  // A picture stands for five items of the camera's count.
  if (_camera) _camera->AddNum(row.kind == HelpDetailRow::Kind::PICTURE ? 5 : 1);
}

void HelpDetailManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _scroll, _scroll_list, _obj_list_parent, _category_name, _camera);
}

// --- rows ----------------------------------------------------------------------------------------

void HelpDetail::Start() {
  if (!_title.empty() && _detail_title) _detail_title->SetText(_title);
  if (!_detail.empty() && _detail_text) {
    _detail_text->SetText(_detail);
    // A colour text that yields no colour leaves the label's colour as it was.
    if (const auto color = HelpDetailColor(_color)) _detail_text->SetColor(*color);
  }
  if (_img.empty() || !_detail_img) return;
  // The name comes from the answer's data and is joined to a folder path, so a name that fails the
  // check is logged and the sprite is left unchanged.
  if (!IsSafePictureName(_img)) {
    engine::LogError("HelpDetail: the picture name \"" + _img + "\" is refused");
    return;
  }
  _detail_img->SetSprite(SpriteManager::SetSprite(std::string(PICTURE_FOLDER) + _img, 0));
}

void HelpDetail::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _detail_title, _detail_text, _detail_img);
}

void HelpDetailList::OnPointerDown(const engine::PointerEvent& /*event*/) {
  // Without a camera the touch is dropped, here and in the two handlers below.
  if (ScrollListCamera* camera = _camera.get()) camera->UpdateDown();
}

void HelpDetailList::OnPointerUp(const engine::PointerEvent& /*event*/) {
  if (ScrollListCamera* camera = _camera.get()) camera->UpdateUp();
}

void HelpDetailList::OnPointerDrag(const engine::PointerEvent& /*event*/) {
  if (ScrollListCamera* camera = _camera.get()) camera->UpdateDrag();
}

void HelpDetailList::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_camera", _camera);
}

void HelpDetailButtonAction::Awake() {
  ButtonAction::Awake();
  if (_category_name) _category_name->SetText(_name);
}

// The label is set again because _name may have been assigned since Awake; a change after Start
// does not reach the label.
void HelpDetailButtonAction::Start() {
  ButtonAction::Start();
  if (_category_name) _category_name->SetText(_name);
}

void HelpDetailButtonAction::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  // The name already held is the fallback when the template has no "_name".
  _name = reader.GetString("_name", _name);
  reader.Bind("_category_name", _category_name);
}

void RegisterHelpDetailScene() {
  RegisterLayoutScene<HelpDetailManager>(HelpDetailManager::SCENE_NAME,
                                         HelpDetailManager::LAYOUT_TEMPLATE, "HelpDetailManager");
}

}  // namespace helpdetail

PITCH_REGISTER_COMPONENT_AS(helpdetail::HelpDetailManager, HelpDetailManager)
PITCH_REGISTER_COMPONENT_AS(helpdetail::HelpDetail, HelpDetail)
PITCH_REGISTER_COMPONENT_AS(helpdetail::HelpDetailButtonAction, HelpDetailButtonAction)
PITCH_REGISTER_COMPONENT_AS(helpdetail::HelpDetailList, HelpDetailList)
