// The skill emblem: its icon by skill kind, its tap action and the shared skill balloon.
#include "team/widget/SkillRarityEmblem.h"

#include "data/item/ItemData.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "team/widget/PositionPanel.h"
#include "team/widget/SkillRarityEmblemConfirm.h"
#include "ui/control/ButtonAction.h"

namespace {

using ICON_TYPE = SkillRarityEmblem::ICON_TYPE;

// Active skill kind (0 PASS .. 9 PASS_AND_GO) to the number of its icon.
const std::map<int32_t, const char*>& ActiveIconNumbers() {
  // A kind without an entry here makes IconOf return no sprite, so a new active kind needs a row
  // in this table.
  static const std::map<int32_t, const char*> numbers = {
      {0, "0000707"}, {1, "0000710"}, {2, "0000701"}, {3, "0000704"}, {4, "0000712"},
      {5, "0000711"}, {6, "0000708"}, {7, "0000709"}, {8, "0000715"}, {9, "0000717"}};
  return numbers;
}
constexpr const char* kSubPassiveNumber = "0000718";

// Small icons are "icon_" + number, middle ones "0" + number.
std::string IconName(const char* number, ICON_TYPE type) {
  // For "0000718" the small name is "icon_0000718" and the middle name "00000718".
  return (type == ICON_TYPE::SMALL ? std::string("icon_") : std::string("0")) + number;
}

engine::ObjRef<SkillRarityEmblemConfirm>& ConfirmSlot() {
  // One slot serves every emblem, so opening the balloon from a second emblem moves the same
  // object. UseConfirm fills it from outside; SharedConfirm fills it on the first tap that finds
  // it empty.
  static engine::ObjRef<SkillRarityEmblemConfirm> confirm;
  return confirm;
}

}  // namespace

const std::map<int32_t, int32_t>& SkillRarityEmblem::rarity2index() {
  // Maps a rarity to its index in `_obj_rarity`. Rarities 2 to 7 map to themselves, while -2 and
  // -1 take the places 0 and 1. The values 0 and 1 therefore have no entry, and InitRarity shows
  // no frame for them.
  static const std::map<int32_t, int32_t> table = {{-2, 0}, {-1, 1}, {2, 2}, {3, 3},
                                                   {4, 4},  {5, 5},  {6, 6}, {7, 7}};
  return table;
}

std::optional<std::pair<std::string, std::string>> SkillRarityEmblem::IconOf(const SkillData& skill,
                                                                             ICON_TYPE icon_type) {
  // The category decides both the sheet and how the name is made: active and sub-passive skills
  // use numbered icons that differ by size, while passive and param-up skills use the image id of
  // their item and ignore `icon_type`.
  switch (static_cast<SkillData::CATEGORY>(skill._skill_category)) {
    case SkillData::CATEGORY::ACTIVE: {
      const SkillDataActive* active = skill.ActiveData();
      if (!active) return std::nullopt;
      auto it = ActiveIconNumbers().find(active->GetSkillType());
      // `end()` must be caught here because the entry is dereferenced on the next line.
      if (it == ActiveIconNumbers().end()) return std::nullopt;
      return std::pair{std::string(kSkillTypeSheet), IconName(it->second, icon_type)};
    }
    case SkillData::CATEGORY::PASSIVE:
      return std::pair{std::string(kPassiveSheet),
                       std::to_string(ItemManager::GetImageId_fromItemId(skill._item_id))};
    case SkillData::CATEGORY::SUB_PASSIVE:
      return std::pair{std::string(kSkillTypeSheet), IconName(kSubPassiveNumber, icon_type)};
    case SkillData::CATEGORY::PARAM_UP:
      return std::pair{std::string(kParamUpSheet),
                       std::to_string(ItemManager::GetImageId_fromItemId(skill._item_id))};
    default:
      return std::nullopt;
  }
}

void SkillRarityEmblem::SetType(std::shared_ptr<SkillData> a_skill_data, bool a_button,
                                ICON_TYPE a_type) {
  // Must come first: it creates the icon and notice objects that the steps below hide or fill. The
  // rarity frames are then hidden, as the icon takes their place.
  InitType(static_cast<int32_t>(a_type));
  for (const auto& frame : _obj_rarity)
    if (frame) frame->SetActive(false);
  if (auto* notice = _obj_notice.get()) notice->SetActive(false);
  // The null check guards the dereference passed to SetupSprite.
  if (!a_skill_data) return;
  if (a_button) SetButton(a_skill_data);
  SetupSprite(*a_skill_data, a_type);
}

