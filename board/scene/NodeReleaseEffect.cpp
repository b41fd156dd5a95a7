/*
 * Fills and times the panel shown when a node is released. SetItemText picks the heroine group or
 * the item group from the reward's type, and takes its texts from two helpers: GetItemObjectName
 * for the name and CategoryType for the category. Enabling the object restarts a timer, and Update
 * switches the object off once the time is up, so it can be reused for the next release. Parts
 * missing from the layout are skipped.
 */
#include "board/scene/NodeReleaseEffect.h"

#include "assets/load/GameAssetMgr.h"
#include "board/BoardHooks.h"
#include "board/scene/LumenBoardManager.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Time.h"

namespace LumenBoard {

namespace {

std::string ItemName(int64_t item_id) {
  const auto row = ItemManager::GetItemData(static_cast<int32_t>(item_id));
  return row ? row->_item_name : std::string();
}

// Joins name and amount with a multiplication sign: an item named Gem with 3 gives Gem×3. An
// unknown item leaves just the sign and the number.
std::string Counted(int64_t item_id, int64_t num) {
  return ItemName(item_id) + "\u00d7" + std::to_string(num);
}

}  // namespace

// The type decides what the id means: a packed heroine id for 1, an item id for 2 and 7, a
// scenario id for 6. Types 3, 5 and 10 ignore the id and use the fixed items 4, 1 and 13.
std::string NodeReleaseEffect::GetItemObjectName(const ObjectManager::ObjectData& item) {
  switch (item._type) {
    case 1: {
      const Dict packed = StdChara::CharaFormat(static_cast<int32_t>(item._id));
      const auto master = GameLib::GameMgr::GetCharaMasterData(packed.Find("chara_id")->AsInt32());
      return master && master->_name ? *master->_name : std::string();
    }
    case 2:
    case 7:
      return Counted(item._id, item._num);
    case 3:
      return Counted(4, item._num);
    case 5:
      return Counted(1, item._num);
    case 6: {
      const auto& title = BoardHooks::Get().scenario_head_title;
      // The title comes through a hook that may be unset or find nothing; both cases end in an
      // empty name.
      const auto found = title ? title(std::to_string(item._id)) : std::nullopt;
      return found ? *found : std::string();
    }
    case 8:
      return "Stamina +" + std::to_string(item._num);
    case 10:
      return Counted(13, item._num);
    default:
      return {};
  }
}

// The reverse of the fixed ids in GetItemObjectName: type 2 with id 13 becomes 10, id 4 becomes 3
// and id 1 becomes 5. Type 2 with id 20 stays 2, and other types pass through unchanged.
int32_t NodeReleaseEffect::CategoryType(const ObjectManager::ObjectData& item) {
  if (item._type != 2) return item._type;
  return item._id == 13 ? 10 : item._id == 4 ? 3 : item._id == 1 ? 5 : item._type;
}

void NodeReleaseEffect::SetItemText(const LumenBoardManager& manager,
                                    const ObjectManager::ObjectData* item, bool sent) {
  const std::string name = item ? GetItemObjectName(*item) : std::string();
  const bool chara = item && item->_type == 1;
  // Both groups are set on each call, so a group left on by an earlier reward can't stay beside
  // the new one.
  if (_characterObj) _characterObj->SetActive(chara);
  if (_itemObj) _itemObj->SetActive(!chara);
  if (chara) {
    // The packed id splits into heroine, pose and costume, which together select the outfit name
    // and the icon.
    const StdChara::CharaPoseCostume who = StdChara::SplitPackedId(static_cast<int32_t>(item->_id));
    const auto costume =
        GameLib::GameMgr::GetCharaAppearanceDataM(who._charaId, who._pose, who._costume);
    if (_characterText1) _characterText1->SetText(name);
    if (_characterText2) _characterText2->SetText(costume ? costume->_name : std::string());
    if (_characterPresentTextObj) _characterPresentTextObj->SetActive(sent);
    if (_icon)
      _icon->SetSprite(GameLib::GameAssetMgr::GetInstance()->Load2_chara_icon(
          who._charaId, who._pose, who._costume));
    return;
  }
  // Null is written as empty text, which also wipes what the previous release showed.
  if (_itemText1) _itemText1->SetText(item ? manager.GetItemCategory(CategoryType(*item)) : "");
  if (_itemText2) _itemText2->SetText(name);
  if (_presentTextObj) _presentTextObj->SetActive(sent);
  // A heroine item of the position kind goes to her affinities, not the present box.
  const auto row = item && item->_type == 7
                       ? ItemManager::GetItemData(static_cast<int32_t>(item->_id))
                       : nullptr;
  const bool position =
      row && row->_item_category == static_cast<int32_t>(ItemManager::CATEGORY::CHARA_TYPE);
  if (_itemPresentText) _itemPresentText->SetText(position ? POSITION_TEXT : PRESENT_TEXT);
}

// Without this reset a second showing would start at the old total and close on its first update.
void NodeReleaseEffect::OnEnable() {
  _shown = 0.0f;
}

// Adds up frame times: at 0.5 seconds a frame, the third update reaches 1.5 and hides the object.
void NodeReleaseEffect::Update() {
  _shown += engine::Time::deltaTime();
  if (_shown >= SHOW_SECONDS) gameObject()->SetActive(false);
}

void NodeReleaseEffect::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _characterObj, _itemObj, _itemText1, _itemText2, _presentTextObj,
                   _itemPresentText, _icon, _characterText1, _characterText2,
                   _characterPresentTextObj);
}

PITCH_REGISTER_COMPONENT(NodeReleaseEffect)

}  // namespace LumenBoard
