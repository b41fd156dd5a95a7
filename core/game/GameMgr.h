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
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/masters/UserGrowTable.h"
#include "core/stores/CharaProfData.h"
#include "core/stores/CharaRankingData.h"
#include "core/stores/LoginUserExtras.h"
#include "core/stores/ManageBuildReleaseData.h"
#include "core/system/CodeData.h"
#include "data/deck/Deck2.h"
#include "data/deck/FormationMasterData.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/skill/SkillDataSubPassive.h"
#include "data/story/AdvCategoryData.h"
#include "data/story/ScenarioRecords.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class BackButtonCtrl;
class CharaAppearanceDataM;
class CharaDataM;
class CharaFragmentRarityDataM;
class CharaGrowRarityDataM;
class CampaignDataM;
class CharaUtil;
class CommonManager;
class ProperPositionType;
class SkillData;
class TeamBtlData;
class TeamBtlDataI;

namespace StdChara {
class CharaDataEx;
class GrowData;
}  // namespace StdChara

namespace Deck2 {
class FormationReleaseData;
}

namespace SceneInterrupt {
class SceneInterruptController;
}

namespace GameLib {

class CharaMasterData;
class FormationMasterData;
class GameMgrSceneBehaviour;
class GameMgrUI;
class LocalData;
class MasterLoadState;
class MenuInterface;
class FooterManagerInterface;
class ObjectData;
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
  // The instance if there is one; never creates it.
  static GameMgr* IfCreated();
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
  // Run at the end of Startup, for every new manager: the story scenes reset their hand-over
  // values (installed by the app).
  static void SetStartupHook(std::function<void()> hook);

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

  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using ConstTable = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
  // The server's value of a named constant, or none when the table has no such entry.
  std::optional<std::string> GetConstData(std::string_view name) const;
  const ConstTable& GetConstData() const { return _const_data; }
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
  // The heroine's costume rows by appearance key; null when she has none.
  static std::shared_ptr<const std::map<std::string, std::shared_ptr<const CharaAppearanceDataM>>>
  GetAppearanceDataArray(int32_t chara_id);
  // Every skill by id (the shared records).
  static std::map<int32_t, std::shared_ptr<SkillData>> GetSkillDataArray();
  // The costume row of that pose and costume.
  static std::shared_ptr<const CharaAppearanceDataM> GetCharaAppearanceDataM(int32_t chara_id,
                                                                             int32_t pose,
                                                                             int32_t costume);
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
  // Every formation's slot nodes by formation id (empty before the load).
  static std::map<int32_t, FormationMasterData::Node> GetFormationDataAry();
  static std::shared_ptr<const Deck2::FormationReleaseData> GetFormationReleaseData(
      int32_t formation_id);
  static ReadStatus SetFormationReleaseData(const Dict* rows);
  // The whole tables by heroine id, respectively formation id (empty before the load).
  static std::shared_ptr<const std::map<int32_t, std::shared_ptr<const CharaMasterData>>>
  GetCharaMasterDataArray();
  static std::shared_ptr<
      const std::map<int32_t, std::shared_ptr<const Deck2::FormationReleaseData>>>
  GetFormationReleaseDataAry();

  // --- owner levels, parameter maxima, formation release, club builds, campaigns: copies,
  // so callers may change what they get ---
  using UserGrowData = ::GameLib::UserGrowData;
  static std::map<int32_t, UserGrowData> GetUserGrowData();
  static bool IsExistUserData(int32_t a_lv);
  // The level must have a row (callers check IsExistUserData): empty record, logged, if not.
  static UserGrowData GetUserGrowData(int32_t a_lv);
  static UserGrowData GetUserGrowData2(int32_t a_lv);
  // Experience still needed for the next owner level; -1 without a row for the owner's level
  // or for the next one (the top level).
  static int64_t GetNextUserLvExp();
  // The first level whose experience is at least exp, else the last; empty without rows.
  static UserGrowData GetUserGrowData_fromExp(int64_t exp);
  static std::optional<UserGrowDataM> GetUserGrowDataM(int32_t a_lv);
  // The last row in file order whose experience exp has reached.
  static std::optional<UserGrowDataM> GetUserGrowDataM_fromExp(int64_t exp);
  // Parameter index 0..3 to its maximum for the heroine at that rarity (empty when unknown).
  static std::map<int32_t, int32_t> GetCharaParamMaxDataMap(int32_t chara_id, int32_t chara_rarity);
  static std::shared_ptr<const Deck2::FormationReleaseData> GetFormationReleaseDataFromOwnerLv(
      int32_t owner_lv);
  static int32_t GetFormationReleaseNum(int32_t owner_lv);
  static std::optional<ManageBuildReleaseData> GetManageBuildReleaseData(int32_t a_man_id);
  static ManageBuildReleaseData::Table GetManageBuildReleaseDataAry();
  // Open type to the highest release level open at the facility levels.
  static std::map<int32_t, int32_t> GetManageBuildReleaseData(int32_t a_company_lv,
                                                              int32_t a_stadium_lv,
                                                              int32_t a_clubhouse_lv);
  static std::shared_ptr<const CampaignDataM> GetCampaignDataM(int32_t campaign_id);
  // Running now on the game clock (start <= now < end), in list order.
  static std::vector<std::shared_ptr<const CampaignDataM>> GetActiveCampaignDataMList();
  static std::shared_ptr<const CampaignDataM> GetActiveCampaignDataM_freeScoutType();
  static std::vector<std::shared_ptr<const CampaignDataM>>
  GetCampaignDataMList_fromCampaignIdAryStr(std::string_view campaign_id_ary);