void SkillRarityEmblem::InitType(int32_t /*a_type*/) {
  // The objects are built once per emblem; later calls end here, which lets SetType call this each
  // time it runs. The argument has no effect.
  if (_obj_type_parent) return;
  engine::SceneObject* self = gameObject();
  // The new renderers copy sorting layer and order from the image of the "rarity_r" frame, so they
  // sort where that frame did. Without that image they fall back to "Default" and 0.
  engine::SpriteRenderer* reference = nullptr;
  if (engine::SceneObject* img = self->Find("rarity_r/img"))
    reference = img->GetComponent<engine::SpriteRenderer>();
  const std::string sorting_layer = reference ? reference->sortingLayerName() : "Default";
  const int order = reference ? reference->sortingOrder() : 0;

  auto make = [&](const char* name, engine::SceneObject* parent, engine::Vec3 position) {
    engine::SceneObject* obj = engine::CreateObject(name, parent);
    obj->SetLayer(self->layer());
    obj->SetLocalPosition(position);
    obj->SetLocalScale({1.0f, 1.0f, 1.0f});
    return obj;
  };
  engine::SceneObject* type = make("type", self, {0.0f, 0.0f, 0.0f});
  _obj_type_parent = type;
  engine::SceneObject* icon = make("skillIcon", type, {0.0f, 0.0f, 0.0f});
  auto* icon_renderer = icon->AddComponent<engine::SpriteRenderer>();
  icon_renderer->SetSortingLayerName(sorting_layer);
  icon_renderer->SetSortingOrder(order);
  // Stays hidden until SetupSprite has chosen a picture, since the renderer has no sprite yet.
  icon->SetActive(false);
  _spriteSkillIcon = icon_renderer;
  engine::SceneObject* notice = make("notice", type, {0.15f, -0.15f, 0.0f});
  auto* notice_renderer = notice->AddComponent<engine::SpriteRenderer>();
  notice_renderer->SetSprite(SpriteManager::SetSprite(kSkillTypeSheet, "mark_notice"));
  notice_renderer->SetSortingLayerName(sorting_layer);
  // One step above the icon, so the mark is drawn over it where the two overlap.
  notice_renderer->SetSortingOrder(order + 1);
  _obj_notice = notice;
}

void SkillRarityEmblem::SetupSprite(const SkillData& skillData, ICON_TYPE iconType) {
  engine::SpriteRenderer* icon = _spriteSkillIcon.get();
  // The icon exists only after InitType has run; called earlier, this does nothing.
  if (!icon) return;
  // Hidden while the picture is being chosen; both ways out below switch it on again.
  icon->gameObject()->SetActive(false);
  const auto sprite = IconOf(skillData, iconType);
  if (!sprite) {
    icon->gameObject()->SetActive(true);
    return;
  }
  SpriteManager::SpritePtr picture = SpriteManager::SetSprite(*sprite);
  // A sheet without the item's own picture shows the one it keeps for items that have none.
  const std::string stand_in = std::to_string(ItemManager::IMAGE_ID_NONE);
  if (!picture && sprite->second != stand_in)
    picture = SpriteManager::SetSprite(sprite->first, std::string_view(stand_in));
  icon->SetSprite(picture);
  icon->gameObject()->SetActive(true);
}

void SkillRarityEmblem::SetButton(std::shared_ptr<SkillData> a_skill_data) {
  // The button and its collider are added on the first call only. Later calls reuse them and
  // replace just the action, so repeated SetType calls do not stack components.
  if (!_button) {
    auto* button = gameObject()->AddComponent<ButtonAction>();
    button->_buttonActionType = ButtonAction::ButtonActionType::BUTTON;
    button->SetScaleLv(0);
    button->SetDecisionState(ButtonAction::State::NONE);
    _button = button;
    auto* collider = gameObject()->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({0.6f, 0.6f});
    collider->SetOffset({0.0f, 0.0f});
    _collider = collider;
  }
  ButtonAction* button = _button.get();
  // These two flags are the reverse of what UnsetButton sets, so an emblem that was switched off
  // can be tapped again.
  button->_color_flg = true;
  button->_invalid_flg = false;
  // The action may run long after this call, so it holds a reference that is checked at tap time
  // instead of a raw `this`. The skill is captured as a shared pointer, which keeps it alive as
  // long as the action does.
  engine::ObjRef<SkillRarityEmblem> self(this);
  // The former action is dropped first, so a tap opens the balloon for the new skill only.
  button->ResetActionFunction();
  button->SetActionFunction2([self, a_skill_data](ButtonAction*) {
    SkillRarityEmblem* emblem = self.get();
    if (!emblem) return;
    if (SkillRarityEmblemConfirm* confirm = SharedConfirm()) confirm->Open(emblem, a_skill_data);
  });
}

void SkillRarityEmblem::UseConfirm(SkillRarityEmblemConfirm* confirm) {
  // Replaces whatever balloon the slot held. Passing null empties the slot, and the next tap then
  // creates one from the template.
  ConfirmSlot() = confirm;
}

