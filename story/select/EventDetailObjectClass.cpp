/*
 * Runs one category's screen, whose three pages share a header, tab buttons and a single set of
 * state flags. Init builds the layout once, Setup then binds a category, and every page change
 * runs as a routine that gathers data, waits and ends in UpdateScene, which draws from the
 * members. Routines hold only a weak pointer and lock it again after waiting, so the screen may go
 * away in between. _isEndChangePage is the gate: it is false while a page routine runs, and page
 * changes, play and unlock presses are dropped until it is true again.
 */
#include "story/select/EventDetailObjectClass.h"

#include <set>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/story/AdvCategoryData.h"
#include "data/story/StoryStart.h"
#include "engine/gui/ScrollView.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "story/info/AdvInfoDataLoader.h"
#include "story/info/AdvMasterDataHolder.h"
#include "story/select/EventScenarioMode.h"
#include "story/select/ScenarioSelect2Manager.h"
#include "story/select/SelectParts.h"
#include "story/select/WindowUnlockScenario.h"
#include "ui/control/ButtonAction2.h"

namespace Scenario2 {

namespace {

// Icon loads of the cast and the scenario list, the wait for them and their release all use this
// one key, so they are handled as one group.
constexpr const char* kEventIconKey = ScenarioSelect2Manager::EVENT_DETAIL_LOAD_KEY;

// Turns both the full-width and the plain at sign into line breaks, so "A＠B@C" becomes three
// lines. The replacement covers mark.size() bytes because the full-width sign takes several in
// UTF-8; the search resumes just behind the inserted break. A missing description gives an empty
// text.
std::string SummaryText(const AdvCategoryData& category) {
  std::string text = category._description.value_or("");
  for (const std::string mark : {"＠", "@"}) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
      text.replace(at, mark.size(), "\n");
  }
  return text;
}

}  // namespace

// The object must already be owned by a shared_ptr, or weak_from_this is empty and the routine
// finds nothing to set up. A repeated call only replaces the parent. If the routine is not
// started, the end flag is set here so that a caller waiting on IsInitEnd does not wait for ever.
void EventDetailObjectClass::Init(EventScenarioModeClass* parentCls) {
  _parentCls = parentCls;
  if (_isInitStarted) return;
  _isInitStarted = true;
  _isEndInit = false;
  if (!parts::RunPersistent(InitCoutinue(weak_from_this()))) _isEndInit = true;
}

engine::Routine EventDetailObjectClass::InitCoutinue(std::weak_ptr<EventDetailObjectClass> weak) {
  std::shared_ptr<engine::InstantiateOperation> op;
  if (const auto self = weak.lock(); self && self->_parentCls)
    op = engine::InstantiateAsync(DETAIL_TEMPLATE, self->_parentCls->GetMainObject());
  while (op && !op->isDone()) co_await engine::NextFrame{};
  // The first lock ended with its if statement, so nothing kept the screen alive during the
  // instantiation; it has to be locked anew before any member is touched.
  const auto self = weak.lock();
  if (!self) co_return;
  self->_mainObject = op ? op->result() : nullptr;
  engine::SceneObject* root = self->_mainObject.get();
  // Button actions capture this weak pointer and not self: a strong one stored in the screen's own
  // buttons could keep the screen alive through them.
  const std::weak_ptr<EventDetailObjectClass> me = self;
  const auto tab = [&](const char* path, EventDetailPage page) {
    if (ButtonAction2* button = parts::Button(root, path))
      button->AddActionFunction([me, page] {
        if (const auto detail = me.lock()) detail->ChangePage(page);
      });
  };
  tab("grp_button/btn_summary", EventDetailPage::Summary);
  tab("grp_button/btn_cast", EventDetailPage::Cast);
  tab("grp_button/btn_scenarios", EventDetailPage::AdvList);
  if (ButtonAction2* all = parts::Button(root, "btn_buyAllEventScenarios"))
    all->AddActionFunction([me] {
      if (const auto detail = me.lock()) detail->OnClickBuyAll();
    });
  // Set before the lists receive these owners below, since each row object they create is given
  // _detail as the receiver of its presses.
  self->_charaListInterfaceClass._detail = self.get();
  self->_scenarioListInterfaceClass._detail = self.get();
  const auto row = [&](const char* path) { return parts::MakeRowTemplate(path, root); };
  self->_oneCharaListElemObject = row(CharaListElemRow::ROW_TEMPLATE);
  self->_oneScenarioListElemObject = row(ScenarioListElem::ROW_TEMPLATE);
  const auto scroll = [&](const char* path, CustomScroll::CustomScrollInterface* owner) {
    engine::SceneObject* view = parts::Find(root, path);
    CustomScroll* list = view ? view->GetComponent<CustomScroll>() : nullptr;
    if (list) list->Init(owner);
    return list;
  };
  self->_charaListScroll = scroll("tgl_cast/ScrollView", &self->_charaListInterfaceClass);
  self->_scenarioListScroll =
      scroll("tgl_scenarios/ScrollView", &self->_scenarioListInterfaceClass);
  // Comes last, so whoever sees IsInitEnd also finds the lists and row templates assigned. It is
  // reached without a layout too, with _mainObject null.
  self->_isEndInit = true;
}

