/*
 * Finds a child by path and acts on it when both the object and the needed component exist, so a
 * null root or a missing part does nothing. The two animation helpers treat a missing animator as
 * already ended, which keeps waiting windows from hanging.
 */
#include "league/result/windows/ResultText.h"

#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"

namespace League2Result {

void SetTextAt(engine::SceneObject* root, std::string_view path, const std::string& text) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  if (TextUnit* unit = obj ? obj->GetComponent<TextUnit>() : nullptr) unit->SetText(text);
}

void ShowAt(engine::SceneObject* root, std::string_view path, bool show) {
  if (engine::SceneObject* obj = root ? root->Find(path) : nullptr) obj->SetActive(show);
}

void SetButtonAt(engine::SceneObject* root, std::string_view path, std::function<void()> action) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  if (ButtonAction* button = obj ? obj->GetComponent<ButtonAction>() : nullptr) {
    button->SetActionFunction(std::move(action));
  }
}

engine::Routine WaitAnimEndAt(engine::SceneObject* root, std::string_view path) {
  // The path is resolved once; the loop then passes an empty path, which IsAnimEndAt takes as the
  // object itself. The reference is tested again each frame.
  engine::ObjRef<engine::SceneObject> obj(root ? root->Find(path) : nullptr);
  while (obj && !IsAnimEndAt(obj.get(), "")) co_await engine::NextFrame{};
}

bool IsAnimEndAt(engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* obj = root && !path.empty() ? root->Find(path) : root;
  auto* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr;
  // The comparison is strict: an animation still playing at exactly 1.0 has not ended yet.
  return !animator || !animator->isPlaying() || animator->normalizedTime() > 1.0f;
}

std::string PlusComma(int64_t value) {
  return "+" + Common::GetValueCommaStr(value);
}

}  // namespace League2Result
