#include "debug/panel/DebugSpecialPages.h"

#include "core/game/GameMgr.h"
#include "debug/scene/DebugCommandManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "match/sim/Def.h"
#include "ui/control/ToggleButton.h"

PITCH_REGISTER_COMPONENT(DebugPage11)
PITCH_REGISTER_COMPONENT(DebugPage12)

namespace {

template <class T>
T* FindPart(const engine::SceneObject* page, const char* path) {
  T* part = Common::GetFindGameObjComponent_formPath<T>(page, path);
  if (!part) engine::LogError(std::string("debug page: the layout has no \"") + path + "\"");
  return part;
}

}  // namespace

void DebugPage11::Startup() {
  DebugCom::DebugCommandManager* root = GetRootPage();
  if (!root) return;
  DebugSettingData& setting = root->GetDebugSettingData();
  ToggleButton* menu = FindPart<ToggleButton>(gameObject(), kLeagueMenuToggle);
  ToggleButton* demo = FindPart<ToggleButton>(gameObject(), kDemoToolToggle);
  ToggleButton* disp = FindPart<ToggleButton>(gameObject(), kDebugDispToggle);
  if (!menu || !demo || !disp) return;
  menu->SetIsOn(setting._enable_league_debug_menu);
  demo->SetIsOn(setting._enable_league_demo_tool_start);
  disp->SetIsOn(setting._enable_debug_disp);
  menu->AddListener([&setting](bool on) { setting._enable_league_debug_menu = on; });
  demo->AddListener([&setting](bool on) {
    LeagueGame2::Def::ENABLE_DEBUG_DEMO_TOOL_START = on;
    setting._enable_league_demo_tool_start = on;
  });
  disp->AddListener([&setting](bool on) {
    GameLib::GameMgr::GetInstance()->SetDebugMode(on);
    setting._enable_debug_disp = on;
  });
}

void DebugPage11::SetPageActive(bool flag) {
  gameObject()->SetActive(flag);
}

void DebugPage12::Startup() {
  if (auto* cache = FindPart<ButtonAction>(gameObject(), "scale/AssetBundleCache")) {
    cache->SetActionFunction([] {
      GameLib::GameMgr::TargetDelete(Common::GetDataCacheDirPath(), false);
      GameLib::GameMgr::TargetDelete(Common::GetDataEventCacheDirPath(), false);
    });
  }
  // Kept for the page's look: the three buttons have no action.
  FindPart<ButtonAction>(gameObject(), "scale/Login");
  FindPart<ButtonAction>(gameObject(), "scale/ViewAchievement");
  FindPart<ButtonAction>(gameObject(), "scale/Unlock");
  if (!Common::GetFindGameObj_formPath(gameObject(), "scale/Unlock_Id"))
    engine::LogError("debug page: the layout has no \"scale/Unlock_Id\"");
}

void DebugPage12::SetPageActive(bool flag) {
  gameObject()->SetActive(flag);
}