// Call it after IsInitEnd and while no page routine is running, because ChangePage starts nothing
// otherwise. The category is kept as a plain pointer and must outlive its use here. Clearing the
// three load flags makes each page gather its data again the next time it is opened.
void EventDetailObjectClass::Setup(const AdvCategoryData* categoryData, EventDetailPage page) {
  _advCategoryData = categoryData;
  _page = page;
  _isEndLoadCast = false;
  _isEndLoadSummary = false;
  _isEndLoadAdvList = false;
  if (_scenarioListScroll) _scenarioListScroll->Reset();
  if (_charaListScroll) _charaListScroll->Reset();
  ScenarioSelect2Manager* manager = _parentCls ? _parentCls->GetSceneManager() : nullptr;
  // Remembered for the buy-all button: true while the manager still lists at least one scenario of
  // this category to unlock.
  _isCanBuyCategory = manager && categoryData &&
                      !manager->GetUnlockEventScenarioIds(categoryData->_mainCategory).empty();
  ChangePage(page);
}

void EventDetailObjectClass::ChangePage(EventDetailPage page) {
  // A page routine under way keeps the screen; a second press would build over it.
  if (!_isEndChangePage) return;
  const std::weak_ptr<EventDetailObjectClass> me = weak_from_this();
  // Stays empty for a value outside the enum, in which case the current page and the gate are left
  // as they were.
  std::optional<engine::Routine> routine;
  switch (page) {
    case EventDetailPage::Summary:
      routine.emplace(ChagneSummaryPage(me));
      break;
    case EventDetailPage::Cast:
      routine.emplace(ChagneCastPage(me));
      break;
    case EventDetailPage::AdvList:
      routine.emplace(ChagneAdvListPage(me));
      break;
  }
  if (!routine) return;
  _page = page;
  // Cleared at every change, so a caller waiting for the page waits for this one.
  _isEndChangePage = false;
  // The gate is closed before the start, so a routine that finished within this call would not
  // have its result overwritten. If nothing was started it is opened again, or every later press
  // would be dropped.
  if (!parts::RunPersistent(std::move(*routine))) _isEndChangePage = true;
}

// Needs no screen object, only the shared key. The indicator appears only if something is still
// loading, so reopening a page whose icons are ready does not flash it.
engine::Routine EventDetailObjectClass::WaitIconLoads() {
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  if (assets->IsEndLoadAsset(kEventIconKey)) co_return;
  GameLib::GameMgr::ShowIndicator(true);
  while (!assets->IsEndLoadAsset(kEventIconKey)) co_await engine::NextFrame{};
  GameLib::GameMgr::ShowIndicator(false);
}

engine::Routine EventDetailObjectClass::ChagneSummaryPage(
    std::weak_ptr<EventDetailObjectClass> weak) {
  if (const auto self = weak.lock(); self && !self->_isEndLoadSummary) {
    engine::SceneObject* page = parts::Find(self->_mainObject.get(), "tgl_summary");
    engine::SceneObject* view = parts::Find(page, "ScrollView");
    if (auto* scroll = view ? view->GetComponent<engine::ScrollView>() : nullptr)
      scroll->SetVerticalNormalizedPosition(1.0f);
    parts::SetText(page, "ScrollView/Viewport/_dyText_summary",
                   self->_advCategoryData ? SummaryText(*self->_advCategoryData) : "");
    // Gives way for one frame at most, whereas the cast and scenario pages stay in WaitIconLoads
    // until the loads have ended.
    if (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(kEventIconKey))
      co_await engine::NextFrame{};
    if (const auto again = weak.lock()) again->_isEndLoadSummary = true;
  }
  const auto self = weak.lock();
  if (!self) co_return;
  self->UpdateScene();
  // Opened only after the drawing, so a caller polling IsEndChangePage sees a finished page.
  self->_isEndChangePage = true;
}

