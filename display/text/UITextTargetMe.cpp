// The listing of the object's UI text on wake and its removal on destroy.
#include "display/text/UITextTargetMe.h"

#include "display/text/KstUIText.h"
#include "display/text/UITextMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(UITextTargetMe)

void UITextTargetMe::Awake() {
  _target = gameObject()->GetComponent<KstUIText>();
  if (_target) UITextMgr::GetInstance()->AddKstUIText(_target.get());
}

void UITextTargetMe::OnDestroy() {
  // The text may be destroyed first; its dead listing is dropped by the removal either way.
  if (UITextMgr::IsCreated()) UITextMgr::GetInstance()->RemoveKstUIText(_target.get());
}
