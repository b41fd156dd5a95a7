/*
 * Plays the stored code results one after another. Open picks the first unread entry, the success
 * or failure coroutine fills its panel, PanelCoroutine brings that panel in and out, and Finish
 * marks the entry read and calls Open again. The three waits of a panel share the one member
 * _flag, raised by the end of an animation or by the closing press, so only one panel may run at a
 * time.
 */
#include "rewards/code/NoticeCodeResult.h"

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/object/ObjectManager.h"
#include "display/anim/AnimationCallback.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace {

void EnableButton(ButtonAction* button, bool enabled) {
  if (!button) return;
  button->SetActive(enabled);
  if (!enabled) button->SetDecisionState(ButtonAction::State::NONE);
}

// Null when there are no entries or each one has been read, which is what ends the chain in Open.
const GameLib::CodeData* FirstUnread() {
  for (const auto& [id, code] : GameLib::GameMgr::GetInstance()->GetCodeDataArray())
    if (!code._read_flg) return &code;
  return nullptr;
}

}  // namespace

bool NoticeCodeResult::IsOpen() const {
  return gameObject()->activeSelf();
}

// With unread results 0 and then 3, the first call starts SuccessCoroutine and the call from
// Finish starts FailCoroutine; the next call finds nothing and hides the notice.
void NoticeCodeResult::Open() {
  gameObject()->SetActive(true);
  const GameLib::CodeData* code = FirstUnread();
  if (!code) {
    engine::SetShown(_obj_mask.get(), false);
    gameObject()->SetActive(false);
    // Released only after the last entry, because the icons are kept and reused from one entry to
    // the next.
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
    return;
  }
  if (!_mask_flg) engine::SetShown(_obj_mask.get(), true);
  StartRoutine(code->_result != 0 ? FailCoroutine(code->_event_id)
                                  : SuccessCoroutine(code->_event_id));
}

// The two parameters are always opposites, so the animator is told either to enter or to leave.
// Clear _flag before calling: a panel without an animator raises it right here.
void NoticeCodeResult::Play(engine::SceneObject* panel, bool entry) {
  auto* animator = panel ? panel->GetComponent<engine::Animator>() : nullptr;
  if (!animator) {
    // Without an animation the panel counts as played through at once.
    _flag = true;
    return;
  }
  animator->SetBool("restart", entry);
  animator->SetBool("out", !entry);
}

// The entry must be marked read before Open runs, or FirstUnread would return it again and its
// panel would replay.
void NoticeCodeResult::Finish(engine::SceneObject* panel, int32_t event_id) {
  engine::SetShown(panel, false);
  GameLib::GameMgr::GetInstance()->SetCodeDataReadFlg(event_id, true);
  Open();
}

engine::Routine NoticeCodeResult::SuccessCoroutine(int32_t event_id) {
  const GameLib::CodeData* code = GameLib::GameMgr::GetInstance()->GetCodeData(event_id);
  if (!code) co_return;
  // Copied because the loading wait below spans frames, and the list must not depend on the stored
  // entry by then.
  const std::vector<ObjectManager::ObjectData> rewards = code->_reward;
  if (_text_result_ok_title) _text_result_ok_title->SetText("【" + code->_event_name + "】");
  EnableButton(_button_result_ok.get(), false);
  ReadStatus status;
  ObjectManager::StartLoadAsset(ObjectManager::EncodeObject(rewards), this, ASSET_CTRL_KEY, status);
  if (!status) engine::LogError("code result rewards: " + status.error());
  auto* assets = GameLib::GameAssetMgr::GetInstance().get();
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  for (size_t i = 0; i < rewards.size(); ++i) {
    // Icons are created only while the list is too short: after an entry with three rewards, one
    // with a single reward reuses icon 0 and hides icons 1 and 2.
    if (i >= _icon_list.size()) {
      engine::SceneObject* obj = engine::Instantiate(kIconTemplate, _obj_parent_result_ok.get());
      ObjectIcon* icon = obj ? obj->GetComponent<ObjectIcon>() : nullptr;
      if (!icon) {
        engine::LogError(std::string("NoticeCodeResult: no icon from ") + kIconTemplate);
        break;
      }
      icon->SetLayer("Effect", "front", 80);
      _icon_list.emplace_back(icon);
    }
    ObjectIcon* icon = _icon_list[i].get();
    if (!icon) continue;
    icon->gameObject()->SetActive(true);
    icon->SetIconObject(rewards[i]._type, rewards[i]._id, ObjectIcon::SIZE::SIZE_96,
                        ObjectIcon::FRAME::NOT_TOUCH);
    // The row starts at the parent's origin, so the third icon (i = 2) stands at x = 2.52.
    icon->gameObject()->SetLocalPosition({kIconStep * static_cast<float>(i), 0.0f, 0.0f});
  }
  // Icons of an earlier entry beyond this one's rewards would show the wrong gifts.
  for (size_t i = rewards.size(); i < _icon_list.size(); ++i)
    if (ObjectIcon* icon = _icon_list[i].get()) icon->gameObject()->SetActive(false);

  engine::Routine panel = PanelCoroutine(true, event_id);
  co_await panel;
}

