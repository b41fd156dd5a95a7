/*
 * Runs the scene of the character list. InitScene prepares the parts and starts GetDataCoroutine,
 * which fetches the server data, loads the assets, builds the list and only then marks the scene
 * loaded. The sort panel yields lists of cards, which reach the pooled rows as card ids and are
 * looked up when a row is bound. A tapped row opens the pop-up, and from there the hub can take
 * the list's place until Open brings it back. Favourite and house changes gather in one record
 * that CharaUpdateCoroutine sends, while a recovery is started by flags that ConditionUpdate
 * polls.
 */
#include "chara/detail/list/ConditionManager.h"

#include <algorithm>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "chara/detail/ViewParts.h"
#include "chara/detail/list/ConditionCharaDetail.h"
#include "chara/detail/list/ConditionCharaUnit.h"
#include "chara/detail/list/StdCondition.h"
#include "chara/detail/training/TrainingWeb.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaScreenState.h"
#include "display/icon/ObjectIcon.h"
#include "display/icon/ObjectIconParam.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "display/sound/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "foundation/component/Pauser.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeCounter.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "net/request/HttpLoader.h"
#include "rewards/dialog/ConfirmLoiginBonus.h"
#include "sortfilter/filter/FilterProcessUtility.h"
#include "sortfilter/sort/SortProcessType.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "story/player/StdAdv.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/PooledRows.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"

namespace {

// The sort panel place that SetupProcess selects; InitScene has to add its set-up first.
constexpr int32_t kPlaceCharaList = 1;
constexpr int32_t kSortAffiliationDesc = 12;
constexpr int32_t kSortConditionDesc = 106;
constexpr int32_t kGroupDormitory = 105;
constexpr const char* kEffectText = "_dytext_status1";
// CureConditionData pauses and resumes by this one list, so a name added here is covered at both
// ends.
const char* const kPausers[] = {"Scroll", "Detail"};

// Null when the manager is missing or has no such card. The rest of the class uses that as the
// test for a card not owned.
std::shared_ptr<StdChara::CharaDataEx> CardOf(int32_t man_id) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  return mgr ? mgr->GetCharaData(man_id) : nullptr;
}

SortFilter::ObjectList OwnedCards() {
  SortFilter::ObjectList cards;
  if (GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated())
    for (const auto& [man_id, card] : mgr->GetCharaDataArray()) cards.emplace_back(card);
  return cards;
}

}  // namespace

// The change record receives CardOf as its lookup, so it can find a card by the id that a change
// names.
ConditionManager::ConditionManager() : _endSceneChangeCharaDataDic(CardOf) {}

ConditionManager::~ConditionManager() = default;

// Only a first parameter that reads as 1 selects the condition list. A missing or non-numeric one
// counts as 0 and gives the normal list.
bool ConditionManager::IsConditionScene() const {
  return GetParamNum() > 0 && NumberText::ParseInt32(GetParam(0)).value_or(0) == 1;
}

void ConditionManager::InitScene() {
  _sortFilterController.Init();
  for (int32_t place : {1, 9, 10, 12, 13}) _sortFilterController.AddPlaceSetup(place);
  if (scene_obj) scene_obj->SetActive(true);
  if (result_effect_obj) result_effect_obj->SetActive(false);
  if (_charaDetailObj) _charaDetailObj->SetActive(false);
  // Keeps ConditionUpdate idle until StartScene raises the flag.
  _chk_scene_flg = false;
  if (_scrollControllList) _scrollControllList->SetNum(0);
  if (_bg) _bgAry.emplace_back(_bg.get());
  if (_detail) {
    // The pop-up stands over the list's rows, which draw through a camera of their own.
    CommonScene::SetLayer2(_detail->gameObject(), engine::Layers::NameToLayer("Dialog"));
    _detail->Init(this);
    engine::ObjRef<ConditionManager> self(this);
    _detail->SetOpenCharaDetailAction([self](int32_t man_id, int32_t menu) {
      if (self) self->StartRoutine(self->OpenCharaDetailCoroutine(man_id, menu));
    });
    _detail->SetFunctionDisable([self] {
      if (self) self->OnDetailClosed();
    });
  }
  Chara::Parts::Bind(_button_sort, [this] { _sortFilterController.Open(); });
  // Flags and data left in StdCondition are reset before the routine starts, so the new response
  // fills a fresh state.
  StdCondition::initConditionCharaAppData();
  StdCondition::initConditionCharaDBData();
  StartRoutine(GetDataCoroutine());
}