SkillRarityEmblemConfirm* SkillRarityEmblem::SharedConfirm() {
  engine::ObjRef<SkillRarityEmblemConfirm>& slot = ConfirmSlot();
  // A balloon handed over by UseConfirm or made by an earlier tap is reused; the template is
  // instantiated only when the slot is empty.
  if (slot) return slot.get();
  engine::SceneObject* obj = engine::Instantiate(kConfirmTemplate);
  if (!obj) {
    engine::LogError(std::string("SkillRarityEmblem : no balloon template ") + kConfirmTemplate);
    return nullptr;
  }
  obj->SetWorldPosition({0.0f, 0.0f, 0.0f});
  auto* confirm = obj->GetComponent<SkillRarityEmblemConfirm>();
  if (!confirm) {
    engine::LogError("SkillRarityEmblem : the balloon template has no SkillRarityEmblemConfirm");
    // Removes the useless instance. The slot stays empty on both failures, so the next tap tries
    // again and logs again, and the caller gets null and opens nothing.
    engine::Destroy(obj);
    return nullptr;
  }
  confirm->_is_pause = false;
  // A fresh balloon starts closed; Open fills it and switches it on.
  confirm->Off();
  slot = confirm;
  return confirm;
}

void SkillRarityEmblem::UnsetButton() {
  ButtonAction* button = _button.get();
  // An emblem that never had a button needs no change. Otherwise the component stays in place with
  // an empty action, ready for SetButton to revive it.
  if (!button) return;
  button->_color_flg = false;
  button->_invalid_flg = true;
  button->ResetActionFunction();
  button->SetActionFunction([] {});
}

void SkillRarityEmblem::SetLayer(std::string a_init_layer, std::string a_init_sorting_layer,
                                 int32_t a_init_base_sorting_order) {
  // The values are stored before they are applied, so they remain in the fields even when
  // InitLayer rejects them.
  _init_layer = std::move(a_init_layer);
  _init_sortiong_layer = std::move(a_init_sorting_layer);
  _init_base_sorting_order = a_init_base_sorting_order;
  InitLayer();
}

void SkillRarityEmblem::InitLayer() {
  const int layer = engine::Layers::NameToLayer(_init_layer);
  // An unknown layer name or a sorting layer the panel does not accept leaves the emblem exactly
  // as it was.
  if (layer < 0 || !PositionPanel::IsWidgetSortingLayer(_init_sortiong_layer)) return;
  // Remembers which frames and icon were active, because all of them are switched on for the
  // change and put back at the end. Missing frames are left out, so the loops over `states` need
  // no null check.
  std::vector<std::pair<engine::SceneObject*, bool>> states;
  for (const auto& frame : _obj_rarity)
    if (frame) states.emplace_back(frame.get(), frame->activeSelf());
  engine::SceneObject* icon = _spriteSkillIcon ? _spriteSkillIcon->gameObject() : nullptr;
  if (icon) states.emplace_back(icon, icon->activeSelf());
  for (auto& [obj, active] : states) obj->SetActive(true);
  gameObject()->SetLayerRecursively(layer, engine::Layers::NameToLayer("Water"));
  const int32_t base = _init_base_sorting_order;
  for (const auto& frame : _obj_rarity) {
    if (!frame) continue;
    // `true` includes inactive children, so parts hidden inside a frame are moved as well.
    for (auto* renderer : frame->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      const std::string& name = renderer->gameObject()->name();
      renderer->SetSortingLayerName(_init_sortiong_layer);
      // Stacks the parts of a frame by object name: with a base of 10, "img" gets 10, "gage" 11
      // and anything else 12.
      renderer->SetSortingOrder(name == "img" ? base : name == "gage" ? base + 1 : base + 2);
    }
  }
  if (icon) {
    for (auto* renderer : icon->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      renderer->SetSortingLayerName(_init_sortiong_layer);
      // The icon sits at the same order as a frame's "img".
      renderer->SetSortingOrder(base);
    }
  }
  // Without this step every rarity frame would stay visible together with the icon.
  for (auto& [obj, active] : states) obj->SetActive(active);
}

void SkillRarityEmblem::InitRarity() {
  auto it = rarity2index().find(_init_rarity);
  // -1 equals no index, so an unmapped rarity hides all frames. The default rarity -2 maps to 0
  // and shows the first frame.
  const int32_t shown = it == rarity2index().end() ? -1 : it->second;
  for (size_t i = 0; i < _obj_rarity.size(); ++i)
    if (_obj_rarity[i]) _obj_rarity[i]->SetActive(static_cast<int32_t>(i) == shown);
}

PITCH_REGISTER_COMPONENT(SkillRarityEmblem)
