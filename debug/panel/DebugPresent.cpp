/*
 * Builds one present request from the _query_ fields, which the buttons and lists write and
 * SendPresents reads. OnGUI draws the controls and acts on a press in the same pass, so the
 * choices live in those fields between passes. The object type decides which lists are drawn and
 * whether the count field appears. _query_object_extra has two meanings: the rarity of a
 * character, or the chara id of the heroine who gets a heroine item. Preview looks the composition
 * up in the game's data, and DrawPreview offers the send button only when that gives a text.
 */
#include "debug/panel/DebugPresent.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "debug/panel/DebugSend.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"

PITCH_REGISTER_COMPONENT(DebugPresent)

namespace {

// Row height in design units. The scroll steps computed as 350 / 7 and 250 / 5 equal this 50, so a
// change here has to be matched in those views.
constexpr float kRow = 50.0f;
// The lists' vertical bar, in screen pixels whatever the scale.
constexpr float kBarWidth = 20.0f;
constexpr const char* kTimes = " \xC3\x97 ";
// Captions of the scroll buttons: kUp and kDown for small steps, kUpPage and kDownPage for the
// main list's jumps of seven rows.
constexpr const char* kUp = "\xE2\x96\xB2";
constexpr const char* kDown = "\xE2\x96\xBC";
constexpr const char* kUpPage = "\xE2\x96\xB3";
constexpr const char* kDownPage = "\xE2\x96\xBD";

bool IsPlayer(int32_t chara_id) {
  return StdChara::GetCharaType(chara_id) == StdChara::CHARA_TYPE::PLAYER;
}

// An unknown id or a row without a name gives an empty text, so callers can append the result
// without a check.
std::string CharaName(int32_t chara_id) {
  const auto master = GameLib::GameMgr::GetCharaMasterData(chara_id);
  return master && master->_name ? *master->_name : std::string();
}

// Looks up by chara id, not by the key of the account's card map; null as well while there is no
// game manager.
std::shared_ptr<StdChara::CharaDataEx> Card(int32_t chara_id) {
  const auto manager = GameLib::GameMgr::GetInstance();
  return manager ? manager->GetCharaData_fromCharaId(chara_id) : nullptr;
}

}  // namespace

void DebugPresent::ReadProperties(const engine::PropertyReader& reader) {
  DebugCaptionPanel::ReadProperties(reader);
  _url = reader.GetString("url", _url);
}

// Splits the composed id into heroine, pose and costume, then finds the costume under the key made
// of the last two. An unreadable id, an unknown heroine or an unknown costume gives an empty text.
std::string DebugPresent::CharaPreview() {
  const auto id = NumberText::ParseInt32(_query_object_id);
  if (!id) return {};
  const Dict split = StdChara::CharaFormat(*id);
  const int32_t chara_id = split.Find("chara_id")->AsInt32();
  const auto& names = StdChara::RARITY_NAME();
  const auto rarity = names.find(static_cast<StdChara::RARITY>(_query_object_extra));
  // Changes the field itself, not just the preview, so the 2 is also what gets sent. This catches
  // a chara id left in the field by the heroine item list when RARITY_NAME has no entry for it.
  if (_query_object_extra == -1 || rarity == names.end()) _query_object_extra = 2;
  if (!GameLib::GameMgr::GetCharaMasterData(chara_id)) return {};
  const auto cloth = GameLib::GameMgr::GetAppearanceData(
      chara_id,
      StdChara::CharaFormat(split.Find("pose")->AsInt32(), split.Find("costume")->AsInt32()));
  if (!cloth) return {};
  return CharaName(chara_id) + "(" + cloth->_name + ")\r\n\xE3\x80\x90" +
         names.at(static_cast<StdChara::RARITY>(_query_object_extra)) + "\xE3\x80\x91";
}

