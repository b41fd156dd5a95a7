#pragma once

// The central game manager (process-wide, one instance until the boot reset frees it). It
// owns the persistent system object "sys:GameMgr" with its behaviour (routines that outlive
// scenes, taps, the back key, the clock across a pause), the system objects under it, the
// server's constant table, the shared busy and loading panels, the per-scene camera set-up,
// the persistent menu and footer, and the start-up state the scene managers wait on.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/skill/SkillDataSubPassive.h"
#include "engine/scene/ObjRef.h"
#include "foundation/time/DateTime.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class BackButtonCtrl;
class CharaAppearanceDataM;
class CharaDataM;
class CharaFragmentRarityDataM;
class CharaGrowRarityDataM;
class CharaUtil;
class CommonManager;
class ProperPositionType;
class SkillData;

namespace StdChara {
class GrowData;
}

namespace Deck2 {
class FormationReleaseData;
}

namespace engine {
class Component;
class Routine;
class SceneObject;
}  // namespace engine

namespace SceneInterrupt {
class SceneInterruptController;
}

namespace GameLib {

class CharaMasterData;
class FormationMasterData;
class GameMgrSceneBehaviour;
class GameMgrUI;
class LocalData;
class MenuInterface;
class FooterManagerInterface;
class ScoutPlayData;
class ScoutResultData;

class GameMgr : public std::enable_shared_from_this<GameMgr> {
 public:
  static constexpr const char* PANEL_KEY_INDCATOR = "indicator";
  static constexpr const char* PANEL_KEY_LOADING = "loading";
  static constexpr float INDICATOR_MASK_ALPHA = 0.5f;
  static constexpr const char* TEMPLATE_INDICATOR = "Prefabs/Common/Indicator";
  static constexpr const char* TEMPLATE_LOADING = "Prefabs/Common/Loading_v5";
  static constexpr const char* TEMPLATE_LOADING_CAMERA = "Prefabs/Common/Loading Camera";
  static constexpr const char* TEMPLATE_SKYBOX_CAMERA = "Prefabs/Common/SkyBoxCamera";
  static constexpr const char* TEMPLATE_MENU_CANVAS = "Prefabs/MenuVer5/MenuVer5Canvas";
  static constexpr const char* TEMPLATE_MENU = "Prefabs/MenuVer5/MenuVer5";
  // Shown when no loading tip is loaded.
  static constexpr const char* DEFAULT_LOADING_TIP =
      "They say the ball is your friend, but then why do we kick it?";

  GameMgr();
  ~GameMgr();
  GameMgr(const GameMgr&) = delete;
  GameMgr& operator=(const GameMgr&) = delete;

  // Created, with its Startup, on first use.
  static std::shared_ptr<GameMgr> GetInstance();
  static bool IsCreated();
  // Destroys the system object with everything under it, then forgets the instance.
  static void FreeInstance();
  // The UI kit's parts of each new manager (see core/GameMgrUI.h); empty restores the stand-in.
  static void SetUIMaker(std::function<std::unique_ptr<GameMgrUI>()> maker);

  // Builds the system objects; run once by GetInstance.
  void Startup();
  // Start-up state back to the beginning; panels removed; request layer and menu released.
  void ResetSystem();
  // Run by ResetSystem after its own steps: the request layer resets its pending system
  // requests and its stored server version (installed by net/).
  static void SetRequestLayerReset(std::function<void()> reset);

  GameMgrSceneBehaviour* GetSystemScenebehaviour() const;
  engine::SceneObject* GetSystemObject() const { return _sys_game_obj.get(); }

  // --- system objects: kept across scene loads, under the system object ---
  // A new empty object.
  engine::SceneObject* CreateSysObj(const std::string& obj_name);
  // A copy of a live object.
  engine::SceneObject* CreateSysObj(const engine::SceneObject* org_obj);
  // An instance of an object template; null (logged) when it cannot be made.
  engine::SceneObject* CreateSysObjFromTemplate(std::string_view template_path);
  void AddChildGameObj(engine::SceneObject* obj);
  void DeleteSysObj(engine::SceneObject* obj);

