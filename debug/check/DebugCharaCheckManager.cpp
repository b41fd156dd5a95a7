/*
 * Builds one object per test sprite under a common parent and lets a row of buttons switch between
 * them. Initialize does the building once for page 0 and ends by choosing the first sprite;
 * afterwards each button press goes to UpdateChara. Sprites, buttons and texts are matched purely
 * by their index, so the lists must keep the same order.
 */
#include "debug/check/DebugCharaCheckManager.h"

#include <charconv>
#include <string>

#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControl.h"

PITCH_REGISTER_COMPONENT(DebugCharaCheckManager)

void RegisterDebugCharaCheckComponents() {
  PITCH_LINK_COMPONENT(DebugCharaCheckManager);
}

namespace {

// from_chars leaves the value untouched when the text is not a number, so such a text gives a
// scale of 1.
float ParseScale(std::string_view text) {
  float value = 1.0f;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

void DebugCharaCheckManager::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("scroll", _scroll);
  _page = reader.GetInt("page", _page);
  reader.Bind("charaParent", _obj_chara);
  reader.BindList("buttons", _button_list);
  reader.BindList("texts", _text_list);
}

void DebugCharaCheckManager::Init() {
  Initialize(_page);
}

void DebugCharaCheckManager::Initialize(int32_t page) {
  Common::Log2(_page_init.contains(page) ? "page set up" : "page new", 0);
  // Only page 0 has content, and a second call must not create the sprites again.
  if (page != 0 || _page_init.contains(page)) return;
  _page_init[page] = true;
  const engine::SceneObject* layer_page = _scroll ? _scroll->GetSelectList() : nullptr;
  for (size_t i = 0; i < kTestSprites.size(); ++i) {
    const TestSprite& test = kTestSprites[i];
    engine::SceneObject* obj = engine::CreateObject(std::string(test.name));
    if (layer_page) Common::SetLayer(obj, layer_page);
    obj->SetParent(_obj_chara.get());
    // Set in world terms after the parent is set, so the sprite ends up at 90 degrees whatever the
    // parent's own rotation.
    obj->SetWorldEulerZ(90.0f);
    const float s = ParseScale(test.scale);
    // The scale is the inverse of the texture's enlargement: 1.6 * 0.625 = 1 and 2 * 0.5 = 1,
    // which makes the drawn sizes equal.
    obj->SetLocalScale({s, s, 1.0f});
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(
        SpriteManager::SetSprite(std::string(kTexturePath) + std::string(test.name), int32_t{0}));
    SpriteManager::SetSortingLayer(obj, "Scroll");
    SpriteManager::SetSortingOrder(obj, 0);
    // A layout may have fewer texts or buttons than sprites, or empty slots; those are skipped.
    if (i < _text_list.size() && _text_list[i]) _text_list[i]->SetText(test.name);
    if (i < _button_list.size() && _button_list[i])
      _button_list[i]->SetDecisionState(ButtonAction::State::NONE);
    _obj_list.emplace_back(obj);
  }
  for (size_t i = 0; i < _button_list.size(); ++i)
    if (_button_list[i])
      _button_list[i]->SetActionFunction([this, i] { UpdateChara(static_cast<int32_t>(i)); });
  UpdateChara(0);
}

void DebugCharaCheckManager::UpdateChara(int32_t index) {
  // The loop follows the button list, so a sprite is switched only if it has a button slot. The
  // chosen button is flagged invalid and the others are cleared.
  for (size_t i = 0; i < _button_list.size(); ++i) {
    const bool chosen = static_cast<int32_t>(i) == index;
    if (i < _obj_list.size() && _obj_list[i]) _obj_list[i]->SetActive(chosen);
    if (_button_list[i]) _button_list[i]->_invalid_flg = chosen;
  }
}
