/*
 * Gives one list row either of two shapes: a category block that opens and closes, or a single
 * scenario entry. CreateStoreContent and CreateScenario each show their own part and hide the
 * other, and record the choice in _is_store_content, which GetStoreContent and the length sum rely
 * on. The parts come from the template through ReadProperties, so binding has to happen before
 * either call; a part that is not bound is skipped.
 */
#include "story/select/older/ScenarioMainUnit2.h"

#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "story/player/StdAdv.h"
#include "story/select/older/ScenarioSelectManager.h"
#include "ui/StoreContent.h"
#include "ui/control/ButtonAction.h"

namespace Scenario {

namespace {

void SetText(const engine::ObjRef<TextUnit>& text, std::string_view value) {
  if (TextUnit* unit = text.get()) unit->SetText(value);
}

}  // namespace

// --- block button ---------------------------------------------------------------------------

void ScenarioMainUnitButton::Init(ScrollControlListCamera* camera) {
  SetListCamera(camera);
  if (!camera)
    engine::LogWarning("ScenarioMainUnitButton: no list camera; the row will not scroll");
}

// The pointer exit is sent by hand with an empty event, after the base action has run.
void ScenarioMainUnitButton::Action() {
  ScrollListRowButton::Action();
  OnPointerExit(engine::PointerEvent{});
}

// --- row ------------------------------------------------------------------------------------

void ScenarioMainUnit2::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("storeContent", _store_content);
  reader.Bind("scenario", _scenario);
  reader.Bind("textCategoryName", _text_category_name);
  reader.Bind("objStoreOpen", _obj_store_open);
  reader.Bind("objStoreClose", _obj_store_close);
  reader.Bind("storeButton", _store_button);
  reader.Bind("objIcon", _obj_icon);
  reader.Bind("textScenarioCategory", _text_scenario_category);
  reader.Bind("textScenarioName", _text_scenario_name);
  reader.Bind("buttonPlay", _button_play);
  reader.Bind("objNew", _obj_new);
}

void ScenarioMainUnit2::CreateStoreContent(ScrollControlListCamera* camera, const std::string& name,
                                           float size, float interval,
                                           std::function<void()> action) {
  _is_store_content = true;
  StoreContent* block = _store_content.get();
  if (block) block->gameObject()->SetActive(true);
  engine::SetShown(_scenario, false);
  if (ScenarioMainUnitButton* button = _store_button.get()) button->Init(camera);
  if (block) {
    // The block starts closed. The callbacks are set only after this, so they do not run for the
    // starting state, and the open and close marks are set by hand further down.
    block->Init(size, interval, StoreContent::STATE::CLOSE);
    // The callbacks hold a reference that turns empty when the row is destroyed; they then do
    // nothing, and the caller's action is not run either.
    engine::ObjRef<ScenarioMainUnit2> self(this);
    block->SetCallbackOpen([self, action] {
      if (!self) return;
      engine::SetShown(self->_obj_store_open, true);
      engine::SetShown(self->_obj_store_close, false);
      if (action) action();
    });
    block->SetCallbackClose([self, action] {
      if (!self) return;
      engine::SetShown(self->_obj_store_open, false);
      engine::SetShown(self->_obj_store_close, true);
      if (action) action();
    });
  }
  engine::SetShown(_obj_store_open, false);
  engine::SetShown(_obj_store_close, true);
  SetText(_text_category_name, name);
}

void ScenarioMainUnit2::CreateScenario(ScrollControlListCamera* camera,
                                       const Adv::StdAdv::ScenarioInfo& info, bool isNew) {
  _is_store_content = false;
  if (StoreContent* block = _store_content.get()) block->gameObject()->SetActive(false);
  engine::SetShown(_scenario, true);
  // Sets the camera directly instead of through the button's Init, so a null camera gives no
  // warning here.
  if (ScenarioMainUnitButton* button = _store_button.get()) button->SetListCamera(camera);
  // The icon object is made once and kept; a row given another scenario only gets a new picture
  // through SetIcon below.
  if (!_icon && _obj_icon) {
    if (engine::SceneObject* made = engine::Instantiate(ICON_TEMPLATE, _obj_icon.get())) {
      made->SetLocalPosition({0.0f, 0.0f, 0.0f});
      _icon = made->GetComponent<ObjectIcon>();
      if (_icon) _icon->SetLayer("List", "middle", 0);
    }
  }
  if (ObjectIcon* icon = _icon.get()) {
    icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, info._chara_id, 0, 0,
                  ObjectIcon::FRAME::NOT_TOUCH);
  }
  SetText(_text_scenario_category, info._head_title);
  SetText(_text_scenario_name, info._title);
  if (ButtonAction* play = _button_play.get()) {
    // The id is copied into the function, because info is only a reference and need not live until
    // the button is pressed.
    play->SetActionFunction([id = info._adv_id] {
      Adv::StdAdv::_scenario_tab = 1;
      Adv::StdAdv::LoadLevel(id, std::string(ScenarioSelectManager::SCENE_NAME), 0.2f, -0.2f);
    });
  }
  engine::SetShown(_obj_new, isNew);
}

// An entry row may still have its hidden block bound, so the flag decides here and not the
// pointer.
StoreContent* ScenarioMainUnit2::GetStoreContent() const {
  return _is_store_content ? _store_content.get() : nullptr;
}

// Walks down through nested blocks. A block of length 100 holding two blocks of length 40 and one
// entry gives 100 + 40 + 40 + 0 = 180. Parts with no object, or whose object lacks this row
// component, add nothing.
float ScenarioMainUnit2::GetStoreContentLength() const {
  const StoreContent* block = GetStoreContent();
  if (!block) return 0.0f;
  float length = block->GetLength();
  for (const StoreContent::Content& part : block->GetContentList()) {
    if (const auto* row = part._obj ? part._obj->GetComponent<ScenarioMainUnit2>() : nullptr)
      length += row->GetStoreContentLength();
  }
  return length;
}

PITCH_REGISTER_COMPONENT(ScenarioMainUnit2)
PITCH_REGISTER_COMPONENT(ScenarioMainUnitButton)

}  // namespace Scenario
