#pragma once

// One page of the exhibition select window's carousel: an exhibition's picture, cost and the
// panel of its kind, its rewards (every kind but the team battle) and the tap rule (play, open
// the action-point recovery, or nothing). It refreshes itself once a second on the scene
// manager so that the team battle phase and the action points stay current.

#include <memory>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "league/select/windows/SpCharaViews.h"
#include "league/select/windows/exhibition/ExhibitionRules.h"

class CharaSpDataM_IF;
class Exhibition2DataM;
struct BackButtonAction;
namespace StdChara {
class CharaDataEx;
}
namespace GameLib {
class CharaMasterData;
}
class TeamBtlDataM;

namespace League2Select {

class Main_League2Select;
class SubWnd_ExhibitionSelect;

class Exhibition2SymbolOne : public engine::Component, public SpCharaDialogs {
 public:
  static constexpr const char* DRAGON_HELP_URL = "web/html/ranking/dragon/index_dragon.php";
  static constexpr const char* RANKING_EVENT_SCENE = "ranking_event";

  void Startup(Main_League2Select& root, SubWnd_ExhibitionSelect& sub_wnd,
               std::shared_ptr<Exhibition2DataM> exhibition_data_m);
  const std::shared_ptr<Exhibition2DataM>& GetExhibitionDataM() const { return _exhibition_data_m; }
  ExhibitionKind Kind() const;

  void UpdateParam();
  void UpdateButton();
  int32_t GetUseAct();
  void SetEnableDobuleTry(bool enable);
  bool IsDobuleTry() const { return _is_dobule_try; }
  void tmp_UpdateImg();

  // --- team battle (its panel, posting and side heroines) ---
  void Setup_TeamBtlSymbol();
  void Update_TeamBtlSymbol();
  std::string GetSelectTeamName() const;
  void tmp_setupTwitterBtn();
  void tmp_updateTwitterBtn();
  const std::vector<std::shared_ptr<CharaSpDataM_IF>>& CharaSpDataList() const {
    return _chara_sp_data_list;
  }

  // --- the side's special heroines (Exhibition2SymbolOneSpChara.cpp) ---
  void tmp_StartupSpCharaListDlg_TeamBtl();
  // The team window's list button: the list over a hidden select window.
  void OpenSpCharaDialog();
  void CloseSpCharaDialog();
  void SetDetailDlg(const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
                    const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
                    const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex) override;
  void CloseDetailWindow();

  void OnDestroy() override;

 private:
  engine::Routine RefreshCoroutine();
  engine::Routine TweetCoroutine();
  void SetNormalExhivitionSymbolObj(const Exhibition2DataM& exhibition);
  void SetEventExhivitionSymbolObj(const Exhibition2DataM& exhibition);
  void SetFriendMatchSymbolObj();
  void SetDragonLeagueSymbolObj(const Exhibition2DataM& exhibition);
  void SetupRewardList();
  void UpdateTeamBtlBtlPanel(engine::SceneObject* panel, TeamBtlDataM& master);
  engine::SceneObject* TapTarget() const;
  BackButtonAction SpCharaListClose();
  BackButtonAction SpCharaDetailClose();

  Main_League2Select* _root = nullptr;
  SubWnd_ExhibitionSelect* _sub_wnd = nullptr;
  std::shared_ptr<Exhibition2DataM> _exhibition_data_m;
  std::vector<std::shared_ptr<CharaSpDataM_IF>> _chara_sp_data_list;
  engine::SceneObject* _willpower_x2_bg_obj = nullptr;
  bool _is_dobule_try = false;
  engine::RoutineHandle _refresh_routine;
  engine::RoutineHandle _tweet_routine;
  engine::SceneObject* _sp_chara_list_obj = nullptr;
};

}  // namespace League2Select
