#pragma once

// The first window in league mode: the user's leagues (event leagues excepted) as a carousel
// of pages, each with its division rows. A row opens the division confirm window.

#include <any>
#include <memory>
#include <vector>

#include "league/select/SubWnd.h"

class League2DataM;
class League2DivisionDataM;
class ScrollControl;

namespace League2Select {

class League2SymbolOne;
class Main_League2Select;

class SubWnd_LeagueSelect : public SetupSubWnd {
 public:
  static constexpr const char* HELP_URL = "web/html/help/help_league.html";
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_LeagueSelect";
  static constexpr const char* EXHIBITION_ADDRESS = "league2_select%1";

  SubWnd_LeagueSelect();

  void Startup(Main_League2Select& root);
  void InitWnd() { _is_setup = false; }

  void StartupWnd() override;
  void StartWnd() override;
  void StartWnd_Quick() override;
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int, const std::vector<std::any>&) override {}
  bool IsShowMotivation() override { return true; }

  void UpdateParam();
  void SetSelectDivision(const std::shared_ptr<League2DivisionDataM>& division);

  // null_val when no page shows that league.
  int GetLeagueIndex_fromLeagueId(int32_t league_id, int null_val) const;
  // The first page with a division in play; 0 when none has.
  int GetPlayingLeagueIndex() const;
  std::shared_ptr<League2DataM> GetLeagueDataM_fromLeagueIndex(int index) const;
  const std::vector<League2SymbolOne*>& LeagueSymbolNodeList() const {
    return _league_symbol_node_list;
  }
  ScrollControl* Carousel() const { return _league_symbol_scroll; }

 private:
  void BuildPages();
  // The page chosen by the device's last league, then by the address; -1 without pages.
  int ChoosePage();

  bool _is_begin_help = false;
  std::vector<League2SymbolOne*> _league_symbol_node_list;
  ScrollControl* _league_symbol_scroll = nullptr;
};

}  // namespace League2Select
