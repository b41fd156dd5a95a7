#pragma once

// The scene manager of the league select scene "league2_select": the hub through which every
// match starts. It owns the windows (SubWnd), shows one at a time and changes them with the
// normal change (forward: the next window prepares behind the busy indicator) or the quick
// change (back). It keeps the visit's response cache, the pending friendly-match list and the
// owner summaries, and hands the match-start response over through League2SelectHolder.
//
// Address: "league2_select" then up to three "%" parameters: exhibition flag, league (or
// exhibition) id, division id.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/scene/CommonManager.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "league/select/League2SelectData.h"
#include "league/select/SubWnd.h"
#include "league/select/start/LeagueStart.h"
#include "match/scene/game/League2SelectHolder.h"
#include "ui/back/BackButtonInterfaceClass.h"

class HttpLoader;
class League2DeckData;
namespace Team {
class CharaDetailWindow;
}
class Exhibition2DataM;
class League2DataM;
class League2DivisionDataI;
class League2DivisionDataM;
class TeamBtlDataI;
class TeamBtlDataW;
class EventRewardDataI;
namespace StdChara {
class CharaDataEx;
}

namespace League2Select {

class TeamEditTeam;

class Main_League2Select : public CommonManager, public League2SelectHolder {
 public:
  static constexpr const char* SCENE_NAME = "league2_select";
  static constexpr const char* SCENE_TEMPLATE = "League/League2Select";
  static constexpr const char* ASSET_CTRL_KEY = "League2Select";
  static constexpr const char* DATA_CACHE_KEY = "League2Select";
  // Detail pop-up picture keys kept before the oldest is released.
  static constexpr int32_t MAX_DETAIL_KEYS = 20;
  static constexpr const char* MATCH_SCENE_NAME = "league_game2";
  static constexpr const char* FRIENDMATCH_DATA_PATH = "web/league2/exe_friendmatch_data.php";

  // One row per window: object path under the scene manager and window class name.
  struct WndRow {
    const char* path;
    const char* class_name;
  };
  static const std::vector<WndRow>& WndRows();

  Main_League2Select();
  ~Main_League2Select() override;

  void InitScene() override;
  bool IsStartSceneOK() override { return _is_startup_cmp; }
  void StartScene() override;
  void StartEndScene() override;
  bool IsEndSceneOK() override;
  void DestoryScene() override;
  std::string GetBackLinkSceneParamStr() override { return _is_exhibition_mode ? "1" : "0"; }

  // --- windows ---
  // The first window whose class is exactly T; null when none is.
  template <class T>
  T* GetSubWndClass() const {
    for (const auto& wnd : _sub_wnd_list) {
      SubWnd* ptr = wnd.get();
      if (!ptr) continue;
      const SubWnd& ref = *ptr;
      if (typeid(ref) == typeid(T)) return static_cast<T*>(ptr);
    }
    return nullptr;
  }
  // A window of that class name, as the registry made it; null when none is.
  SubWnd* GetSubWndByName(const std::string& class_name) const;
  const std::vector<engine::ObjRef<SubWnd>>& SubWndList() const { return _sub_wnd_list; }
  SubWnd* ActiveSubWnd() const { return _active_sub_wnd.get(); }
  SubWnd* PrevSubWnd() const { return _prev_sub_wnd.get(); }
  void SetMoveWnd(SubWnd* next_wnd);
  void SetMoveWnd_Quick(SubWnd* next_wnd);
  // Stops the change in progress (never resumed) and makes active_sub_wnd the shown window.
  void CancelMoveWnd(SubWnd* active_sub_wnd);
  bool IsMovingWnd() const { return _next_move_coroutine.IsRunning(); }

  // --- scene state ---
  bool IsExhibitionMode() const { return _is_exhibition_mode; }
  bool IsEventLeague() const { return _is_event_league; }
  // A prologue scenario was started and the scene is being left for it.
  bool IsPlayScenario() const { return _is_play_scenario; }
  // The league id the address names (or the device's last choice).
  int32_t StartLeagueId() const { return _start_league_id; }
  engine::SceneObject* ItemsObj() const { return _items_obj; }
  engine::SceneObject* MotivationDispObj() const { return _motivationDispObj; }