  // --- league, exhibition, team-battle, event-league and uniform rows
  // (core/masters/GameMgrLeagueLookups.cpp): the master tables of data/league/, shared, in file
  // order (the exhibitions followed by one row per team battle). The first matching row wins;
  // pose-costume ids ("0102", "-1" for every outfit) compare as texts. Null or empty when
  // nothing matches. ---
  static LeagueTable<League2DataM> GetLeagueDataMList();
  static LeagueTable<League2DivisionDataM> GetLeagueDivisionDataMList();
  static LeagueTable<League2RewardDataM> GetLeagueRewardDataMList();
  static LeagueTable<Exhibition2DataM> GetExhibitionDataMList();
  static LeagueTable<Exhibition2RewardDataM> GetExhibitionRewardDataMList();
  static LeagueTable<UniformDataM> GetUniformDataMList();
  static std::shared_ptr<League2DataM> GetLeagueDataM(int32_t league_id);
  static std::shared_ptr<League2DivisionDataM> GetLeagueDivisionDataM(int32_t league_id,
                                                                      int32_t division_id);
  static std::shared_ptr<League2RewardDataM> GetLeagueRewardData(int32_t league_id,
                                                                 int32_t division_id);
  static std::shared_ptr<Exhibition2DataM> GetExhibitionDataM(int32_t exhibition_id);
  static std::shared_ptr<Exhibition2RewardDataM> GetExhibitionRewardDataM(int32_t exhibition_id);
  static std::shared_ptr<TeamBtlDataM> GetTeamBtlDataM(int32_t exhibition_id);
  // Sorted by ascending sort value.
  static std::vector<std::shared_ptr<Event2LeagueCharaSpDataM>> GetEventLeagueCharaSpDataMList(
      int32_t event_id, int32_t league_type, int32_t league_id, int32_t division_id);
  // The rows of the match id's league type, league and division ("TTLLLLDDGG"), in file
  // order; empty (logged) for an id that does not read.
  static std::vector<std::shared_ptr<Event2LeagueCharaSpDataM>>
  GetEventLeagueCharaSpDataMList_fromLeagueManId(int32_t event_id, std::string_view league_man_id,
                                                 int32_t effect_id);
  // The event-point row of the card's own outfit, else of every outfit.
  static std::shared_ptr<Event2LeagueCharaSpDataM> GetEventLeagueCharaSpDataM(
      int32_t event_id, int32_t league_type, int32_t league_id, int32_t division_id,
      int32_t chara_id, int32_t chara_pose, int32_t chara_costume);
  static std::shared_ptr<Event2LeagueCharaSpDataM> tmp_GetEventLeagueCharaSpDataM(
      int32_t event_id, int32_t effect_id, int32_t league_type, int32_t league_id,
      int32_t division_id, int32_t chara_id, std::string_view chara_pose_costume);
  // Sorted by ascending sort value.
  static std::vector<std::shared_ptr<TeamBtlCharaSpDataM>> GetTeamBtlCharaSpDataMList(
      int32_t exhibition_id, int32_t team_id);
  static std::shared_ptr<TeamBtlCharaSpDataM> GetTeamBtlCharaSpDataM_Simple(
      int32_t exhibition_id, int32_t team_id, int32_t chara_id, std::string_view pose_cos_id);
  // The row of the card's own outfit, else of every outfit.
  static std::shared_ptr<TeamBtlCharaSpDataM> GetTeamBtlCharaSpDataM(int32_t exhibition_id,
                                                                     int32_t team_id,
                                                                     int32_t chara_id,
                                                                     int32_t chara_pose,
                                                                     int32_t chara_costume);
  static std::shared_ptr<TeamBtlCharaSpDataM> GetTeamBtlCharaSpDataM(
      int32_t exhibition_id, int32_t team_id, const StdChara::CharaDataEx& chara_data);
  // The card's bonus in the team battle on side `team_id`: its special row's value for the
  // card's rarity at rate 1; 0 without a row.
  static int32_t GetTeamBtlBonusVal(int32_t exhibition_id, int32_t team_id,
                                    const StdChara::CharaDataEx& chara_data);
  // The user's first team battle of the block while its bonus points show: its user record
  // when the block also holds the battle's world record and the battle's master row is in its
  // entry or battle phase by the clock now. Null otherwise (also for a null block).
  static const TeamBtlDataI* GetTeamBtlBonusRecord(const TeamBtlData* block);

