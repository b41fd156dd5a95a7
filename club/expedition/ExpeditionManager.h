#pragma once

// The scene "expedition": the member selection before an expedition, the under-way screen
// with its timer and the stop, and the result; the four requests (fetch, start, stop, member
// change) and the moves between the states.
//
// Layout: "Prefabs/Expedition/ExpeditionScene", whose root carries this component.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "club/ClubHooks.h"
#include "club/expedition/ExpeditionResultGauge.h"
#include "club/expedition/ExpeditionRules.h"
#include "core/scene/CommonManager.h"
#include "display/anim/SSPUnit.h"
#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "sortfilter/SortFilterController.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

namespace GameLib::ExpeditionData {
class ExditionUserData;
}
namespace StdChara {
class CharaDataEx;
}
namespace Team {
class CharaDetailWindow;
}
class ScrollControlList;

namespace Expedition {

class ExpeditionManager;

// The stop confirmation below the under-way screen ("dialog_cancel").
class ExpeditionCancelConfirm : public ConfirmBase {
 public:
  void Init(ExpeditionManager* manager);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _okBtn, _cancelBtn;
};

// A member slot: its number and the card it shows (-1 empty or locked).
class ExpeditionSetMemberControl : public engine::Component {
 public:
  void setMemberObjNo(int32_t no) { _member_obj_no = no; }
  int32_t getMemberObjNo() const { return _member_obj_no; }
  void setCharaManId(int32_t man_id) { _set_chara_man_id = man_id; }
  int32_t getCharaManId() const { return _set_chara_man_id; }
  void UseStaffDataReset() {
    _member_obj_no = 0;
    _set_chara_man_id = -1;
  }

  int32_t _member_obj_no = 0;
  int32_t _set_chara_man_id = -1;
};

// The result's member area: its animation calls AnimationCallback where the next member's gauge
// begins.
class ResultAnmRoot : public engine::Component {
 public:
  void Init(ExpeditionManager* manager) { _mgr = manager; }
  void AnimationCallback();
  // The animation's event "AnimationCallback".
  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;

  ExpeditionManager* _mgr = nullptr;
};

// The result's back area: a touch released over it skips the gauges.
class ResultBackBehaviour : public engine::Component, public engine::PointerHandler {
 public:
  void Init(ExpeditionManager* manager) { _mgr = manager; }
  void OnPointerUpAsButton(const engine::PointerEvent& event) override;

  ExpeditionManager* _mgr = nullptr;
};

class ExpeditionManager : public CommonManager {
 public:
  using ResultAnimationInfo = Expedition::ResultAnimationInfo;
  using Record = GameLib::ExpeditionData::ExditionUserData;
  static constexpr const char* SCENE_NAME = "expedition";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Expedition/ExpeditionScene";
  static constexpr const char* SLOT_TEMPLATE = "Prefabs/Expedition/MemberSlot";
  static constexpr const char* ROW_TEMPLATE = "Prefabs/Expedition/ExpeditionListOne";
  static constexpr const char* GET_URL = "web/expedition/get_expedition.php";
  static constexpr const char* START_URL = "web/expedition/exe_start_expedition.php";
  static constexpr const char* CHANGE_URL = "web/expedition/exe_change_member.php";
  static constexpr const char* STOP_URL = "web/expedition/exe_stop_expedition.php";
  static constexpr const char* ASSET_CTRL_KEY_SHARE = "Expedition_Share";
  static constexpr const char* EXPEDITION_RESULT_ICON_OBJ_BASE_NAME = "animation_item";
  static constexpr float START_POS_X = -1.21f, START_POS_Y = 1.889f;
  static constexpr float ADD_BASE_POS_X = 1.19f, ADD_BASE_POS_Y = -0.945f;
  static constexpr int32_t LIST_ROWS = 8;
  static constexpr int32_t RESULT_SLOTS = 12;
  static constexpr const char* ASSET_CTRL_KEY_NOW = "Expedition_Now";
  static constexpr const char* ASSET_CTRL_KEY_BEFORE = "Expedition_Before";
  static constexpr const char* ASSET_CTRL_KEY_RESULT = "Expedition_Result";
  static constexpr int32_t DETAIL_KEYS_MAX = 10;
  static constexpr const char* TIMER_NAME = "ExpeditionTime";
  // The start and end productions, and the party walking under way.
  static constexpr const char* EXPEDITION_SSP_NAME = "ssp_kst7203_ensei_anim01";
  static constexpr const char* EXPEDITION_ACTION_SSP_NAME = "ssp_ensei";
  static constexpr const char* START_ANIME_NAME = "kst7203_ensei_kaishi01";
  static constexpr const char* END_ANIME_NAME = "kst7203_ensei_syuryoh01";
  // Where the animations' views hang.
  static constexpr const char* SSP_CAMERA_PATH = "ssp_camera";
  // Frames between two members' gauge starts while the result has no animation of its own.
  // The member area's animation of the result ("Chara").
  static constexpr const char* RESULT_MEMBERS_STATE = "members";