  // The scene manager registered by the scene switch when a scene has loaded.
  void SetActiveCommonMgr(CommonManager* cmn_mgr);
  CommonManager* GetActiveCommonMgr() const;

  GameMgrUI& UI() const { return *_ui; }
  BackButtonCtrl* GetBackButtonCtrl() const;
  SceneInterrupt::SceneInterruptController* GetSceneInterruptController() const {
    return _sceneInterruptController.get();
  }
  LocalData& Loacl_data() const { return *_local_data; }
  const std::string& AdverId() const { return _adverId; }
  void SetAdverId(std::string adver_id) { _adverId = std::move(adver_id); }
  bool STARTUP_GAME_FLAG() const { return _startup_game_flag; }
  void SetSTARTUP_GAME_FLAG(bool flag) { _startup_game_flag = flag; }
  bool IsAllowResumeHttpRequest() const;
  void SetIsAllowResumeHttpRequest(bool allow);
  int32_t GetLeagueState() const { return _league_state; }
  void SetLeagueState(int32_t league_state) { _league_state = league_state; }

  // The server's value of a named constant, or none when the table has no such entry.
  std::optional<std::string> GetConstData(std::string_view name) const;
  // Stores every entry's text form under its key, replacing entries of the same name; a null
  // argument does nothing. Nothing ever removes an entry.
  void SetConstData(const Dict* object);

  // --- master lookups: the tables the master load publishes in data/ (null when absent);
  // static, so the master-load thread and data/ readers need no manager ---
  static std::shared_ptr<const CharaUtil> GetCharaUtil();
  static std::shared_ptr<const CharaDataM> GetCharaDataM(int32_t chara_id);
  static std::shared_ptr<SkillData> GetSkillData(int32_t skill_id);
  static std::shared_ptr<const SkillDataSubPassive::NodeList> GetSubPassiveNodeData(
      int32_t skill_id);
  static std::shared_ptr<const ProperPositionType> GetGrowTypeData(int32_t type_revision_id);
  static std::shared_ptr<const CharaAppearanceDataM> GetAppearanceData(int32_t chara_id,
                                                                       std::string_view appearance);
  static std::shared_ptr<const StdChara::GrowData> GetCharaGrowData(int32_t lv);
  // Level to row.
  static std::shared_ptr<const std::map<int32_t, std::shared_ptr<const StdChara::GrowData>>>
  GetCharaGrowData();
  static std::shared_ptr<const CharaFragmentRarityDataM> GetCharaFragmentRarityDataM(
      int32_t chara_id, int32_t rarity);
  static std::shared_ptr<const CharaGrowRarityDataM> GetGrowRarityData(int32_t rarity);
  static std::shared_ptr<const CharaGrowRarityDataM> GetGrowRarityData_fromExp(int32_t rank_exp);
  // The master load's skill steps (see data/skill/SkillTable.h); a null argument does nothing.
  static ReadStatus SetSkillData(const Dict* rows);
  static ReadStatus SetSubPassiveNodeData(const Dict* rows);
  // The heroine master row, the formation master and the formation unlock rows (data/chara,
  // data/deck); the master load's unlock step.
  static std::shared_ptr<const CharaMasterData> GetCharaMasterData(int32_t chara_id);
  static std::shared_ptr<const FormationMasterData> GetFormationMasterData();
  static std::shared_ptr<const Deck2::FormationReleaseData> GetFormationReleaseData(
      int32_t formation_id);
  static ReadStatus SetFormationReleaseData(const Dict* rows);

  // Loading tips from "db/loading_tips2_m.dat" into the user data's tip table; a missing or
  // unreadable file leaves the table as it was.
  void ReadTipsData();
  // More than 30 ms have passed on the device clock since check_time.
  static bool checkSleepTime(std::chrono::system_clock::time_point check_time);
  // MD5 of the file's bytes as 32 lower-case hex digits; empty (logged) when the file cannot
  // be read. Safe on any thread.
  static std::string create_hash_from_file(const std::string& file_path);