  // --- reward objects (core/masters/GameMgrObjectQueries.cpp): always new records, so callers
  // may change them ---
  // The display record of one reward entry. Kind 7 (a heroine item) is the item's record with
  // kind 7; heroine (1) and costume (9) ids carry pose and costume; gold (3), premium hearts (5)
  // and rental points (10) have one record each, id 0, whatever id is given. Count and extra
  // value are set unless -1. Null for kinds without records.
  static std::shared_ptr<ObjectData> GetObjectData2(int32_t a_type, int32_t a_id, int64_t a_num,
                                                    int32_t a_extra, int64_t a_probability);
  // The records of a reward list "type,id,num[,extra[,probability]]|..." in its order, null
  // entries included; an entry with fewer than three fields or a field that is not a number
  // fails `status`, and the list is empty.
  static std::vector<std::shared_ptr<ObjectData>> ConvertObjectDataList(std::string_view a_object,
                                                                        ReadStatus& status);

  // Loading tips from "db/loading_tips2_m.dat" into the user data's tip table; a missing or
  // unreadable file leaves the table as it was.
  static void ReadTipsData();
  // More than 30 ms have passed on the device clock since check_time.
  static bool checkSleepTime(std::chrono::system_clock::time_point check_time);
  // MD5 of the file's bytes as 32 lower-case hex digits; empty (logged) when the file cannot
  // be read. Safe on any thread.
  static std::string create_hash_from_file(const std::string& file_path);

  // --- process start-up chain (core/startup/) ---
  // Once per manager, by the first scene's start-up routine.
  void StartupGame();
  // Starts the chain for the scene unless it has already succeeded in this process. While a
  // chain runs, a later call queues behind it (one chain at a time, so one device never asks
  // for two new accounts).
  void StartupScene(CommonManager* cmn_mgr);
  // The chain of the latest scene start has ended (a chain that ends for an earlier scene's
  // start does not release a later scene that still waits for its own, as one that installs
  // does not log in).
  bool IsStartupGame() const { return _startup_done == _startup_asked; }
  bool IsStartupOK() const { return _is_startup_ok; }
  // The domain lookup on the two bootstrap servers; ends only once one has answered.
  engine::Routine GetDomainCoroutine();
  // The standard error panel with a retry button; ends when retry was pressed.
  engine::Routine StartError_Panel();
  engine::Routine subfunc_login();
  bool IsUserCheckCmp() const { return _is_user_check_cmp; }
  void exeAfterInstallProcess();
  bool isEndAfterInstall() const { return _is_install_end_func_ok; }
  void exeDeleteCache();
  bool IsEndDeleteCache() const { return _is_end_cache_delete; }
  // Empties the folder (files made writable first, sub-folders depth first); the folder itself
  // goes too with isDelDirectory. A missing folder is no error.
  static void TargetDelete(const std::string& targetDirectoryPath, bool isDelDirectory);
  void StartGame() {}
  // The login answers' boot data; a missing required key or a malformed value fails (the
  // caller treats the answer as unreadable) and the stores keep what they had before.
  ReadStatus responseBootData(const Dict& boot_data_obj);
  // A login answer: the account record (in memory; the login saves it), the league setting,
  // the per-user blocks, the mini-game hearts of an existing account and the boot data.
  ReadStatus ApplyLoginResponse(const Dict& response, bool existing_account);

