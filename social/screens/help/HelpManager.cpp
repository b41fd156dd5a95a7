/*
 * Loads the help categories when the scene starts and lays them out as buttons in two columns.
 * InitScene starts a routine that requests the list, waits for it frame by frame and hands the
 * answer, or null after an error, to onGetPHPResponse. That method creates and wires the buttons,
 * then raises the flag IsStartSceneOK waits for, so the scene can start even when no button was
 * made.
 */
#include "social/screens/help/HelpManager.h"

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "home/widgets/WebView.h"
#include "net/request/HttpLoader.h"
#include "social/screens/help/HelpButtonAction.h"
#include "social/screens/help/StdHelp.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/scene/LayoutScene.h"
#include "ui/window/ConfirmBase.h"

namespace help {

void HelpManager::InitScene() {
  // The flag starts out true, so it has to drop before the routine runs; otherwise the start check
  // could pass with the grid still unbuilt.
  _isLoadEnd = false;
  StartRoutine(GetHelpCategory(), "GetHelpCategory");
}

engine::Routine HelpManager::GetHelpCategory() {
  _http_loader = std::make_shared<HttpLoader>();
  _http_loader->Startup();
  _http_loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(StdHelp::CATEGORY_PATH));
  _http_loader->StartRequest();
  // The local copy keeps this loader alive across the waits and ties the loop to it, even if the
  // member is given another loader meanwhile.
  const std::shared_ptr<HttpLoader> loader = _http_loader;
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failed request has shown the queue's error panel.
  onGetPHPResponse(loader->IsError() ? nullptr : loader->GetResponceData(REQUEST_KEY));
}

bool HelpManager::IsStartSceneOK() {
  return DataLoaderMgr::GetInstance()->isLoadingEnd() && _isLoadEnd &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_LOAD_KEY);
}

void HelpManager::WireButton(engine::SceneObject* button, int32_t id, const std::string& name) {
  Common::SetFindTextVal(button, "name", name);
  auto* action = button->GetComponent<HelpButtonAction>();
  // A button without the action component keeps its caption but opens nothing.
  if (!action) return;
  action->SetName(name);
  action->SetId(id);
  // Every button opens the scene's one help dialog.
  if (engine::SceneObject* confirm = _help_confirm.get()) {
    engine::SceneObject* dialog = Common::GetFindGameObj_formPath(confirm, "Dialog0");
    action->_obj_confirm = confirm;
    action->_confirm = dialog ? dialog->GetComponent<ConfirmBase>() : nullptr;
    action->_close_btn = Common::GetFindGameObjComponent_formPath<ButtonAction>(dialog, "BtnClose");
    action->_web_view = Common::GetFindGameObjComponent_formPath<WebView>(confirm, "WebView");
  }
}

void HelpManager::onGetPHPResponse(const Dict* response) {
  if (response && _obj_list_parent) {
    bool right = false;
    int32_t row = 0;
    for (const StdHelp::HelpCategoryList& category : StdHelp::ReadCategories(*response)) {
      engine::SceneObject* button = engine::Instantiate(BUTTON_TEMPLATE, _obj_list_parent.get());
      if (!button) {
        engine::LogError(std::string("HelpManager: no button ") + BUTTON_TEMPLATE);
        // A missing template would fail for each category alike, so the loop stops here; the code
        // after it still ends the load.
        break;
      }
      Common::SetLayer(button, "List");
      // Rows run downwards from one step above the parent's origin: row 0 gives y = (0 - 1) *
      // -0.95 = 0.95, row 1 gives 0 and row 2 gives -0.95.
      button->SetLocalPosition(
          {right ? RIGHT_X : LEFT_X, static_cast<float>(row - 1) * ROW_Y, -0.5f});
      WireButton(button, category._id, category._name);
      if (_scroll) _scroll->Add(button, false, false);
      // A grid row is one entry of the list, counted at its right-hand button.
      if (right) {
        if (_scroll_list) _scroll_list->AddNum(button);
        ++row;
      }
      right = !right;
    }
  }
  // Runs after the loop so the list refreshes once, with the rows already counted.
  if (_scroll_list) _scroll_list->UpdateObject();
  _isLoadEnd = true;
}

void HelpManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _scroll, _scroll_list, _obj_list_parent, _help_confirm);
}

void RegisterHelpScene() {
  RegisterLayoutScene<HelpManager>(HelpManager::SCENE_NAME, HelpManager::LAYOUT_TEMPLATE,
                                   "HelpManager");
}

}  // namespace help

PITCH_REGISTER_COMPONENT_AS(help::HelpManager, HelpManager)
