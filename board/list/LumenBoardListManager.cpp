/*
 * Runs the scene that lists the lumen boards, with heroine boards on one tab and event boards on
 * the other. DataRoutine fetches the user sets not yet held, builds the rows from master and user
 * data and starts the icon loads; its last step sets _loaded, which the scene start waits for.
 * ParamInit then fills the pooled scroll lists, where InitListUnit writes a row's data into
 * whichever unit the pool hands over. Heroine rows pass through the sort and filter controller and
 * come back by callback, while event rows go straight to their list. Icons and background load
 * under one asset key, released when the scene ends.
 */
#include "board/list/LumenBoardListManager.h"

#include "assets/load/GameAssetMgr.h"
#include "board/data/LumenBoardUserData.h"
#include "board/scene/BoardEntry.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charascreen/CharaItemHolder.h"
#include "data/item/ItemData.h"
#include "data/user/UserDataManager.h"
#include "display/icon/ObjectIcon.h"
#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "foundation/time/TimeManager.h"
#include "navi/navi/NaviChara.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "sortfilter/place/PlaceSettingController.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListObject.h"
#include "ui/scene/FadeManager.h"

namespace LumenBoardList {

namespace {

using DataType = GameLib::UserDataManager::DataType;

constexpr auto kPlace =
    static_cast<int32_t>(SortFilterPlaceSetting::PlaceSettingController::PlaceId::LumenBoard);
constexpr auto kNaviPlace = static_cast<int32_t>(NaviChara::PLACE_ID::LUMEN_BOARD_LIST);
constexpr const char* kIconTemplate = "Prefabs/Common/Icon";
constexpr int32_t kFooterTypeCommon = 0;

// The heroine of a header row as its first packed appearance id gives her.
StdChara::CharaPoseCostume Look(const LumenBoard::LMBMasterData& master) {
  // A board without icon ids falls back to the heroine with pose 0 and costume 0.
  if (master._charaIconIds.empty()) return {master._charaId, 0, 0};
  return StdChara::SplitPackedId(master._charaIconIds.front());
}

void Text(const engine::ObjRef<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// --- row ---------------------------------------------------------------------------------------

void LumenBoardListUnit::Init(int32_t chara_id, int32_t board_number, int32_t board_type) {
  _chara_id = chara_id;
  _board_number = board_number;
  _board_type = board_type;
  // A pooled unit gets here again whenever it is filled with another row, so the icon is made once
  // and reused; otherwise icons would pile up under the holder.
  if (!_icon && _obj_icon) {
    engine::SceneObject* made = engine::Instantiate(kIconTemplate, _obj_icon.get());
    if (made) made->SetName("Icon");
    _icon = made ? made->GetComponent<ObjectIcon>() : nullptr;
    if (!_icon) engine::LogError(std::string("LumenBoardListUnit: no icon from ") + kIconTemplate);
    // Over the row's plate ("middle" below it), under its texts ("front").
    if (_icon) _icon->SetLayer("List", "middle", 10);
  }
  if (_button_board) {
    _button_board->SetDecisionState(ButtonAction::State::NONE);
    // The press may come after the unit is gone, so the action holds a checked reference instead
    // of `this`. The ids are read at the press, which makes a reused unit open the board it shows
    // now.
    engine::ObjRef<LumenBoardListUnit> self(this);
    _button_board->SetActionFunction([self] {
      if (self) LumenBoard::OpenCharaBoard(self->_chara_id, self->_board_number);
    });
  }
  SetNew(false);
}

void LumenBoardListUnit::SetChara(int32_t chara_id, int32_t pose, int32_t costume,
                                  bool chara_name) {
  if (_icon)
    _icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, chara_id, pose, costume,
                   ObjectIcon::FRAME::NOT_TOUCH);
  // Event boards show no heroine name, and the master data is then not looked up.
  if (_text_chara_name) _text_chara_name->gameObject()->SetActive(chara_name);
  if (!chara_name) return;
  const auto master = GameLib::GameMgr::GetCharaMasterData(chara_id);
  const std::string name = master && master->_name ? *master->_name : std::string();
  // Shows the part before the first space: "Aaa Bbb" gives "Aaa". Without a space find returns
  // npos and the whole name stays.
  Text(_text_chara_name, name.substr(0, name.find(' ')));
}

void LumenBoardListUnit::SetText(const std::string& title, const std::string& lecture, int32_t now,
                                 int32_t max, bool chara_name) {
  // The layout has one title label per kind of board. Both get the text and just one is visible,
  // so a unit reused for the other kind shows no stale title.
  if (_text_title) _text_title->gameObject()->SetActive(chara_name);
  if (_text_title_event) _text_title_event->gameObject()->SetActive(!chara_name);
  Text(_text_title, title);
  Text(_text_title_event, title);
  Text(_text_lecture, lecture);
  Text(_text_release, std::to_string(now) + "/" + std::to_string(max));
}

void LumenBoardListUnit::SetSpecialItem(const std::string& item_name, int32_t item_id, int32_t held,
                                        int32_t now, int32_t max) {
  // Board type 1 has no special item line, and an item id of -1 means the board has none. The
  // label is switched either way because the unit may have shown an item before.
  const bool shown = _board_type != 1 && item_id != -1;
  if (_text_item_name) _text_item_name->gameObject()->SetActive(shown);
  if (!shown) return;
  // With 3 held, 5 obtained and 20 on the board, the second line reads "(Own: 3  Total: 5/20)".
  Text(_text_item_name, item_name + "\n(Own: " + std::to_string(held) +
                            "  Total: " + std::to_string(now) + "/" + std::to_string(max) + ")");
}

void LumenBoardListUnit::SetNew(bool on) {
  if (_obj_new) _obj_new->SetActive(on);
}

void LumenBoardListUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_icon, _text_chara_name, _text_title, _text_title_event,
                   _text_lecture, _text_item_name, _text_release, _button_board, _obj_new);
}