engine::Routine ConditionManager::GetDataCoroutine() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (mgr) mgr->RequestMenuResponse();
  // The request goes out before the sort panel is made, so the two overlap and the loop below
  // waits only for what is left of the request.
  auto loader = Chara::Training::Send("scene_start", GET_CONDITION_URL, nullptr);
  co_await _sortFilterController.InitViewCoroutine();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->IsError() ? nullptr : loader->GetResponceData("scene_start");
  // The panel is up; the scene stays unready.
  if (!response) co_return;
  StdCondition::setConditionCharaDBData(*response, StdCondition::DB_TYPE_START);
  // Fetched again because the manager may have gone during the waits. The loop below asks anew on
  // each frame for the same reason.
  if ((mgr = GameLib::GameMgr::IfCreated())) {
    mgr->InitStartMenu();
    mgr->InitFooterManager(static_cast<int>(MenuHiddenFooterManager::FooterType::Common));
    while (GameLib::GameMgr::IfCreated() && !GameLib::GameMgr::IfCreated()->IsFinishInitMenu())
      co_await engine::NextFrame{};
  }
  // The icons of every owned card, the two effects and the background, before the list shows.
  GameLib::CharaAssetLoads* icons = GameLib::CharaAssetLoads::GetInstance().get();
  icons->StartLoad_CharaIcon(this);
  AudioManager::LoadSe("se_0008");
  AudioManager::LoadSe("se_0100");
  LoadBGAsset(BGAssetKey);
  // Remembered because the hub is given the same background object; Open uses this id to put the
  // list's picture back.
  if (_bg) _bgId = _bg->_fileId;
  while (!AudioManager::GetInstance()->IsLoadingEnd()) co_await engine::NextFrame{};
  while (icons->IsLoading_CharaIcon()) co_await engine::NextFrame{};
  GameLib::GameAssetMgr* assets = GameLib::GameAssetMgr::GetInstance().get();
  for (const char* key : {AssetKey, BGAssetKey})
    while (!assets->IsEndLoadAsset(key)) co_await engine::NextFrame{};
  ParamInit();
  if (GetParamNum() > 2 && !GetParam(2).empty()) {
    const auto man_id = NumberText::ParseInt32(GetParam(2));
    // An address naming a card the user does not own opens nothing.
    if (man_id && CardOf(*man_id)) StdChara::_man_id = *man_id;
  }
  // The id is a static and can outlast the card it named, so it is dropped when the user does not
  // own that card. Any id left after this opens the hub straight away.
  if (StdChara::_man_id != -1 && !CardOf(StdChara::_man_id)) StdChara::_man_id = -1;
  if (StdChara::_man_id != -1)
    co_await OpenCharaDetailCoroutine(StdChara::_man_id, StdChara::_select_menu);
  // Raised last, after the hub has opened if a card was asked for, so the scene does not count as
  // loaded half built.
  _loaded = true;
}

// Place, cards and callback are set in this order each time. Open and OnDetailClosed call it
// again, so that the panel works on the cards as they are now.
void ConditionManager::SetupSortFilter() {
  _sortFilterController.SetupProcess(kPlaceCharaList);
  _sortFilterController.SetObjList(OwnedCards());
  engine::ObjRef<ConditionManager> self(this);
  _sortFilterController.SetupView([self](SortFilter::ObjectList list) {
    if (self) self->SortCharaList(std::move(list));
  });
}

