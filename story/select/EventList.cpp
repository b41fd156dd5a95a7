/*
 * Builds a scrolling list of category banners and passes taps back to an owner. PrepareData picks
 * and sorts the categories, cuts them into rows and requests their pictures; UpdateList then hands
 * the rows to the scroll, whose row elements fill the banners. Set-up, PrepareData, IsEndPrepare
 * until it answers true, and UpdateList must come in that order, because a banner reads its sprite
 * at the moment it is filled. A tap climbs from banner to row to list to owner.
 */
#include "story/select/EventList.h"

#include <algorithm>
#include <cstdio>

#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgr.h"
#include "data/story/AdvCategoryData.h"
#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "story/info/AdvMasterDataHolder.h"
#include "story/select/ScenarioSelect2Manager.h"
#include "story/select/SelectParts.h"
#include "ui/control/ButtonAction2.h"

namespace Scenario2 {

// --- one banner --------------------------------------------------------------------------------

void EventBannerObjectClass::Init(engine::SceneObject* mainObject,
                                  EventBannerObjectClassInterface* interfaceObj) {
  _mainObject = mainObject;
  _interfaceObj = interfaceObj;
  _image = parts::Find(mainObject, "_eventIcon");
  _periodText = parts::Find(mainObject, "eventUntil/_dyText_eventUntil");
  _notReadObj = parts::Find(mainObject, "grp_caution/unread");
  _notLockObj = parts::Find(mainObject, "grp_caution/notOpen");
  // The action holds a bare this, so the banner must stay at its address while the button can
  // fire. The category is read at tap time, so a later SetData redirects the tap without a new
  // binding.
  if (ButtonAction2* button = parts::Button(mainObject, "btn_decide")) {
    button->ResetActionFunction();
    button->SetActionFunction([this] {
      if (_interfaceObj && _categoryData) _interfaceObj->ClickCallback(_categoryData);
    });
  }
}

// An entry without a category leaves picture, text and marks as they were, and taps are then
// ignored.
void EventBannerObjectClass::SetData(const EventListData& listData) {
  _categoryData = listData._advCategoryData;
  if (!_categoryData) return;
  if (engine::UIImage* image = _image ? _image->GetComponent<engine::UIImage>() : nullptr)
    image->SetSprite(_categoryData->banner_sprite);
  parts::SetText(_mainObject.get(), "eventUntil/_dyText_eventUntil",
                 _categoryData->_categoryName.value_or(""));
  engine::SetShown(_notReadObj.get(), listData._existNotRead);
  // _existUnlock stands for a scenario without a user record in a category with _isSell set, as
  // SetMarks decides.
  engine::SetShown(_notLockObj.get(), listData._existUnlock);
}

void EventBannerObjectClass::SetVisible(bool isVisible) {
  engine::SetShown(_mainObject.get(), isVisible);
}

// --- one row -----------------------------------------------------------------------------------

void EventBannerRowListElementClass::InitListSceneObject(engine::SceneObject* obj) {
  // Child names count from 1, so index 0 is "elem1". The array length must match ROW_NUM, or a
  // full row would not fit its banners.
  for (std::size_t i = 0; i < _objClsList.size(); ++i)
    _objClsList[i].Init(parts::Find(obj, "elem" + std::to_string(i + 1)), this);
}

void EventBannerRowListElementClass::SetListElemData(engine::SceneObject* /*obj*/,
                                                     const std::any& data) {
  // The pointer form of any_cast gives null for a foreign type instead of throwing, and the whole
  // row is then hidden. A row with one entry shows elem1 and hides the other two.
  const auto* row = std::any_cast<ListRowData>(&data);
  for (std::size_t i = 0; i < _objClsList.size(); ++i) {
    const bool has = row && i < row->_dataList.size();
    if (has) _objClsList[i].SetData(row->_dataList[i]);
    _objClsList[i].SetVisible(has);
  }
}

void EventBannerRowListElementClass::ClickCallback(AdvCategoryData* categoryData) {
  if (_interfaceObj) _interfaceObj->ClickCallback(categoryData);
}

// --- the list ----------------------------------------------------------------------------------

void EventListObjectClass::Init(ScenarioSelect2Manager* manager,
                                EventListObjectClassInterface* owner) {
  _manager = manager;
  _owner = owner;
  if (_isInitStarted) return;
  _isInitStarted = true;
  _isInitEnd = false;
  // If the coroutine cannot start, set-up counts as ended, so that PrepareAndShow does not wait
  // for good.
  if (!parts::RunPersistent(InitCoutinue(weak_from_this()))) _isInitEnd = true;
}

// Holds the list weakly across the wait, so loading does not keep a dropped list alive. _isInitEnd
// is set even when no scroll was found; UpdateList then does nothing.
engine::Routine EventListObjectClass::InitCoutinue(std::weak_ptr<EventListObjectClass> weak) {
  std::shared_ptr<engine::InstantiateOperation> op;
  if (auto self = weak.lock(); self && self->_manager)
    op = engine::InstantiateAsync(LIST_TEMPLATE, self->_manager->GetMainObject());
  while (op && !op->isDone()) co_await engine::NextFrame{};
  auto self = weak.lock();
  if (!self) co_return;
  self->_mainObject = op ? op->result() : nullptr;
  if (!self->_mainObject) engine::LogError(std::string("ScenarioSelect: no ") + LIST_TEMPLATE);
  engine::SceneObject* row = parts::MakeRowTemplate(ROW_TEMPLATE, self->_mainObject.get());
  self->_oneListElemObject = row;
  engine::SceneObject* view = parts::Find(self->_mainObject.get(), "ScrollView");
  self->_customScroll = view ? view->GetComponent<CustomScroll>() : nullptr;
  if (self->_customScroll) self->_customScroll->Init(self.get());
  self->_isInitEnd = true;
}

// Owns the list through its parameter, so the list survives both waits even if its mode drops it.
engine::Routine EventListObjectClass::PrepareAndShow(std::shared_ptr<EventListObjectClass> list) {
  while (!list->IsInitEnd()) co_await engine::NextFrame{};
  list->PrepareData();
  while (!list->IsEndPrepare()) co_await engine::NextFrame{};
  list->SetVisible(true);
  list->UpdateList();
}

void EventListObjectClass::RequestBanner(int32_t imgNumber) {
  char local[64];
  // Padded to four digits but never cut: 12 gives 0012.png, 12345 gives 12345.png. The longest
  // int32_t makes 28 characters, which fits the buffer.
  std::snprintf(local, sizeof local, BANNER_PATH, imgNumber);
  // The callback gets a weak holder and the picture number, not the list, so it can still run
  // after the list is gone.
  std::weak_ptr<AdvMasterDataHolder> masters = _masters;
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::IMG, Common::GetDataServerURL(local, "cmn/"), std::any(imgNumber),
      [masters](bool success, int32_t, const std::string&, const std::any& loaded,
                const std::any& param) {
        const auto holder = masters.lock();
        const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
        const auto* number = std::any_cast<int32_t>(&param);
        // A failed load was reported by the loader; the banner stays without a picture.
        if (!success || !texture || !*texture || !number || !holder) return;
        const auto sprite = engine::Sprite::FromTexture(*texture);
        // Every category with that picture number shows it, not only the one that asked.
        for (AdvCategoryData& category : holder->GetAdvCategoryDataList())
          if (category._imgNumber == *number) category.banner_sprite = sprite;
      },
      true, "");
}