PITCH_REGISTER_COMPONENT(LumenBoardListUnit)

// --- scene -------------------------------------------------------------------------------------

void LumenBoardListManager::InitScene() {
  if (_sort_btn) _sort_btn->SetActionFunction([this] { _sortFilterController.Open(); });
  if (TabControl* tabs = _tab_control.get()) {
    for (int32_t tab = 0; tab < 2; ++tab) {
      ButtonAction* press = tabs->GetTab(tab) ? tabs->GetTab(tab)->GetButton() : nullptr;
      if (!press) continue;
      // `tab` is captured by value, so each button keeps its own index after the loop has moved
      // on.
      press->SetDecisionState(ButtonAction::State::NONE);
      press->SetActionFunction([this, tab] { ChangeTab(tab); });
    }
  }
  // The routine goes on over later frames if it has to fetch, so code after this line cannot count
  // on the rows; IsStartSceneOK tells when they are there.
  StartRoutine(DataRoutine());
  // A layout with a sliding panel shows it at its first page at once.
  if (ScrollControl* panel = _scroll.get(); panel && panel->gameObject()->activeInHierarchy()) {
    panel->Init(0, true);
    panel->ScrollIn(0.0f);
  }
}

engine::Routine LumenBoardListManager::DataRoutine() {
  auto data = GameLib::UserDataManager::GetInstance();
  const auto list = data->Get<LumenBoard::LumenBoardListData>(DataType::LUMENBOARD_LIST_DATA);
  bool marked = false;
  // Flags a set for the request and notes that the request has to run at all.
  auto mark = [&marked](DataType type) {
    GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(type));
    marked = true;
  };
  // The board list must be held and still valid, while the points and the board data just have to
  // be held.
  if (!list || !list->IsValid()) mark(DataType::LUMENBOARD_LIST_DATA);
  if (!data->Has(DataType::LUMENBOARD_POINT)) mark(DataType::LUMENBOARD_POINT);
  if (!data->Has(DataType::LUMENBOARD_DATA)) mark(DataType::LUMENBOARD_DATA);
  const auto game = GameLib::GameMgr::GetInstance();
  // The menu may need data of its own, which is enough to run the request even when the three sets
  // are here.
  if (game->RequestMenuResponse()) marked = true;
  if (marked) {
    // The loader lives in the routine's frame, so it survives the waits between frames.
    auto loader = std::make_shared<HttpLoader>();
    loader->Startup();
    loader->AddRequest("get", Common::GetWebServerURL(GET_LIST_URL));
    loader->StartRequest();
    while (!loader->IsCmpAll()) co_await engine::NextFrame{};
    // A failed fetch has shown its panel; the list uses whatever sets are held.
    if (loader->IsError()) engine::LogError("LumenBoardListManager: the board list fetch failed");
  }
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
  auto* holder = LumenBoard::LMBMasterDataHolder::GetInstance();
  // The master data must be read before BuildListRows takes its list below.
  holder->ReadLumenBoardMasterData();
  // Gives the user's card values for a heroine, or none when the user has no such card or the game
  // manager does not exist.
  const CardLookup cards = [](int32_t chara_id) -> std::optional<CharaData> {
    if (!GameLib::GameMgr::IsCreated()) return std::nullopt;
    const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(chara_id);
    if (!card) return std::nullopt;
    return CharaData{card->favor(), card->_favorite, card->_rarity, true};
  };
  // The sets are taken anew here, not from `list` above, which was read before the fetch. The raw
  // pointers are good for this call alone, as the shared pointers behind them are temporaries.
  _rows =
      BuildListRows(holder->GetMasterDataList(),
                    data->Get<LumenBoard::LumenBoardData>(DataType::LUMENBOARD_DATA).get(),
                    data->Get<LumenBoard::LumenBoardListData>(DataType::LUMENBOARD_LIST_DATA).get(),
                    cards, TimeManager::GetNowDateTime());
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto* rows : {&_rows._chara_rows, &_rows._event_rows})
    for (const Row& row : *rows) {
      const StdChara::CharaPoseCostume look = Look(*row._master_data);
      // Loads under the same key as the background, so IsStartSceneOK_Step2 waits for the icons
      // too and DestoryScene releases them together.
      assets->StartLoadAsset_CharaIcon(this, look._charaId, look._pose, look._costume, ASSET_KEY);
    }
  _sortFilterController.Init();
  _sortFilterController.AddPlaceSetup(kPlace);
  // Building the sort view can take several frames; it is waited for because InitScrollList sets
  // that view up.
  if (!_sortFilterController.IsInitView()) {
    engine::Routine view = _sortFilterController.InitViewCoroutine();
    co_await view;
  }
  // Must stay the last step: it tells IsStartSceneOK that the rows and the sort view are ready.
  _loaded = true;
}