void ConditionManager::ParamInit() {
  InitScrollList();
  SetupSortFilter();
  // The condition list starts from its own fixed sort and ignores the saved choice. The tutorial
  // sets only a sort, and the normal list restores the saved sort and filter over its default.
  if (IsConditionScene()) {
    _sortFilterController.SetDefaultSort(kSortConditionDesc);
    _sortFilterController.SetSort(kSortConditionDesc);
  } else if (SceneTutorialManager::GetInstance()->ShowSceneTutorial()) {
    _sortFilterController.SetSort(kSortAffiliationDesc);
  } else {
    _sortFilterController.SetDefaultSort(kSortAffiliationDesc);
    _sortFilterController.SetSort(StdChara::_list_sort);
    _sortFilterController.SetFilterByStr(StdChara::_list_filter);
  }
  SortCharaList(_sortFilterController.ExeSortFilter());
}

// Takes a list already sorted and filtered, saves the choice behind it and shows it from scroll
// rate 0. The count comes last because UpdateNum reads it from the refilled list.
void ConditionManager::SortCharaList(SortFilter::ObjectList list) {
  // The condition list's choice is not saved, so visiting it leaves the normal list's sort and
  // filter as they were.
  if (!IsConditionScene()) {
    StdChara::_list_sort = _sortFilterController.GetMainSortType();
    StdChara::_list_filter = _sortFilterController.CalcFilterToStr();
  }
  if (_scrollControllList)
    if (ScrollControlListBar* bar = _scrollControllList->GetBar()) bar->SetScale();
  // A sort without its master row keeps the button's own caption.
  const std::string sort_name = _sortFilterController.GetSortName();
  if (_text_sort && !sort_name.empty()) _text_sort->SetText(sort_name);
  UpdateScrollList(list);
  if (_scrollControllList) _scrollControllList->SetPosY_fromRate(0.0f, true, true);
  UpdateNum();
}

void ConditionManager::InitScrollList() {
  ScrollControlList* list = _scrollControllList.get();
  // The pool is made once. Later calls find rows and leave them alone.
  if (!list || !_rows.empty()) return;
  // The rows move the list unless the scene's tutorial shows.
  _list_drag = !SceneTutorialManager::GetInstance()->ShowSceneTutorial();
  engine::ObjRef<ConditionManager> self(this);
  PooledRows::Make<ConditionCharaUnit>(
      *list, ROW_TEMPLATE, POOL_ROWS, "row_", "ConditionManager",
      [self](ConditionCharaUnit& row, const ScrollControlList::Data& data) {
        // The cast relies on UpdateScrollList storing each entry as a shared int32_t. Change one
        // and the other must follow.
        if (self) self->BindRow(row, *std::static_pointer_cast<int32_t>(data));
      },
      _rows);
}

void ConditionManager::BindRow(ConditionCharaUnit& row, int32_t man_id) {
  engine::ObjRef<ConditionManager> self(this);
  // A null camera makes the row take its touches without dragging the list, as the tutorial needs.
  ScrollControlListCamera* camera =
      _list_drag && _scrollControllList ? _scrollControllList->GetCamera() : nullptr;
  row.Init(CardOf(man_id), camera, [self](int32_t id, ConditionCharaUnit* tapped) {
    if (self) self->OpenDetail(id, tapped);
  });
  // Comes after Init, which redraws the icon and would drop the line.
  ShowParamLine(row);
}

// The line follows the main sort, so each row shows the value that the list is ordered by.
void ConditionManager::ShowParamLine(ConditionCharaUnit& row) {
  row.SetParam(ObjectIconParam::GetParam_fromSort(_sortFilterController.GetMainSortType()));
}

std::vector<ConditionCharaUnit*> ConditionManager::Rows() const {
  return PooledRows::Shown(_rows);
}

void ConditionManager::UpdateScrollList(const SortFilter::ObjectList& list) {
  if (!_scrollControllList) return;
  std::vector<ScrollControlList::Data> entries;
  // Entries carry ids instead of cards, so a row bound later picks up the card's current data.
  // Objects that are not characters are left out.
  for (const SortFilter::SortFilterObject& object : list)
    if (const auto* card = object.TryGet<StdChara::CharaDataEx>())
      entries.push_back(std::make_shared<int32_t>(card->_man_id));
  _scrollControllList->SetBaseObjectList(entries);
  _scrollControllList->UpdateBaseObject(true, true);
}