engine::Routine EventDetailObjectClass::ChagneCastPage(std::weak_ptr<EventDetailObjectClass> weak) {
  if (const auto self = weak.lock(); self && !self->_isEndLoadCast) {
    const std::vector<std::string> keys = self->_advCategoryData
                                              ? self->_advCategoryData->_charaPoseCustumeIdAry
                                              : std::vector<std::string>();
    // Rows are made from the full key list, while the set below only keeps a repeated key from
    // starting a second load: keys A, B, A start two loads. Without a category the list is empty.
    self->_charaList = MakeCastLines(keys);
    std::set<std::string> met;
    const auto mgr = GameLib::GameMgr::GetInstance();
    for (const std::string& key : keys) {
      if (!met.insert(key).second) continue;
      const StdChara::CharaPoseCostume c = StdChara::GetCharaPoseCostume(key);
      GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_CharaIcon(
          mgr->GetSystemScenebehaviour(), c._charaId, c._pose, c._costume, kEventIconKey);
    }
  }
  co_await WaitIconLoads();
  const auto self = weak.lock();
  if (!self) co_return;
  if (!self->_isEndLoadCast) {
    self->_isEndLoadCast = true;
    // Marks _charaList as newer than the rows on screen. It is raised only on the first visit per
    // category, so later visits keep the existing rows.
    self->_isCastListSet = true;
  }
  self->UpdateScene();
  self->_isEndChangePage = true;
}

// Makes one row per readable scenario in the order of the category's ids, or none if the category,
// manager or id list is missing. With loadIcons false no icon is requested, which suits a rebuild
// of rows already shown.
std::vector<ScenarioListElem::ElementData> EventDetailObjectClass::BuildAdvRows(bool loadIcons) {
  std::vector<ScenarioListElem::ElementData> rows;
  ScenarioSelect2Manager* manager = _parentCls ? _parentCls->GetSceneManager() : nullptr;
  if (!_advCategoryData || !manager) return rows;
  const std::vector<std::string>* ids =
      AdvMasterDataHolder::GetInstance()->GetAdvIdAry(_advCategoryData->_mainCategory);
  if (!ids) return rows;
  // All records are fetched in one call; the loop then follows the id list and not the map, which
  // keeps the list order.
  const auto infos = AdvInfoDataLoader::GetInstance()->ReadScenarioInfoData(*ids);
  std::set<std::string> met;
  const auto mgr = GameLib::GameMgr::GetInstance();
  for (const std::string& id : *ids) {
    const auto info = infos.find(id);
    // Ids missing from the pack have no titles or heroine to show.
    if (info == infos.end() || !info->second) {
      engine::LogError("EventDetail: scenario " + id + " is not in the pack, skipped");
      continue;
    }
    const Adv::StdAdv::ScenarioInfo& record = *info->second;
    // The set key joins heroine, pose and costume, so the same heroine in two costumes gets two
    // loads, and two scenarios with an identical look share one.
    if (loadIcons &&
        met.insert(StdChara::CharaFormat(record._chara_id, record._pose, record._costume)).second)
      GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_CharaIcon(
          mgr->GetSystemScenebehaviour(), record._chara_id, record._pose, record._costume,
          kEventIconKey);
    rows.push_back({_advCategoryData, info->second, manager->GetAdvUserData(id),
                    manager->GetUnlockOneScenarioCost()});
  }
  return rows;
}

engine::Routine EventDetailObjectClass::ChagneAdvListPage(
    std::weak_ptr<EventDetailObjectClass> weak) {
  // The rows are built before the wait because building them is what starts the icon loads.
  if (const auto self = weak.lock(); self && !self->_isEndLoadAdvList)
    self->_advDataList = self->BuildAdvRows(true);
  co_await WaitIconLoads();
  const auto self = weak.lock();
  if (!self) co_return;
  if (!self->_isEndLoadAdvList) {
    self->_isEndLoadAdvList = true;
    self->_isAdvListSet = true;
  }
  self->UpdateScene();
  // Must follow UpdateScene, since filling the list resets it and would lose the place. The
  // position is static, so it outlives the screen that stored it, and it is dropped after one use
  // so that later visits are not moved.
  if (_returnScrollPos && self->_scenarioListScroll) {
    self->_scenarioListScroll->SetScrollPos(*_returnScrollPos);
    _returnScrollPos.reset();
  }
  self->_isEndChangePage = true;
}

