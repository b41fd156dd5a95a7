#pragma once

// The board list scene "lumenboard_list": the boards listed now in two tabs, the heroine boards
// (sorted and filtered through the sort and filter dialog, whose choice outlives the scene) and
// the event boards (the tab is offered once an event board is listed); each row has its title,
// explanation, released nodes and special items; a tap opens the board. The board sets are
// fetched ("web/lumenboard/get_board_list.php") only when one is missing or the list set has
// run out.
//
// Layout: the template "Prefabs/LumenBoard_list/LumenBoardList", whose root carries this
// component with "_list_chara" and "_list_event" (each list holds its camera, "rows" with the
// scroll list and "IfEmptyList"), "_text_lumen_point", "_tab_control" (tab 0 heroine boards,
// tab 1 event boards), "_tab_check_chara", "_tab_check_event" (the tabs' badges), "_sort_btn",
// "_navi_chara", "_obj_base_window" and, when it has one, the sliding panel "_scroll"; each
// list has a scroll bar ("bar/thumb"); rows are "Prefabs/LumenBoard_list/LumenBoardUnit".

#include <cstdint>
#include <string>
#include <vector>

#include "board/list/LumenBoardListRows.h"
#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "sortfilter/SortFilterController.h"

class ButtonAction;
class NaviChara;
class ObjectIcon;
class ScrollControl;
class ScrollControlList;
class TabCheck;
class TabControl;

namespace LumenBoardList {

class LumenBoardListUnit : public engine::Component {
 public:
  void Init(int32_t chara_id, int32_t board_number, int32_t board_type);
  // The heroine's icon; her master name up to its first space when `chara_name` is set.
  void SetChara(int32_t chara_id, int32_t pose, int32_t costume, bool chara_name);
  // `chara_name` is set for a heroine board: its title label shows, else the event one.
  void SetText(const std::string& title, const std::string& lecture, int32_t now, int32_t max,
               bool chara_name);
  // Hidden for an event board or an item id of -1.
  void SetSpecialItem(const std::string& item_name, int32_t item_id, int32_t held, int32_t now,
                      int32_t max);
  void SetNew(bool on);
  int32_t chara_id() const { return _chara_id; }
  int32_t board_number() const { return _board_number; }
  int32_t board_type() const { return _board_type; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<engine::TextLabel> _text_chara_name;
  engine::ObjRef<engine::TextLabel> _text_title;
  engine::ObjRef<engine::TextLabel> _text_title_event;
  engine::ObjRef<engine::TextLabel> _text_lecture;
  engine::ObjRef<engine::TextLabel> _text_item_name;
  engine::ObjRef<engine::TextLabel> _text_release;
  engine::ObjRef<ButtonAction> _button_board;
  engine::ObjRef<engine::SceneObject> _obj_new;
  int32_t _chara_id = 0;
  int32_t _board_number = 0;
  int32_t _board_type = 0;
};

class LumenBoardListManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "lumenboard_list";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/LumenBoard_list/LumenBoardList";
  static constexpr const char* UNIT_TEMPLATE = "Prefabs/LumenBoard_list/LumenBoardUnit";
  static constexpr const char* GET_LIST_URL = "web/lumenboard/get_board_list.php";
  static constexpr const char* ASSET_KEY = "LumenBoardListManager";
  static constexpr int32_t LUXPT_ID = 0;
  // Pooled rows of each list.
  static constexpr int32_t POOL_ROWS = 6;
  static constexpr int32_t DEFAULT_SORT = 3002;
  // Without the event tab the list frame moves here.
  static constexpr float BASE_WINDOW_X = -1.68f, BASE_WINDOW_Y = 0.28f;

  // The sort and filters of the last decision, for the next visit.
  static inline int32_t _sortType = 3001;
  static inline std::string _filterSettingStr;

  using CreateListUnitData = Row;

  void InitScene() override;
  bool IsStartSceneOK() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override;
  const ListRows& Rows() const { return _rows; }
  void ReadProperties(const engine::PropertyReader& reader) override;
  // The heroine rows as the sort and filter gave them.
  const std::vector<Row>& SortedCharaRows() const { return _sorted_chara_rows; }
  bool EventBoardTab() const { return _event_board_tab; }
  SortFilter::SortFilterController& SortFilterControl() { return _sortFilterController; }
  void ChangeTab(int32_t tab);

 private:
  engine::Routine DataRoutine();
  void ParamInit();
  void InitScrollList();
  void FilterSortCallback(const SortFilter::ObjectList& result);
  void UpdateList(const SortFilter::ObjectList& result);
  void UpdateScrollList(engine::SceneObject* list, const std::vector<Row>& rows);
  ScrollControlList* ListOf(engine::SceneObject* list) const;
  void InitListUnit(LumenBoardListUnit& unit, const Row& row);

  engine::ObjRef<engine::SceneObject> _list_chara, _list_event;
  engine::ObjRef<engine::TextLabel> _text_lumen_point;
  engine::ObjRef<TabControl> _tab_control;
  engine::ObjRef<TabCheck> _tab_check_chara, _tab_check_event;
  engine::ObjRef<NaviChara> _navi_chara;
  engine::ObjRef<ButtonAction> _sort_btn;
  engine::ObjRef<engine::SceneObject> _obj_base_window;
  // The sliding panel, when the layout has one.
  engine::ObjRef<ScrollControl> _scroll;
  SortFilter::SortFilterController _sortFilterController;
  ListRows _rows;
  std::vector<Row> _sorted_chara_rows;
  bool _event_board_tab = false;
  bool _loaded = false;
};

void RegisterLumenBoardListScene();

}  // namespace LumenBoardList