bool LumenBoardListManager::IsStartSceneOK() {
  // Two things run side by side here, the menu setup begun by InitStartMenu and the data routine,
  // and the scene needs both.
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _loaded;
}

void LumenBoardListManager::InitScene_Step2() {
  LoadBGAsset(ASSET_KEY);
  NaviChara::CharaLoadData navi;
  navi._placeId = kNaviPlace;
  navi._isNaviChara = true;
  NaviChara::LoadSerifData(this, {navi});
}

bool LumenBoardListManager::IsStartSceneOK_Step2() {
  return !NaviChara::IsLoadingSerifData() &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_KEY);
}

void LumenBoardListManager::StartScene_Step2() {
  SetupBG();
  ParamInit();
}

// Needs the rows and the sort view from DataRoutine, so it must not run before _loaded is set. The
// lists are filled before ChangeTab hides the one not in front.
void LumenBoardListManager::ParamInit() {
  InitScrollList();
  if (NaviChara* navi = _navi_chara.get()) {
    navi->SetSerifForList(kNaviPlace, -1, nullptr);
    navi->UpdateComment(-1);
  }
  auto data = GameLib::UserDataManager::GetInstance();
  const auto points = data->Get<LumenBoard::LumenBoardPointData>(DataType::LUMENBOARD_POINT);
  // Stays 0 when the point set is not held or has no entry for this point.
  int64_t amount = 0;
  if (points) {
    const auto it = points->_pointDict->find(LUXPT_ID);
    if (it != points->_pointDict->end()) amount = it->second;
  }
  Text(_text_lumen_point, Common::GetValueCommaStr(amount));
  ChangeTab(0);
  for (TabCheck* badge : {_tab_check_chara.get(), _tab_check_event.get()})
    if (badge) badge->SetNum(0);
}

// The pooled list sits on the child "rows" of a list object. Null when the object, the child or
// the component is missing, which callers test for.
ScrollControlList* LumenBoardListManager::ListOf(engine::SceneObject* list) const {
  engine::SceneObject* rows = list ? list->Find("rows") : nullptr;
  return rows ? rows->GetComponent<ScrollControlList>() : nullptr;
}

