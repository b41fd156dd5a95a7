#pragma once

// The result scene's small skill displays: `SkillDisp` (a skill's name and icon, whose detail
// button shows a speech bubble that the next touch anywhere hides) and `ScoutResultCharaSkill`
// (a skill row whose press shows or hides its text).
//
// Template properties: SkillDisp "_skillName", "_btnSkillDetail", "_iconBase", "_fukidasi";
// ScoutResultCharaSkill (besides the button's) "_icon", "_text_skill_name",
// "_text_skill_category", "_obj_skill_text", "_text_skill_text".

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ObjectIcon;
class SkillData;
class TextUnit;

namespace ScoutResult {

class SkillDisp : public engine::Component {
 public:
  static constexpr const char* kIconTemplate = "Prefabs/Common/Icon";

  void setData(std::shared_ptr<const SkillData> skill);
  bool IsFukidasiVisible() const { return _isFukidasiVisible; }

  void Awake() override;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void SetFukidasi(bool visible);

  engine::ObjRef<TextUnit> _skillName;
  engine::ObjRef<ButtonAction> _btnSkillDetail;
  engine::ObjRef<engine::SceneObject> _iconBase, _fukidasi;
  std::shared_ptr<const SkillData> _skillData;
  engine::ObjRef<ObjectIcon> _icon;
  bool _isFukidasiVisible = false;
  // The touch that opened the bubble is still down on the frame it opens.
  bool _opened_this_frame = false;
};

class ScoutResultCharaSkill : public ButtonAction {
 public:
  static constexpr int32_t kTextLine = 12;

  void Init(const SkillData& skill);
  void SetDetail(bool flag);
  bool IsDetail() const { return _detail_flg; }
  void Action() override;

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<TextUnit> _text_skill_name, _text_skill_category, _text_skill_text;
  engine::ObjRef<engine::SceneObject> _obj_skill_text;
  bool _detail_flg = false;
};

}  // namespace ScoutResult
