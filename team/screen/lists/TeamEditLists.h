// The three lists of the right-hand side of team edit: the formations the user can choose, the
// auto-edit kinds, and the cards that are not in the selected deck, sorted and filtered.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data/deck/FormationReleaseData.h"
#include "display/text/TextUnit.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "sortfilter/SortFilterController.h"
#include "team/edit/scene/AutoEditMaster.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

class TeamScreen;

class TeamEditLists {
 public:
  // Builds one row object (the layout's row template) under the list's content.
  using RowFactory = std::function<engine::SceneObject*(engine::SceneObject* parent)>;
  struct ListParts {
    engine::ObjRef<engine::SceneObject> panel;
    engine::ObjRef<ScrollControlList> list;
    engine::ObjRef<ScrollControlListCamera> camera;
    RowFactory make_row;
  };
  struct Parts {
    ListParts formation;
    ListParts autoEdit;
    ListParts chara;
    engine::ObjRef<ButtonAction> button_sort;
    engine::ObjRef<TextUnit> text_sort;
  };
  // One row of the character list.
  struct CharaDetailData {
    int32_t _index = 0;
    std::shared_ptr<StdChara::CharaDataEx> _chara_data;
  };
  using ReleaseRow = std::pair<int32_t, std::shared_ptr<const Deck2::FormationReleaseData>>;
  static constexpr int32_t kCharaRowPool = 6;
  // The sort and filter place of the character list.
  static constexpr int32_t kSortPlace = 2;

  TeamEditLists(TeamScreen& screen, Parts parts);

  // Release rows in list order: by `_sort`, or by unlock level for the older protocol.
  static std::vector<ReleaseRow> SortedReleaseRows(const Deck2::FormationReleaseData::Table& rows,
                                                   bool by_sort = true);

  void SetFormationList();
  void SetFormationListPos(int32_t formation_id);
  void SetSelectFormationBtnStat();
  void SetAutoEditList(const AutoEditMaster::Rows& rows);
  void SetInitCharaList();

  // The sort and filter place and dialog, then the character list's objects and sort; the
  // scene runs it to its end before it reports ready.
  engine::Routine InitSortCoroutine();
  // The objects (every card, in the editor's order) and the default sort, newest first.
  void SetupSort();
  void SortCharaList2(const SortFilter::ObjectList& sorted);
  void SetCharaListFirst();
  // Only while the character list is shown.
  void UpdateCharaList();

  SortFilter::SortFilterController& SortFilterController() { return _sortFilterController; }
  const std::vector<engine::ObjRef<engine::SceneObject>>& FormationRows() const {
    return _scrollListObjFormation;
  }
  const std::vector<CharaDetailData>& CharaRows() const { return _charaRows; }
  const Parts& GetParts() const { return _parts; }

 private:
  // Shows the panel, empties the list and points its camera at it; false without a list.
  bool BeginList(const ListParts& parts);
  static void EndList(const ListParts& parts);
  void FillCharaRow(ScrollControlListObject* row, const ScrollControlList::Data& data,
                    bool with_position);

  TeamScreen& _screen;
  Parts _parts;
  std::vector<engine::ObjRef<engine::SceneObject>> _scrollListObjFormation;
  std::vector<CharaDetailData> _charaRows;
  // The sorted objects point at the cards; the rows keep them alive.
  std::map<const StdChara::CharaDataEx*, std::shared_ptr<StdChara::CharaDataEx>> _cards;
  SortFilter::SortFilterController _sortFilterController;
};

}  // namespace Team