// Shows listed against owned: with 80 cards and a filter that leaves 12, the text is "12/80".
void ConditionManager::UpdateNum() {
  if (!_text_num) return;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const size_t owned = mgr ? mgr->GetCharaDataArray().size() : 0;
  const int shown = _scrollControllList ? _scrollControllList->GetNum() : 0;
  _text_num->SetText(std::to_string(shown) + "/" + std::to_string(owned));
}

void ConditionManager::StartScene() {
  SetupBG();
  _chk_scene_flg = true;
  // The login bonus notice is held back in a scene that has a tutorial.
  if (!SceneTutorialManager::GetInstance()->IsSceneHaveTutorial())
    ConfirmLoiginBonus::ShowLoginBonusNotification();
}

void ConditionManager::UpdateAfter() {
  ConditionUpdate();
}

// Entered again on each update until the recovery starts. The flag stays set while the effect
// plays, so a normalized time of 0.4 returns here and the next update asks again; from 1.0 on the
// request goes out. Without an animator it goes out at once.
void ConditionManager::ConditionUpdate() {
  if (!_chk_scene_flg || StdCondition::getConditionCureFlg() == 0 || _curing) return;
  if (result_effect_obj) {
    if (engine::SceneObject* text = result_effect_obj->Find(kEffectText))
      if (auto* label = text->GetComponent<engine::TextLabel>()) label->SetText(std::string());
    result_effect_obj->SetActive(true);
    // The request waits for one play of the effect.
    const auto* effect = result_effect_obj->GetComponent<engine::Animator>();
    if (effect && effect->normalizedTime() < 1.0f) return;
  }
  // Set before the routine starts, so a later update cannot begin a second recovery while this one
  // runs.
  _curing = true;
  StartRoutine(CureConditionData(StdCondition::getSelectCharaManId()));
  StdCondition::setConditionCureFlg(0);
  StdCondition::setAppConfirmViewFlg(0);
}

// Pauses the list, the pop-up and the timers around one recovery request. A missing card or a
// failed request changes no data, yet still runs through the clean-up at the end, so nothing stays
// paused.
engine::Routine ConditionManager::CureConditionData(int32_t man_id) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = CardOf(man_id);
  if (mgr) mgr->StartIndicatorPanel(0.0f);
  for (const char* name : kPausers) Pauser::Pause(name);
  TimeCounter::PauseTimer();
  if (card) {
    Dict fields;
    fields.Set("man_id", man_id);
    // The server computes the price again; this is what the user was shown.
    fields.Set("use_item_num",
               StdCondition::getUseAccountItemNum(card->GetCondition(), card->GetConditionTime()));
    auto loader = Chara::Training::Send("exe_start", EXE_CONDITION_URL, &fields);
    while (!loader->IsCmpAll()) co_await engine::NextFrame{};
    if (!loader->IsError()) {
      if (const Dict* response = loader->GetResponceData("exe_start"))
        StdCondition::setConditionCharaDBData(*response, StdCondition::DB_TYPE_CONDITION_CURE);
      // The recovery can change a card's place in a list sorted by condition, so the list is
      // sorted again.
      SortCharaList(_sortFilterController.ExeSortFilter());
    }
  }
  if (result_effect_obj) result_effect_obj->SetActive(false);
  // Brings the open pop-up's time and heart offer up to date at once, as the timer has been paused
  // until now.
  if (_detail && _detail->IsActive()) _detail->SetCondition();
  if ((mgr = GameLib::GameMgr::IfCreated())) mgr->EndIndicatorPanel();
  // Resumed whether or not the pop-up is still open.
  for (const char* name : kPausers) Pauser::Resume(name);
  TimeCounter::ResumeTimer();
  // Cleared last, so the next recovery cannot start before everything has been resumed.
  _curing = false;
}

// Only records the change. It reaches the server when CharaUpdateCoroutine runs, from the hub or
// at the end of the scene.
void ConditionManager::ChangeFavorite(int32_t man_id, int32_t favorite) {
  _endSceneChangeCharaDataDic.ChangeFavorite(man_id, favorite);
}

