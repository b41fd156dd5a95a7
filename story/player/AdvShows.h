#pragma once

// The short shows of the story player: a skill awakened by a scenario, a character board
// opened by one, and an item handed out. Each plays its object's animation when shown and
// reports the animation's end through its AnimationCallback.

#include <functional>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class AnimationCallback;
class ButtonAction;
class ObjectIcon;
class SkillData;
class SkillRarityEmblem;
class TextUnit;

namespace Adv {

// Template "Prefabs/Adv/AdvSkillWakeup"; properties "_skill_rarity_emblem",
// "_text_appearance_name", "_text_skill_name", "_anim_callback".
class AdvSkillWakeup : public engine::Component {
 public:
  void Init(const std::string& costume_name, std::shared_ptr<SkillData> skill);
  void Play(std::function<void()> on_end);
  void Stop();
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<SkillRarityEmblem> _skill_rarity_emblem;
  engine::ObjRef<TextUnit> _text_appearance_name;
  engine::ObjRef<TextUnit> _text_skill_name;
  engine::ObjRef<AnimationCallback> _anim_callback;
};

// Template "Prefabs/Adv/AdvEventboard_open"; properties "_text_name", "_anim_callback".
class AdvLumenBoardRelease : public engine::Component {
 public:
  void Init(const std::string* name);
  void Play(std::function<void()> on_end);
  void Stop();
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<AnimationCallback> _anim_callback;
};

// Properties "_obj_icon" (where the icon is made), "_text_name", "_anim_callback", "_button".
class AdvItemGet : public engine::Component {
 public:
  static constexpr const char* ICON_TEMPLATE = "Prefabs/Common/Icon";

  // The first object of the list as an icon with its name and count; the button (shown once
  // the animation has ended) calls `on_button`.
  void Init(const std::string& object_list, std::function<void()> on_button);
  void Play();
  void Stop();
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<AnimationCallback> _anim_callback;
  engine::ObjRef<ButtonAction> _button;
};

}  // namespace Adv
