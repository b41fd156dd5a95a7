// The half-time scene "league_game_halftime2": asks the server for the line-up and the saved
// match, shows them on the formation map with the score, switches between swap and detail
// mode, restores stamina for hearts and sends the line-up when the user goes back to the match.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "match/presentation/halftime/CharaMemberMapObj.h"
#include "match/presentation/halftime/HalfTimeStartData.h"
#include "match/presentation/halftime/StaminaRecDlg.h"

class HttpLoader;

namespace LeagueHalfTime2 {

class LeagueHalfTime2 : public CommonManager,
                        public CharaMemberMapRoot,
                        public StaminaRecoveryHost {
 public:
  static constexpr const char* SCENE_NAME = "league_game_halftime2";
  // The scene's layout: the objects below, the slot template, the panels and dialogs.
  static constexpr const char* LAYOUT_TEMPLATE = "League/LeagueHalfTime2";
  static constexpr const char* MATCH_SCENE_NAME = "league_game2";
  static constexpr const char* SHOP_SCENE_NAME = "shop";
  static constexpr int32_t CHARA_FIELD_NUM = 11;
  static constexpr int32_t CHARA_BENCH_NUM = 4;
  static constexpr const char* ASSET_CTRL_KEY = "LeagueHalfTime2";
  static constexpr const char* START_KEY = "get_leage_halftime_data";
  static constexpr const char* START_PATH = "web/halftime2/get_leage_halftime_data.php";
  static constexpr const char* RECOVERY_KEY = "exe_halftime_stamina_recvery";
  static constexpr const char* RECOVERY_PATH = "web/halftime2/exe_halftime_stamina_recovery.php";
  static constexpr float FADE_SPEED = 0.2f;

  LeagueHalfTime2();
  ~LeagueHalfTime2() override;

  // The scene's manager while the half-time scene is the one on screen; null otherwise.
  static LeagueHalfTime2* GetActive();

  void InitScene() override;
  bool IsStartSceneOK() override { return _is_start_ok; }
  void StartScene() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override;

  CharaHT* GetFindCharaHT(const std::string& global_man_id) const;
  CharaObj* GetFindCharaObj(const std::string& global_man_id) const;
  void StartCharaDetailWindow(const CharaHT& chara, int32_t formation_pos);
  // The match is an event match by the league (or exhibition) master row of its id.
  bool IsEventEnable() const;
  LeagueManIdStruct GetLeagueManIdStruct() const;
  const std::optional<TeamBtlDataI>& GetTeamBtlDataI() const { return _team_btl_data_i; }
  const std::optional<TeamBtlDataW>& GetTeamBtlDataW() const { return _team_btl_data_w; }
  void SetScore(int32_t player_score, int32_t enemy_score);
  void SetSelectMode_Change(bool change);
  CharaMemberMapObj* GetCharaMemberMap() const { return _chara_member_map_obj.get(); }
  const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& GetCardList() const {
    return _load_my_deck_chara_data_list;
  }

  // CharaMemberMapRoot
  FoundCard GetFindCharaDataEx(const std::string& global_man_id) const override;
  bool IsEnableFieldPositionChange() const override { return _is_enable_field_position_change; }
  void SetActiveUndoButton(bool active) override;
  void UpdateUI() override;
  std::shared_ptr<engine::Sprite> GetUISprite(std::string_view sheet,
                                              std::string_view name) override;
  bool IsTeamBtl() const override;
  int32_t GetCalcEventBonusPoint(const CharaHT& chara) const override;
  int32_t GetCalcTeamBtlBonusPoint(const CharaHT& chara) const override;
  std::string GenerateLoadingKeyAndRelease() override;

  // StaminaRecoveryHost
  void SendRecoveryRequest(std::function<void(Answer)> done) override;
  void ApplyLeagueGameData(const Dict& league_game_data) override;
  void PlaySe(const std::string& name) override;
  void OpenShop() override;

 private:
  engine::Routine StartupRoutine();
  engine::Routine RecoveryRoutine();
  // Builds the map from the answer; false (error panel shown) when it cannot be built.
  bool ApplyStartData(HalfTimeStartData data);
  void WireButtons();
  // The icons of the line-up's cards that the game manager's icon loads do not bring (the
  // rental players', a card it does not hold), under the scene's key.
  void StartLoadLineUpIcons();
  // The icons loaded by now, by global man id; a player without one shows the dummy sprite.
  std::map<std::string, std::shared_ptr<engine::Sprite>> LoadedIcons() const;
  void SwitchToMatch();

  bool _is_start_ok = false;
  bool _is_recovering = false;
  std::optional<HalfTimeGameData> _league2_game_data_i;
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> _load_my_deck_chara_data_list;
  engine::ObjRef<CharaMemberMapObj> _chara_member_map_obj;
  engine::ObjRef<engine::SceneObject> _items_obj;
  engine::ObjRef<engine::SceneObject> _undo_button_obj;
  engine::ObjRef<engine::SceneObject> _stamina_rec_button;
  std::optional<TeamBtlDataI> _team_btl_data_i;
  std::optional<TeamBtlDataW> _team_btl_data_w;
  bool _is_enable_field_position_change = false;
  GameLib::AssetLoadKeyController _assetLoadKeyCtrl{20};
  std::vector<std::string> _load_se{"se_0007"};
  std::shared_ptr<HttpLoader> _loader;
  std::shared_ptr<HttpLoader> _recovery_loader;
};

// The scene object "LeagueHalfTime2" made from LAYOUT_TEMPLATE (the manager goes on it); a
// template that does not load is logged and leaves an empty object.
engine::SceneObject* CreateLeagueHalfTime2SceneRoot();

// Registers "league_game_halftime2": the scene object with its layout and manager.
void RegisterLeagueHalfTime2Scene();

}  // namespace LeagueHalfTime2