  // --- master-data load (core/masters/) ---
  // Starts the load thread once per manager; nothing while it runs or after it succeeded.
  void StartLoadMasterData();
  bool IsLoadedDbMaster() const;
  // The load ended without its tables; MasterLoadError says why (file and reason).
  bool IsMasterLoadFailed() const;
  std::string MasterLoadError() const;
  DateTime LoadMasterExeTime() const { return _loadMasterExeTime; }

  // --- system step of every response (core/system/) ---
  // Applies the system keys, in their fixed order. A malformed key stops the step there and
  // fails; the request layer then treats the answer as unreadable.
  ReadStatus UpdateSystemRespons(const Dict& respons_data);
  ReadStatus SetVitrualCurrancyData(const Value& a_src);
  // The user's item counts the step reads go to the shop's item holder, which installs this
  // (UserItemHolder.SetItemNum: item id, count, time key, empty for no end time).
  using UserItemSink =
      std::function<void(const std::string& item_id, int32_t count, const std::string& time)>;
  static void SetUserItemSink(UserItemSink sink);
  // The developer clock keys ("dbg_time_*") are applied only while this is on (off by default).
  static void SetAllowDebugTime(bool allow);
  // "free" and "pay".
  const std::map<std::string, int32_t, std::less<>>& GetVirtualCurrancy() const {
    return _virtual_currancy;
  }
  int64_t GetVirtualCurrancySum() const;
  ReadStatus SetCodeData(int32_t a_event_id, std::string a_event_name, int32_t a_result,
                         std::string a_error_msg, std::string_view a_reward, bool a_read_flg);
  void SetCodeDataReadFlg(int32_t a_event_id, bool a_read_flg);
  const CodeData* GetCodeData(int32_t a_id) const;
  const std::map<int32_t, CodeData>& GetCodeDataArray() const { return _code_data_ary; }
  int32_t GetCodeDataNum(bool a_read_flg) const;

  // --- the player's cards and decks (core/cards/) ---
  using CharaDataMap = tsl::ordered_map<int32_t, std::shared_ptr<StdChara::CharaDataEx>>;
  // Every non-null value becomes a card stored under its id; a card that does not read fails
  // the call and leaves the cards as they were.
  ReadStatus SetCharaData(const Dict* a_src);
  std::shared_ptr<StdChara::CharaDataEx> GetCharaData(int32_t a_man_id) const;
  const CharaDataMap& GetCharaDataArray() const { return _chara_data_ary; }
  void SetCharaDataArray(CharaDataMap a_chara_data_ary);
  void UpdateCharaData(std::shared_ptr<StdChara::CharaDataEx> a_chara_data);
  std::shared_ptr<StdChara::CharaDataEx> GetCharaData_fromCharaId(int32_t a_chara_id) const;
  // Null list: every card.
  std::map<int32_t, std::shared_ptr<StdChara::CharaDataEx>> GetCharaDataArray_fromCharaId(
      const std::vector<int32_t>* a_chara_id_list) const;
  std::shared_ptr<StdChara::CharaDataEx> GetCharaData_fromCaptain() const;
  // False (logged) when there is no captain or no such card.
  bool SetCharaData_Captain(int32_t a_man_id);
  std::shared_ptr<StdChara::CharaDataEx> GetCharaData_fromRental() const;
  int32_t GetHouseCharaNum(int32_t a_house_id) const;
  std::shared_ptr<StdChara::CharaDataEx> GetCharaData_fromFavoriteDesc() const;
  std::shared_ptr<StdChara::CharaDataEx> GetCharaData_fromFavoriteDesc(int32_t out_chara_id) const;
  ReadStatus SetDeckData(const Dict* a_src);
  void SetDeckData(int32_t deck_id, Deck2::DeckData deck);
  const Deck2::DeckTable& GetDeckDataAry() const { return _deck_data_ary; }
  const Deck2::DeckData* GetDeckData(int32_t deck_id) const;
  bool IsInDeck(int32_t chara_man_id) const;
  std::vector<int32_t> GetSettingDeckIdList(int32_t chara_man_id) const;
  std::map<int32_t, int32_t> GetSettingDeckId_PositionList(int32_t chara_man_id) const;

