/*
 * Fills one league page in a single pass: the scroll list is bound to its camera and set to zero
 * entries, then each division gets a copy of the root's row template, and last come the symbol
 * picture and the opening scroll position. Binding has to precede the rows, because a row's list
 * index is read from the list's running count. The rows hand a picked division straight to the
 * select window, and UpdateParam later refreshes the rows made here.
 */
#include "league/select/windows/League2SymbolOne.h"

#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/SubWnd_LeagueSelect.h"
#include "league/select/windows/division/League2DivisionOne.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"

namespace League2Select {

void League2SymbolOne::Startup(Main_League2Select& root, SubWnd_LeagueSelect& window,
                               std::shared_ptr<League2DataM> league) {
  _root = &root;
  _sub_wnd = &window;
  _league_data_m = std::move(league);
  engine::SceneObject* page = gameObject();
  if (engine::SceneObject* event = page->Find("event")) {
    // The event panels are the event top window's; a league page keeps them hidden.
    for (const char* name : {"_case_lune", "_case_normal"}) {
      if (engine::SceneObject* obj = event->Find(name)) obj->SetActive(false);
    }
  }
  engine::SceneObject* camera_obj = page->Find("List Camera");
  engine::SceneObject* list_obj = page->Find("Division/List/List");
  if (camera_obj && list_obj) {
    auto* camera = camera_obj->GetOrAddComponent<ScrollControlListCamera>();
    _division_sclist = list_obj->GetOrAddComponent<ScrollControlList>();
    // A copied page's list still names the template's content: its rows go on the copy.
    _division_sclist->SetParent(list_obj);
    _division_sclist->ResetDefaultPos();
    camera->SetTarget(_division_sclist);
    _division_sclist->SetCamera(camera);
    _division_sclist->SetNum(0);
  }
  engine::SceneObject* src = root.GetSrcLeagueDivisionOne();
  _division_list.clear();
  // Rows are made even when the list could not be bound: they go under the list object, or under
  // the page when that is missing, and get no list index.
  if (src && _league_data_m) {
    for (const auto& division : _league_data_m->GetDivisionDataMList()) {
      if (!division) continue;
      engine::SceneObject* copy = engine::Instantiate(src, list_obj ? list_obj : page);
      copy->SetActive(true);
      if (_division_sclist) {
        // The count is read before the row is added, so the first row gets index 0 and the next 1.
        _division_sclist->SetObjectParam(copy, _division_sclist->GetNum());
        _division_sclist->AddNum(copy, -1.0f, -1.0f);
      }
      auto* row = copy->AddComponent<League2DivisionOne>();
      // The callback keeps the plain address of the window, which must outlive the rows.
      row->Startup(root, page, division,
                   [wnd = &window](const std::shared_ptr<League2DivisionDataM>& picked) {
                     wnd->SetSelectDivision(picked);
                   });
      _division_list.push_back(row);
    }
  }
  if (_league_data_m) {
    if (engine::SceneObject* symbol = Common::GetFindGameObj(page, "Symbol")) {
      if (const auto& tex = _league_data_m->GetSymbolTexture()) {
        symbol->GetOrAddComponent<engine::SpriteRenderer>()->SetSprite(
            engine::Sprite::FromTexture(tex));
      }
    }
  }
  const int32_t view_index = _league_data_m ? GetDivisionViewIndex(*_league_data_m) : -1;
  // The scroll height is the index times the pitch: index 2 gives 2 * 0.895 = 1.79. A negative
  // index, also used without a league, skips the scroll.
  if (_division_sclist && view_index >= 0) {
    _division_sclist->SetPosY(static_cast<float>(view_index) * kRowPitch, false, true);
  }
}

void League2SymbolOne::UpdateParam() {
  for (League2DivisionOne* row : _division_list) {
    if (row) row->UpdateParam();
  }
}

}  // namespace League2Select
