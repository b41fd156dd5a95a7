#pragma once

// The window of one chosen division: on the left the first- or final-game banner, the
// win-point graph of the run, or a score-attack event's points; on the right its rewards, the
// AP cost with the start button, the double-try switch and the skip with a ticket.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"
#include "league/select/windows/division/DivisionConfirmRules.h"
#include "league/select/windows/division/WorkRewardData.h"
#include "match/presentation/uniform/CharaUniform3Mgr.h"
#include "ui/back/BackButtonInterfaceClass.h"

class League2DivisionDataM;
class SSPUnit;
namespace StdChara {
class CharaDataEx;
}

namespace engine {
class TextUnitBase;
}  // namespace engine

namespace League2Select {

class League2GameSkipConfirm;
class League2WinPointLine;
class Main_League2Select;

class SubWnd_DivisionConfirm : public SetupSubWnd {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_DivisionConfirm";
  static constexpr int WIN_POINT_GRAF_MAX = WinPointGraph::kMaxPoint;
  static constexpr const char* START_LEAGUE_KEY = "exe_start_league";
  static constexpr const char* START_LEAGUE_PATH = "web/league2/exe_start_league.php";
  static constexpr const char* RESULT_KEY = "exe_result_league_game";
  static constexpr const char* RESULT_PATH = "web/league2/exe_result_league_game.php";
  static constexpr const char* RESULT_SCENE = "league2_result";
  static constexpr int32_t PLAY_MODE_SKIP = 2;
  // The runner: the animation bundle, its entry, and where the figure hangs under the window.
  static constexpr const char* RUNNER_SSP_ID = "ssp_player_run1";
  static constexpr const char* RUNNER_SSP_NAME = "player_run1";
  static constexpr const char* RUNNER_PARENT_PATH = "left/normal/ssp_view/player_one1/resize";
  // The ticket the skip spends; its icon is loaded with the window.
  static constexpr int32_t SKIP_TICKET_ITEM_ID = 6;

  SubWnd_DivisionConfirm();
  ~SubWnd_DivisionConfirm() override;

  void Startup(Main_League2Select& root);
  void InitWnd(std::shared_ptr<League2DivisionDataM> division);
  static NEXT_GAME_TYPE GetNextGameType(const League2DivisionDataM& division) {
    return League2Select::GetNextGameType(division);
  }
  static std::string GetLeagueImgUrl(const League2DivisionDataM& division);

  void StartupWnd() override;
  void StartWnd() override;
  void StartupWnd_Quick() override;
  bool IsOkStartWnd_Quick() override { return _is_setup; }
  void StartWnd_Quick() override;
  void StartupMenu() override;
  void EndWnd(bool is_back) override;
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;
  bool IsShowMotivation() override { return true; }

  bool IsOk_TryDouble() const;
  void SetEnableDobuleTry(bool flag);
  bool IsDoubleTry() const { return _is_dobule_try; }
  void UpdateParam();
  int32_t GetUseAct() const;
  void SetSelectOK();
  // The footer's message of this window.

  // --- rewards ---
  const WorkRewardData::Slots& RewardSlots() const { return _reward_data_ary; }
  void SetRewardWindow(const WorkRewardData& slot);
  void CloseRewardWindow();
  // The reward window's close: its button and the back key share this entry.
  BackButtonAction CloseRewardAction();

  // --- skip with a ticket ---
  void OpenSkipDialog();
  void ExeSkip(std::shared_ptr<League2DivisionDataM> division);

  // --- graph ---
  void SetLineMoveObjPos(float x, float y, float z);
  // The user's captain (else deck 1's first member) in the league uniform, at the line's tip.
  const std::shared_ptr<StdChara::CharaDataEx>& RunnerCard() const { return _chara_data; }
  const SSPUnit* RunnerFigure() const { return _chara_ssp.get(); }
  const LeagueGame2::CharaUniform3* RunnerUniform() const { return _chara_uniform_data; }

  const std::shared_ptr<League2DivisionDataM>& GetDivisionDataM() const { return _division_data_m; }
  NEXT_GAME_TYPE NextGameType() const { return _nextGameType; }
  Main_League2Select* Root() const { return _root; }

 private:
  engine::Routine LoadingCoroutine();
  engine::Routine QuickLoadingCoroutine();
  // The reward pictures and the skip ticket's icon, under the window's key.
  void RequestPreloads();
  engine::Routine tmp_start_loading_uniform();
  // Faces and animation of the runner card, then the figure.
  engine::Routine LoadRunner();
  void PrepareRunnerCard();
  void SetupCharaSSP();
  void ReleaseRunnerUniforms();
  engine::Routine RefreshCoroutine();
  engine::Routine ExeSkipSub(std::shared_ptr<League2DivisionDataM> division);
  void StartRefresh();
  void ShowLeftView();
  void ShowScorePanel(engine::SceneObject* panel, const char* highest_path, const char* amount_path,
                      const char* rank_path);
  void BuildGraph();
  void ResetdivisionInfoObj(int index, engine::SceneObject* box);
  void UpdatedivisionInfoObj(const WinPointGraph::Stage& stage, engine::SceneObject* box);
  void SetupRewardIcons();
  void tmp_SetupRewardIcon(engine::SceneObject* icon_obj, const WorkRewardData& slot);

  std::shared_ptr<League2DivisionDataM> _division_data_m;
  NEXT_GAME_TYPE _nextGameType = NEXT_GAME_TYPE::NORMAL;
  std::string _backImgUrl;
  std::shared_ptr<engine::Sprite> _backImg;
  engine::SceneObject* _leagueImgParentObj = nullptr;
  engine::SceneObject* _leagueImgGameObj = nullptr;
  engine::SceneObject* _winPointLineParent = nullptr;
  engine::SceneObject* _game_start = nullptr;
  engine::SceneObject* _reward_list = nullptr;
  League2WinPointLine* _winPointLine = nullptr;
  engine::SceneObject* _chara_ssp_posObj = nullptr;
  engine::SceneObject* _winPtDispObj = nullptr;
  engine::Vec3 _winPtDispBasePos;
  engine::SceneObject* _skipDialogObj = nullptr;
  League2GameSkipConfirm* _skipConfirm = nullptr;
  engine::SceneObject* _skipObjCan = nullptr;
  engine::SceneObject* _skipObjNotCan = nullptr;
  engine::Vec3 _chara_rarity_obj_base_pos;
  WorkRewardData::Slots _reward_data_ary;
  bool _is_dobule_try = false;
  engine::RoutineHandle _refresh_routine;
  std::shared_ptr<StdChara::CharaDataEx> _chara_data;
  std::unique_ptr<SSPUnit> _chara_ssp;
  std::shared_ptr<engine::Sprite> _chara_face_sprite;
  std::shared_ptr<engine::Sprite> _chara_head_sprite;
  std::unique_ptr<LeagueGame2::UniformAssets> _chara_uniform_assets;
  std::unique_ptr<LeagueGame2::CharaUniform3Mgr> _chara_uniform_mgr;
  const LeagueGame2::CharaUniform3* _chara_uniform_data = nullptr;
};

}  // namespace League2Select
