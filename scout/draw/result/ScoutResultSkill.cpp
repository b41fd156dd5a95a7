/*
 * Fills the two skill displays of the scout result and switches their extra text on and off.
 * `SkillDisp` makes its icon from a template in `Awake`, so `setData` has an icon to fill only
 * after that. Its detail button opens the bubble and sets a flag, and `Update` reads both to
 * decide when to close it. `ScoutResultCharaSkill` is itself the button: `Init` fills the row and
 * each press flips the text.
 */
#include "scout/draw/result/ScoutResultSkill.h"

#include "data/skill/SkillData.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonText.h"

namespace ScoutResult {

namespace {

using ObjectIconKinds::FRAME;
using ObjectIconKinds::SIZE;

bool AnyTouchDown() {
  engine::Engine* engine = engine::Engine::Current();
  return engine && (engine->input().GetMouseButtonDown(0) || engine->input().touchCount() > 0);
}

}  // namespace

void SkillDisp::Awake() {
  // An icon from an earlier call is kept, so a repeated `Awake` does not put a second one under
  // the base.
  if (_icon) return;
  engine::SceneObject* base = _iconBase.get();
  engine::SceneObject* obj = base ? engine::Instantiate(kIconTemplate, base) : nullptr;
  if (obj) {
    obj->SetName("icon");
    obj->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _icon = obj->GetComponent<ObjectIcon>();
  }
  SetFukidasi(false);
  if (ButtonAction* detail = _btnSkillDetail.get()) {
    detail->SetActionFunction([this] {
      SetFukidasi(true);
      _opened_this_frame = true;
    });
  }
}

void SkillDisp::SetFukidasi(bool visible) {
  _isFukidasiVisible = visible;
  if (engine::SceneObject* bubble = _fukidasi.get()) bubble->SetActive(visible);
}

void SkillDisp::setData(std::shared_ptr<const SkillData> skill) {
  _skillData = std::move(skill);
  // Null data is stored, but the name and icon already on screen stay as they were.
  if (!_skillData) return;
  if (TextUnit* name = _skillName.get()) name->SetText(_skillData->_skill_name);
  if (ObjectIcon* icon = _icon.get()) icon->SetIcon(*_skillData, SIZE::SIZE_48, FRAME::NONE);
}

void SkillDisp::Update() {
  // The first `Update` after opening only clears the flag; touches count from the next one.
  if (_opened_this_frame) {
    _opened_this_frame = false;
    return;
  }
  if (_isFukidasiVisible && AnyTouchDown()) SetFukidasi(false);
}

void SkillDisp::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _skillName, _btnSkillDetail, _iconBase, _fukidasi);
}

void ScoutResultCharaSkill::Init(const SkillData& skill) {
  if (ObjectIcon* icon = _icon.get()) icon->SetIcon(skill, SIZE::SIZE_48, FRAME::NONE);
  if (TextUnit* name = _text_skill_name.get()) name->SetText(skill._skill_name);
  if (TextUnit* category = _text_skill_category.get()) {
    const auto& names = SkillData::CATEGORY_NAME();
    const auto it = names.find(skill._skill_category);
    // A category without an entry in the table gives an empty label.
    category->SetText(it == names.end() ? "" : it->second);
  }
  if (TextUnit* text = _text_skill_text.get()) {
    text->SetText(CommonText::CreateLineText(skill._skill_text, kTextLine));
  }
  // Set explicitly, so a row filled again starts closed even if its text was open.
  SetDetail(false);
}

void ScoutResultCharaSkill::SetDetail(bool flag) {
  _detail_flg = flag;
  if (engine::SceneObject* text = _obj_skill_text.get()) text->SetActive(flag);
}

void ScoutResultCharaSkill::Action() {
  ButtonAction::Action();
  SetDetail(!_detail_flg);
}

void ScoutResultCharaSkill::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _icon, _text_skill_name, _text_skill_category, _obj_skill_text,
                   _text_skill_text);
}

PITCH_REGISTER_COMPONENT(SkillDisp)
PITCH_REGISTER_COMPONENT(ScoutResultCharaSkill)

}  // namespace ScoutResult
