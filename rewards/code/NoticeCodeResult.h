#pragma once

// The code result notice of the home: each unread launch-link code result in turn, a success
// panel with the code event's name and its rewards as icons or a failure panel with the
// server's message; an entry is marked read once its panel's exit animation has ended.
//
// Template "Prefabs/OwnerRoom/Notification/NotificationCodeResult"; properties: "mask",
// "maskFlg", "resultOk", "resultNg" (the panels, each with an Animator taking the bool
// parameters "restart" and "out" and an AnimationCallback), "buttonOk", "buttonNg",
// "titleOk", "titleNg", "iconParent".

#include <memory>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class AnimationCallback;
class BackButtonInterfaceClass;
class ButtonAction;
class ObjectIcon;
class TextUnit;
namespace GameLib {
class CodeData;
}

class NoticeCodeResult : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/OwnerRoom/Notification/NotificationCodeResult";
  static constexpr const char* ASSET_CTRL_KEY = "NoticeCodeResult";
  static constexpr const char* kIconTemplate = "Prefabs/Common/Icon";
  static constexpr float kIconStep = 1.26f;

  // The next unread entry, or the notice hides itself when none is left.
  void Open();
  bool IsOpen() const;

  void ReadProperties(const engine::PropertyReader& reader) override;
  void OnDestroy() override;

  engine::ObjRef<engine::SceneObject> _obj_mask;
  bool _mask_flg = false;
  engine::ObjRef<engine::SceneObject> _obj_result_ok;
  engine::ObjRef<AnimationCallback> _anim_callback_result_ok;
  engine::ObjRef<ButtonAction> _button_result_ok;
  engine::ObjRef<TextUnit> _text_result_ok_title;
  engine::ObjRef<engine::SceneObject> _obj_parent_result_ok;
  engine::ObjRef<engine::SceneObject> _obj_result_ng;
  engine::ObjRef<AnimationCallback> _anim_callback_result_ng;
  engine::ObjRef<ButtonAction> _button_result_ng;
  engine::ObjRef<TextUnit> _text_result_ng_title;
  std::vector<engine::ObjRef<ObjectIcon>> _icon_list;

 private:
  engine::Routine SuccessCoroutine(int32_t event_id);
  engine::Routine FailCoroutine(int32_t event_id);
  // A filled panel (`ok`: the success one) in, until its button closes it, out; then the entry
  // is read.
  engine::Routine PanelCoroutine(bool ok, int32_t event_id);
  void Play(engine::SceneObject* panel, bool entry);
  void Finish(engine::SceneObject* panel, int32_t event_id);

  bool _flag = false;
  std::shared_ptr<BackButtonInterfaceClass> _back_entry;
};
