/*
 * Three small shows with one life cycle: Init() fills in the texts and icons and hides the object,
 * Play() shows it, and Stop() hides it again. Showing the object is what starts its animation, so
 * the callback for the animation's end is set first, in the shared Show(). The skill and board
 * shows pass the caller's callback on to that end. The item show uses the end to reveal a button
 * instead, and the caller hears of it only when that button is pressed.
 */
#include "story/player/AdvShows.h"

#include "core/game/GameMgr.h"
#include "data/object/ObjectData.h"
#include "data/object/ObjectManager.h"
#include "data/skill/SkillData.h"
#include "display/anim/AnimationCallback.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/control/ButtonAction.h"

namespace Adv {

namespace {

// The callback goes in before the object is activated, so even a very short animation finds it in
// place. Without an AnimationCallback the object is still shown, but `on_end` is dropped and never
// called.
void Show(engine::Component* self, AnimationCallback* callback, std::function<void()> on_end) {
  if (callback) callback->SetCallbackAnimationFinish(std::move(on_end));
  self->gameObject()->SetActive(true);
}

}  // namespace

// --- skill wake-up ---------------------------------------------------------------------------

void AdvSkillWakeup::Init(const std::string& costume_name, std::shared_ptr<SkillData> skill) {
  // Without a skill the emblem keeps its last look while the skill name below is emptied.
  if (_skill_rarity_emblem && skill) {
    _skill_rarity_emblem->SetType(skill, false, SkillRarityEmblem::ICON_TYPE::MIDDLE);
  }
  if (_text_appearance_name) _text_appearance_name->SetText(costume_name + "'s\nskill became:");
  if (_text_skill_name) _text_skill_name->SetText(skill ? skill->_skill_name : std::string());
  Stop();
}

void AdvSkillWakeup::Play(std::function<void()> on_end) {
  Show(this, _anim_callback.get(), std::move(on_end));
}

void AdvSkillWakeup::Stop() {
  gameObject()->SetActive(false);
}

void AdvSkillWakeup::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _skill_rarity_emblem, _text_appearance_name, _text_skill_name,
                   _anim_callback);
}

PITCH_REGISTER_COMPONENT(AdvSkillWakeup)

// --- board opening ---------------------------------------------------------------------------

void AdvLumenBoardRelease::Init(const std::string* name) {
  // A null name leaves the text already on the label; an empty one clears it.
  if (name && _text_name) _text_name->SetText(*name);
  Stop();
}

void AdvLumenBoardRelease::Play(std::function<void()> on_end) {
  Show(this, _anim_callback.get(), std::move(on_end));
}

void AdvLumenBoardRelease::Stop() {
  gameObject()->SetActive(false);
}

void AdvLumenBoardRelease::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _text_name, _anim_callback);
}

PITCH_REGISTER_COMPONENT(AdvLumenBoardRelease)

// --- item get ----------------------------------------------------------------------------------

void AdvItemGet::Init(const std::string& object_list, std::function<void()> on_button) {
  // The button is hidden until the animation ends, and its action is set only here, so Init() must
  // come before Play().
  if (_button) {
    _button->SetDecisionState(ButtonAction::State::NONE);
    _button->SetActionFunction(std::move(on_button));
    _button->gameObject()->SetActive(false);
  }
  // The icon is made on the first Init() and kept; later calls only change the object it shows.
  if (!_icon && _obj_icon) {
    if (engine::SceneObject* made = engine::Instantiate(ICON_TEMPLATE, _obj_icon.get())) {
      made->SetLocalPosition({0.0f, 0.0f, 0.0f});
      _icon = made->GetComponent<ObjectIcon>();
      if (_icon) _icon->SetLayer("Effect", "front", 135);
    }
  }
  ReadStatus status;
  const auto objects = ObjectManager::DecodeObject(object_list, status);
  // A list that does not decode, or is empty, is logged and leaves the icon and text as they were.
  // The show is still hidden and can still be played, so its button remains available to move on.
  if (!status || objects.empty()) {
    engine::LogError("AdvItemGet: no object in \"" + object_list + "\"");
  } else {
    const auto& first = objects.front();
    if (_icon) {
      _icon->SetIconObject(first._type, first._id, ObjectIcon::SIZE::SIZE_96,
                           ObjectIcon::FRAME::NOT_TOUCH);
    }
    const auto data = GameLib::GameMgr::GetObjectData2(first._type, static_cast<int32_t>(first._id),
                                                       first._num, -1, 10000);
    if (_text_name && data) {
      // A name "Gem" with a count of 3 reads "Gem×3"; an object without a name shows just "×3".
      _text_name->SetText(data->_object_name.value_or(std::string()) + "×" +
                          std::to_string(first._num));
    }
  }
  Stop();
}

void AdvItemGet::Play() {
  // Hidden and reset again on each play, as an earlier run will have left the button visible.
  if (_button) {
    _button->gameObject()->SetActive(false);
    _button->SetState(ButtonAction::State::NONE, true);
  }
  // The callback keeps a checked reference to the button alone, so it does nothing when the button
  // was not bound or is gone by the time the animation ends.
  engine::ObjRef<ButtonAction> button(_button.get());
  Show(this, _anim_callback.get(), [button] {
    if (button) button->gameObject()->SetActive(true);
  });
}

void AdvItemGet::Stop() {
  gameObject()->SetActive(false);
}

void AdvItemGet::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_icon, _text_name, _anim_callback, _button);
}

PITCH_REGISTER_COMPONENT(AdvItemGet)

}  // namespace Adv
