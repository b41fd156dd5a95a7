/*
 * Fills and shows the window in which the user picks how a story goes on. The window's Init turns
 * each option record into a unit's text, picture, scenario id and taken mark, with `_type`
 * deciding whether text or an item is shown. A unit then works alone: its button asks the active
 * AdvManager to load the chosen scenario, passing the option's index along. Init only fills the
 * units; On is the call that pauses the interface and shows the window.
 */
#include "story/player/ConfirmAdvSelect.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "assets/load/Resource.h"
#include "data/item/ItemData.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/text/Utf8.h"
#include "foundation/component/Pauser.h"
#include "story/player/AdvManager.h"
#include "story/player/StdAdv.h"
#include "ui/control/ButtonAction.h"

namespace Adv {

// --- one option ---------------------------------------------------------------------------

std::string ConfirmAdvSelectUnit::FormatText(const std::string& text) {
  // Places count characters, not bytes: the label before " - " may be a wide letter.
  const std::vector<std::string_view> characters = engine::SplitCharacters(text);
  // Shorter texts cannot hold a label and come back untouched, trailing blanks included.
  if (characters.size() < 4) return text;
  std::string shaped = text;
  if (characters[1] == " " && characters[2] == "-" && characters[3] == " ") {
    // Erasing works on bytes, so the label's own size is added to the three ASCII characters after
    // it: "A - Yes " loses 4 bytes and becomes "Yes", while a three-byte label loses 6.
    shaped.erase(0, characters[0].size() + 3);
  }
  const auto last = shaped.find_last_not_of(" \t\r\n");
  // When only blanks are left, nothing but an empty string remains.
  shaped.erase(last == std::string::npos ? 0 : last + 1);
  return shaped;
}

void ConfirmAdvSelectUnit::Init(const std::string& adv_id, int32_t select_index,
                                const std::string& text, std::shared_ptr<engine::Sprite> sprite,
                                engine::SceneObject* /*parent*/) {
  _adv_id = adv_id;
  _select_index = select_index;
  if (_text) _text->SetText3(FormatText(text), LINE_LENGTH);
  // Has to follow SetText3, because it looks for a line break in the text just set.
  SetPosition();
  if (_obj_icon) {
    if (auto* renderer = _obj_icon->GetComponent<engine::SpriteRenderer>()) {
      renderer->SetSprite(std::move(sprite));
    }
  }
  SetAlready(false);
  if (_button) {
    // The action holds a checked reference instead of a bare `this`, so a press after the unit is
    // gone does nothing. Without an active player it does nothing either.
    engine::ObjRef<ConfirmAdvSelectUnit> self(this);
    _button->SetActionFunction([self] {
      if (!self) return;
      if (AdvManager* player = AdvManager::Active()) {
        player->LoadLevel(StdAdv::SCENE_NAME, self->_select_index, self->_adv_id);
      }
    });
  }
}

// Only a text with a line break gets the tighter spacing and the shifted place; a one-line text
// keeps the layout it has.
void ConfirmAdvSelectUnit::SetPosition() {
  if (!_text || _text->_text.find('\n') == std::string::npos) return;
  if (engine::TextLabel* label = _text->textMesh()) label->SetLineSpacing(TWO_LINE_SPACING);
  _text->gameObject()->SetLocalPosition(TWO_LINE_POSITION);
}

void ConfirmAdvSelectUnit::SetAlready(bool already) {
  if (_obj_already) _obj_already->SetActive(already);
  if (_obj_not_yet) _obj_not_yet->SetActive(!already);
}

void ConfirmAdvSelectUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _text, _obj_icon, _button, _obj_not_yet, _obj_already);
}

PITCH_REGISTER_COMPONENT(ConfirmAdvSelectUnit)

// --- the window ---------------------------------------------------------------------------

void ConfirmAdvSelect::Init(const std::vector<Dict>& options, int32_t select_state) {
  // Stops at the shorter of the two lists: surplus options are dropped and surplus units are left
  // as they are. An unbound unit is skipped without shifting the indices of the others.
  for (std::size_t i = 0; i < options.size() && i < _unit.size(); ++i) {
    if (!_unit[i]) continue;
    const Dict& option = options[i];
    const Value* id = option.Find("adv_id");
    const Value* text = option.Find("text");
    const Value* item = option.Find("item_id");
    std::string shown = text ? text->ToText() : std::string();
    std::shared_ptr<engine::Sprite> picture;
    if (_type == TYPE::ITEM) {
      const int32_t item_id = item ? item->AsInt32(-1) : -1;
      const auto data = ItemManager::GetItemData(item_id);
      // In an item window the item's name replaces the option's own text; an item without data
      // shows an empty name.
      shown = data ? data->_item_name : std::string();
      picture = SpriteManager::SetSprite(Resource::GetScenarioItem(item_id));
    }
    _unit[i]->Init(id ? id->ToText() : std::string(), static_cast<int32_t>(i), shown,
                   std::move(picture), gameObject());
    // A state of 5, binary 101, marks the first and third options as taken and leaves the second
    // unmarked.
    _unit[i]->SetAlready((select_state >> i) & 1);
  }
}

// Pauses "Interface" as well as "ScrollInterface"; the name dialog pauses just the latter.
void ConfirmAdvSelect::On() {
  Pauser::Pause("ScrollInterface");
  Pauser::Pause("Interface");
  gameObject()->SetActive(true);
}

void ConfirmAdvSelect::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  // Init depends on this value, so the properties have to be read before the options are filled
  // in. Without the property the window shows texts.
  _type = static_cast<TYPE>(reader.GetInt("_type", 0));
  reader.BindList("_unit", _unit);
}

PITCH_REGISTER_COMPONENT(ConfirmAdvSelect)

}  // namespace Adv