// The sort panel's house group is refreshed only when the record returns true. The list itself
// waits until the pop-up closes.
void ConditionManager::ChangeHouse(int32_t man_id, int32_t house_id) {
  if (_endSceneChangeCharaDataDic.ChangeHouse(man_id, house_id))
    _sortFilterController.UpdateTargetListByFilterGroupType(kGroupDormitory);
}

// Redraws the tapped row in place and does not sort again, so the list stays still behind the open
// pop-up.
void ConditionManager::UpdateSelectContent() {
  if (!_selectConditionCharaUnit) return;
  _selectConditionCharaUnit->UpdateData(false);
  ShowParamLine(*_selectConditionCharaUnit);
}

// Remembers the row for UpdateSelectContent and OnDetailClosed, and the card id for a recovery.
// The sort button is hidden until the pop-up closes, and a slide still running is stopped.
void ConditionManager::OpenDetail(int32_t man_id, ConditionCharaUnit* row) {
  _selectConditionCharaUnit = row;
  StdCondition::setSelectCharaManId(man_id);
  if (_detail) _detail->Open(this, man_id);
  if (row && row->icon()) ObjectIcon::SetCursorOn("chara", row->icon());
  if (_button_sort) _button_sort->gameObject()->SetActive(false);
  StopListSlide();
}

void ConditionManager::StopListSlide() {
  if (ScrollControlListCamera* camera =
          _scrollControllList ? _scrollControllList->GetCamera() : nullptr)
    camera->ResetSlideParam();
}

void ConditionManager::OnDetailClosed() {
  ObjectIcon::SetCursorOff("chara");
  if (_button_sort) _button_sort->gameObject()->SetActive(true);
  StopListSlide();
  const auto row = _selectConditionCharaUnit;
  // SortCharaList sends the list back to scroll rate 0, so it runs only when needed: the card's
  // house changed and a filter of that group is on, so the card may no longer belong in the list.
  // Otherwise the user keeps the place in the list.
  if (row && row->GetCharaDataEx() && IsUpdateHouse(row->GetCharaDataEx()->_man_id) &&
      _sortFilterController.IsSelectAnyFilterTypeInGroup(kGroupDormitory)) {
    SetupSortFilter();
    SortCharaList(_sortFilterController.ExeSortFilter());
  }
  _selectConditionCharaUnit = nullptr;
}

engine::Routine ConditionManager::OpenCharaDetailCoroutine(int32_t man_id, int32_t menu) {
  // Until the scenario has been read, the story plays in place of the hub. The card id goes into
  // the return address as well as the static, because DestoryScene resets the static to -1.
  if (!StdChara::IsStoryRead(StdChara::SCENARIO_CHARA)) {
    StdChara::_man_id = man_id;
    Adv::StdAdv::LoadLevel(StdChara::SCENARIO_CHARA,
                           std::string(SCENE_NAME) + "%0%" + std::to_string(man_id), 0.5f, -1.0f);
    co_return;
  }
  StdChara::_man_id = man_id;
  StdChara::_select_menu = menu;
  // The hub is set up on first use only, and later openings keep the callbacks given here. It gets
  // CharaUpdateCoroutine to send the changes, and its favourite marks go into the same record as
  // the pop-up's.
  if (!_charaDetail.IsEndInit()) {
    engine::ObjRef<ConditionManager> self(this);
    if (_charaDetailObj) _charaDetailObj->SetActive(true);
    _charaDetail.Init(_charaDetailObj.get(), _bg.get(), &_sortFilterController,
                      [self]() -> engine::Routine { return self->CharaUpdateCoroutine(); });
    _charaDetail.SetCloseCallBack([self] {
      if (self) self->Open();
    });
    _charaDetail.AddChangeFavoriteCallback([self](int32_t card, int32_t favorite) {
      if (self) self->ChangeFavorite(card, favorite);
    });
  }
  if (_detail && _detail->IsActive()) _detail->Off();
  // The callback holds the list object itself, not the manager. The list is hidden when the hub
  // calls it, not at this point.
  engine::ObjRef<engine::SceneObject> list = _objCharaList;
  // Made outside the co_await: a temporary argument there is destroyed twice by the compiler.
  engine::Routine open = _charaDetail.OpenCoroutine([list] {
    if (list) list->SetActive(false);
  });
  co_await open;
}

