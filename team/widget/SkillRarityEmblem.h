// The small icon that stands for one skill in skill lists; tapping it can open the shared
// skill balloon of the scene.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class SkillData;
class SkillRarityEmblemConfirm;

class SkillRarityEmblem : public engine::Component {
 public:
  enum class ICON_TYPE : int32_t { SMALL = 0, MIDDLE = 1 };
  // The skill-type sheet of active and sub-passive icons.
  static constexpr const char* kSkillTypeSheet = "Texture/Icon/rarity_materials";
  static constexpr const char* kPassiveSheet = "Texture/Icon/pskill_icon";
  static constexpr const char* kParamUpSheet = "Texture/Icon/param_up_skill_icon";
  static constexpr const char* kConfirmTemplate = "Prefabs/Common/skill_rarity_emblem_detail";

  static const std::map<int32_t, int32_t>& rarity2index();
  // The sprite a skill shows: (sheet, name); none for an unknown category or active type.
  static std::optional<std::pair<std::string, std::string>> IconOf(const SkillData& skill,
                                                                   ICON_TYPE icon_type);

  // A scene whose layout already carries the balloon hands it over; taps then use it.
  static void UseConfirm(SkillRarityEmblemConfirm* confirm);

  void SetType(std::shared_ptr<SkillData> a_skill_data, bool a_button, ICON_TYPE a_type);
  void SetButton(std::shared_ptr<SkillData> a_skill_data);
  void UnsetButton();
  void SetupSprite(const SkillData& skillData, ICON_TYPE iconType);
  void InitType(int32_t a_type);
  void SetLayer(std::string a_init_layer, std::string a_init_sorting_layer,
                int32_t a_init_base_sorting_order);
  void InitLayer();
  void InitRarity();

  engine::SpriteRenderer* skillIcon() const { return _spriteSkillIcon.get(); }
  engine::SceneObject* notice() const { return _obj_notice.get(); }
  ButtonAction* button() const { return _button.get(); }

  std::string _init_layer = "Default";
  std::string _init_sortiong_layer = "middle";
  int32_t _init_base_sorting_order = 0;
  int32_t LayerButton = 0;
  int32_t _init_rarity = -2;
  int32_t RarityButton = 0;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_rarity;
  int32_t _type = 0;

 private:
  static SkillRarityEmblemConfirm* SharedConfirm();

  engine::ObjRef<engine::SceneObject> _obj_type_parent;
  engine::ObjRef<engine::SpriteRenderer> _spriteSkillIcon;
  engine::ObjRef<engine::SceneObject> _obj_notice;
  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<engine::BoxCollider2D> _collider;
};