std::string DebugPresent::Preview() {
  if (_query_present_type != 0 && _query_present_type != 1) return {};
  std::string text;
  if (_query_object_type == kObjectChara) {
    text = CharaPreview();
  } else if (_query_object_type == kObjectItem || _query_object_type == kObjectCharaItem) {
    const auto id = NumberText::ParseInt32(_query_object_id);
    const auto item = id ? ItemManager::GetItemData(*id) : nullptr;
    if (!item) return {};
    text = item->_item_name + kTimes + std::to_string(_query_object_num);
    if (_query_object_type == kObjectCharaItem) {
      // Without a card of that heroine in the account there is no preview, and with it no send
      // button.
      const auto card = Card(_query_object_extra);
      if (!card) return {};
      text = "[" + CharaName(card->_chara_id) + "]" + text;
    }
  }
  // Has to come before the type prefix is added: with the prefix the text would not be empty, and
  // DrawPreview would offer to send an object that was not found.
  if (text.empty()) return {};
  return std::string(_query_present_type != 0 ? "[Ops]" : "[Normal]") + "\r\n" + text;
}

std::vector<int32_t> DebugPresent::RarityButtons() const {
  if (_query_object_type != kObjectChara) return {};
  const auto id = NumberText::ParseInt32(_query_object_id);
  if (!id ||
      !GameLib::GameMgr::GetCharaMasterData(StdChara::CharaFormat(*id).Find("chara_id")->AsInt32()))
    return {};
  // With a top rarity of 5 the places become 2, 3, 4, 5, -1, -1, -1. A missing or unreadable
  // constant counts as 0 and leaves all seven places empty.
  const auto constant = GameLib::Def::GetConstData("MAX_CHARA_RARITY");
  const int32_t top = constant ? NumberText::ParseInt32(*constant).value_or(0) : 0;
  std::vector<int32_t> places;
  for (int32_t rarity : kRarities) places.push_back(rarity <= top ? rarity : -1);
  return places;
}

// The id is reset because it means something different for each type: item 12 must not be read as
// a character id after a switch. A character's count goes back to 1 since OnGUI hides the count
// field for that type, and an earlier item count would otherwise be sent unseen.
void DebugPresent::ChooseObjectType(int32_t object_type) {
  _query_object_type = object_type;
  _query_object_id = "-1";
  if (object_type == kObjectChara) _query_object_num = 1;
}

void DebugPresent::ChooseItem(int32_t item_id) {
  _query_object_id = std::to_string(item_id);
}

void DebugPresent::ChooseChara(int32_t chara_id) {
  _query_object_id = std::to_string(chara_id);
}

// Leaves the item id alone: a heroine item takes one press in the main list for the heroine and
// one in the side list for the item, in either order.
void DebugPresent::ChooseCard(int32_t chara_id) {
  _query_object_extra = chara_id;
}

// Writes the joined id that CharaPreview splits again. The heroine stays part of it, so the side
// list goes on showing her costumes after the press.
void DebugPresent::ChooseCloth(const CharaAppearanceDataM& cloth) {
  _query_object_id = StdChara::CharaFormat(cloth._chara_id, cloth._pose, cloth._costume);
}

// Emptying the field therefore puts 1 back, which the next pass shows. Zero and negative numbers
// are whole numbers too and are kept.
void DebugPresent::SetCountText(const std::string& text) {
  _query_object_num = NumberText::ParseInt32(text).value_or(1);
}

// The step is whatever DrawMainList last computed; before its first run it is the initial 10
// pixels.
void DebugPresent::ScrollMain(int steps) {
  const float moved = scrollViewVector_main.y + scrol_spped * static_cast<float>(steps);
  scrollViewVector_main.y = steps < 0 ? std::max(0.0f, moved) : moved;
}

// Sends the fields as they stand. A caller other than the button should run Preview first: it
// tells whether the object exists and corrects a character's rarity.
void DebugPresent::SendPresents() {
  Dict fields{{"present_type", _query_present_type}, {"object_type", _query_object_type},
              {"object_id", _query_object_id},       {"object_num", _query_object_num},
              {"object_extra", _query_object_extra}, {"message", "[Debug Commands]"}};
  DebugSend::Queued(_url, fields);
}

