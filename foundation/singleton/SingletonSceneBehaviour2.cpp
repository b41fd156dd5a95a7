// The reset list of system-object singletons (free, then destroy, in order) and the
// duplicate-instance report.

#include "foundation/singleton/SingletonSceneBehaviour2.h"

#include <utility>
#include <vector>

#include "foundation/common/CommonLog.h"

namespace {

// The list is built on the first call, so an object can register however early it is created.
// Entries are ObjRefs because an object may be gone before the reset runs.
std::vector<engine::ObjRef<engine::SceneObject>>& Behaviours() {
  static std::vector<engine::ObjRef<engine::SceneObject>> list;
  return list;
}

}  // namespace

void SingletonSceneBehaviour2Destroyer::Add(engine::SceneObject* obj) {
  Behaviours().emplace_back(obj);
}

void SingletonSceneBehaviour2Destroyer::RemoveAllInheritancedClass() {
  // Taken out before the loop, so a Free that registers a new object adds it to the emptied list
  // and leaves this iteration intact.
  std::vector<engine::ObjRef<engine::SceneObject>> listed = std::move(Behaviours());
  Behaviours().clear();
  for (const auto& ref : listed) {
    engine::SceneObject* obj = ref.get();
    if (!obj) continue;
    for (int i = 0; i < obj->componentCount(); ++i) {
      // Free comes before Destroy: the object lasts until the end of the frame, and clearing the
      // slot first keeps GetInstance from returning the dying component.
      if (auto* freeable = dynamic_cast<Freeable*>(obj->GetComponentAt(i))) freeable->Free();
    }
    engine::Destroy(obj);
  }
}

std::size_t SingletonSceneBehaviour2Destroyer::Count() {
  return Behaviours().size();
}

namespace singleton_detail {

void ReportDuplicate(const std::string& existing_class) {
  CommonLog::Log2("SingletonSceneBehaviour2:すでに存在しているので強制削除します " + existing_class,
                  1);
}

}  // namespace singleton_detail