  // --- the visit's response cache (the data cache's "League2Select" dictionary) ---
  std::optional<Value> GetCacheData(const std::string& a_key);
  void SetCacheData(const std::string& a_key, Value a_data);
  void RemoveCacheData(const std::string& a_key);

  // --- friendly matches ---
  // Appends "type,target id,unix seconds now" to the list sent at the end of the scene.
  void AddFriendMatchRegist(const std::string& a_type, int64_t a_target_id);
  // The pending list as the "update_id" field ("|" around each entry), emptied.
  std::string TakeFriendMatchUpdateId();
  const std::vector<std::string>& friendmatch_regist_list() const {
    return _friendmatch_regist_list;
  }
  SubWnd* friendmatch_select_mode() const { return _friendmatch_select_mode.get(); }
  void set_friendmatch_select_mode(SubWnd* wnd) { _friendmatch_select_mode = wnd; }
  std::shared_ptr<League2UserInfoData> GetUserDataCache(int64_t a_user_id) const;
  void SetUserDataCache(std::shared_ptr<League2UserInfoData> a_user_info_data);

  // Opens the event help once on the next start of the league select window.
  static void SetBeginHelp(bool val) { BeginHelp() = val; }
  static bool IsBeginHelp() { return BeginHelp(); }

  // --- choices for the coming match ---
  void SetSelectLeagueDivision(std::shared_ptr<League2DivisionDataM> division_data);
  const std::shared_ptr<League2DivisionDataM>& GetSelectLeagueDivision() const {
    return _select_league_division;
  }
  // A division must be chosen.
  int32_t GetSelectLeagueId() const;
  // 0 before a choice.
  int32_t GetSelectDivisionId() const;
  void SetSelectExhibitionData(std::shared_ptr<Exhibition2DataM> exhibition_data);
  const std::shared_ptr<Exhibition2DataM>& GetSelectExhibision() const {
    return _select_exhibition_data;
  }
  int32_t GetSelectExhibitionId() const;
  int32_t GetSelectLeagueId_OR_ExhibitionId() const;
  void SetSelectExhibitionUserData(std::shared_ptr<League2UserInfoData> a_user_data) {
    _select_exhibition_user_data = std::move(a_user_data);
  }
  const std::shared_ptr<League2UserInfoData>& GetSelectExhibitionUserData() const {
    return _select_exhibition_user_data;
  }
  void SetSelectDeckData(std::shared_ptr<League2DeckData> deck_data) {
    _select_deck = std::move(deck_data);
  }
  const std::shared_ptr<League2DeckData>& GetSelectDeck() const { return _select_deck; }
  void SetSelectCheerFlag(bool is_cheer) { _select_cheer_flag = is_cheer; }
  void SetManualOrAuto(int32_t play_mode) { _select_play_mode = play_mode; }
  int32_t GetSelectPlayMode() const { return _select_play_mode; }
  void SetSelectResetLeagueId(int32_t league_id) { _select_reset_league_id = league_id; }
  void SetDoubleTry(bool enable) { _select_is_double_try = enable; }
  // The league type of the match: 0 league, 1 exhibition.
  int32_t GetSelectLeagueType() const { return _is_exhibition_mode ? 1 : 0; }

