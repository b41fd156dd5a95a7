// The global reset's list of plain singletons: registration, the drop-all pass and count.

#include "foundation/singleton/Singleton.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::shared_ptr<SingletonBase>>& Instances() {
  static std::vector<std::shared_ptr<SingletonBase>> list;
  return list;
}

}  // namespace

void SingletonDestroyer::Add(std::shared_ptr<SingletonBase> instance) {
  Instances().push_back(std::move(instance));
}

void SingletonDestroyer::RemoveAllInheritancedClass() {
  // Taken out first: a Free that creates another singleton registers it for the next reset.
  std::vector<std::shared_ptr<SingletonBase>> listed = std::move(Instances());
  Instances().clear();
  for (const auto& instance : listed) instance->Free();
}

std::size_t SingletonDestroyer::Count() {
  return Instances().size();
}