void LumenBoardListManager::InitScrollList() {
  for (engine::SceneObject* list : {_list_chara.get(), _list_event.get()}) {
    ScrollControlList* scroll = ListOf(list);
    // The row the pool copies stays hidden outside the list.
    engine::SceneObject* row = scroll ? engine::Instantiate(UNIT_TEMPLATE, list) : nullptr;
    if (!row) {
      engine::LogError("LumenBoardListManager: no pooled list in " +
                       (list ? list->name() : std::string("a missing list")));
      continue;
    }
    row->SetActive(false);
    // Serves as both callbacks of the pool. The cast is unchecked, so the data given to these
    // lists must be Row objects, as UpdateScrollList makes them.
    const auto fill = [this](ScrollControlListObject* pooled,
                             const ScrollControlListObject::Data& data) {
      if (!pooled || !data) return;
      // The row that the pool copies was switched off above, so a unit is switched on when it gets
      // data.
      pooled->gameObject()->SetActive(true);
      CommonScene::SetLayer(pooled->gameObject(), "List");
      if (auto* unit = pooled->gameObject()->GetComponent<LumenBoardListUnit>())
        InitListUnit(*unit, *std::static_pointer_cast<Row>(data));
    };
    scroll->SetNum(0);
    scroll->SetUseBaseObject(true);
    scroll->CreateBaseObject(row, POOL_ROWS, fill, fill);
    scroll->SetReverseOffset(1);
  }
  // The controller works on type-erased copies of the rows; UpdateList takes them back out as Row.
  SortFilter::ObjectList objects;
  for (const Row& row : _rows._chara_rows) objects.emplace_back(std::make_shared<Row>(row));
  _sortFilterController.SetupProcess(kPlace);
  _sortFilterController.SetObjList(objects);
  _sortFilterController.SetupView(
      [this](SortFilter::ObjectList result) { FilterSortCallback(result); });
  _sortFilterController.SetIsUseStrFilter(false);
  _sortFilterController.SetDefaultSort(DEFAULT_SORT);
  // The remembered sort and filter go in after the default and before the first run. UpdateList
  // overwrites both members with the controller's current settings, so running it earlier would
  // lose them.
  _sortFilterController.SetSort(_sortType);
  _sortFilterController.SetFilterByStr(_filterSettingStr);
  // The first result is shown directly; later ones arrive through FilterSortCallback and end in
  // the same UpdateList.
  UpdateList(_sortFilterController.ExeSortFilter());
  // Event rows keep the order BuildListRows gave them.
  UpdateScrollList(_list_event.get(), _rows._event_rows);
  for (engine::SceneObject* list : {_list_chara.get(), _list_event.get()}) {
    ScrollControlList* scroll = ListOf(list);
    if (ScrollControlListBar* bar = scroll ? scroll->GetBar() : nullptr) bar->SetScale();
  }
  // Once offered, the event tab stays for the scene.
  _event_board_tab = _event_board_tab || !_rows._event_rows.empty();
  if (_tab_control) _tab_control->gameObject()->SetActive(_event_board_tab);
  // Without the tab strip the window moves to its tabless position.
  if (!_event_board_tab && _obj_base_window) {
    // The distance has to be taken before the window is moved, or it would come out as 0.
    const float rise = BASE_WINDOW_Y - _obj_base_window->localPosition().y;
    _obj_base_window->SetLocalPosition({BASE_WINDOW_X, BASE_WINDOW_Y, 0.0f});
    // The lists' cameras draw into fixed parts of the screen: they rise with the frame.
    const engine::Camera* main = engine::Camera::main();
    // The orthographic size is half the visible height. With a size of 360 the view is 720 high,
    // so a rise of 72 moves a viewport up by 0.1 of the screen.
    const float view_height = main ? 2.0f * main->orthographicSize() : 0.0f;
    for (engine::SceneObject* list : {_list_chara.get(), _list_event.get()}) {
      engine::SceneObject* camera_obj = list ? list->Find("list_camera") : nullptr;
      auto* camera = camera_obj ? camera_obj->GetComponent<engine::Camera>() : nullptr;
      // A height of 0 means there is no main camera; skipping the list also avoids dividing by it.
      if (!camera || view_height <= 0.0f) continue;
      engine::Rect viewport = camera->rect();
      viewport.y += rise / view_height;
      camera->SetRect(viewport);
    }
  }
}

// Tab 0 is the heroine list and tab 1 the event list. The strip, the lists and the sort button
// change together, so presses and the scene start both come through here.
void LumenBoardListManager::ChangeTab(int32_t tab) {
  if (_tab_control) _tab_control->ChangeTab(tab);
  if (_list_chara) _list_chara->SetActive(tab == 0);
  if (_list_event) _list_event->SetActive(tab == 1);
  // Only the heroine boards sort.
  if (_sort_btn) _sort_btn->gameObject()->SetActive(tab == 0);
}

void LumenBoardListManager::FilterSortCallback(const SortFilter::ObjectList& result) {
  UpdateList(result);
}

