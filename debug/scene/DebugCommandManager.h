// The developer scene "debug": a book of pages of test panels.
#pragma once

// The layout (kLayoutTemplate) holds "DebugPageList" with one object per page, the back,
// character-viewer, previous and next buttons, and "Canvas/setting_reset" and
// "Canvas/setting_save". The page shown is kept for the process, so the scene reopens on it.
// Template properties: "backBtn", "charaDebugBtn", "pageBtn" (two paths: previous, next).

#include <cstdint>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "data/debug/DebugSettingData.h"
#include "engine/scene/ObjRef.h"

class DebugInputButton;
class DebugPage;

namespace DebugCom {

class DebugCommandManager : public CommonManager {
 public:
  static constexpr const char* kSceneName = "debug";
  static constexpr const char* kLayoutTemplate = "Prefabs/Debug/DebugScene";
  static constexpr const char* SETTING_FILE_NAME = "debug_setting.txt";
  static constexpr float kFadeSpeed = 0.2f;

  static inline int32_t _now_page_index = 0;

  // Reached before the install and the log-in: the connection panel changes the server, and
  // the panels work on whatever account the device holds.
  DebugCommandManager() {
    _install_start = false;
    _check_login = false;
  }

  static std::string GetSettingFilePath();
  DebugSettingData& GetDebugSettingData() { return _debug_setting_data; }

  void ReadProperties(const engine::PropertyReader& reader) override;
  void InitScene() override;
  void BackButtonFuncSub() override;

  // The page buttons' and the scene buttons' actions.
  void SelectPage(const DebugPage& page);
  void PrevPage();
  void NextPage();
  void ResetSetting();
  void SaveSetting();
  const std::vector<DebugPage*>& pages() const { return _debugPageAry; }

  engine::ObjRef<DebugInputButton> _back_btn;
  engine::ObjRef<DebugInputButton> _chara_debug_btn;
  std::vector<engine::ObjRef<DebugInputButton>> _page_btn;

 private:
  void ShowPage(int32_t index);

  std::vector<DebugPage*> _debugPageAry;
  DebugSettingData _debug_setting_data;
};

// Links the manager's template type (RegisterDebugComponents).
void RegisterDebugComComponents();

// Loads a scene the way every scene change of the debug tools does (0.2 out, -0.2 in).
void LoadScene(const std::string& scene);

}  // namespace DebugCom
