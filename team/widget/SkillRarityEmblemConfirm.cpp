// The skill balloon of a tapped skill emblem.
#include "team/widget/SkillRarityEmblemConfirm.h"

#include <string>

#include "data/skill/SkillBonusTable.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataPassive.h"
#include "display/ColorManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/gui/ElementCamera.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "team/widget/CardLabels.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/touch/ChildRef.h"

using Team::Labels::SetText;

namespace {

// Four labels or details by path, in order; a path naming nothing is logged and left empty.
template <class T, std::size_t N>
void ResolveEach(std::array<engine::ObjRef<T>, N>& refs, const engine::SceneObject* root,
                 const std::vector<std::string>& paths, std::string_view who) {
  // Both bounds matter: paths beyond the array size are ignored, and with too few paths the
  // remaining references stay as they were.
  for (std::size_t i = 0; i < paths.size() && i < N; ++i) {
    ChildRef::Resolve(refs[i], root, paths[i]);
    // A wrong path is not fatal, because the code that uses these references checks each one.
    // `root` must not be null, as its path goes into the message.
    if (!refs[i])
      engine::LogError(std::string(who) + ": \"" + paths[i] + "\" names nothing below \"" +
                       root->Path() + "\"");
  }
}

}  // namespace

void SkillRarityEmblemDetail::ReadProperties(const engine::PropertyReader& reader) {
  // Only the paths are stored here. Awake turns them into references, so the properties have to be
  // read before it runs.
  _emblem_path = reader.GetString("emblem", "");
  _active_path = reader.GetString("active", "");
  _passive_path = reader.GetString("passive", "");
  _param_paths = reader.GetStringList("params");
  _cost_path = reader.GetString("cost", "");
  _name_path = reader.GetString("name", "");
  _text_path = reader.GetString("text", "");
  _requirement_paths = reader.GetStringList("requirements");
}

void SkillRarityEmblemDetail::Awake() {
  engine::SceneObject* self = gameObject();
  // Paths are resolved relative to this object, so each detail finds its own parts even though
  // several of them exist in one balloon.
  ChildRef::Resolve(_skill_rarity_emblem, self, _emblem_path);
  ChildRef::Resolve(_obj_active, self, _active_path);
  ChildRef::Resolve(_obj_passive, self, _passive_path);
  ChildRef::Resolve(_text_cost, self, _cost_path);
  ChildRef::Resolve(_text_skill_name, self, _name_path);
  ChildRef::Resolve(_text_skill_text, self, _text_path);
  ResolveEach(_text_param, self, _param_paths, "SkillRarityEmblemDetail");
  ResolveEach(_text_requirement, self, _requirement_paths, "SkillRarityEmblemDetail");
}

void SkillRarityEmblemDetail::SetData(std::shared_ptr<SkillData> a_skill_data,
                                      bool /*a_appearance_skill*/) {
  if (!a_skill_data) return;
  const SkillData& skill = *a_skill_data;
  // `false` gives the emblem inside the balloon no tap action, so it does not open the balloon
  // again.
  if (auto* emblem = _skill_rarity_emblem.get())
    emblem->SetType(a_skill_data, false, SkillRarityEmblem::ICON_TYPE::SMALL);
  engine::SetShown(_obj_active.get(), skill.IsActive());
  engine::SetShown(_obj_passive.get(), skill.IsPassive());
  if (skill.IsPassive()) {
    if (const SkillDataPassive* passive = skill.PassiveData()) {
      for (int32_t i = 0; i < 4; ++i) {
        TextUnit* label = _text_param[i].get();
        if (!label) continue;
        // The label's place in the list is the parameter index, and an index missing from the map
        // counts as 0. A value of 3 shows "+3"; a value of 0 hides the label's parent, and with it
        // the whole entry.
        auto it = passive->_param.find(i);
        const int32_t v = it == passive->_param.end() ? 0 : it->second;
        engine::SetShown(label->gameObject()->parent(), v >= 1);
        label->SetText("+" + std::to_string(v));
      }
    }
  }
  if (skill.IsActive()) {
    if (const SkillDataActive* active = skill.ActiveData())
      SetText(_text_cost.get(), active->GetCostStr());
    // Each requirement entry is hidden through its parent and its text colour set back to white,
    // whatever the layout or an earlier skill left there.
    for (const auto& requirement : _text_requirement) {
      TextUnit* label = requirement.get();
      if (!label) continue;
      label->SetColor(ColorManager::GetColor("#FFFFFF"));
      engine::SetShown(label->gameObject()->parent(), false);
    }
    if (engine::SceneObject* active = _obj_active.get()) {
      engine::SetShown(active->Find("Requirement"), false);
      engine::SetShown(active->Find("Requirement/text_notFull"), false);
    }
  }
  SetText(_text_skill_name.get(), skill._skill_name);
  SetText(_text_skill_text.get(), skill._skill_text);
}

