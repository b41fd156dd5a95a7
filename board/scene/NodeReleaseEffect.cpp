#include "board/scene/NodeReleaseEffect.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/item/ItemData.h"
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

std::string Counted(int64_t item_id, int64_t num) {
  return ItemName(item_id) + "\u00d7" + std::to_string(num);
}

}  // namespace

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
    case 8:
      return "Stamina +" + std::to_string(item._num);
    case 10:
      return Counted(13, item._num);
    default:
      return {};
  }
}

void NodeReleaseEffect::SetItemText(const ObjectManager::ObjectData* item, bool sent) {
  if (_itemText2) _itemText2->SetText(item ? GetItemObjectName(*item) : std::string());
  if (_itemText1) _itemText1->SetText(item ? "Released!" : std::string());
  if (_presentTextObj) _presentTextObj->SetActive(sent);
}

void NodeReleaseEffect::OnEnable() {
  _shown = 0.0f;
}

void NodeReleaseEffect::Update() {
  _shown += engine::Time::deltaTime();
  if (_shown >= SHOW_SECONDS) gameObject()->SetActive(false);
}

void NodeReleaseEffect::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_itemText1", _itemText1);
  reader.Bind("_itemText2", _itemText2);
  reader.Bind("_presentTextObj", _presentTextObj);
}

PITCH_REGISTER_COMPONENT(NodeReleaseEffect)

}  // namespace LumenBoard
