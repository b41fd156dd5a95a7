#pragma once

// The last window before a match: the play mode panel, the own starters as figures (a tap
// makes one the captain), the opponent with a pop-up of its lineup, the bonus of an event
// league or team battle, and the two starts (plain, or with a team cheer costing hearts). Both
// end with the captain's line, whose button sends the match start.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BackButtonInterface.h"
#include "data/league/common/LeaguePlayMode.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"
#include "league/select/lineup/TeamEditTeam.h"
#include "match/presentation/uniform/CharaUniform3Mgr.h"
#include "ui/back/BackButtonInterfaceClass.h"

class ButtonAction;
class League2DeckData;
class League2DeckNode;
class League2UserInfoData;
class SSPUnit;
namespace StdChara {
class CharaDataEx;
}

namespace League2Select {

class Main_League2Select;

class SubWnd_GameStarting : public SetupSubWnd {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_GameStarting";
  static constexpr int32_t GK_INDEX = 10;
  static constexpr const char* CHEER_COST_CONST = "USE_TOKEN_BOOST_TYPE_TEAM";
  static constexpr int32_t CAPTAIN_LINE_PLACE = 18;
  // The captain's balloon points at her from the centre.
  static constexpr int32_t BALLOON_FRAME = 2;
  using LEAGUE_PLAY_MODE = ::LEAGUE_PLAY_MODE;

  // One own starter as a small figure in her uniform: her marks, condition and the captain tap.
  class WorkCharaObj : public engine::Component {
   public:
    WorkCharaObj();
    ~WorkCharaObj() override;
    void Setup(SubWnd_GameStarting* parent_wnd, std::shared_ptr<League2DeckNode> deck_chara_node);
    void UpdataParam();
    // The scene's figure animation of that name under "resize", dressed in her uniform, head
    // and face; the figure stays empty without her face or a uniform.
    void CreateSSPAnim(const std::string& ssp_obj_name);
    void SetCaptain(int32_t captain, bool is_update);
    bool IsCaptain() const;
    bool CanCaptain() const { return !IsRental(); }
    bool IsRental() const;
    void SetActiveCondition(bool a_active);
    int32_t GetCharaId() const;
    std::shared_ptr<StdChara::CharaDataEx> GetCharaDataEx() const;
    const std::shared_ptr<League2DeckNode>& GetDeckNode() const { return _deck_chara_node; }

    const LeagueGame2::CharaUniform3* GetUniformData() const { return _unifrom_data; }
    SSPUnit* GetSSP() const { return _chara_ssp.get(); }
    // The animation now shown; empty when the figure is empty.
    const std::string& GetSSPName() const { return _ssp_name; }

   private:
    SubWnd_GameStarting* _parent_wnd = nullptr;
    std::shared_ptr<League2DeckNode> _deck_chara_node;
    const LeagueGame2::CharaUniform3* _unifrom_data = nullptr;
    std::shared_ptr<engine::Sprite> _face_sprite;
    std::shared_ptr<engine::Sprite> _head_sprite;
    std::unique_ptr<SSPUnit> _chara_ssp;
    std::string _ssp_name;
    engine::SceneObject* _captain_obj = nullptr;
    engine::SceneObject* _rental_obj = nullptr;
    engine::SceneObject* _condition_obj = nullptr;
  };

  // The opponent's lineup, read only, with the picked member's card beside it.
  class DialogEnemyMember : public engine::Component,
                            public TeamEditTeam_IconActInterface,
                            public BackButtonInterface {
   public:
    void Startup(Main_League2Select& root, std::shared_ptr<League2DeckData> deck);
    void Show();
    void Close();
    void BackButtonFunc() override { Close(); }
    void OnClick(ButtonAction*, TeamEditNode* node) override { SetSelect(node); }
    void OnClickPressed(ButtonAction*, TeamEditNode*) override {}
    void SetSelect(TeamEditNode* node);
    void SetCharaInfo(const std::shared_ptr<StdChara::CharaDataEx>& card);
    TeamEditNode* GetSelectNode() const { return _select_node; }

   private:
    Main_League2Select* _root = nullptr;
    std::shared_ptr<League2DeckData> _deck;
    TeamEditNode* _select_node = nullptr;
  };

