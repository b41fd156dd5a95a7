/*
 * Switches between a list of unclassified categories and a page with the scenarios of one of them,
 * from which a story can be started. A tap stores the category and starts ModeChangeRoutine, which
 * creates the page on first use, waits for its set-up and for the character icons, then fills and
 * shows it. _isEndModeChange blocks taps, the back button and play while a change runs. The
 * address given to a started story leads back through InitRoutine to the same category.
 */
#include "story/select/NoClassificationMode.h"

#include <set>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaKeys.h"
#include "data/story/AdvCategoryData.h"
#include "data/story/StoryStart.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/record/NumberText.h"
#include "story/info/AdvInfoDataLoader.h"
#include "story/info/AdvMasterDataHolder.h"
#include "story/select/EventScenarioMode.h"
#include "story/select/SelectParts.h"

namespace Scenario2 {

namespace {
// Icon loads are started and waited for under this one key; with differing keys the wait would
// miss them.
constexpr const char* kNoClassIconKey = ScenarioSelect2Manager::NO_CLASSFICATION_LOAD_KEY;
}

// --- the scenario list page --------------------------------------------------------------------

void NoClassificationAdvListObjectClass::Init(NoClassificationModeClass* parent) {
  _parentCls = parent;
  // ModeChangeRoutine calls Init on every visit to the page. Later calls just refresh the parent,
  // and the layout is instantiated once.
  if (_isInitStarted) return;
  _isInitStarted = true;
  _isEndInit = false;
  if (!parts::RunPersistent(InitRoutine(weak_from_this()))) _isEndInit = true;
}

// The page is held weakly while its layout loads, and _isEndInit is set even if no scroll was
// found, so that the waiting mode can go on.
engine::Routine NoClassificationAdvListObjectClass::InitRoutine(
    std::weak_ptr<NoClassificationAdvListObjectClass> weak) {
  std::shared_ptr<engine::InstantiateOperation> op;
  if (const auto self = weak.lock(); self && self->_parentCls)
    op = engine::InstantiateAsync(PAGE_TEMPLATE, self->_parentCls->GetMainObject());
  while (op && !op->isDone()) co_await engine::NextFrame{};
  const auto self = weak.lock();
  if (!self) co_return;
  self->_mainObject = op ? op->result() : nullptr;
  engine::SceneObject* row =
      parts::MakeRowTemplate(ScenarioListElem::ROW_TEMPLATE, self->_mainObject.get());
  self->_oneScenarioListElemObject = row;
  engine::SceneObject* view = parts::Find(self->_mainObject.get(), "ScrollView");
  self->_customScroll = view ? view->GetComponent<CustomScroll>() : nullptr;
  if (self->_customScroll) self->_customScroll->Init(self.get());
  self->_isEndInit = true;
}

void NoClassificationAdvListObjectClass::Setup(const AdvCategoryData* category) {
  _advCategoryData = category;
  // Cleared before the start, or the wait in ModeChangeRoutine could take the end of an earlier
  // set-up for this one.
  _isEndSetup = false;
  if (!parts::RunPersistent(SetupRoutine(weak_from_this()))) _isEndSetup = true;
}

engine::Routine NoClassificationAdvListObjectClass::SetupRoutine(
    std::weak_ptr<NoClassificationAdvListObjectClass> weak) {
  if (const auto self = weak.lock()) {
    // Emptied before the checks, so a missing category or manager gives an empty page and not the
    // scenarios of the previous one.
    self->_advDataList.clear();
    ScenarioSelect2Manager* manager =
        self->_parentCls ? self->_parentCls->GetSceneManager() : nullptr;
    const std::vector<std::string>* ids =
        self->_advCategoryData
            ? AdvMasterDataHolder::GetInstance()->GetAdvIdAry(self->_advCategoryData->_mainCategory)
            : nullptr;
    if (manager && ids) {
      const auto infos = AdvInfoDataLoader::GetInstance()->ReadScenarioInfoData(*ids);
      std::set<std::string> met;
      const auto mgr = GameLib::GameMgr::GetInstance();
      for (const std::string& id : *ids) {
        const auto info = infos.find(id);
        const AdvUserData* user = manager->GetAdvUserData(id);
        // A scenario needs both its info and a user record to be listed; ids that lack either are
        // left out, and the rest keep the order of the master data.
        if (info == infos.end() || !info->second || !user) continue;
        const Adv::StdAdv::ScenarioInfo& record = *info->second;
        // Each combination of character, pose and costume is requested once: three scenarios, two
        // of them with the same look, start two icon loads.
        if (met.insert(StdChara::CharaFormat(record._chara_id, record._pose, record._costume))
                .second)
          GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_CharaIcon(
              mgr->GetSystemScenebehaviour(), record._chara_id, record._pose, record._costume,
              kNoClassIconKey);
        self->_advDataList.push_back(
            {self->_advCategoryData, info->second, user, manager->GetUnlockOneScenarioCost()});
      }
    }
  }
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  // The indicator appears only if icons are still outstanding. Nothing leaves the routine between
  // showing and hiding it, so it is taken down even when the page has gone in the meantime.
  if (!assets->IsEndLoadAsset(kNoClassIconKey)) {
    GameLib::GameMgr::ShowIndicator(true);
    while (!assets->IsEndLoadAsset(kNoClassIconKey)) co_await engine::NextFrame{};
    GameLib::GameMgr::ShowIndicator(false);
  }
  if (const auto self = weak.lock()) self->_isEndSetup = true;
}

// Refills the scroll on every call, unlike the category list, because Setup may have brought
// another category.
void NoClassificationAdvListObjectClass::UpdateAdvListPage() {
  if (!_customScroll) return;
  _customScroll->Reset();
  _customScroll->AddElemObject(_oneScenarioListElemObject.get(), ROW_POOL);
  _customScroll->SetData(std::vector<std::any>(_advDataList.begin(), _advDataList.end()));
  _customScroll->SetupEnd();
}

void NoClassificationAdvListObjectClass::SetScrollFirstPos() {
  if (!_customScroll) return;
  // A position saved by OnClickPlay is used once and then dropped, so later visits start from the
  // reset position. Call this after UpdateAdvListPage, which resets the scroll.
  if (_scrollPos) {
    _customScroll->SetScrollPos(*_scrollPos);
    _scrollPos.reset();
  } else {
    _customScroll->ResetScrollPos();
  }
}

void NoClassificationAdvListObjectClass::SetVisible(bool visible) {
  engine::SetShown(_mainObject.get(), visible);
}

std::unique_ptr<CustomScroll::ListElementClass>
NoClassificationAdvListObjectClass::CreateListElementClass() {
  return std::make_unique<ScenarioListElem>(this);
}

void NoClassificationAdvListObjectClass::OnClickPlay(const std::string& advId) {
  ScenarioSelect2Manager* manager = _parentCls ? _parentCls->GetSceneManager() : nullptr;
  // A manager that is not null implies a parent, so _parentCls can be used in the last test. Play
  // is refused while a mode change runs.
  if (!manager || !_advCategoryData || !_parentCls->IsEndModeChange()) return;
  // The record is looked up again at tap time instead of relying on the one stored in the row.
  if (!ScenarioListElem::IsPlayable(manager->GetAdvUserData(advId))) {
    engine::LogError("ScenarioSelect: scenario " + advId + " is not readable, not played");
    return;
  }
  // Saved before the story starts, for the next SetScrollFirstPos on this page.
  if (_customScroll) _scrollPos = _customScroll->GetScrollPos();
  Adv::StoryStart::LoadLevel(
      advId,
      NoClassificationModeClass::GetSceneNameAdvListMode(_advCategoryData->_mainCategory, advId),
      0.2f, -0.2f);
}

// --- the mode ----------------------------------------------------------------------------------

void NoClassificationModeClass::Init(ScenarioSelect2Manager* manager) {
  if (!TakeManager(manager)) return;
  if (!parts::RunPersistent(InitRoutine(weak_from_this()))) _isInitEnd = true;
}

engine::Routine NoClassificationModeClass::InitRoutine(
    std::weak_ptr<NoClassificationModeClass> weak) {
  ScenarioMode first = ScenarioMode::List;
  if (const auto self = weak.lock(); self && self->_manager) {
    self->LoadMasters();
    const auto& params = self->_manager->GetSceneParam();
    // The values are mode, category and scenario id, so the category sits at index 1, not at 2 as
    // in the event mode. Three values are required although the id is not read here. An unreadable
    // or unknown category leads to the list.
    if (params && params->size() > 2 &&
        NumberText::ParseInt32((*params)[0]) == static_cast<int32_t>(ScenarioMode::AdvList)) {
      if (const auto category = NumberText::ParseInt32((*params)[1]))
        self->_selectData = FindCategory(*self->_masters, *category);
      if (self->_selectData) first = ScenarioMode::AdvList;
    }
  }
  co_await ModeChangeRoutine(weak, first);
  if (const auto self = weak.lock()) self->_isInitEnd = true;
}

void NoClassificationModeClass::SetVisible(bool isShow) {
  // Hides both screens whatever the mode, since both can be visible while a change runs.
  if (!isShow) {
    if (_eventListObjCls) _eventListObjCls->SetVisible(false);
    if (_noClasssificationAdvListObjectClass)
      _noClasssificationAdvListObjectClass->SetVisible(false);
    return;
  }
  if (_mode == ScenarioMode::AdvList && _noClasssificationAdvListObjectClass)
    _noClasssificationAdvListObjectClass->SetVisible(true);
  if (_mode == ScenarioMode::List && _eventListObjCls) _eventListObjCls->SetVisible(true);
}

void NoClassificationModeClass::ModeChange(ScenarioMode mode) {
  _isEndModeChange = false;
  // If the routine cannot start, the flag goes back to true; otherwise further taps would stay
  // refused.
  if (!parts::RunPersistent(ModeChangeRoutine(weak_from_this(), mode))) _isEndModeChange = true;
}

engine::Routine NoClassificationModeClass::ModeChangeRoutine(
    std::weak_ptr<NoClassificationModeClass> weak, ScenarioMode mode) {
  if (const auto self = weak.lock()) {
    self->_mode = mode;
    self->_isEndModeChange = false;
  }
  if (mode != ScenarioMode::List) {
    std::shared_ptr<NoClassificationAdvListObjectClass> page;
    if (const auto self = weak.lock()) {
      if (!self->_noClasssificationAdvListObjectClass)
        self->_noClasssificationAdvListObjectClass =
            std::make_shared<NoClassificationAdvListObjectClass>();
      // This shared pointer keeps the page alive through the waits below, while the mode itself is
      // held weakly.
      page = self->_noClasssificationAdvListObjectClass;
      page->Init(self.get());
    }
    if (!page) co_return;
    while (!page->IsInitEnd()) co_await engine::NextFrame{};
    if (const auto self = weak.lock()) page->Setup(self->_selectData);
    while (!page->IsEndSetup()) co_await engine::NextFrame{};
    const auto self = weak.lock();
    if (!self || !self->_manager) co_return;
    // Nothing waits from here to the end of the branch, so showing the page, filling it, placing
    // the scroll and hiding the list happen in one go.
    page->SetVisible(true);
    page->UpdateAdvListPage();
    page->SetScrollFirstPos();
    // Weak, so that the back button's action does not keep the mode alive.
    const std::weak_ptr<NoClassificationModeClass> me = self;
    self->_manager->ShowBackButton([me] {
      if (const auto owner = me.lock()) owner->BackButtonCallback();
    });
    if (self->_eventListObjCls) self->_eventListObjCls->SetVisible(false);
    self->_isEndModeChange = true;
    co_return;
  }
  engine::Routine list = ShowCategoryList(weak);
  co_await list;
  const auto self = weak.lock();
  if (!self || !self->_manager) co_return;
  // Hidden after the list routine is done, so the page stays up while the list is prepared.
  if (self->_noClasssificationAdvListObjectClass)
    self->_noClasssificationAdvListObjectClass->SetVisible(false);
  self->_isEndModeChange = true;
}

void NoClassificationModeClass::BackButtonCallback() {
  if (_isEndModeChange) ModeChange(ScenarioMode::List);
}

// Takes an ETC category only if the user has a record for at least one of its scenarios, because
// the page leaves out scenarios without one. It depends on _masters, so InitRoutine loads the
// masters before the list is built.
bool NoClassificationModeClass::IsChooseCategory(const AdvCategoryData& category) {
  if (category._adv_type != AdvCategoryData::AdvType::ETC || !_manager || !_masters) return false;
  const std::vector<std::string>* ids = _masters->GetAdvIdAry(category._mainCategory);
  if (!ids) return false;
  for (const std::string& id : *ids)
    if (_manager->GetAdvUserData(id)) return true;
  return false;
}

void NoClassificationModeClass::ClickCallback(AdvCategoryData* category) {
  if (!_isEndModeChange || !category) return;
  // Must precede ModeChange, because the routine passes _selectData to the page's Setup.
  _selectData = category;
  ModeChange(ScenarioMode::AdvList);
}

// The argument order has to match the indexes that InitRoutine reads: mode first, then category,
// then id.
std::string NoClassificationModeClass::GetSceneNameAdvListMode(int32_t mainCategory,
                                                               const std::string& advId) {
  return ScenarioSelect2Manager::GetSceneNameNoCalssificationMode(
      static_cast<int32_t>(ScenarioMode::AdvList), mainCategory, advId);
}

}  // namespace Scenario2