  // --- the rental player (the rental select window's choice and offer) ---
  void SetSelectRentalChara(std::shared_ptr<League2UserInfoData> owner_user_data,
                            std::shared_ptr<StdChara::CharaDataEx> chara_data) {
    _select_rental_user_data = std::move(owner_user_data);
    _select_rental_chara_data = std::move(chara_data);
  }
  const std::shared_ptr<League2UserInfoData>& GetSelectRentalUserData() const {
    return _select_rental_user_data;
  }
  const std::shared_ptr<StdChara::CharaDataEx>& GetSelectRentalCharaData() const {
    return _select_rental_chara_data;
  }
  // Empty without a rental select window.
  const std::vector<int32_t>& GetFriendIdList() const;
  std::shared_ptr<League2DivisionDataM> GetRentalUserDeepestDivisionM(int32_t user_id) const;
  const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& GetRentalCharaDataList() const;
  const std::vector<std::shared_ptr<League2UserInfoData>>& GetRentalUserDataList() const;
  // --- the opponents' cards of the visit (matching answers; the list only grows) ---
  void AddTargetCharaData(std::shared_ptr<StdChara::CharaDataEx> card) {
    _target_chara_data_list.push_back(std::move(card));
  }
  // The first opponent card of that owner and card id; null when none is.
  std::shared_ptr<StdChara::CharaDataEx> GetCharaDataEx_Enemy(int32_t owner_user_id,
                                                              int32_t man_id) const;
  // A lineup deck's card: the user's own from the central manager, another owner's from the
  // rental offer, else from the opponents' cards; null when none has it.
  std::shared_ptr<StdChara::CharaDataEx> GetCharaDataEx(int32_t owner_user_id,
                                                        int32_t man_id) const;

  // --- the match start ---
  // The choices above against `enemy`, whose deck has the formation `enemy_formation_id`.
  LeagueStartChoice CreateStartChoice(std::shared_ptr<League2UserInfoData> enemy,
                                      int32_t enemy_formation_id) const;
  // Sends the start and loads the match (League2SelectHolder holds the answer for it); the
  // window that confirms the match runs it on itself.
  engine::Routine Coroutine_LeaugeSubmit(std::shared_ptr<League2UserInfoData> enemy,
                                         int32_t enemy_formation_id);

  // --- the visit's lists (first match in list order; null when none) ---
  // The user's decks as league decks, in ascending deck id.
  const std::vector<std::shared_ptr<League2DeckData>>& GetUserDeckDataList() const {
    return _deck_data_list;
  }
  // Rebuilds them from the central manager's decks, with the user's own cards.
  void ResetUserDeck();
  std::shared_ptr<League2DataM> GetLeagueDataM(int32_t league_id) const;
  std::shared_ptr<League2DataM> GetLeagueDataM_fromEventId(int32_t event_id) const;
  std::shared_ptr<Exhibition2DataM> GetExhibitionDataM(int32_t exhibition_id) const;
  std::shared_ptr<League2DivisionDataM> GetDivisionDataM(int32_t league_id,
                                                         int32_t division_id) const;
  // The division a three-part address names, when the visit knows its league and division.
  std::shared_ptr<League2DivisionDataM> GetAddressDivisionDataM() const;
  std::shared_ptr<League2DivisionDataI> GetDivisionDataI(int32_t league_id,
                                                         int32_t division_id) const;
  // The league's record in play (the pre-playing mark counts).
  std::shared_ptr<League2DivisionDataI> GetFindPlayDivisionDataI(int32_t league_id) const;
  std::shared_ptr<League2DivisionDataM> GetFindDeepestDivisionM(int32_t league_id) const;
  static std::shared_ptr<League2DivisionDataM> GetPlayingDivisionDataM(const League2DataM& league);
  // The linked row with the highest division id.
  static std::shared_ptr<League2DivisionDataM> GetDeepestDivisionDataM(const League2DataM& league);
  std::shared_ptr<TeamBtlDataI> GetTeamBtlDataI(int32_t exhibition_id) const;
  std::shared_ptr<TeamBtlDataW> GetTeamBtlDataW(int32_t exhibition_id) const;
  // Replaces the record of the same team battle, else appends it.
  void SetTeamBtlDataI(std::shared_ptr<TeamBtlDataI> team_btl_i);
  std::shared_ptr<EventRewardDataI> GetActiveEventRewardDataI(int32_t event_id) const;

