#pragma once

// The league screens' notice window (a promotion, say): a title, a detail text whose "@" marks
// line breaks, and a close button; the detail is also laid out line by line in a scrolling
// pop-up. The end callback runs when the window is closed, by its button or the back key.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class ScrollControlList;
class TextUnit;

namespace League {

class LeaguePopUpConfirm : public ConfirmBase {
 public:
  static constexpr const char* LINE_TEMPLATE = "Prefabs/Common/Text";
  static constexpr float LINE_PITCH = 0.4f;

  // The title is not shown; the detail's non-empty "@" pieces become the lines.
  void ShowWindow(const std::string& title, const std::string& detail,
                  std::function<void()> hide_callback);
  void HideWindow() { Off(); }
  void Init() {}
  // "objListParent" and "scrollControlList".
  void ReadProperties(const engine::PropertyReader& reader) override;
  engine::SceneObject* ListParent() const { return _obj_list_parent.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _obj_list_parent;
  engine::ObjRef<ScrollControlList> _scroll_control_list;
};

class LeaguePopUpWindow : public engine::Component {
 public:
  void SetPopUpData2(const std::string& title, const std::string& detail,
                     std::function<void()> end_callback);
  LeaguePopUpConfirm* GetPopUpConfirm() const { return _popup_confirm.get(); }
  // "popupConfirm", "popupCloseButton", "popupTitle" and "popupDetail".
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<LeaguePopUpConfirm> _popup_confirm;
  engine::ObjRef<ButtonAction> _popup_close_button;
  engine::ObjRef<TextUnit> _popup_title;
  engine::ObjRef<TextUnit> _popup_detail;
};

}  // namespace League