  static ExpeditionManager* Active();

  void InitScene() override;
  bool IsStartSceneOK() override;
  void InitScene_Step2() override;
  void StartScene_Step2() override;
  void StartEndScene() override;
  bool IsEndSceneOK() override { return _data_update_flg; }
  void DestoryScene() override;
  void UpdateAfter() override;

  // The two member fields, one entry per slot of the working list joined by ",".
  static std::string DeckManIdText(const std::vector<int32_t>& members);
  static std::string CharaManIdText(const std::vector<int32_t>& members);
  // Why a card may not go: staff, in a deck, already chosen, injured (the injury alone shows).
  struct Blocks {
    bool staff = false, deck = false, member = false, injury = false;
    int32_t facility = -1;
    bool Any() const { return staff || deck || member || injury; }
  };
  Blocks BlocksOf(StdChara::CharaDataEx& card) const;
  // Left out by the narrow-down: in a deck, on the staff, chosen, or at her top level.
  bool IsOutChara(StdChara::CharaDataEx& card) const;
  bool IsExpeditionMember(const StdChara::CharaDataEx& card) const;
  // The player pop-up for the copy of the card taken when the scene started.
  void ShowCharaDetailWindow(int32_t man_id);
  using CardList = std::vector<std::shared_ptr<StdChara::CharaDataEx>>;
  // The cards the player list shows, in its order.
  const CardList& DispCharaList() const { return _dispCharaDataList; }

  void fnc_setDBdata();
  void SetSceneExpeditionMain();
  void SetSceneExpeditionNow();
  void SetSceneExpeditionResult();
  void ChangeMemberData(int32_t man_id);
  void RemoveMember();
  void SelectSlot(int32_t slot);
  void OnStartButton();
  void OnStopExpedition();
  void OnResultButton();
  void ResultAnmCallback();
  void SetResultAnmEnd();

  int32_t SceneType() const { return _scene_type; }
  bool IsBusy() const { return _isNowLoading; }
  const std::vector<int32_t>& WorkingMembers() const { return _expeditionMemberList; }
  int32_t SelectedSlot() const { return _scelectMenberNumber; }
  engine::SceneObject* Screen(int32_t state) const;
  const ResultGauges& Gauges() const { return *_resultAnimationList; }
  // The under-way animation chosen for the party (none before the screen is filled).
  const std::string& NowAnimeName() const { return _nowAnimeName; }
  void UpdateExpeditionTime();
  // Replaces the animation shown; with `pictures` the members' faces and uniforms go into its
  // five member slots. Without the animation in the bundle nothing plays (logged).
  void fnc_PlaySSPAnime(const std::string& bundle, const std::string& name, int32_t times,
                        bool pictures);
  void fnc_ExpeditionAnime(const std::string& name);
  bool IsSSPAnimePlaying() const;
  // The animation shown, if any.
  const SSPUnit* Anime() const { return _ssp.get(); }
  // The uniform a heroine wears on tour: her league uniform in the user's colours.
  static std::string MemberUniformId(int32_t chara_id);
  // The non-player heroine of the animations and the member slot she takes.
  static constexpr int32_t _use_npc_chara_id = 3900;
  static constexpr int32_t NPC_SLOT = 4;
  // Puts the non-player heroine's face, head and uniform into slot "04" of the animation shown.
  void DressNpcChara();

