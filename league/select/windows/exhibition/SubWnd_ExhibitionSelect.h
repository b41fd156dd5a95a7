#pragma once

// The first window in exhibition mode: one symbol per listed exhibition on a paged carousel,
// the last chosen (or addressed) page focused, the dragon league's previous result shown once
// a visit, and a chosen exhibition handed to the window of its kind.

#include <any>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"

class Exhibition2DataM;
class RewardNode;
class ScrollControl;
class TeamBtlDataM;

namespace League2Select {

class Exhibition2SymbolOne;
class Main_League2Select;

class SubWnd_ExhibitionSelect : public SetupSubWnd {
 public:
  static constexpr const char* HELP_URL = "web/html/help/help_league_exhibition.html";
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_ExhibitionSelect";
  static constexpr const char* LEAGUE_ADDRESS = "league2_select%0";
  static constexpr const char* EFFECT_TEMPLATE = "Prefabs/League/DragonLeagueResultEffect";

  SubWnd_ExhibitionSelect();

  void Startup(Main_League2Select& root);
  void InitWnd() { _is_setup = false; }

  void StartupWnd() override;
  void StartWnd() override;
  void StartWnd_Quick() override;
  void EndWnd(bool is_back) override;
  bool IsShowMotivation() override { return true; }

  void UpdateParam();
  void SetSelectExhibition(const std::shared_ptr<Exhibition2DataM>& exhibition);
  bool CanEntryTeamBtl(const std::shared_ptr<TeamBtlDataM>& team_btl_data_m) const;
  bool IsEnterTeamBtl(const std::shared_ptr<TeamBtlDataM>& team_btl_data_m) const;
  int GetExhibitionIndex_fromExhibitionId(int32_t exhibition_id, int null_val) const;
  std::shared_ptr<Exhibition2DataM> GetExhibitionDataM_fromExhibitionIndex(int index) const;
  bool IsShowDragonLeagueResult() const;
  void ShowDragonLeagueResult();
  void EffectEndCallback();
  // Queues the pictures of one reward under this window's key.
  static void LoadResourceRewardNode(engine::Component* runner, const RewardNode& node);
  void SetActiveCsr(bool enable);

  const std::vector<Exhibition2SymbolOne*>& SymbolList() const {
    return _exhibition_symbol_node_list;
  }
  ScrollControl* Carousel() const { return _exhibition_symbol_scroll; }

 private:
  engine::Routine LoadingCoroutine();
  void DestroySymbols();
  void BuildSymbols();
  void FocusPage();

  std::vector<Exhibition2SymbolOne*> _exhibition_symbol_node_list;
  ScrollControl* _exhibition_symbol_scroll = nullptr;
  bool _isShowDragonLeagueEff = false;
};

}  // namespace League2Select