// Derives both marks from the user's records. With _isSell set, one record with _read_flg 0 and
// one id without a record light both marks; without _isSell the missing record lights none. Needs
// _masters, which PrepareData sets before it makes entries.
void EventListObjectClass::SetMarks(EventListData& entry) {
  entry._existNotRead = false;
  entry._existUnlock = false;
  if (!_owner || !_owner->IsShowMarkObj() || !_manager || !entry._advCategoryData) return;
  const std::vector<std::string>* ids =
      _masters->GetAdvIdAry(entry._advCategoryData->_mainCategory);
  if (!ids) return;
  for (const std::string& id : *ids) {
    const AdvUserData* record = _manager->GetAdvUserData(id);
    if (record && record->_read_flg == 0) entry._existNotRead = true;
    if (!record && entry._advCategoryData->_isSell) entry._existUnlock = true;
  }
}

void EventListObjectClass::PrepareData() {
  if (_isPreprareData || !_owner) return;
  _masters = AdvMasterDataHolder::GetInstance();
  _masters->Init();
  std::vector<AdvCategoryData*> kept;
  std::set<int32_t> requested;
  for (AdvCategoryData& category : _masters->GetAdvCategoryDataList()) {
    if (!_owner->IsChooseCategory(category)) continue;
    // Points at the holder's own element, so a sprite that arrives later is seen through it; a
    // copy would miss it.
    kept.push_back(&category);
    // insert reports false for a number already seen, so categories that share a picture cause one
    // request.
    if (requested.insert(category._imgNumber).second) RequestBanner(category._imgNumber);
  }
  // Higher _sort comes first; the stable sort leaves equal values in the order of the master list.
  std::stable_sort(
      kept.begin(), kept.end(),
      [](const AdvCategoryData* a, const AdvCategoryData* b) { return a->_sort > b->_sort; });
  _rowDataList.clear();
  ListRowData row;
  for (AdvCategoryData* category : kept) {
    EventListData entry;
    entry._advCategoryData = category;
    SetMarks(entry);
    // A full row is pushed when the next category arrives, so the last row is pushed after the
    // loop. Seven categories give rows of 3, 3 and 1, six give 3 and 3, and none gives one empty
    // row.
    if (row._dataList.size() == ROW_NUM) {
      _rowDataList.push_back(std::move(row));
      row = ListRowData();
    }
    row._dataList.push_back(entry);
  }
  _rowDataList.push_back(std::move(row));
  if (!DataLoaderMgr::GetInstance()->isLoadingEnd()) GameLib::GameMgr::ShowIndicator(true);
}