  // --- division change ---
  static constexpr const char* RESET_LEAGUE_KEY = "exe_reset_league";
  static constexpr const char* RESET_LEAGUE_PATH = "web/league2/exe_reset_league.php";
  // Asks whether to leave the division being played (its record) for division_data_m of the
  // same league; the challenge button resets that league and reopens the scene on the target.
  void SetDivisionChangeMsg(std::shared_ptr<League2DivisionDataM> division_data_m,
                            std::shared_ptr<League2DivisionDataI> play_division);
  void CloseDivisionChangeMsg();

  // --- shared scene objects ---
  // The lineup deck window with the scene's decks resolved, ready to move to; null (logged)
  // while this build has none.
  SubWnd* GetTeamEditWnd();
  // Runs after a successful action-point recovery.
  void SetMotivationCureAction(std::function<void()> action) {
    _motivation_cure_action = std::move(action);
  }
  // Opens the action-point recovery confirm of the scene's gauge.
  void SetOpenMotivationWnd();
  // The action-point gauge with the hearts held, its recovery followed by the window's action.
  void StartupMotivation();
  void SetActiveMenu_Act(bool enable);
  void SetActiveMenu_Token(bool enable);
  // The footer now shown: the message and back action of the window; without an action the
  // footer's own way home and no message.
  void SetCustomFooterMenu(std::function<void()> back_func, const std::string& msg);
  const std::string& GetFooterMessage() const { return _footer_message; }
  // Footer kinds as SelectMenuHooks::ChangeFooter.
  void ChangeFooter(int32_t footer_type);
  // Shows or hides the footer now shown.
  void SetActiveFooter(bool enable);
  // The page of the menu's help button.
  void SetMenuHelpUrl(const std::string& url);
  const std::string& GetMenuHelpUrl() const { return _menu_help_url; }
  // The mask swallows touches while clicks are off.
  void SetEnableClick(bool enable);
  // The scene's player detail pop-up ("PlayerDetailWindow") on the card's status page, the
  // pictures under a fresh key; condition and injury stay hidden. Logged when the layout has none.
  void SetDetailWindow(std::shared_ptr<StdChara::CharaDataEx> chara_data, int32_t affi_pos);
  // The event bonus of a lineup panel's first eleven players, 0 (both kept) outside an event match.
  int32_t GetCalcEventTotalPoint(const TeamEditTeam& active_team);
  void SetEventTotalPoint(int32_t point) { _event_total_point = point; }
  // One player's condition block (the icon "Condition", "condition_bar/text_time" reading
  // "Recovery In: " or "Recovered", the time to full in "_dytext_allcure_time"), or while she
  // is injured her injury block (the time left in its "_dytext_allcure_time"); the other
  // block is hidden. Texts are found by name anywhere below their block.
  static void tmp_update_condition_injury(engine::SceneObject* condition_obj,
                                          engine::SceneObject* injury_obj,
                                          StdChara::CharaDataEx& chara_data);
  int32_t GetEventTotalPoint() const { return _event_total_point; }
  // Row templates under "Items", looked up on each call.
  engine::SceneObject* GetSrcLeagueDivisionOne() const;
  engine::SceneObject* GetSrcLeagueSymbolOne() const;
  engine::SceneObject* GetSrcExhibitionSymbolOne() const;
  engine::SceneObject* GetSrcExhibitionOne() const;
  engine::SceneObject* GetSrcExhibitionFriendMatchFriendOne() const;
  engine::SceneObject* GetSrcExhibitionFriendMatchRegistOne() const;

  // The figure animations of the start-up load ("player_run1", "player_jump1",
  // "player_jump2"); null when that one did not load.
  const engine::SceneObject* GetCharaSSPObj(const std::string& obj_name) const;
  struct CharaSspBundle {
    const char* ssp_id;
    const char* name;
  };
  static const std::vector<CharaSspBundle>& CharaSspBundles();
  // Image sheets the windows draw from, asked for at the start-up (the second list in
  // exhibition mode only).
  static const std::vector<const char*>& DelayImages();
  static const std::vector<const char*>& ExhibitionDelayImages();