// Brings the list back after the hub closes. It rebuilds the sort panel, restores footer and
// background, refreshes the visible rows in place and shows the list object last, once all of that
// is ready.
void ConditionManager::Open() {
  SetupSortFilter();
  if (!IsConditionScene()) {
    _sortFilterController.SetSort(StdChara::_list_sort);
    _sortFilterController.SetFilterByStr(StdChara::_list_filter);
  }
  if (GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated()) {
    // The footer manager may be of another type, and then the footer is left as it is.
    if (auto* footers = dynamic_cast<MenuHiddenFooterManager*>(mgr->GetFooterManager())) {
      footers->ChangeActiveFooter(static_cast<int>(MenuHiddenFooterManager::FooterType::Common));
      if (MenuHiddenFooter* common = footers->GetCreateFooter_Common()) {
        common->SetMessageText(std::string());
        common->EnableOwnerroomBack();
      }
    }
  }
  if (_bg) {
    _bg->_fileId = _bgId;
    _bg->Setup();
  }
  // A refreshed icon starts without its parameter line; the row refresh puts it back.
  for (const auto& row : _rows) {
    // Inactive pool rows are skipped; BindRow fills them when the list next needs them.
    if (!row || !row->gameObject()->activeSelf()) continue;
    row->UpdateData(false);
    ShowParamLine(*row);
  }
  if (_detail && _detail->IsActive()) _detail->Off();
  if (_objCharaList) _objCharaList->SetActive(true);
}

// Sends the gathered changes in one request. With nothing to send it clears the record and ends
// without a request, so it can be run at any time.
engine::Routine ConditionManager::CharaUpdateCoroutine() {
  const std::optional<Dict> fields = _endSceneChangeCharaDataDic.BuildFields();
  if (!fields) {
    _endSceneChangeCharaDataDic.Clear();
    co_return;
  }
  auto loader = Chara::Training::Send("exe_chara_data", EXE_CHARA_DATA_URL, &*fields);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failed send keeps the changes for the next run (the cards already hold them).
  if (!loader->IsError()) _endSceneChangeCharaDataDic.Clear();
}

void ConditionManager::StartEndScene() {
  // Lowered before the routine starts, so an earlier run cannot make the scene look ready to end.
  _isEndSceneOK = false;
  StartRoutine(StartEndSceneCoroutine());
}

engine::Routine ConditionManager::StartEndSceneCoroutine() {
  // The changes are sent before the hub is released, and the flag rises only after both are done.
  co_await CharaUpdateCoroutine();
  co_await _charaDetail.ReleaseCoroutine();
  _isEndSceneOK = true;
}

// Gives back the two sounds and the asset keys, has the pop-up release its portraits, and calls
// the base class last.
void ConditionManager::DestoryScene() {
  AudioManager::UnloadSe("se_0008");
  AudioManager::UnloadSe("se_0100");
  _charaDetail.Destroy();
  if (_detail) _detail->Release();
  // A card id left here would make the next visit open the hub in place of the list.
  StdChara::_man_id = -1;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const char* key : {"CharaTraining", AssetKey, NeedReleaseAssetKey, BGAssetKey})
    assets->ReleaseAsset(key);
  CommonManager::DestoryScene();
}

void ConditionManager::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, scene_obj, result_effect_obj, _objCharaList, _scrollControllList, _bg,
                   _charaDetailObj, _button_sort, _text_sort, _text_num, _detail);
}

PITCH_REGISTER_COMPONENT(ConditionManager)

void RegisterCharaListScene() {
  // The scene is built from the layout template. If that fails, a bare object still carries the
  // manager with none of its parts set, so the null checks on the parts in the methods above have
  // to stay.
  engine::RegisterScene(ConditionManager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(ConditionManager::LAYOUT_TEMPLATE);
    if (!root) {
      engine::LogError(std::string("ConditionManager: no layout ") +
                       ConditionManager::LAYOUT_TEMPLATE);
      root = engine::CreateObject("ConditionManager");
      root->AddComponent<ConditionManager>();
    }
    root->SetName("ConditionManager");
  });
}