// Meant to be polled: a true answer also takes the indicator down and stops PrepareData from
// building the rows again.
bool EventListObjectClass::IsEndPrepare() {
  if (!DataLoaderMgr::GetInstance()->isLoadingEnd()) return false;
  GameLib::GameMgr::ShowIndicator(false);
  _isPreprareData = true;
  return true;
}

void EventListObjectClass::UpdateList() {
  // After the first fill, calls change nothing until UpdateAfterUnlockScenario clears _isListSet.
  if (_isListSet || !_customScroll) return;
  _customScroll->Reset();
  _customScroll->AddElemObject(_oneListElemObject.get(), ROW_POOL);
  // Rows are copied into the std::any values, so new marks in _rowDataList reach the scroll only
  // through another SetData.
  std::vector<std::any> data(_rowDataList.begin(), _rowDataList.end());
  _customScroll->SetData(std::move(data));
  _customScroll->SetupEnd();
  _isListSet = true;
}

void EventListObjectClass::SetVisible(bool isVisible) {
  engine::SetShown(_mainObject.get(), isVisible);
}

void EventListObjectClass::UpdateAfterUnlockScenario(int32_t mainCategory) {
  for (ListRowData& row : _rowDataList) {
    const auto it =
        std::find_if(row._dataList.begin(), row._dataList.end(), [&](const EventListData& e) {
          return e._advCategoryData && e._advCategoryData->_mainCategory == mainCategory;
        });
    if (it == row._dataList.end()) continue;
    SetMarks(*it);
    break;
  }
  if (!_customScroll) return;
  _isListSet = false;
  // Read before UpdateList resets and refills the scroll, and put back afterwards, so the player
  // stays at the same place.
  const CustomScroll::ScrollPosInfo pos = _customScroll->GetScrollPos();
  UpdateList();
  _customScroll->SetScrollPos(pos);
}

std::unique_ptr<CustomScroll::ListElementClass> EventListObjectClass::CreateListElementClass() {
  return std::make_unique<EventBannerRowListElementClass>(this);
}

void EventListObjectClass::ClickCallback(AdvCategoryData* categoryData) {
  if (_owner) _owner->ClickCallback(categoryData);
}

}  // namespace Scenario2
