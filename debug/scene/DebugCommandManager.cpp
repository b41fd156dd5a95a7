#include "debug/scene/DebugCommandManager.h"

#include <algorithm>

#include "debug/panel/DebugPage.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace DebugCom {

PITCH_REGISTER_COMPONENT(DebugCommandManager)

void RegisterDebugComComponents() {
  PITCH_LINK_COMPONENT(DebugCommandManager);
}

void LoadScene(const std::string& scene) {
  FadeManager::GetInstance()->LoadLevel(scene, DebugCommandManager::kFadeSpeed,
                                        -DebugCommandManager::kFadeSpeed, false);
}

std::string DebugCommandManager::GetSettingFilePath() {
  return Common::GetLocalInstallFilePath(SETTING_FILE_NAME);
}

void DebugCommandManager::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("backBtn", _back_btn);
  reader.Bind("charaDebugBtn", _chara_debug_btn);
  reader.BindList("pageBtn", _page_btn);
}

void DebugCommandManager::BackButtonFuncSub() {
  LoadScene("title");
}

void DebugCommandManager::InitScene() {
  _debug_setting_data.Load(GetSettingFilePath());
  _debugPageAry.clear();
  if (engine::SceneObject* list = Common::GetFindGameObj_formPath(gameObject(), "DebugPageList")) {
    for (engine::SceneObject* child : list->children())
      if (DebugPage* page = child->GetComponent<DebugPage>()) _debugPageAry.push_back(page);
  } else {
    engine::LogError("debug scene: the layout has no \"DebugPageList\"");
  }
  // The page buttons stand 120 apart from x = 480 on the design screen's bottom row (at
  // y = 640 they would lie below it); a book too long for that row starts further left, so
  // its last button (two digits: 10 + 96 wide) still ends on the screen.
  const int32_t count = static_cast<int32_t>(_debugPageAry.size());
  const int32_t row_end = static_cast<int32_t>(DebugInputBase::kDesignWidth) - 106;
  const int32_t first_x = std::max(0, std::min(480, row_end - 120 * (count - 1)));
  for (size_t i = 0; i < _debugPageAry.size(); ++i) {
    DebugPage* page = _debugPageAry[i];
    page->setX(first_x + 120 * static_cast<int32_t>(i));
    page->setY(static_cast<int32_t>(DebugInputBase::kDesignHeight) - 60);
    const std::string number = std::to_string(i + 1);
    page->SetLabel(number.size() < 2 ? "0" + number : number);
    page->StartupSys(this);
    page->Startup();
    page->SetPageActive(static_cast<int32_t>(i) == _now_page_index);
    page->SetAction(
        [this](DebugInputBase& pressed) { SelectPage(static_cast<const DebugPage&>(pressed)); });
  }
  if (DebugInputButton* back = _back_btn.get()) {
    back->setX(0);
    back->setY(500);
    back->SetAction([](DebugInputBase&) { LoadScene("title"); });
  }
  if (DebugInputButton* chara = _chara_debug_btn.get()) {
    chara->setX(550);
    chara->setY(500);
    chara->SetAction([](DebugInputBase&) { LoadScene("debug_chara"); });
  }
  if (_page_btn.size() >= 2 && _page_btn[0] && _page_btn[1]) {
    _page_btn[0]->setX(300);
    _page_btn[0]->setY(500);
    _page_btn[0]->SetAction([this](DebugInputBase&) { PrevPage(); });
    _page_btn[1]->setX(440);
    _page_btn[1]->setY(500);
    _page_btn[1]->SetAction([this](DebugInputBase&) { NextPage(); });
  }
  if (auto* reset = Common::GetFindGameObjComponent_formPath<ButtonAction>(gameObject(),
                                                                           "Canvas/setting_reset"))
    reset->SetActionFunction([this] { ResetSetting(); });
  if (auto* save = Common::GetFindGameObjComponent_formPath<ButtonAction>(gameObject(),
                                                                          "Canvas/setting_save"))
    save->SetActionFunction([this] { SaveSetting(); });
}

void DebugCommandManager::SelectPage(const DebugPage& pressed) {
  for (size_t i = 0; i < _debugPageAry.size(); ++i)
    if (_debugPageAry[i] == &pressed) _now_page_index = static_cast<int32_t>(i);
  for (DebugPage* page : _debugPageAry) page->SetPageActive(page == &pressed);
}

void DebugCommandManager::ShowPage(int32_t index) {
  _now_page_index = index;
  for (size_t i = 0; i < _debugPageAry.size(); ++i) {
    const bool shown = static_cast<int32_t>(i) == index;
    if (shown) _debugPageAry[i]->gameObject()->SetActive(true);
    _debugPageAry[i]->SetPageActive(shown);
  }
}

void DebugCommandManager::PrevPage() {
  const int32_t count = static_cast<int32_t>(_debugPageAry.size());
  ShowPage(_now_page_index < 1 ? count - 1 : _now_page_index - 1);
}

void DebugCommandManager::NextPage() {
  const int32_t count = static_cast<int32_t>(_debugPageAry.size());
  ShowPage(_now_page_index + 1 < count ? _now_page_index + 1 : 0);
}

void DebugCommandManager::ResetSetting() {
  _debug_setting_data = DebugSettingData{};
  std::string error;
  if (!engine::Files::DeleteFile(GetSettingFilePath(), &error))
    engine::LogError("debug scene: the settings file could not be deleted: " + error);
  LoadScene(kSceneName);
}

void DebugCommandManager::SaveSetting() {
  std::string error;
  // The scene opens before any install, so the install folder may not exist yet.
  if (!engine::Files::MakeDirs(Common::GetInstallDirPath(), engine::FileMode::Normal, &error) ||
      !_debug_setting_data.Save(GetSettingFilePath(), &error))
    engine::LogError("debug scene: the settings could not be saved: " + error);
}

}  // namespace DebugCom