// An emblem in a list is seen through the list's own camera, whose view lies elsewhere in the
// world than the main camera's: its place on screen comes from the camera that shows it.
int32_t SkillRarityEmblemConfirm::GetDetail(const engine::SceneObject* a_target_obj) {
  engine::Camera* seeing = a_target_obj ? engine::ElementCamera(*a_target_obj) : nullptr;
  // No target or no camera that shows it falls back to the upper left detail.
  if (!seeing) return 0;
  const engine::Vec3 v = seeing->WorldToViewport(a_target_obj->position());
  // Viewport coordinates run from 0 to 1 with y pointing up. The exact centre counts as upper and
  // left.
  const bool upper = v.y >= 0.5f;
  const bool left = v.x <= 0.5f;
  // An emblem at (0.3, 0.8) gives 0, one at (0.7, 0.8) gives 1, (0.3, 0.2) gives 2 and (0.7, 0.2)
  // gives 3. The result is an index into `_detail_list`.
  return upper ? (left ? 0 : 1) : (left ? 2 : 3);
}

// Moves the balloon to the emblem, picks the detail for the emblem's quarter of the screen, fills
// it and only then switches the balloon on, so it appears with its content in place.
void SkillRarityEmblemConfirm::Open(SkillRarityEmblem* a_taget_emblem,
                                    std::shared_ptr<SkillData> a_target_data) {
  if (!a_taget_emblem) return;
  engine::SceneObject* emblem_obj = a_taget_emblem->gameObject();
  if (engine::SceneObject* parent = _obj_parent.get()) {
    engine::Vec3 world = emblem_obj->position();
    engine::Camera* seeing = engine::ElementCamera(*emblem_obj);
    // Goes through the viewport to carry the place on screen from one camera to the other: an
    // emblem in the middle of its list camera's view lands in the middle of the balloon camera's
    // view. If either camera is missing, the emblem's world position is used unchanged.
    if (engine::Camera* camera = _camera.get(); camera && seeing)
      world = camera->ViewportToWorld(seeing->WorldToViewport(world));
    // Depth is dropped, since the z of the emblem or of the conversion has no meaning for the
    // balloon.
    parent->SetWorldPosition({world.x, world.y, 0.0f});
  }
  const int32_t quarter = GetDetail(emblem_obj);
  for (int32_t i = 0; i < QUARTER_NUM; ++i) {
    SkillRarityEmblemDetail* detail = _detail_list[i].get();
    if (!detail) continue;
    // Every detail is set on each call, so the one shown for the previous emblem disappears. Only
    // the chosen one receives the skill; the others keep old content while hidden.
    detail->gameObject()->SetActive(i == quarter);
    if (i == quarter) detail->SetData(a_target_data, false);
  }
  On();
}

void SkillRarityEmblemConfirm::Init() {
  _is_pause = false;
  Off();
}

void SkillRarityEmblemConfirm::ReadProperties(const engine::PropertyReader& reader) {
  // The base class reads its own properties from the same reader, so this call has to stay; Awake
  // below passes on to the base in the same way.
  ConfirmBase::ReadProperties(reader);
  _camera_path = reader.GetString("camera", "");
  _parent_path = reader.GetString("parent", "");
  _detail_paths = reader.GetStringList("details");
}

void SkillRarityEmblemConfirm::Awake() {
  ConfirmBase::Awake();
  engine::SceneObject* self = gameObject();
  ChildRef::Resolve(_camera, self, _camera_path);
  ChildRef::Resolve(_obj_parent, self, _parent_path);
  // The order of the paths is the meaning of the list: upper left, upper right, lower left, lower
  // right, matching the numbers GetDetail returns.
  ResolveEach(_detail_list, self, _detail_paths, "SkillRarityEmblemConfirm");
}

PITCH_REGISTER_COMPONENT(SkillRarityEmblemDetail)
PITCH_REGISTER_COMPONENT(SkillRarityEmblemConfirm)
