#pragma once

// The owner list of the exhibition and friendly-match windows: the list camera at
// "right/OwnerList/List Camera", the list at "right/OwnerList/Owner/List/List", one copy of
// the row template per entry, the bar sized to the entries.

#include <cstddef>
#include <functional>

class ScrollControlList;

namespace engine {
class SceneObject;
}

namespace League2Select {

// Replaces the list's rows with `count` copies of `src`, each shown and handed to `fill` with
// its index; null (logged) when the window lacks the list.
ScrollControlList* RebuildOwnerRows(engine::SceneObject* wnd, engine::SceneObject* src,
                                    size_t count,
                                    const std::function<void(engine::SceneObject*, size_t)>& fill);

}  // namespace League2Select
