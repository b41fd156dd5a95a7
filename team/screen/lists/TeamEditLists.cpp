// The formation, auto-edit and character lists of team edit.
#include "team/screen/lists/TeamEditLists.h"

#include <algorithm>

#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "sortfilter/sort/SortProcessType.h"
#include "team/edit/deck/TeamDeckEditor.h"
#include "team/screen/TeamScreen.h"
#include "team/screen/rows/AutoEditListDetail.h"
#include "team/screen/rows/FormationListDetail.h"
#include "team/screen/rows/TeamCharaListDetail.h"
#include "ui/list/ScrollControlListBar.h"

namespace Team {

namespace {

// Puts a row under the list's content at an entry; hidden parts of the row take the content's
// layer too (the list's own call skips inactive objects), so they show when switched on.
void PlaceRow(ScrollControlList& list, engine::SceneObject* row, int index) {
  // The entry is set before the layer is spread, so the recursive call has the last word on the
  // layer of hidden children.
  list.SetObjectParam(row, index);
  row->SetLayerRecursively(list.GetParent()->layer());
}

// A new row from the layout's factory at the list's next entry; null (logged, the object
// dropped) when the row lacks its component.
template <class Row>
Row* NewRow(const TeamEditLists::ListParts& parts, TeamScreen& screen, const char* what) {
  ScrollControlList& list = *parts.list;
  engine::SceneObject* obj = parts.make_row(list.GetParent());
  auto* detail = obj ? obj->GetComponent<Row>() : nullptr;
  // A factory that returns null and a row without the component share this branch; only the second
  // leaves an object to destroy.
  if (!detail) {
    engine::LogError(std::string("TeamEditLists: the ") + what + " row lacks its component");
    if (obj) engine::Destroy(obj);
    return nullptr;
  }
  // GetNum() is the count before this row, so the first row after BeginList goes to entry 0. The
  // count does not move here: the caller has to call AddNum after filling the row, or the next row
  // lands on the same entry.
  PlaceRow(list, obj, list.GetNum());
  detail->SetScreen(&screen);
  return detail;
}

}  // namespace

// The button's callback captures `this`, so the object has to stay at its address for as long as
// the button can be pressed.
TeamEditLists::TeamEditLists(TeamScreen& screen, Parts parts)
    : _screen(screen), _parts(std::move(parts)) {
  if (_parts.button_sort) {
    _parts.button_sort->SetDecisionState(ButtonAction::State::NONE);
    _parts.button_sort->SetActionFunction([this] { _sortFilterController.Open(); });
  }
}

std::vector<TeamEditLists::ReleaseRow> TeamEditLists::SortedReleaseRows(
    const Deck2::FormationReleaseData::Table& rows, bool by_sort) {
  // Rows without data are dropped before sorting, because the comparison dereferences both sides.
  std::vector<ReleaseRow> sorted;
  for (const auto& [id, row] : rows)
    if (row) sorted.emplace_back(id, row);
  // The sort is stable, so rows with equal keys keep the table's order. With ids 10, 11, 12 and
  // `_sort` 2, 1, 2 the result is 11, 10, 12.
  std::stable_sort(sorted.begin(), sorted.end(), [by_sort](const auto& a, const auto& b) {
    return by_sort ? a.second->_sort < b.second->_sort : a.second->_owner_lv < b.second->_owner_lv;
  });
  return sorted;
}

// The panel is shown even when there is no list, so a false return can still leave an empty panel
// on screen.
bool TeamEditLists::BeginList(const ListParts& parts) {
  if (parts.panel) parts.panel->SetActive(true);
  if (!parts.list) return false;
  // NewRow takes its entry from GetNum(), so the count has to be back at zero before new rows are
  // built.
  parts.list->SetNum(0);
  if (parts.camera) parts.camera->SetTarget(parts.list.get());
  return true;
}

// Called after the last AddNum, so that the bar is scaled with the complete set of rows in place.
// It does nothing without a list or a bar.
void TeamEditLists::EndList(const ListParts& parts) {
  if (ScrollControlListBar* bar = parts.list ? parts.list->GetBar() : nullptr) bar->SetScale();
}

// Rebuilds the list from the release rows. The rows are forgotten first, so an early return leaves
// no references to the earlier rows behind.
void TeamEditLists::SetFormationList() {
  _scrollListObjFormation.clear();
  const ListParts& parts = _parts.formation;
  if (!BeginList(parts) || !parts.make_row) return;
  const auto release = _screen.Host().GetFormationReleaseDataAry();
  if (!release) return;
  ScrollControlList& list = *parts.list;
  for (const auto& [id, row] : SortedReleaseRows(*release)) {
    // The release row only names a formation; the formation itself comes from the editor's cards
    // by `_formation_id`.
    auto formation = _screen.Editor().Cards().GetFormation(row->_formation_id);
    // A release row without its formation gives no list row.
    if (!formation) continue;
    auto* detail = NewRow<FormationListDetail>(parts, _screen, "formation");
    if (!detail) continue;
    detail->Setup();
    detail->SetFormationDetail(std::move(formation));
    // AddNum and the append below go together, so index i of `_scrollListObjFormation` is also
    // entry i of the list. SetFormationListPos depends on this, and skipped rows advance neither.
    list.AddNum(detail->gameObject(), -1, -1);
    _scrollListObjFormation.emplace_back(detail->gameObject());
  }
  EndList(parts);
}

// Scrolls to the first row showing this formation. An id that no row carries leaves the scroll
// position as it was.
void TeamEditLists::SetFormationListPos(int32_t formation_id) {
  ScrollControlList* list = _parts.formation.list.get();
  if (!list) return;
  for (size_t i = 0; i < _scrollListObjFormation.size(); ++i) {
    const auto& row = _scrollListObjFormation[i];
    auto* detail = row ? row->GetComponent<FormationListDetail>() : nullptr;
    if (!detail || detail->GetFormationId() != formation_id) continue;
    // Subtracting the entry's place from the content's own position gives the shift that brings
    // the row into view: with the content at y 0 and the entry at y -3, the scroll position is y
    // 3. Depth is cleared because only the plane is scrolled.
    engine::Vec3 pos = list->gameObject()->localPosition() - list->GetListPos(static_cast<int>(i));
    pos.z = 0.0f;
    list->SetScrollPos(pos);
    // The bar follows the list, so its rate is read after the new scroll position is set.
    if (ScrollControlListBar* bar = list->GetBar()) bar->SetPos_fromRate(list->GetRate().y);
    return;
  }
}

// Passes the current formation id to each row and not just to the chosen one, so the row that was
// chosen before hears of the change too.
void TeamEditLists::SetSelectFormationBtnStat() {
  const int32_t formation_id = _screen.Editor().GetFormationId();
  for (const auto& row : _scrollListObjFormation)
    if (auto* detail = row ? row->GetComponent<FormationListDetail>() : nullptr)
      detail->SetSelectFormationBtnStat(formation_id);
}

// Builds one row per master entry. No references are kept, unlike the formation rows, since
// nothing here looks them up later.
void TeamEditLists::SetAutoEditList(const AutoEditMaster::Rows& rows) {
  const ListParts& parts = _parts.autoEdit;
  if (!BeginList(parts) || !parts.make_row) return;
  ScrollControlList& list = *parts.list;
  for (const auto& row : rows) {
    auto* detail = NewRow<AutoEditListDetail>(parts, _screen, "auto-edit");
    if (!detail) continue;
    // A master row that is not a dictionary fills nothing.
    if (row) detail->SetAutoEditDetail(*row);
    list.AddNum(detail->gameObject(), -1, -1);
  }
  EndList(parts);
}

// Prepares a pool of `kCharaRowPool` row objects that the list fills through callbacks. No card
// data is set here; SortCharaList2 supplies it, and a later sort swaps the data without building
// rows.
void TeamEditLists::SetInitCharaList() {
  const ListParts& parts = _parts.chara;
  if (!BeginList(parts) || !parts.make_row) return;
  ScrollControlList& list = *parts.list;
  list.SetUseBaseObject(true);
  list.SetReverseOffset(1);
  // The two callbacks differ in one point: the first fill leaves out the position match, and
  // updates include it.
  const auto init = [this](ScrollControlListObject* row, const ScrollControlList::Data& data) {
    FillCharaRow(row, data, false);
  };
  const auto update = [this](ScrollControlListObject* row, const ScrollControlList::Data& data) {
    FillCharaRow(row, data, true);
  };
  // The rows are built afresh rather than cloned: their widgets point at their own parts.
  for (int i = 0; i < kCharaRowPool; ++i) {
    engine::SceneObject* obj = parts.make_row(list.GetParent());
    if (!obj || !obj->GetComponent<TeamCharaListDetail>()) {
      // Every row comes from the same factory, so one without the component ends the loop. Rows
      // already added stay in the pool.
      engine::LogError("TeamEditLists: the character row has no TeamCharaListDetail");
      return;
    }
    // The screen is set before the row joins the pool, so it is in place before either callback
    // can fill the row.
    obj->GetComponent<TeamCharaListDetail>()->SetScreen(&_screen);
    list.AddBaseObject(obj, init, update);
    obj->SetLayerRecursively(list.GetParent()->layer());
  }
}

void TeamEditLists::FillCharaRow(ScrollControlListObject* row, const ScrollControlList::Data& data,
                                 bool with_position) {
  auto* detail = row ? row->gameObject()->GetComponent<TeamCharaListDetail>() : nullptr;
  // The cast relies on SortCharaList2 being the one place that hands this list its data, always as
  // CharaDetailData. Another data type here would be undefined behaviour.
  const auto* entry = static_cast<const CharaDetailData*>(data.get());
  if (!detail || !entry) return;
  detail->SetCharaDetail(entry->_chara_data, entry->_index);
  if (!with_position) return;
  const TeamDeckEditor& editor = _screen.Editor();
  // -1 stands for no position to match. It is replaced only when a member is selected and that
  // selection is of type STAMEN.
  int32_t position = -1;
  if (editor.GetSelectMemberNum() != -1 && editor.GetSelectPositionType() == POSITION_TYPE::STAMEN)
    position = editor.GetUpdateAffiliationIndex();
  detail->SetPositionMaching(position);
}

// The place has to be added before the view is built, and SetupSort runs after the view is ready.
// A view that already exists is not built again.
engine::Routine TeamEditLists::InitSortCoroutine() {
  _sortFilterController.Init();
  _sortFilterController.AddPlaceSetup(kSortPlace);
  if (!_sortFilterController.IsInitView()) {
    engine::Routine view = _sortFilterController.InitViewCoroutine();
    co_await view;
  }
  SetupSort();
}

void TeamEditLists::SetupSort() {
  SortFilter::ObjectList objects;
  // `_cards` is rebuilt with the objects, because SortCharaList2 finds a sorted object's shared
  // pointer here by its raw address. A card absent from this map never reaches the list.
  _cards.clear();
  for (const auto& card : _screen.Editor().Cards().GetCards()) {
    if (!card) continue;
    objects.emplace_back(card);
    _cards[card.get()] = card;
  }
  _sortFilterController.SetupProcess(kSortPlace);
  _sortFilterController.SetObjList(objects);
  // Each result of the dialog goes straight to SortCharaList2, the same path SetCharaListFirst
  // takes.
  _sortFilterController.SetupView(
      [this](SortFilter::ObjectList sorted) { SortCharaList2(sorted); });
  const auto newest_first =
      static_cast<int32_t>(SortProcessUtility::SortProcessType::CharaGetTimeDesc);
  _sortFilterController.SetDefaultSort(newest_first);
  _sortFilterController.SetSort(newest_first);
}

// Turns a sorted result into list data. `_charaRows` keeps a copy of each entry for callers, while
// the list holds the shared ones.
void TeamEditLists::SortCharaList2(const SortFilter::ObjectList& sorted) {
  _charaRows.clear();
  std::vector<ScrollControlList::Data> data;
  for (const auto& object : sorted) {
    const auto it = _cards.find(object.TryGet<StdChara::CharaDataEx>());
    // Cards of the selected deck, starters and bench, are left out.
    if (it == _cards.end() || _screen.Editor().CheckInDeckMember(it->second->_man_id) != -1)
      continue;
    // The index counts the rows kept, not the cards sorted. If the second of four sorted cards is
    // in the deck, the others get 0, 1 and 2.
    auto row = std::make_shared<CharaDetailData>(
        CharaDetailData{static_cast<int32_t>(_charaRows.size()), it->second});
    // The copy has to come before the move below, which leaves `row` empty.
    _charaRows.push_back(*row);
    data.push_back(std::move(row));
  }
  if (ScrollControlList* list = _parts.chara.list.get()) {
    // The data is replaced first; the pooled rows are then updated from it, and positions come
    // last.
    list->SetBaseObjectList(data);
    list->UpdateBaseObject(true, true);
    list->UpdatePos();
  }
  if (_parts.text_sort) _parts.text_sort->SetText(_sortFilterController.GetSortName());
}

// Runs the sort and filter again with the current settings, which also picks up cards that have
// since joined or left the deck.
void TeamEditLists::SetCharaListFirst() {
  SortCharaList2(_sortFilterController.ExeSortFilter());
}

// A hidden list is left stale, so whoever shows it again has to call SetCharaListFirst.
void TeamEditLists::UpdateCharaList() {
  const auto& panel = _parts.chara.panel;
  if (panel && panel->activeInHierarchy()) SetCharaListFirst();
}

}  // namespace Team
