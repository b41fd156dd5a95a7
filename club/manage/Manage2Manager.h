#pragma once

// The club scene "manage2": the three facilities, their level-ups and constructions, and
// their staff. Three modes share the scene: the facility select, the facility view and the
// staff assignment; the manager holds the masters as tables and the facility rules.
//
// Layout: "Prefabs/Manage2/Manage2Scene", whose root carries this component.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "club/manage/records/ManageTables.h"
#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/time/DateTime.h"

namespace Manage {
class ManageUserData;
}
namespace Manage2 {

class ManageLog;
class Manage2Manager;

class Manage2ModeBase {
 public:
  virtual ~Manage2ModeBase() = default;
  virtual void Init(Manage2Manager* manager) = 0;
  bool IsInitEnd() const { return _isInitEnd; }
  virtual void StartLoadResource() {}
  virtual bool IsEndResource() const { return true; }
  virtual void SetupScene() = 0;
  virtual void SetVisible(bool isShow) = 0;
  virtual void UpdateSceneEveryFrame() {}
  virtual std::string GetMneuMarqueeString() const = 0;
  virtual bool BackButtonFunc() { return true; }
  engine::SceneObject* GetMainObject() const { return _mainObject.get(); }

 protected:
  // The mode's screen from `screen_template` on the scene's root, kept as the main object;
  // null (logged, naming `who`) without the manager or the template.
  engine::SceneObject* MakeScreen(const char* screen_template, const char* who);

  Manage2Manager* _manager = nullptr;
  bool _isInitEnd = false;
  engine::ObjRef<engine::SceneObject> _mainObject;
};

class Manage2Manager : public CommonManager {
 public:
  enum class Mode : int32_t { Select = 0, Facility = 1, SetMember = 2 };

  static constexpr const char* SCENE_NAME = "manage2";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Manage2/Manage2Scene";
  static constexpr const char* ASSET_KEY = "Manage2Manager";
  static constexpr const char* ASSET_KEY_BG = "Manage2Manager_BG";
  static constexpr const char* GET_URL = "web/manage/get_manage2_data.php";
  static constexpr const char* EXTEND_URL = "web/manage/exe_manage2_extend.php";
  static constexpr int32_t FACILITY_NUM = 3;

  Manage2Manager();
  ~Manage2Manager() override;
  static Manage2Manager* Active();

  void InitScene() override;
  bool IsStartSceneOK() override { return _isEndInit; }
  void UpdateAfter() override;
  void BackButtonFuncSub() override;
  void StartEndScene() override;
  bool IsEndSceneOK() override { return _isOKEndScene; }
  void DestoryScene() override;

  // --- lookups and rules ---
  const ManageTables& Tables() const { return _tables; }
  const Manage::ManageBuildDataM* GetFaciltyData(int32_t type, int32_t lv) const {
    return _tables.GetFaciltyData(type, lv);
  }
  // The row of the facility's current level in the club record; null without one.
  const Manage::ManageBuildDataM* GetFaciltyData(int32_t type) const;
  static int32_t fnc_staff_param_value(const Manage::ManageBuildDataM& dataM, int32_t a_param);
  // Over the club record held and the user's cards; 0 without a record or level row.
  int64_t fnc_getStaffCharaSumParam(int32_t type) const;
  static std::string GetTypeEffectUnitStr(int32_t /*type*/) { return {}; }
  // False with "0:00" once `endTime` has passed.
  static bool CalcLeftTimeStr(DateTime endTime, std::string& leftTimeStr);
  static std::string GetRemainTimeStr(DateTime buildEndTime);
  // The staff slots of COMPANY, STADIUM and CLUBHOUSE, ids joined by ",", lists by "|".
  static std::string MakeManageMemberStr(const Manage::ManageUserData& record);
  static std::string MakeManageMemberStr();
  using StaffLists = std::map<int32_t, std::vector<int32_t>>;
  static StaffLists CopyStaffLists(const Manage::ManageUserData* record);
  static bool CheckDataChange(const StaffLists& prev, const Manage::ManageUserData* record);
  bool CheckDataChange() const;
  static bool IsTimingUpdateManageData();
  // The held club record, or null (logged) before the first fetch.
  static std::shared_ptr<Manage::ManageUserData> ClubRecord();
  static std::shared_ptr<ManageLog> ClubLog();

  // --- modes ---
  void ChangeMode(Mode manageMode);
  void SetSelectedFacility(int32_t selected) { _selectedFacility = selected; }
  int32_t GetSelectedFacility() const { return _selectedFacility; }
  Mode GetMode() const { return _mode; }
  bool IsEndSetupMode() const { return _isEndSetupMode; }
  bool IsProccessing() const { return _isProccessing; }
  // Whether the last level-up or time-saving request succeeded.
  bool IsLastRequestOk() const { return _lastRequestOk; }
  Manage2ModeBase* GetModeObject(Mode mode) const;
  // A new control key for the portraits of the player detail window; the oldest keys' pictures
  // go once more than PORTRAIT_KEYS_MAX are out, and every key's at the scene's end.
  std::string GenerateAndReleaseForCharaImage();
  static constexpr int32_t PORTRAIT_KEYS_MAX = 10;
  const GameLib::AssetLoadKeyController& PortraitKeys() const { return _assetLoadKeyCtrl; }

  // --- requests ---
  void StartExpandFacility(std::function<void()> endCallback);
  void StartTimeSaveingProcess(std::function<void()> endCallback);

 private:
  engine::Routine StartRoutineSteps();
  engine::Routine ChangeModeRoutine(Mode mode);
  engine::Routine SetupModeRoutine(Manage2ModeBase* mode);
  void StartChangeModeSetup(Mode mode);
  void ShowModeObject();
  engine::Routine FacilityRoutine(bool isExpand, std::function<void()> endCallback);
  engine::Routine EndSceneCoroutine();

  std::array<std::string, 3> _load_se{"se_0008", "se_0009", "se_0107"};
  GameLib::AssetLoadKeyController _assetLoadKeyCtrl{PORTRAIT_KEYS_MAX};
  Mode _mode = Mode::Select;
  int32_t _selectedFacility = -1;
  bool _isEndInit = false;
  bool _isEndSetupMode = false;
  bool _isOKEndScene = true;
  bool _isProccessing = false;
  bool _lastRequestOk = false;
  std::map<Mode, std::shared_ptr<Manage2ModeBase>> _modes;
  ManageTables _tables;
  StaffLists _prevData;
};

void RegisterManage2Scene();

}  // namespace Manage2