void LumenBoardListManager::UpdateList(const SortFilter::ObjectList& result) {
  // Rebuilt from copies, since the result belongs to the caller; an object that holds no Row is
  // left out.
  _sorted_chara_rows.clear();
  for (const auto& object : result)
    if (const Row* row = object.TryGet<Row>()) _sorted_chara_rows.push_back(*row);
  UpdateScrollList(_list_chara.get(), _sorted_chara_rows);
  // Remembers the choice just applied, which InitScrollList hands back to the controller when it
  // sets the list up.
  _sortType = _sortFilterController.GetMainSortType();
  _filterSettingStr = _sortFilterController.CalcFilterToStr();
}

void LumenBoardListManager::UpdateScrollList(engine::SceneObject* list,
                                             const std::vector<Row>& rows) {
  if (!list) return;
  // The notice for an empty list is set before the pooled list is looked up, so it is right even
  // when that list is missing.
  if (engine::SceneObject* empty = list->Find("IfEmptyList")) empty->SetActive(rows.empty());
  ScrollControlList* scroll = ListOf(list);
  if (!scroll) return;
  std::vector<ScrollControlListObject::Data> data;
  data.reserve(rows.size());
  // Every row is copied into shared data, so the list does not depend on the vector passed in.
  for (const Row& row : rows) data.push_back(std::make_shared<Row>(row));
  scroll->SetNum(0);
  scroll->SetBaseObjectList(data);
  scroll->UpdatePos();
  scroll->UpdateBaseObject(true, true);
}

// Each field of the unit is written anew, because the pool may hand over one that showed another
// board. The row must have both its master and its user data.
void LumenBoardListManager::InitListUnit(LumenBoardListUnit& unit, const Row& row) {
  const LumenBoard::LMBMasterData& master = *row._master_data;
  // Comes first: SetChara needs the icon made here, and SetSpecialItem reads the board type stored
  // here.
  unit.Init(master._charaId, master._boardNumber, master._boardType);
  const bool chara_board = master._boardType != 1;
  const StdChara::CharaPoseCostume look = Look(master);
  unit.SetChara(look._charaId, look._pose, look._costume, chara_board);
  unit.SetText(master._title, master._lecture.value_or(""), row._userData->_nodeReleaseNum,
               master._nodeNum, chara_board);
  const auto item = ItemManager::GetItemData(master._specialItemId);
  // The count is kept per heroine, with the item id as a text key.
  const int32_t held = CharaItemHolder::GetInstance()->GetItemNum(
      master._charaId, std::to_string(master._specialItemId));
  // An item without data gives an empty name, but the counts are still shown.
  unit.SetSpecialItem(item ? item->_item_name : std::string(), master._specialItemId, held,
                      row._userData->_getItemNum, master._specialItemNum);
  unit.SetNew(false);
}

void LumenBoardListManager::BackButtonFuncSub() {
  FadeManager::GetInstance()->GoBack(0.2f);
}

void LumenBoardListManager::DestoryScene() {
  // The scene's own holders, assets and lists are let go before the base class ends the scene.
  LumenBoard::ReleaseHoldersLeavingBoards();
  NaviChara::ReleaseAssetSerifData();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
  // ListOf gives null for a missing list, so a scene whose layout did not load passes through here
  // as well.
  for (engine::SceneObject* list : {_list_chara.get(), _list_event.get()})
    if (ScrollControlList* scroll = ListOf(list)) scroll->SetDisable();
  CommonManager::DestoryScene();
}

void LumenBoardListManager::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _list_chara, _list_event, _text_lumen_point, _tab_control,
                   _tab_check_chara, _tab_check_event, _navi_chara, _sort_btn, _obj_base_window,
                   _scroll);
}

PITCH_REGISTER_COMPONENT(LumenBoardListManager)

void RegisterLumenBoardListScene() {
  engine::RegisterScene(LumenBoardListManager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(LumenBoardListManager::LAYOUT_TEMPLATE);
    // Without its layout the scene still gets a manager on a bare object. That manager has no
    // parts bound, which is one reason the methods above test their parts before use.
    if (!root) {
      engine::LogError(std::string("LumenBoardListManager: no layout ") +
                       LumenBoardListManager::LAYOUT_TEMPLATE);
      root = engine::CreateObject("LumenBoardListManager");
      root->AddComponent<LumenBoardListManager>();
    }
    root->SetName("LumenBoardListManager");
  });
}

}  // namespace LumenBoardList
