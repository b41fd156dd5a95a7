// The few recycled rows a screen gives its ScrollControlList: made from one template, bound to
// each entry the list places on them, and read back in the order of their entries.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListObject.h"

namespace PooledRows {

template <class T>
using Bind = std::function<void(T& row, const ScrollControlList::Data& data)>;

// Switches `list` to `count` pooled rows "<prefix><i>" of `row_template` under its content
// object, on its layer, each bound by `bind` to the entry it shows; kept in `rows`. A template
// that makes no T stops the making (logged, naming `owner`) and answers false.
template <class T>
bool Make(ScrollControlList& list, const char* row_template, int count, const std::string& prefix,
          const std::string& owner, Bind<T> bind, std::vector<engine::ObjRef<T>>& rows) {
  list.SetNum(0);
  list.SetUseBaseObject(true);
  list.SetReverseOffset(1);
  const auto fill = [bind = std::move(bind)](ScrollControlListObject* pooled,
                                             const ScrollControlList::Data& data) {
    if (!pooled || !data) return;
    if (T* row = pooled->gameObject()->template GetComponent<T>()) bind(*row, data);
  };
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* made = engine::Instantiate(row_template, list.GetParent());
    T* row = made ? made->GetComponent<T>() : nullptr;
    if (!row) {
      engine::LogError(owner + ": no row from " + row_template);
      return false;
    }
    made->SetName(prefix + std::to_string(i));
    made->SetLayerRecursively(list.GetParent()->layer());
    list.AddBaseObject(made, fill, fill);
    rows.emplace_back(row);
  }
  return true;
}

// The rows that show an entry, in the order of their entries.
template <class T>
std::vector<T*> Shown(const std::vector<engine::ObjRef<T>>& rows) {
  std::vector<std::pair<int, T*>> shown;
  for (const auto& row : rows) {
    if (!row || !row->gameObject()->activeSelf()) continue;
    const auto* pooled = row->gameObject()->template GetComponent<ScrollControlListObject>();
    shown.emplace_back(pooled ? pooled->index() : 0, row.get());
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T*> ordered;
  for (const auto& entry : shown) ordered.push_back(entry.second);
  return ordered;
}

}  // namespace PooledRows
