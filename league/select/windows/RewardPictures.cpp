/*
 * Starts the asset loads for a reward's pictures and sets the reward's icon, both from the same
 * node ids. The loads are only started, under the caller's key; nothing here waits for them.
 */
#include "league/select/windows/RewardPictures.h"

#include "assets/load/GameAssetMgr.h"
#include "data/item/ItemData.h"
#include "data/league/reward/RewardNode.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/SceneObject.h"

namespace League2Select {

void StartLoadRewardPictures(engine::Component* runner, const RewardNode& node,
                             const std::string& ctrl_key) {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  const auto ids = node.CreateIconIdAry();
  switch (node._type) {
    case RewardNode::TYPE_CHARA:
      assets->StartLoadAsset_CharaIcon(runner, ids[0], ids[1], ids[2], ctrl_key);
      assets->StartLoadAsset_Chara(runner, ids[0], ids[1], ids[2], ctrl_key);
      break;
    // These three share one route, so the first id has to be an item id for each of them.
    case RewardNode::TYPE_ITEM:
    case RewardNode::TYPE_G:
    case RewardNode::TYPE_VC:
      // The bundles are named by the item's picture id.
      assets->StartLoadAsset_Item(runner, ItemManager::GetImageId_fromItemId(ids[0]), ctrl_key);
      break;
    default:
      break;
  }
}

ObjectIcon* SetRewardIcon(engine::SceneObject* icon_obj, const RewardNode& node,
                          ObjectIconKinds::SIZE size, ObjectIconKinds::FRAME frame) {
  if (!icon_obj) return nullptr;
  auto* icon = icon_obj->GetOrAddComponent<ObjectIcon>();
  const auto ids = node.CreateIconIdAry();
  // The cast relies on the node's icon type numbers matching ObjectIconKinds::TYPE; a change to
  // one must be carried over to the other.
  icon->SetIcon(static_cast<ObjectIconKinds::TYPE>(node.GetObjIconType()), size, ids[0], ids[1],
                ids[2], frame);
  return icon;
}

}  // namespace League2Select
