// The skill balloon that a tapped skill emblem opens beside itself: one variant per screen
// quarter, each with the skill's name, text, cost or bonuses.
//
// Template properties (child paths from the component's object): the detail's "emblem",
// "active", "passive", "params" (four: shoot, dribble, pass, technic), "cost", "name",
// "text", "requirements" (four); the balloon's "camera", "parent" and "details" (four, by
// quarter), besides those of ConfirmBase.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class SkillData;
class SkillRarityEmblem;
class TextUnit;

class SkillRarityEmblemDetail : public engine::Component {
 public:
  // `a_appearance_skill` changes nothing.
  void SetData(std::shared_ptr<SkillData> a_skill_data, bool a_appearance_skill);

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;

  engine::ObjRef<SkillRarityEmblem> _skill_rarity_emblem;
  engine::ObjRef<engine::SceneObject> _obj_active;
  engine::ObjRef<engine::SceneObject> _obj_passive;
  // Passive bonuses to shoot, dribble, pass, technic.
  std::array<engine::ObjRef<TextUnit>, 4> _text_param;
  engine::ObjRef<TextUnit> _text_cost;
  engine::ObjRef<TextUnit> _text_skill_name;
  engine::ObjRef<TextUnit> _text_skill_text;
  std::array<engine::ObjRef<TextUnit>, 4> _text_requirement;

 private:
  std::string _emblem_path, _active_path, _passive_path, _cost_path, _name_path, _text_path;
  std::vector<std::string> _param_paths, _requirement_paths;
};

class SkillRarityEmblemConfirm : public ConfirmBase {
 public:
  // Screen quarters: 0 upper left, 1 upper right, 2 lower left, 3 lower right.
  static constexpr int32_t QUARTER_NUM = 4;

  // Moves the balloon to the emblem, shows the variant of its quarter and opens.
  void Open(SkillRarityEmblem* a_taget_emblem, std::shared_ptr<SkillData> a_target_data);
  // The quarter of the main camera's view an object lies in.
  static int32_t GetDetail(const engine::SceneObject* a_target_obj);
  void Init();

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;

  engine::ObjRef<engine::Camera> _camera;
  engine::ObjRef<engine::SceneObject> _obj_parent;
  std::array<engine::ObjRef<SkillRarityEmblemDetail>, QUARTER_NUM> _detail_list;
  engine::ObjRef<SkillRarityEmblem> _target_emblem;
  std::shared_ptr<SkillData> _target_data;

 private:
  std::string _camera_path, _parent_path;
  std::vector<std::string> _detail_paths;
};