// Both lists are filled here, from an empty state and with the row template added before the data.
// A null scroll is skipped.
void EventDetailObjectClass::FillList(CustomScroll* scroll, engine::SceneObject* rowTemplate,
                                      std::vector<std::any> rows) {
  if (!scroll) return;
  scroll->Reset();
  scroll->AddElemObject(rowTemplate, ROW_POOL);
  scroll->SetData(std::move(rows));
  scroll->SetupEnd();
}

void EventDetailObjectClass::UpdateCharaListPage() {
  if (!_isCastListSet) return;
  // The rows are copied into the list, so _charaList stays intact for CastRows.
  FillList(_charaListScroll.get(), _oneCharaListElemObject.get(),
           std::vector<std::any>(_charaList.begin(), _charaList.end()));
  _isCastListSet = false;
}

void EventDetailObjectClass::UpdateAdvListPage() {
  if (!_isAdvListSet) return;
  FillList(_scenarioListScroll.get(), _oneScenarioListElemObject.get(),
           std::vector<std::any>(_advDataList.begin(), _advDataList.end()));
  _isAdvListSet = false;
}

void EventDetailObjectClass::UpdateScene() {
  engine::SceneObject* root = _mainObject.get();
  parts::SetText(root, "title/_dyText_eventName",
                 _advCategoryData ? _advCategoryData->_categoryName.value_or("") : "");
  // The page is shown before its rows are made: rows made in a hidden page would take their
  // template place when first shown, over the list's.
  ApplyPageTable();
  // Only the visible page's list is filled; a raised flag of the other list waits until its page
  // is opened.
  if (_page == EventDetailPage::Cast) UpdateCharaListPage();
  if (_page == EventDetailPage::AdvList) UpdateAdvListPage();
}

// For the current page the button gives way to its "_active" image. With Cast chosen, "btn_cast"
// is hidden while "btn_cast_active" and "tgl_cast" show, and the other two tabs are the reverse.
void EventDetailObjectClass::ApplyPageTable() {
  engine::SceneObject* root = _mainObject.get();
  struct Tab {
    EventDetailPage page;
    const char* button;
    const char* pageObj;
    const char* active;
  };
  static constexpr Tab kTabs[] = {
      {EventDetailPage::Summary, "grp_button/btn_summary", "tgl_summary",
       "grp_button/btn_summary_active"},
      {EventDetailPage::Cast, "grp_button/btn_cast", "tgl_cast", "grp_button/btn_cast_active"},
      {EventDetailPage::AdvList, "grp_button/btn_scenarios", "tgl_scenarios",
       "grp_button/btn_scenarios_active"},
  };
  for (const Tab& tab : kTabs) {
    const bool on = tab.page == _page;
    parts::Show(root, tab.button, !on);
    parts::Show(root, tab.pageObj, on);
    parts::Show(root, tab.active, on);
  }
  if (_page == EventDetailPage::AdvList)
    SetVisibleBuyAllBtn();
  else
    parts::Show(root, "btn_buyAllEventScenarios", false);
}

void EventDetailObjectClass::SetVisibleBuyAllBtn() {
  parts::Show(_mainObject.get(), "btn_buyAllEventScenarios",
              _advCategoryData && _advCategoryData->_isSell && _isCanBuyCategory);
}

// Frees the icons of both pages together. The load flags are not touched, so pages already built
// request their icons again only after the next Setup.
void EventDetailObjectClass::ReleaseAssets() {
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(kEventIconKey);
}

void EventDetailObjectClass::SetVisible(bool isVisible) {
  engine::SetShown(_mainObject.get(), isVisible);
}

// An unlock in another category changes nothing here. Otherwise the rows are rebuilt directly,
// without a page routine, as no icons are to be awaited.
void EventDetailObjectClass::UpdateAfterUnlockScenario(int32_t mainCategory) {
  if (!_advCategoryData || _advCategoryData->_mainCategory != mainCategory) return;
  _advDataList = BuildAdvRows(false);
  _isAdvListSet = true;
  if (_scenarioListScroll) {
    // Read before the refill, which resets the list, and put back afterwards so the player stays
    // at the same row.
    const CustomScroll::ScrollPosInfo pos = _scenarioListScroll->GetScrollPos();
    UpdateAdvListPage();
    _scenarioListScroll->SetScrollPos(pos);
  }
  ScenarioSelect2Manager* manager = _parentCls ? _parentCls->GetSceneManager() : nullptr;
  // Asked anew because this unlock may have been the last one: an empty list hides the buy-all
  // button.
  _isCanBuyCategory = manager && !manager->GetUnlockEventScenarioIds(mainCategory).empty();
  SetVisibleBuyAllBtn();
}

