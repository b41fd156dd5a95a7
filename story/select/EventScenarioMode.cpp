/*
 * Switches between a list of event categories and the detail of one of them. Start-up, banner taps
 * and the back button all end in ModeChangeCoroutine, which records the mode, runs ShowList or
 * ShowDetail and then sets _isEndModeChange, the flag that lets the next tap through. The
 * coroutines hold the mode weakly and lock it again after their waits, since it may be gone by
 * then. _selectData carries the chosen category into the detail.
 */
#include "story/select/EventScenarioMode.h"

#include "data/story/AdvCategoryData.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "story/info/AdvMasterDataHolder.h"
#include "story/select/EventDetailObjectClass.h"
#include "story/select/SelectParts.h"

namespace Scenario2 {

using Page = EventDetailObjectClass::EventDetailPage;

// The first match wins. The result points into the holder's own list, so it is good only as long
// as that list stays in place.
AdvCategoryData* FindCategory(AdvMasterDataHolder& masters, int32_t mainCategory) {
  for (AdvCategoryData& category : masters.GetAdvCategoryDataList())
    if (category._mainCategory == mainCategory) return &category;
  return nullptr;
}

void EventScenarioModeClass::Init(ScenarioSelect2Manager* manager) {
  if (!TakeManager(manager)) return;
  if (!parts::RunPersistent(InitCoutinue(weak_from_this()))) _isInitEnd = true;
}

engine::Routine EventScenarioModeClass::InitCoutinue(std::weak_ptr<EventScenarioModeClass> weak) {
  EventScenarioMode first = EventScenarioMode::List;
  if (const auto self = weak.lock(); self && self->_manager) {
    self->LoadMasters();
    const auto& params = self->_manager->GetSceneParam();
    // The values are screen, page, category and scenario id. "2", "1", "45" opens the detail of
    // category 45 if the holder has it; a missing or unreadable category value leads to the list.
    // The page is read later, in ShowDetail.
    if (params && !params->empty()) {
      const auto screen = NumberText::ParseInt32((*params)[0]);
      const auto category =
          params->size() > 2 ? NumberText::ParseInt32((*params)[2]) : std::nullopt;
      if (screen == static_cast<int32_t>(EventScenarioMode::Detail) && category)
        self->_selectData = FindCategory(*self->_masters, *category);
      if (self->_selectData) first = EventScenarioMode::Detail;
    }
  }
  co_await ModeChangeCoroutine(weak, first);
  if (const auto self = weak.lock()) self->_isInitEnd = true;
}

void EventScenarioModeClass::SetVisible(bool isShow) {
  const auto show = [](auto* screen, bool shown) {
    if (screen) screen->SetVisible(shown);
  };
  // Hiding covers both screens whatever the mode, because both can be visible during a change;
  // showing touches just the screen of the current mode.
  if (!isShow) {
    show(_eventListObjCls.get(), false);
    show(_eventDetailObjCls.get(), false);
    return;
  }
  if (_mode == EventScenarioMode::Detail) show(_eventDetailObjCls.get(), true);
  if (_mode == EventScenarioMode::List) show(_eventListObjCls.get(), true);
}

void EventScenarioModeClass::ModeChange(EventScenarioMode mode) {
  // Cleared before the coroutine starts, so a second tap is refused at once. The coroutine clears
  // it again because InitCoutinue awaits it without passing through here.
  _isEndModeChange = false;
  StartModeChange(mode);
}

void EventScenarioModeClass::StartModeChange(EventScenarioMode mode) {
  // Without this reset a failed start would leave taps and the back button refused.
  if (!parts::RunPersistent(ModeChangeCoroutine(weak_from_this(), mode))) _isEndModeChange = true;
}

engine::Routine EventScenarioModeClass::ModeChangeCoroutine(
    std::weak_ptr<EventScenarioModeClass> weak, EventScenarioMode mode) {
  if (const auto self = weak.lock()) {
    self->_mode = mode;
    self->_isEndModeChange = false;
  }
  if (mode == EventScenarioMode::Detail)
    co_await ShowDetail(weak);
  else
    co_await ShowList(weak);
  if (const auto self = weak.lock()) self->_isEndModeChange = true;
}

engine::Routine EventScenarioModeClass::ShowList(std::weak_ptr<EventScenarioModeClass> weak) {
  engine::Routine list = ShowCategoryList(weak);
  co_await list;
  const auto self = weak.lock();
  if (!self || !self->_manager) co_return;
  // The detail is released and hidden only after the list routine has finished, so it stays up
  // while the list is being prepared.
  if (self->_eventDetailObjCls) {
    self->_eventDetailObjCls->ReleaseAssets();
    self->_eventDetailObjCls->SetVisible(false);
  }
}

engine::Routine EventScenarioModeClass::ShowDetail(std::weak_ptr<EventScenarioModeClass> weak) {
  std::shared_ptr<EventDetailObjectClass> detail;
  Page page = Page::Summary;
  std::string advId;
  if (const auto self = weak.lock(); self && self->_manager) {
    if (!self->_eventDetailObjCls)
      self->_eventDetailObjCls = std::make_shared<EventDetailObjectClass>();
    detail = self->_eventDetailObjCls;
    detail->Init(self.get());
    const auto& params = self->_manager->GetSceneParam();
    if (params && params->size() > 1) {
      // A page value that is missing or not a number ends up as Summary. AdvList also needs a
      // fourth value, the scenario to scroll to; without it the page stays Summary.
      const int32_t asked = NumberText::ParseInt32((*params)[1]).value_or(0);
      if (asked == static_cast<int32_t>(Page::Cast)) page = Page::Cast;
      if (asked == static_cast<int32_t>(Page::AdvList) && params->size() > 3) {
        page = Page::AdvList;
        advId = (*params)[3];
      }
    }
  }
  if (!detail) co_return;
  while (!detail->IsInitEnd()) co_await engine::NextFrame{};
  if (const auto self = weak.lock()) detail->Setup(self->_selectData, page);
  while (!detail->IsEndChangePage()) co_await engine::NextFrame{};
  const auto self = weak.lock();
  if (!self || !self->_manager) co_return;
  detail->SetScrollPosFromAdvId(advId);
  detail->SetVisible(true);
  // The button's action may outlive the mode, so it holds it weakly and does nothing once the mode
  // is gone.
  const std::weak_ptr<EventScenarioModeClass> me = self;
  self->_manager->ShowBackButton([me] {
    if (const auto mode = me.lock()) mode->BackButtonCallback();
  });
  // The list goes last, when the detail is already visible, so the screen is not left empty
  // between them.
  if (self->_eventListObjCls) self->_eventListObjCls->SetVisible(false);
}

void EventScenarioModeClass::BackButtonCallback() {
  if (_isEndModeChange) ModeChange(EventScenarioMode::List);
}

bool EventScenarioModeClass::IsChooseCategory(const AdvCategoryData& categoryData) {
  return categoryData._adv_type == AdvCategoryData::AdvType::EVENT;
}

void EventScenarioModeClass::ClickCallback(AdvCategoryData* categoryData) {
  if (!_isEndModeChange || !categoryData) return;
  // Must be set before ModeChange, since ShowDetail hands _selectData to the detail's Setup.
  _selectData = categoryData;
  ModeChange(EventScenarioMode::Detail);
}

void EventScenarioModeClass::UpdateAfterUnlockScenario(int32_t mainCategory) {
  // Either screen may not have been created yet. An existing one is updated even while hidden, so
  // it is current when shown again.
  if (_eventListObjCls) _eventListObjCls->UpdateAfterUnlockScenario(mainCategory);
  if (_eventDetailObjCls) _eventDetailObjCls->UpdateAfterUnlockScenario(mainCategory);
}

std::string EventScenarioModeClass::GetSceneNameDetailMode(int32_t page, int32_t mainCategory,
                                                           const std::string& advId) {
  return ScenarioSelect2Manager::GetSceneNameEventDetailMode(
      static_cast<int32_t>(EventScenarioMode::Detail), page, mainCategory, advId);
}

}  // namespace Scenario2