  // The user's league data of this visit (the start-up load's answer, linked).
  const League2SelectData& Data() const { return _data; }
  League2SelectData& Data() { return _data; }

 private:
  static bool& BeginHelp();
  // Fetches and links the league data, loads the sound effects, then lets the scene start.
  engine::Routine StartupCoroutine();
  // The open leagues' and exhibitions' symbol pictures, each on its row; waits for them all.
  engine::Routine LoadSymbolPictures();
  // Backgrounds, figure animations and the director's picture under ASSET_CTRL_KEY, then the
  // sound effects; a load that fails still ends.
  engine::Routine LoadSceneAssets();
  void RequestDelayImages();
  BackButtonAction DivisionChangeCloseAction();
  engine::Routine ResetLeagueCoroutine(int32_t reset_league_id,
                                       std::shared_ptr<League2DivisionDataM> target);
  engine::Routine MoveWndCoroutine(engine::ObjRef<SubWnd> next_wnd);
  engine::Routine MoveWndQuickCoroutine(engine::ObjRef<SubWnd> next_wnd);
  void ShowMotivation(SubWnd* wnd);
  SubWnd* FirstWnd();
  // The prologues in their order (tutorial; in an event league the event's, then the banner
  // event's league prologue; team battle), stopping at the first that starts.
  bool StartPrologues();
  // The first record of the type (for LEAGUE also of that event) when it names a scenario not
  // yet played: the scene is left for it and comes back with its own address.
  bool PlayPrologue(AdvPrologue::SCENARIO_TYPE type, int32_t event_id = 0);

  std::vector<const engine::SceneObject*> _chara_ssp_res_obj_lit;
  std::vector<std::string> _load_se{"se_0007", "se_0008", "se_0009", "se_0100"};
  engine::SceneObject* _items_obj = nullptr;
  engine::SceneObject* _motivationDispObj = nullptr;
  engine::SceneObject* _nova_heart_obj = nullptr;
  std::shared_ptr<HttpLoader> _http_loader;
  bool _is_startup_cmp = false;
  bool _is_exhibition_mode = false;
  bool _is_event_league = false;
  bool _is_play_scenario = false;
  int32_t _start_league_id = 0;
  League2SelectData _data;
  std::vector<std::shared_ptr<League2DeckData>> _deck_data_list;
  std::shared_ptr<League2DeckData> _select_deck;
  std::shared_ptr<League2DivisionDataM> _select_league_division;
  std::shared_ptr<Exhibition2DataM> _select_exhibition_data;
  std::shared_ptr<League2UserInfoData> _select_exhibition_user_data;
  std::shared_ptr<League2UserInfoData> _select_rental_user_data;
  std::shared_ptr<StdChara::CharaDataEx> _select_rental_chara_data;
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> _target_chara_data_list;
  bool _select_cheer_flag = false;
  int32_t _select_play_mode = 0;
  int32_t _select_reset_league_id = -1;
  bool _select_is_double_try = false;
  std::vector<engine::ObjRef<SubWnd>> _sub_wnd_list;
  std::vector<std::string> _sub_wnd_names;  // the registry's class names, as _sub_wnd_list
  engine::ObjRef<SubWnd> _active_sub_wnd;
  engine::ObjRef<SubWnd> _prev_sub_wnd;
  engine::ObjRef<SubWnd> _friendmatch_select_mode;
  std::vector<std::string> _friendmatch_regist_list;
  std::map<int64_t, std::shared_ptr<League2UserInfoData>> _user_data_chaceh;
  engine::RoutineHandle _next_move_coroutine;
  std::string _footer_message;
  std::string _menu_help_url;
  std::function<void()> _motivation_cure_action;
  int32_t _event_total_point = 0;
  engine::ObjRef<Team::CharaDetailWindow> _detail_window;
  GameLib::AssetLoadKeyController _assetLoadKeyCtrl{MAX_DETAIL_KEYS};
};

}  // namespace League2Select