// The request carries no fields, so the present being composed has no bearing on it.
void DebugPresent::DeletePresents() {
  Common::Log2("push button, bro!!!!", 1);
  DebugSend::Queued(kDeletePath, Dict{});
}

// Leaves out what CharaItems offers, so an item that needs a heroine cannot be picked without one.
// Null entries go too, because DrawMainList reads each item's name without a check.
DebugPresent::ItemDict DebugPresent::MainItems() {
  ItemDict items = ItemManager::GetItemDataArray();
  std::erase_if(items, [](const auto& entry) {
    return entry.first == kRarityItemId || !entry.second ||
           entry.second->_item_category == static_cast<int32_t>(ItemManager::CATEGORY::CHARA_TYPE);
  });
  return items;
}

DebugPresent::ItemDict DebugPresent::CharaItems() {
  ItemDict items = ItemManager::GetData_fromCategory(ItemManager::CATEGORY::CHARA_TYPE, 0, false);
  // The rarity item is added by hand, as MainItems removes it by id; the map keeps it single if
  // the category already holds it.
  if (const auto rarity_item = ItemManager::GetItemData(kRarityItemId))
    items[kRarityItemId] = rarity_item;
  return items;
}

// Hides a costume without stage data or whose first stage has the adv id "-1". The empty test must
// stay first, since front() on an empty list is undefined.
bool DebugPresent::IsShownCloth(const CharaAppearanceDataM& cloth) {
  return !cloth._stage_data.empty() && cloth._stage_data.front()._adv_id != "-1";
}

// The buttons follow one another without gaps, while content_rows sets the scrollable height.
// Callers that filter pass the unfiltered count, so blank space can follow the last button. The
// callback runs before this returns and is not kept, which is why the callers' lambdas may capture
// their local lists by reference.
template <class Press>
void DebugPresent::DrawRows(const engine::Rect& view, float content_width, size_t content_rows,
                            engine::Vec2& scroll, const std::vector<std::string>& texts,
                            Press pressed) {
  const engine::GuiStyle style = Style(24);
  engine::GuiScrollBars bars;
  bars.vertical = kBarWidth;
  // The content starts at the view's own corner, so the buttons use the same coordinates as the
  // view: row 3 lies at view.y + 150. The returned position is stored to carry the scrolling into
  // the next pass.
  scroll = engine::Gui::BeginScrollView(
      Rect(view.x, view.y, view.w, view.h), scroll,
      Rect(view.x, view.y, content_width, kRow * static_cast<float>(content_rows)), bars);
  for (size_t k = 0; k < texts.size(); ++k)
    if (engine::Gui::Button(Rect(view.x + 10, view.y + kRow * static_cast<float>(k), 250, kRow),
                            texts[k], style))
      pressed(k);
  engine::Gui::EndScrollView();
}