  // --- small stores of the boot data (core/stores/) ---
  bool IsLeagueState_PlayGame() const { return _league_state >= 1 && _league_state <= 4; }
  int32_t GetTutorialSceneNum(std::string_view scene_name) const;
  void SetTutorialSceneNum(std::string_view scene_name, int32_t num);
  void SetTutorialSceneData(int32_t a_scene_id, int32_t a_num);
  // Values "scene id:number"; a value that does not read fails and nothing is stored.
  ReadStatus SetTutorialSceneData(const Dict* a_src);
  const std::map<int32_t, int32_t>& GetTutorialSceneData() const { return _tutorialSceneList; }
  bool IsUpdateTutorialFlag() const { return _isUpdateTutorialSceneList; }
  void SetUpdateTutorialFlag() { _isUpdateTutorialSceneList = true; }
  void ClearTutorialFlag() { _isUpdateTutorialSceneList = false; }
  // The user's scenario states by adv id. Each member of a "scenario_user" block replaces the
  // record of its id; a member that is not a record, or does not read, fails and nothing of
  // the block is stored. Null does nothing.
  using ScenarioUserInfoPtr = std::shared_ptr<const Adv::StdAdv::ScenarioUserInfo>;
  using ScenarioUserInfoTable = std::map<std::string, ScenarioUserInfoPtr, std::less<>>;
  ReadStatus SetScenarioUserInfoData(const Dict* a_src);
  // Null when the user has no record of that id.
  ScenarioUserInfoPtr GetScenarioUserInfoData(std::string_view a_id) const;
  const ScenarioUserInfoTable& GetScenarioUserInfoDataArray() const {
    return _sceanrio_user_info_data_ary;
  }
  ReadStatus SetAddHouseData(const Dict* a_src);
  const std::map<int32_t, int32_t>& GetAddHouseDataArray() const { return _add_house_data_ary; }
  // The levels above a_clubhouse_lv, each repeated by its house count.
  std::vector<int32_t> GetAddHouseData(int32_t a_clubhouse_lv) const;
  std::vector<int32_t> GetAddHouseData() const;
  void SetSpecialUserData(const Dict* a_src);
  const SpecialUserData* GetSpecialUserData(int32_t a_id) const;
  const std::map<int32_t, SpecialUserData>& GetSpecialUserDataAry() const {
    return _special_user_data;
  }
  void SetEventBannerId(int32_t id) { _eventBannerData._event_id = id; }
  void SetEventBannerFlg(bool flg) { _eventBannerData._event_flg = flg; }
  int32_t GetEventBannerId() const { return _eventBannerData._event_id; }
  bool GetEventBannerFlg() const { return _eventBannerData._event_flg; }
  // Heroine ranking records; each dictionary value of the map replaces the record of its
  // heroine (other values are skipped, logged); null does nothing.
  void SetCharaRankingData(const Dict* a_src);
  const CharaRankingData* GetCharaRankingData(int32_t a_chara_id) const;
  void RemoveCharaRankingData(int32_t a_chara_id);

  // --- on-demand masters: heroine profiles, scenario categories (core/stores/) ---
  // Reads the profiles of the ids not asked for before in this process, in a routine on the
  // system object; an id is never read twice, whether or not the file had it.
  void ReadCharaProfDataRequest(int32_t a_chara_id);
  void ReadCharaProfDataRequest(const std::vector<int32_t>& a_chara_id_list);
  // Null while not (yet) read.
  const CharaProfData* GetCharaProfData(int32_t a_chara_id) const;
  void SetCharaProfData(CharaProfData a_chara_data);
  const std::map<int32_t, CharaProfData>& GetCharaProfDataArray() const { return _chara_prof_data; }
  // Main category to sub category to its row of the category table.
  using ScenarioCategoryTable = std::map<int32_t, std::map<int32_t, Scenario2::AdvCategoryData>>;
  // While no category is stored: reads them, one row a frame (IsReadingScenarioCategory until
  // done); a row that does not read is skipped (logged). A file that cannot be read leaves the
  // table empty, so a later call tries again.
  void ReadScenarioCategoryRequest();
  bool IsReadingScenarioCategory() const { return _reading_scenario_category; }
  void SetScenarioCategory(Scenario2::AdvCategoryData a_category);
  // The category's name; null when there is no such category or it has no name.
  const std::string* GetScenarioCategory(int32_t a_main_category, int32_t a_sub_category) const;
  const ScenarioCategoryTable& GetScenarioCategoryArray() const { return _scenario_category_data; }

  // --- busy indicator and loading panel (counted shared panels) ---
  void StartIndicatorPanel(float a_alpha);
  void EndIndicatorPanel();
  bool IsLoadingIndicator() const;
  // The indicator over its usual mask while `on`, gone when not: the screens' common wait
  // between a request and its answer. Nothing without a game manager.
  static void ShowIndicator(bool on);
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

