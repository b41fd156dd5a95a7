#pragma once

// The home scene: the first response (kept in the data cache between visits), the menu in
// owner-room mode, the background and the navigator; then an interrupt chain whose first
// firing entry takes the visit elsewhere.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "home/scene/OwnerRoomVer5ResponseData.h"

class NaviChara;
namespace StdChara {
class CharaDataEx;
}

namespace OwnerRoomVer5 {

struct OwnerRoomVer5Def {
  // "ownerroom" is turned into "ownerroom_v5" by the scene switch.
  static inline bool ENABLE_OWNER_ROOM_VER5_START = true;
};

class OwnerRoomVer5Manager : public CommonManager {
 public:
  static constexpr const char* kSceneName = "ownerroom_v5";
  static constexpr const char* kLayoutTemplate = "Prefabs/OwnerRoom/OwnerRoomScene";
  static constexpr const char* ASSET_LOAD_KEY = "OwnerRoom";
  static constexpr const char* kFirstRequest = "web/ownerroom/get_onwer_room_first.php";
  static constexpr const char* kNaviPath = "NaviCharaSerif_ownerroom_ver5";
  static constexpr const char* kLoginBonusScene = "login_bonus_v5";
  static constexpr const char* kMyStamemScene = "my_stamem";
  static constexpr float kFade = 0.2f;

  using InterruptFunc = std::function<bool()>;

  // The cache key of the first response.
  static std::string FirstResponseCacheKey();

  // Finds the background.
  void Init() override;
  void InitScene() override;
  bool IsStartSceneOK() override { return _isLoadEnd; }
  void StartScene() override;
  void StartEndScene() override;
  void DestoryScene() override;
  void UpdateBefore() override;
  void BackButtonFuncSub() override;

  const OwnerRoomVer5ResponseData& GetResponceData() const { return _ownerRoomVerResponseData; }
  NaviChara* GetNaviChara() const { return _naviChara.get(); }
  void ChangeChara();
  void ChangeBG();
  void InitNaviChara(const StdChara::CharaDataEx& card) { SetUpChara(card); }

  bool IsGotoLoginBonus() const { return _isGotoLoginBonus; }
  int32_t NowBgListIndex() const { return _nowBgListIndex; }

 private:
  engine::Routine StartupRoutine();
  engine::Routine FirstResponseRoutine();
  engine::Routine DrawingDataRoutine();
  engine::Routine ChangeCharaRoutine(std::shared_ptr<StdChara::CharaDataEx> card);
  engine::Routine ChangeBGRoutine(int32_t file_id);
  void SetUpChara(const StdChara::CharaDataEx& card);
  void LoadRentalRewardPicture();
  void SetBgFileId(int32_t file_id);
  // Sets up the background when its picture came (a server without it leaves none).
  void SetupLoadedBG();
  std::vector<InterruptFunc> Interrupts();
  // With no interrupt: the code results, then the review request.
  void ShowNotices();
  bool ChkAndGotoLoginBonus();
  bool ChkAndStartTutorial();
  bool ChkAndGotoScenario();
  bool ChkAndGotoMyStamem();

  std::vector<std::string> _load_se{"se_0112"};
  OwnerRoomVer5ResponseData _ownerRoomVerResponseData;
  engine::ObjRef<NaviChara> _naviChara;
  std::shared_ptr<StdChara::CharaDataEx> _startCard;
  bool _isGotoLoginBonus = false;
  bool _isLoadEnd = false;
  bool _hasFirstResponse = false;
  int32_t _nowBgListIndex = 0;
};

}  // namespace OwnerRoomVer5