void DebugPresent::OnGUI() {
  const float x = static_cast<float>(_x), y = static_cast<float>(_y);
  DrawCaption(x, y, 90);
  // Drawn ahead of the type buttons and lists, so a choice made further down shows in the preview
  // from the next pass on.
  DrawPreview(x, y);
  const engine::GuiStyle style = Style(24);
  if (engine::Gui::Button(Rect(x + 30, y + 70, 120, 60), "Normal", style)) _query_present_type = 0;
  if (engine::Gui::Button(Rect(x + 160, y + 70, 120, 60), "Ops", style)) _query_present_type = 1;
  if (engine::Gui::Button(Rect(x + 400, y, 120, 60), "Item", style)) ChooseObjectType(kObjectItem);
  if (engine::Gui::Button(Rect(x + 530, y, 120, 60), "Character", style))
    ChooseObjectType(kObjectChara);
  if (engine::Gui::Button(Rect(x + 660, y, 120, 60), "Character Item", style))
    ChooseObjectType(kObjectCharaItem);
  // Must run before the arrows below, as it sets the row step that ScrollMain multiplies.
  DrawMainList(x, y);
  const engine::GuiStyle arrows = Style(32);
  if (engine::Gui::Button(Rect(x + 410, y + 445, 70, 60), kUp, arrows)) ScrollMain(-1);
  if (engine::Gui::Button(Rect(x + 505, y + 445, 70, 60), kDown, arrows)) ScrollMain(1);
  if (engine::Gui::Button(Rect(x + 315, y + 445, 70, 60), kUpPage, arrows)) ScrollMain(-7);
  if (engine::Gui::Button(Rect(x + 600, y + 445, 70, 60), kDownPage, arrows)) ScrollMain(7);
  DrawSideList(x, y);
  if (_query_object_type != kObjectChara) {
    engine::GuiStyle field = Style(32);
    field.alignment = engine::TextAnchor::LowerRight;
    if (auto typed = engine::Gui::TextField(Rect(x + 50, y + 160, 200, 60),
                                            std::to_string(_query_object_num), 10, field))
      SetCountText(*typed);
  }
  if (engine::Gui::Button(Rect(x + 20, y + 445, 280, 60), "Delete Presents (Chara only)", style))
    DeletePresents();
}

// Preview runs first because it may correct the rarity. The rarity buttons are drawn even when the
// text is empty, for instance for a known heroine whose costume is not found.
void DebugPresent::DrawPreview(float x, float y) {
  const std::string text = Preview();
  const std::vector<int32_t> rarities = RarityButtons();
  const auto& names = StdChara::RARITY_NAME();
  for (size_t k = 0; k < rarities.size(); ++k) {
    // An empty place is skipped but still counts for the height: place k sits at y + 140 + 50 k.
    if (rarities[k] < 0) continue;
    const auto name = names.find(static_cast<StdChara::RARITY>(rarities[k]));
    if (engine::Gui::Button(Rect(x + 95, y + 140 + 50 * static_cast<float>(k), 120, 40),
                            name == names.end() ? std::string() : name->second, Style(24)))
      _query_object_extra = rarities[k];
  }
  if (text.empty()) return;
  engine::GuiStyle style = Style(24);
  style.alignment = engine::TextAnchor::UpperLeft;
  engine::Gui::Label(Rect(x + 660, y + 350, 200, 20), text, style);
  if (engine::Gui::Button(Rect(x + 1000, y + 420, 120, 75), "Send Presents", Style(24)))
    SendPresents();
}

void DebugPresent::DrawMainList(float x, float y) {
  const engine::Rect view(x + 350, y + 70, 320, 350);
  // Rect turns design units into screen pixels, so a seventh of the 350 unit view is one row in
  // the pixels the scroll position uses; at half scale that is 25.
  scrol_spped = Rect(view.x, view.y, view.w, view.h).h / 7.0f;
  // The three kinds of list share this position, and a change of type does not reset it.
  engine::Vec2& scroll = scrollViewVector_main;
  if (_query_object_type == kObjectChara) {
    const auto table = GameLib::GameMgr::GetCharaMasterDataArray();
    std::vector<int32_t> ids;
    std::vector<std::string> texts;
    if (table)
      for (const auto& [id, row] : *table) {
        if (!row || !IsPlayer(id)) continue;
        // ids and texts grow together, so the row index of a press finds its id even though
        // skipped entries leave no row.
        ids.push_back(id);
        texts.push_back("[" + StdChara::FormatDigits(id, 4) + "]" + row->_name.value_or(""));
      }
    DrawRows(view, 220, table ? table->size() : 0, scroll, texts,
             [&](size_t k) { ChooseChara(ids[k]); });
  } else if (_query_object_type == kObjectCharaItem) {
    const auto manager = GameLib::GameMgr::GetInstance();
    std::vector<int32_t> ids;
    std::vector<std::string> texts;
    size_t cards = 0;
    if (manager) {
      cards = manager->GetCharaDataArray().size();
      for (const auto& [man_id, card] : manager->GetCharaDataArray()) {
        if (!card || !IsPlayer(card->_chara_id)) continue;
        // Keeps the chara id rather than the map's key, because the preview finds the card by
        // chara id.
        ids.push_back(card->_chara_id);
        texts.push_back(CharaName(card->_chara_id));
      }
    }
    DrawRows(view, 220, cards, scroll, texts, [&](size_t k) { ChooseCard(ids[k]); });
  } else if (_query_object_type == kObjectItem) {
    std::vector<int32_t> ids;
    std::vector<std::string> texts;
    for (const auto& [id, item] : MainItems()) {
      ids.push_back(id);
      texts.push_back(item->_item_name);
    }
    DrawRows(view, 220, ItemManager::GetItemDataArray().size(), scroll, texts,
             [&](size_t k) { ChooseItem(ids[k]); });
  }
}

