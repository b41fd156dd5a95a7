/*
 * Fills a window with one row for each present and keeps the rows hidden until the window has
 * opened. ShowWindow clears the rows of the last showing, builds and places the new ones under the
 * list parent, hides that parent and hands On a callback that shows it again. The parent is
 * required; the icon, the label and the scroll list are used where they are found.
 */
#include "rewards/present/PresentGetConfirm.h"

#include <string>
#include <vector>

#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "rewards/present/StdPresent.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"

namespace Present {

// Works on a copy of the child pointers, so the loop does not walk the parent's own container
// while its rows are being destroyed. The list's count goes back to zero as well, since ShowWindow
// adds each new row to it.
void PresentGetConfirm::ClearRows() {
  if (engine::SceneObject* parent = _obj_list_parent.get()) {
    const std::vector<engine::SceneObject*> rows(parent->children().begin(),
                                                 parent->children().end());
    for (engine::SceneObject* row : rows) engine::Destroy(row);
  }
  if (ScrollControlList* list = _scroll_control_list.get()) list->SetNum(0);
}

// Without a list parent the error is logged and the window does not open.
void PresentGetConfirm::ShowWindow(const std::vector<PresentData>& presents) {
  ClearRows();
  engine::SceneObject* parent = _obj_list_parent.get();
  if (!parent) {
    engine::LogError("PresentGetConfirm: no list parent");
    return;
  }
  for (std::size_t i = 0; i < presents.size(); ++i) {
    const PresentData& present = presents[i];
    engine::SceneObject* row = engine::Instantiate(kRowTemplate, parent);
    if (!row) {
      engine::LogError(std::string("PresentGetConfirm: no row from ") + kRowTemplate);
      // The template is the same for the remaining rows, so they are not tried; the window still
      // opens with the rows made so far.
      break;
    }
    if (engine::SceneObject* holder = row->Find("Icon")) {
      if (auto* icon = holder->GetComponent<ObjectIcon>())
        icon->SetIcon(ObjectIconKinds::ConvertObjectType(present._objectType),
                      ObjectIcon::SIZE::NONE, present._objectId, 0, 0, ObjectIcon::FRAME::NONE);
    }
    // Rows go downwards from the parent's origin: row 0 at 0, row 1 at -0.55, row 2 at -1.1.
    row->SetLocalPosition({0.0f, -kRowSpacing * static_cast<float>(i), 0.0f});
    if (ScrollControlList* list = _scroll_control_list.get()) list->AddNum(row);
    if (engine::SceneObject* label = row->Find("_dytext_recieve_item")) {
      if (auto* text = label->GetComponent<TextUnit>()) {
        text->UseMarkup();  // names carry coloured tags
        text->SetText(StdPresent::GetPresentObjectName(present._objectType, present._objectId,
                                                       present._num, present._extra));
      }
    }
  }
  // The rows are still inactive here: they take the layer all the same.
  Common::SetLayer2(parent, engine::Layers::NameToLayer(kListLayer));
  parent->SetActive(false);
  // The rows would show through the growing window: they appear once it has opened.
  engine::ObjRef<engine::SceneObject> shown = _obj_list_parent;
  // The callback holds a reference of its own and tests it, as the parent may be gone by the time
  // the window has opened.
  On([shown] {
    if (shown) shown->SetActive(true);
  });
}

void PresentGetConfirm::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("listParent", _obj_list_parent);
  reader.Bind("scrollCamera", _scroll_camera);
  reader.Bind("scrollSign", _scroll_sign);
  reader.Bind("scrollControlList", _scroll_control_list);
}

}  // namespace Present

PITCH_REGISTER_COMPONENT_AS(Present::PresentGetConfirm, PresentGetConfirm)
