#pragma once

// The owner list of the exhibition and friendly-match windows: the list camera at
// "right/OwnerList/List Camera" and the list at "right/OwnerList/Owner/List/List", either with
// one copy of the row template per entry or with a small pool of recycled rows.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListObject.h"

namespace League2Select {

// Any window's scroll list on `list_obj` bound to the camera on `camera_obj` (each given its
// component when it lacks one), emptied of its rows and entries; null without both objects.
ScrollControlList* BindEmptyRowList(engine::SceneObject* camera_obj, engine::SceneObject* list_obj);

// Replaces the list's rows with `count` copies of `src`, each shown and handed to `fill` with
// its index; null (logged) when the window lacks the list.
ScrollControlList* RebuildOwnerRows(engine::SceneObject* wnd, engine::SceneObject* src,
                                    size_t count,
                                    const std::function<void(engine::SceneObject*, size_t)>& fill);

// Empties the list and gives it `count` recycled copies of `src` (one row kept before the first
// in view): `init` runs on a copy as it takes an entry, then `update` with the entry. Null
// (logged) when the window lacks the list or the template.
ScrollControlList* MakeOwnerRowPool(engine::SceneObject* wnd, engine::SceneObject* src, int count,
                                    const ScrollControlListObject::DelegateFunc& init,
                                    const ScrollControlListObject::DelegateFunc& update);

// Back to the top with every pooled row bound again to its entry, the bar sized to the entries.
void RefreshOwnerRows(ScrollControlList& list);

// The pooled rows' `Row` components now showing an entry, in entry order.
template <typename Row>
std::vector<Row*> ShownOwnerRows(const ScrollControlList* list) {
  std::vector<std::pair<int, Row*>> shown;
  if (list) {
    for (const auto& ref : list->GetBaseObjectList()) {
      ScrollControlListObject* pooled = ref.get();
      if (!pooled || pooled->index() < 0 || !pooled->gameObject()->activeSelf()) continue;
      if (Row* row = pooled->gameObject()->GetComponent<Row>()) {
        shown.emplace_back(pooled->index(), row);
      }
    }
  }
  std::sort(shown.begin(), shown.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Row*> rows;
  for (const auto& entry : shown) rows.push_back(entry.second);
  return rows;
}

}  // namespace League2Select