// Only characters and heroine items have a second list. The costumes follow the heroine in the
// current id, so none appear until that id leads to one with appearance data.
void DebugPresent::DrawSideList(float x, float y) {
  const engine::GuiStyle arrows = Style(32);
  if (_query_object_type == kObjectChara) {
    const auto id = NumberText::ParseInt32(_query_object_id);
    if (!id) return;
    const auto cloths = GameLib::GameMgr::GetAppearanceDataArray(
        StdChara::CharaFormat(*id).Find("chara_id")->AsInt32());
    if (!cloths || cloths->empty()) return;
    scrol_spped_sub = Rect(x + 700, y + 70, 320, 250).h / 5.0f;
    std::vector<std::shared_ptr<const CharaAppearanceDataM>> shown;
    std::vector<std::string> texts;
    for (const auto& [key, cloth] : *cloths)
      if (cloth && IsShownCloth(*cloth)) {
        // Holding the pointers keeps list and texts in step: row k is the k-th shown costume, not
        // the k-th of the table.
        shown.push_back(cloth);
        texts.push_back(cloth->_name);
      }
    DrawRows(engine::Rect(x + 700, y + 70, 320, 250), 220, cloths->size(), scrollViewVector_sub,
             texts, [&](size_t k) { ChooseCloth(*shown[k]); });
    const float bottom = kRow * static_cast<float>(cloths->size());
    if (engine::Gui::Button(Rect(x + 750, y + 340, 70, 60), kUp, arrows))
      scrollViewVector_sub.y = std::max(0.0f, scrollViewVector_sub.y - scrol_spped_sub);
    if (engine::Gui::Button(Rect(x + 870, y + 340, 70, 60), kDown, arrows))
      scrollViewVector_sub.y = std::min(bottom, scrollViewVector_sub.y + scrol_spped_sub);
  } else if (_query_object_type == kObjectCharaItem) {
    const ItemDict items = CharaItems();
    std::vector<int32_t> ids;
    std::vector<std::string> texts;
    for (const auto& [item_id, item] : items) {
      ids.push_back(item_id);
      texts.push_back(item->_item_name);
    }
    DrawRows(engine::Rect(x + 700, y + 70, 300, 250), 150, items.size(), scrollViewVector_sub,
             texts, [&](size_t k) { ChooseItem(ids[k]); });
    const float bottom = kRow * static_cast<float>(items.size());
    // A repeat button reports for as long as it is held, hence the small step of 10 pixels a pass
    // instead of a whole row.
    if (engine::Gui::RepeatButton(Rect(x + 1020, y + 70, 100, 100), kUp, arrows))
      scrollViewVector_sub.y = std::max(0.0f, scrollViewVector_sub.y - 10.0f);
    if (engine::Gui::RepeatButton(Rect(x + 1020, y + 220, 100, 100), kDown, arrows))
      scrollViewVector_sub.y = std::min(bottom, scrollViewVector_sub.y + 10.0f);
  }
}