  static constexpr const char* DEFAULT_UNIFORM_ID = "00_000_00000";
  static constexpr const char* CHEER_STATE = "players_effect";

  SubWnd_GameStarting();
  ~SubWnd_GameStarting() override;
  void Startup(Main_League2Select& root);
  Main_League2Select* GetRoot() const { return _root; }
  // The uniform of the node's heroine in the user's league colour (the keeper's in slot 10).
  static std::string GetUniformId(const League2DeckNode& node);
  // The loaded uniform, else the default uniform's; null when neither is loaded.
  const LeagueGame2::CharaUniform3* GetUniformData(const std::string& uniform_id) const;
  const LeagueGame2::CharaUniform3Mgr& GetCharaUniformMgr() const { return *_chara_uniform_mgr; }
  // Before each visit (the lineup's forward move).
  void InitWnd(std::shared_ptr<League2DeckData> my_deck,
               std::shared_ptr<League2DeckData> enemy_deck,
               std::shared_ptr<League2UserInfoData> enemy_user);

  void StartupWnd() override;
  void StartWnd() override;
  static constexpr int32_t FOOTER_TYPE = 2;
  // The footer the window leaves for the lineup with: the common one.
  static constexpr int32_t LEAVE_FOOTER_TYPE = 0;
  static constexpr const char* FOOTER_MESSAGE = "Tap a player to choose your captain";
  // The back-and-text footer: its back shows the play-mode panel again.
  void StartupMenu() override;
  // Hides the window and releases its uniforms.
  void EndWnd(bool is_back) override;
  void DestoryWnd() override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;
  // With the mode panel shown the back leaves for the lineup; else it shows the panel again.
  void BackButtonFuncSub() override;

  // The previous captain loses the flag; rental figures cannot be captain.
  void SetCaptainChara(WorkCharaObj* chara_obj);
  // The captain's line, then the match start.
  engine::Routine StartCaptainComment();
  void SetSelectOK();
  void StartCheeringDialog();
  void CloseCheerDialog();
  void SetActiveCheerMode(bool enable);
  void SetActive_AllCharaCheerEffect(bool enable);
  // The starters' event bonus in percent and team-battle bonus in points.
  int32_t GetCalcEventTotalPoint() const;
  int32_t GetCalcTeamBtlTotalPoint() const;
  bool IsEventAcheLune() const;
  static int32_t CheerCost();

  bool IsDispAutoManualObj() const { return _isDispAutoManualObj; }
  WorkCharaObj* GetCaptainCharaObj() const { return _captain_chara_obj; }
  const std::vector<WorkCharaObj*>& GetCharaObjList() const { return _chara_obj_list; }
  const std::shared_ptr<League2DeckData>& GetMyDeckData() const { return _my_deck_data; }
  const std::shared_ptr<League2UserInfoData>& GetEnemyUserData() const { return _enemy_user_data; }

 private:
  void ShowPlayModePanel();
  engine::Routine StartupLoading();
  engine::Routine CheerCoroutine();
  // The uniform setting dialog; a changed colour sets the figures up again.
  engine::Routine UniformChangeCoroutine();
  void SetPlayMode(LEAGUE_PLAY_MODE mode);
  // Asks for the own starters' uniforms and starts their load on the scene manager.
  void RequestUniforms();
  void SetupFigures();
  engine::Animator* PlayersAnimator() const;
  void SetupTexts();
  BackButtonAction CheerCloseAction();

  std::unique_ptr<LeagueGame2::UniformAssets> _uniform_assets;
  std::unique_ptr<LeagueGame2::CharaUniform3Mgr> _chara_uniform_mgr;
  std::shared_ptr<League2DeckData> _my_deck_data;
  std::shared_ptr<League2DeckData> _enemy_deck_data;
  std::shared_ptr<League2UserInfoData> _enemy_user_data;
  engine::SceneObject* _dialog_enemy_member = nullptr;
  engine::SceneObject* _canceller_mask = nullptr;
  engine::SceneObject* _autoManualObj = nullptr;
  bool _isDispAutoManualObj = false;
  engine::SceneObject* _initialGameObj = nullptr;
  std::vector<WorkCharaObj*> _chara_obj_list;
  WorkCharaObj* _captain_chara_obj = nullptr;
  bool _is_starting = false;
};

}  // namespace League2Select