  // --- debug switches: inert outside developer builds (data/debug/DeveloperBuild.h) ---
  static constexpr const char* TEMPLATE_DEBUG_STATUS = "Prefabs/Debug/DebugStatus";
  static constexpr const char* TEMPLATE_DEBUG_MEMORY = "Prefabs/Debug/DebugMemory";
  // A developer build keeps the flag; any other stores false.
  void SetDebugMode(bool is_debug_mode);
  bool IsDebugMode() const { return _debug_mode; }
  // A developer build shows (making them first, StartupDebug) or hides the status and memory
  // overlays; any other build does nothing.
  void SetDebugDisp(bool enable);
  // A developer build makes the two overlays as system objects once; any other does nothing.
  void StartupDebug();
  engine::SceneObject* GetDebugStatusObj() const { return _debug_status.get(); }
  engine::SceneObject* GetDebugMemoryObj() const { return _debug_memory.get(); }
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
  engine::SceneObject* SystemObject();
  // The chain routine; holds the manager so its flags outlive a reset that frees it meanwhile.
  static engine::Routine StartupChain(std::shared_ptr<GameMgr> self,
                                      engine::ObjRef<CommonManager> cmn_mgr, uint32_t asked);

  engine::ObjRef<engine::SceneObject> _sys_game_obj;
  engine::ObjRef<GameMgrSceneBehaviour> _sys_scene_behaviour;
  bool _is_startup_ok = false;
  // Scene starts that asked for a chain, and the latest of them whose chain has ended.
  uint32_t _startup_asked = 0;
  uint32_t _startup_done = 0;
  bool _is_install_end_func_ok = false;
  bool _is_user_check_cmp = false;
  bool _debug_mode = false;
  engine::ObjRef<engine::SceneObject> _debug_status;
  engine::ObjRef<engine::SceneObject> _debug_memory;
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
  ConstTable _const_data;
  int32_t _league_state = -1;
  engine::ObjRef<engine::SceneObject> _menuCanvasObj;
  engine::ObjRef<engine::Component> _menu;
  std::unique_ptr<FooterManagerInterface> _footerManager;
  std::unique_ptr<LocalData> _local_data;

  // start-up chain
  static engine::Routine AfterInstallRoutine(std::shared_ptr<GameMgr> self);
  static engine::Routine DeleteCacheRoutine(std::shared_ptr<GameMgr> self);
  static engine::Routine LoginRoutine(std::shared_ptr<GameMgr> self);
  static engine::Routine DomainRoutine(std::shared_ptr<GameMgr> self);
  static engine::Routine MasterLoadFailedRoutine(std::shared_ptr<GameMgr> self);
  // A chain is between its first step and its end; later chains wait for it.
  bool _startup_chain_running = false;
  bool _is_end_cache_delete = true;
  struct EventBanner {
    int32_t _event_id = -1;
    bool _event_flg = false;
  };
  EventBanner _eventBannerData;

  // master load
  std::shared_ptr<MasterLoadState> _master_load;
  DateTime _loadMasterExeTime;

  // system step
  std::map<std::string, int32_t, std::less<>> _virtual_currancy{{"free", 0}, {"pay", 0}};
  std::map<int32_t, CodeData> _code_data_ary;

  // cards, decks, boot data stores
  CharaDataMap _chara_data_ary;
  Deck2::DeckTable _deck_data_ary;
  std::map<int32_t, int32_t> _tutorialSceneList;
  bool _isUpdateTutorialSceneList = false;
  ScenarioUserInfoTable _sceanrio_user_info_data_ary;
  std::map<int32_t, int32_t> _add_house_data_ary;
  std::map<int32_t, SpecialUserData> _special_user_data;
  std::map<int32_t, CharaRankingData> _chara_ranking_data_ary;

  // on-demand masters
  static engine::Routine CharaProfReadRoutine(std::shared_ptr<GameMgr> self,
                                              std::vector<int32_t> chara_ids);
  static engine::Routine ScenarioCategoryRoutine(std::shared_ptr<GameMgr> self);
  std::map<int32_t, CharaProfData> _chara_prof_data;
  std::set<int32_t> _chara_prog_request;
  ScenarioCategoryTable _scenario_category_data;
  bool _reading_scenario_category = false;
};

}  // namespace GameLib
