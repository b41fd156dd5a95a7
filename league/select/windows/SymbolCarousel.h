#pragma once

// The carousel of the league and exhibition select windows: the scroll under the window paged
// by its two arrows, one page per master row copied from the scene's template, and the button
// that fades to the other select scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "ui/list/ScrollControl.h"

class ButtonAction;

namespace League2Select {

// The button component of the object at `path` below `base`; null without either.
ButtonAction* ButtonAt(engine::SceneObject* base, std::string_view path);

// The scroll on `camera_path` below `wnd` with its arrows "Interface/Csr/Csr_L/arrow" and
// "Interface/Csr/Csr_R/arrow"; null (warned, naming `wnd_name`) when the layout lacks it.
ScrollControl* BindSymbolCarousel(engine::SceneObject* wnd, const std::string& camera_path,
                                  std::string_view wnd_name);

// The button at `path` below `wnd` fades to the scene at `address`.
void WireSceneButton(engine::SceneObject* wnd, std::string_view path, const char* address);

// Destroys the pages and empties the carousel.
template <class Page>
void ClearSymbolPages(std::vector<Page*>& pages, ScrollControl* carousel) {
  for (Page* page : pages) {
    if (page) engine::Destroy(page->gameObject());
  }
  pages.clear();
  if (carousel) carousel->ResetList();
}

// A page for each row that `keep` takes: a shown copy of `src` on the carousel given a `Page`,
// `start(page, row)` and then placed (`list_init` as the carousel's AddWithPosition takes it).
template <class Page, class Rows, class Keep, class Start>
void AddSymbolPages(ScrollControl* carousel, engine::SceneObject* src, const Rows& rows,
                    bool list_init, std::vector<Page*>& pages, Keep keep, Start start) {
  if (!src || !carousel) return;
  for (const auto& row : rows) {
    if (!keep(row)) continue;
    engine::SceneObject* copy = engine::Instantiate(src, carousel->gameObject());
    copy->SetActive(true);
    auto* page = copy->AddComponent<Page>();
    start(*page, row);
    pages.push_back(page);
    carousel->AddWithPosition(copy, true, true, list_init);
  }
}

}  // namespace League2Select