engine::Routine NoticeCodeResult::FailCoroutine(int32_t event_id) {
  const GameLib::CodeData* code = GameLib::GameMgr::GetInstance()->GetCodeData(event_id);
  if (!code) co_return;
  if (_text_result_ng_title) _text_result_ng_title->SetText("【" + code->_event_name + "】");
  EnableButton(_button_result_ng.get(), false);
  if (engine::SceneObject* panel = _obj_result_ng.get())
    if (engine::SceneObject* label = panel->Find("animation_base/text_error"))
      if (auto* text = label->GetComponent<TextUnit>()) text->SetText(code->_error_msg);
  engine::Routine panel = PanelCoroutine(false, event_id);
  co_await panel;
}

engine::Routine NoticeCodeResult::PanelCoroutine(bool ok, int32_t event_id) {
  engine::ObjRef<engine::SceneObject>& panel = ok ? _obj_result_ok : _obj_result_ng;
  engine::ObjRef<engine::SceneObject>& other = ok ? _obj_result_ng : _obj_result_ok;
  engine::ObjRef<AnimationCallback>& callback =
      ok ? _anim_callback_result_ok : _anim_callback_result_ng;
  engine::ObjRef<ButtonAction>& button = ok ? _button_result_ok : _button_result_ng;
  // The button and the animation callback keep these functions, so they hold a checked reference
  // instead of a bare this.
  engine::ObjRef<NoticeCodeResult> self(this);
  const auto raise = [self] {
    if (NoticeCodeResult* notice = self.get()) notice->_flag = true;
  };
  _flag = false;
  if (callback) callback->SetCallbackAnimationFinish(raise);
  engine::SetShown(panel.get(), true);
  engine::SetShown(other.get(), false);
  Play(panel.get(), true);
  while (!_flag) co_await engine::NextFrame{};
  _flag = false;
  // Detached while the panel waits to be closed, so that an animation event cannot be taken for
  // the closing press.
  if (callback) callback->SetCallbackAnimationFinish({});
  // Only a success panel takes the back key too; both close along one path.
  if (ok) _back_entry = BackButtonInterfaceClass::Create({this, "CodeResultOk", raise});
  if (ButtonAction* press = button.get()) {
    if (ok) {
      press->SetActionFunction([self] {
        NoticeCodeResult* notice = self.get();
        if (notice && notice->_back_entry) notice->_back_entry->BackButtonFunc();
      });
    } else {
      press->SetActionFunction(raise);
    }
  }
  EnableButton(button.get(), true);
  while (!_flag) co_await engine::NextFrame{};
  _flag = false;
  _back_entry.reset();
  // Disabled before the exit starts, so that a second press cannot raise _flag and cut the exit
  // animation short.
  EnableButton(button.get(), false);
  if (callback) callback->SetCallbackAnimationFinish(raise);
  Play(panel.get(), false);
  while (!_flag) co_await engine::NextFrame{};
  _flag = false;
  Finish(panel.get(), event_id);
}

void NoticeCodeResult::OnDestroy() {
  // Covers a notice destroyed while its success panel still waits to be closed.
  if (_back_entry) BackButtonInterfaceClass::RemoveInterfaceClass(_back_entry);
  _back_entry.reset();
}

void NoticeCodeResult::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("mask", _obj_mask);
  _mask_flg = reader.GetBool("maskFlg", _mask_flg);
  reader.Bind("resultOk", _obj_result_ok);
  reader.Bind("resultOk", _anim_callback_result_ok);
  reader.Bind("buttonOk", _button_result_ok);
  reader.Bind("titleOk", _text_result_ok_title);
  reader.Bind("iconParent", _obj_parent_result_ok);
  reader.Bind("resultNg", _obj_result_ng);
  reader.Bind("resultNg", _anim_callback_result_ng);
  reader.Bind("buttonNg", _button_result_ng);
  reader.Bind("titleNg", _text_result_ng_title);
}

PITCH_REGISTER_COMPONENT(NoticeCodeResult)