// --- presses -----------------------------------------------------------------------------------

void EventDetailObjectClass::OnClickPlay(const std::string& advId) {
  ScenarioSelect2Manager* manager = _parentCls ? _parentCls->GetSceneManager() : nullptr;
  if (!manager || !_advCategoryData || !_isEndChangePage) return;
  // A locked or unreadable scenario is never started from here; the server would refuse it.
  if (!ScenarioListElem::IsPlayable(manager->GetAdvUserData(advId))) {
    engine::LogError("EventDetail: scenario " + advId + " is locked, not played");
    return;
  }
  // Stored before the level change, for the list page that the return address below opens.
  if (_scenarioListScroll) _returnScrollPos = _scenarioListScroll->GetScrollPos();
  Adv::StoryStart::LoadLevel(advId,
                             ScenarioSelect2Manager::GetSceneNameEventDetailMode(
                                 2, static_cast<int32_t>(EventDetailPage::AdvList),
                                 _advCategoryData->_mainCategory, advId),
                             0.2f, -0.2f);
}

void EventDetailObjectClass::OnClickBuy(const std::string& advId) {
  if (_isEndChangePage) parts::RunPersistent(UnlockRoutine(weak_from_this(), advId));
}

// No id stands for the whole category in UnlockRoutine.
void EventDetailObjectClass::OnClickBuyAll() {
  if (_isEndChangePage) parts::RunPersistent(UnlockRoutine(weak_from_this(), std::nullopt));
}

engine::Routine EventDetailObjectClass::UnlockRoutine(std::weak_ptr<EventDetailObjectClass> weak,
                                                      std::optional<std::string> advId) {
  std::shared_ptr<WindowUnlockScenario> window;
  if (const auto self = weak.lock(); self && self->_parentCls) {
    // The window is created on the first unlock press and reused; its target is set anew on every
    // press.
    if (!self->_unlockScenarioWindow) {
      self->_unlockScenarioWindow = std::make_shared<WindowUnlockScenario>();
      self->_unlockScenarioWindow->Init(self->_parentCls->GetSceneManager());
    }
    window = self->_unlockScenarioWindow;
  }
  if (!window) co_return;
  if (!window->IsInitEnd()) {
    GameLib::GameMgr::ShowIndicator(true);
    while (!window->IsInitEnd()) co_await engine::NextFrame{};
    GameLib::GameMgr::ShowIndicator(false);
  }
  // The local window pointer keeps the window alive through the wait, but the category belongs to
  // the screen, so the screen must still exist.
  const auto self = weak.lock();
  if (!self) co_return;
  if (advId)
    window->SetData(self->_advCategoryData, *advId);
  else
    window->SetCategoryData(self->_advCategoryData);
  window->ShowWindow();
}

void EventDetailObjectClass::OnClickIcon(int32_t charaId) {
  parts::RunPersistent(CharaWindowRoutine(weak_from_this(), charaId));
}

// The indicator covers the whole sequence, even with a window already made, because the heroine is
// loaded on every tap. After the first lock the routine needs only the window and the id, so it
// does not lock the screen again and always reaches the line that hides the indicator once both
// waits end.
engine::Routine EventDetailObjectClass::CharaWindowRoutine(
    std::weak_ptr<EventDetailObjectClass> weak, int32_t charaId) {
  std::shared_ptr<CharaInfoWindow> window;
  if (const auto self = weak.lock(); self && self->_parentCls) {
    if (!self->_charaInfoWindow) {
      self->_charaInfoWindow = std::make_shared<CharaInfoWindow>();
      ScenarioSelect2Manager* manager = self->_parentCls->GetSceneManager();
      self->_charaInfoWindow->Init(manager ? manager->gameObject() : nullptr);
    }
    window = self->_charaInfoWindow;
  }
  if (!window) co_return;
  GameLib::GameMgr::ShowIndicator(true);
  while (!window->IsInitEnd()) co_await engine::NextFrame{};
  window->SetChara(charaId);
  while (!window->IsEndSetChara()) co_await engine::NextFrame{};
  window->ShowWindow();
  GameLib::GameMgr::ShowIndicator(false);
}

}  // namespace Scenario2