 private:
  engine::Routine getExpeditionData();
  engine::Routine StartExpedition();
  engine::Routine OnStopExpeditionCoroutine();
  engine::Routine UpdateChangeMemberData();
  void ShowState();
  void InitMemverView();
  void setMemberObjectData();
  engine::Routine InitListCoroutine();
  void fnc_deleteStaffList();
  void ListSortParamInit();
  void SortCallback(const SortFilter::ObjectList& list);
  void fnc_createStaffList();
  void fnc_updateStaffList();
  void SetNarrowDown(bool on);
  void fuc_view_selectChara();
  engine::Routine ExpedtionNowSetupCoroutine();
  void StartMemberLoads(const std::vector<int32_t>& members);
  bool IsMemberUniformsLoaded() const;
  void DressMembers();
  // A heroine's face, head and uniform into the animation's member slot.
  void DressSlot(int32_t slot, int32_t chara_id);
  void DeleteSSPAnime();
  // The start (0) or end (1) production's sound; the start's sets `_chk_anime_flg` a frame on.
  engine::Routine fnc_playSE(int32_t type);
  void fnc_SetNowSceneData();
  void SetNowMemberIcons();
  const ExpeditionDataM* LevelRow() const;
  engine::Routine ExpedtionResultSetupCoroutine();
  void SetSceneExpeditionResult2();
  void fnc_SetResultSceneData();
  void setResultMemberView();
  void setResultRewardItemView();
  void ShowResultParts(bool shown);

  std::shared_ptr<Record> _expeditionUserData;
  ExpeditionDataM::Rows _expeditionDataMList;
  std::vector<int32_t> _expeditionMemberList;
  std::vector<engine::ObjRef<engine::SceneObject>> _staff_obj;
  int32_t _scene_type = ExpeditionRules::EXPEDITION_SCENE_TYPE_MAIN;
  int32_t _scelectMenberNumber = 0;
  bool _data_update_flg = false;
  bool _isNowLoading = false;
  bool _isNarrowDown = false;
  bool _isDispCharaListUpdate = false;
  bool _isListReady = false;
  std::map<int32_t, std::shared_ptr<StdChara::CharaDataEx>> _copyCharaDataDict;
  CardList _sortedCharaList, _dispCharaDataList;
  engine::ObjRef<ScrollControlList> _list;
  SortFilter::SortFilterController _sortFilterController;
  engine::ObjRef<Team::CharaDetailWindow> _charaDetailWindow;
  GameLib::AssetLoadKeyController _detailKeys{DETAIL_KEYS_MAX};
  // Loaded as the scene starts, unloaded at its end.
  std::array<std::string, 6> _load_se{"se_0110", "se_0111", "se_0067",
                                      "se_0080", "se_0008", "se_0009"};
  bool _isSceneEnd = false;
  // The cards as they were before the fetch, for the result's gauges.
  std::map<int32_t, StdChara::CharaDataEx> _prevAllChara;
  std::shared_ptr<ResultGauges> _resultAnimationList = std::make_shared<ResultGauges>();
  int32_t _callbackCnt = 0;
  // The background picture of the under-way screen once its load has answered.
  struct BgData {
    std::shared_ptr<engine::Texture> img;
    bool isLoadEnd = false;
  };
  std::shared_ptr<BgData> _ssp_bg_data;
  bool _isNowSetup = false;
  std::string _nowAnimeName;
  std::unique_ptr<SSPUnit> _ssp;
  engine::ObjRef<engine::SceneObject> _ssp_view_obj;
  std::unique_ptr<Club::TourUniformCache> _chara_uniform_mgr;
  // Waiting for the start or end production to stop.
  bool _chk_anime_flg = false;
};

void RegisterExpeditionScene();

}  // namespace Expedition
