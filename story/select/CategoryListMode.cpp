/*
 * Holds what the banner-list modes have in common: the manager is taken once, the masters are
 * read, and then the list is built and shown by a routine. The routine keeps only a weak pointer
 * to the mode while it waits.
 */
#include "story/select/CategoryListMode.h"

#include "story/info/AdvMasterDataHolder.h"

namespace Scenario2 {

engine::SceneObject* CategoryListMode::GetMainObject() const {
  return _manager ? _manager->GetMainObject() : nullptr;
}

AdvUserData* CategoryListMode::GetAdvUserData(const std::string& advId) {
  return _manager ? _manager->GetAdvUserData(advId) : nullptr;
}

bool CategoryListMode::TakeManager(ScenarioSelect2Manager* manager) {
  if (_manager || !manager) return false;
  _isInitEnd = false;
  _manager = manager;
  return true;
}

void CategoryListMode::LoadMasters() {
  _masters = AdvMasterDataHolder::GetInstance();
  _masters->Init();
}

engine::Routine CategoryListMode::ShowCategoryList(std::weak_ptr<CategoryListMode> weak) {
  std::shared_ptr<EventListObjectClass> list;
  if (const auto self = weak.lock(); self && self->_manager) {
    if (!self->_eventListObjCls) self->_eventListObjCls = std::make_shared<EventListObjectClass>();
    list = self->_eventListObjCls;
    list->Init(self->_manager.get(), self.get());
  }
  if (!list) co_return;
  engine::Routine shown = EventListObjectClass::PrepareAndShow(list);
  co_await shown;
  // The mode is locked again because it may have gone while the list was being prepared; the title
  // then stays untouched.
  const auto self = weak.lock();
  if (self && self->_manager) self->_manager->ShowTitle();
}

}  // namespace Scenario2
