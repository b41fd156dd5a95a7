#pragma once

// One league page of the league select window: the league's symbol and its division rows in
// a vertical list, scrolled to the row that matters on opening.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class League2DataM;
class League2DivisionDataM;
class ScrollControlList;

namespace League2Select {

class League2DivisionOne;
class Main_League2Select;
class SubWnd_LeagueSelect;

class League2SymbolOne : public engine::Component {
 public:
  // The list height of one row.
  static constexpr float kRowPitch = 0.895f;

  void Startup(Main_League2Select& root, SubWnd_LeagueSelect& window,
               std::shared_ptr<League2DataM> league);
  void UpdateParam();
  const std::shared_ptr<League2DataM>& GetLeagueDataM() const { return _league_data_m; }
  const std::vector<League2DivisionOne*>& DivisionList() const { return _division_list; }
  ScrollControlList* DivisionScrollList() const { return _division_sclist; }

 private:
  Main_League2Select* _root = nullptr;
  SubWnd_LeagueSelect* _sub_wnd = nullptr;
  std::shared_ptr<League2DataM> _league_data_m;
  ScrollControlList* _division_sclist = nullptr;
  std::vector<League2DivisionOne*> _division_list;
};

}  // namespace League2Select