  // --- process start-up chain ---
  // Once per manager, by the first scene's start-up routine.
  void StartupGame();
  // Starts the chain for the scene unless it has already succeeded in this process.
  void StartupScene(CommonManager* cmn_mgr);
  // No chain is running.
  bool IsStartupGame() const { return _is_startup_FuncEnd; }
  bool IsStartupOK() const { return _is_startup_ok; }
  // The system step of every decoded server response, called by the request layer before it
  // maps "res_code".
  void UpdateSystemRespons(Dict& response);

  // --- busy indicator and loading panel (counted shared panels) ---
  void StartIndicatorPanel(float a_alpha);
  void EndIndicatorPanel();
  bool IsLoadingIndicator() const;
  void SetEnableIndicatorPanal(bool enable) { _isEnableIndicator = enable; }
  void StartLoadingPanel();
  void EndLoadingPanel();
  void EndLoadingPanelForce();
  bool IsLoadingPanel() const;
  // The loading panel's "_dytext_tips" label gets a random tip.
  void setLoadingTips();

  // --- scene cameras and title picture ---
  void SetupCamera();
  // "title/" + the name of the title picture row for the time and application version (a.b.c),
  // from "db/title_display_data_m.dat"; empty when none fits or the file cannot be read.
  std::string GetNowTitleDisplayName(const DateTime& time, std::string_view version) const;
  engine::SceneObject* GetSSPViewDefaultObj() const { return _ssp_view.get(); }

  // --- debug switches (all inert in this build) ---
  void SetDebugMode(bool /*is_debug_mode*/) { _debug_mode = false; }
  bool IsDebugMode() const { return _debug_mode; }
  bool IsDebugFirstStart() const { return false; }
  void SetEndDebugFirst() { _is_first_start = true; }
  bool IsEndDebugFirst() const { return _is_first_start; }

  // --- persistent menu and footer ---
  engine::SceneObject* MenuCanvasObj();
  void InitStartMenu();
  void InitFooterManager(int footer_type);
  void OpenMenu();
  void OpenFooter();
  bool IsFinishInitMenu() const;
  MenuInterface* GetMenu() const;
  FooterManagerInterface* GetFooterManager() const { return _footerManager.get(); }
  void SetActiveMenu(bool active);
  void StopMenuCoroutine();
  void ReleaseFooter();
  void ReleaseMenu();
  // Marks the data sets the menu needs for the next request; true when it marked one.
  bool RequestMenuResponse();

  // --- scout hand-over: the play chosen in the scout menus, the draw's last result ---
  std::shared_ptr<::GameLib::ScoutPlayData> ScoutPlayData;
  std::shared_ptr<::GameLib::ScoutResultData> ScoutResultData;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  engine::SceneObject* SystemObject();
  // The chain routine; holds the manager so its flags outlive a reset that frees it meanwhile.
  static engine::Routine StartupChain(std::shared_ptr<GameMgr> self,
                                      engine::ObjRef<CommonManager> cmn_mgr);

  engine::ObjRef<engine::SceneObject> _sys_game_obj;
  engine::ObjRef<GameMgrSceneBehaviour> _sys_scene_behaviour;
  bool _is_startup_ok = false;
  bool _is_startup_FuncEnd = true;
  bool _is_install_end_func_ok = false;
  bool _is_user_check_cmp = false;
  bool _debug_mode = false;
  engine::ObjRef<engine::SceneObject> _loading_camera;
  engine::ObjRef<engine::SceneObject> _skybox_camera;
  engine::ObjRef<engine::SceneObject> _ssp_view;
  std::unique_ptr<GameMgrUI> _ui;
  engine::ObjRef<CommonManager> _active_cmn_mgr;
  std::unique_ptr<SceneInterrupt::SceneInterruptController> _sceneInterruptController;
  std::string _adverId;
  bool _startup_game_flag = false;
  bool _isEnableIndicator = true;
  bool _is_first_start = false;
  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> _const_data;
  int32_t _league_state = -1;
  engine::ObjRef<engine::SceneObject> _menuCanvasObj;
  engine::ObjRef<engine::Component> _menu;
  std::unique_ptr<FooterManagerInterface> _footerManager;
  std::unique_ptr<LocalData> _local_data;
};

}  // namespace GameLib
