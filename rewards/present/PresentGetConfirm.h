#pragma once

// A window listing presents: one row per present with its icon and name, placed down the
// list's content. The list appears once the window has grown open. Nothing in the present box
// opens it yet; it stays ready in the scene's layout.
//
// Template properties (besides the window's): "listParent" (the rows' parent), "scrollCamera"
// and "scrollSign" (the list's camera and its scroll mark), "scrollControlList" (the list). Rows are copies of
// "Prefabs/Present/set_received" with the icon "Icon" and the label "_dytext_recieve_item".

#include <vector>

#include "engine/scene/ObjRef.h"
#include "rewards/present/PresentData.h"
#include "ui/window/ConfirmBase.h"

class ScrollControlList;

namespace Present {

class PresentGetConfirm : public ConfirmBase {
 public:
  static constexpr const char* kRowTemplate = "Prefabs/Present/set_received";
  static constexpr float kRowSpacing = 0.55f;
  static constexpr const char* kListLayer = "ConfirmList";

  void Init() { Off(); }
  void ShowWindow(const std::vector<PresentData>& presents);
  void HideWindow() { Off(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _obj_list_parent;
  engine::ObjRef<engine::SceneObject> _scroll_camera;
  engine::ObjRef<engine::SceneObject> _scroll_sign;
  engine::ObjRef<ScrollControlList> _scroll_control_list;

 private:
  void ClearRows();
};

}  // namespace Present
