/*
 * Requests the pictures and voice lines that the result scene needs, under a control key given by
 * the caller or, for the whole scene, ASSET_CTRL_KEY. Rewards and listed objects are first reduced
 * to an icon type and ids, and one helper then turns these into a character or item request.
 * LoadResultPictures walks the scene's data, sending rewards and objects through that path and
 * asking for captains, players and the skip ticket directly. Picture requests are only started
 * here; the one thing the coroutine waits for is the MVP's lines.
 */
#include "league/result/ResultPreloads.h"

#include <array>

#include "assets/load/GameAssetMgr.h"
#include "navi/navi/NaviChara.h"
#include "core/game/GameMgr.h"
#include "data/item/ItemData.h"
#include "data/league/reward/RewardNode.h"
#include "data/object/ObjectData.h"
#include "data/object/ObjectManager.h"
#include "display/icon/ObjectIconKinds.h"
#include "engine/io/Log.h"
#include "league/result/Main_League2Result.h"

namespace League2Result {

namespace {

void LoadIconPicture(engine::Component* requester, ObjectIconKinds::TYPE type, int32_t id,
                     int32_t pose, int32_t costume, bool with_portrait, const std::string& key) {
  GameLib::GameAssetMgr* assets = GameLib::GameAssetMgr::GetInstance().get();
  // PictureOf decides which picture the icon type stands for and under which id, so the load
  // follows the same mapping as the icon types. A result that is neither character nor item
  // requests nothing.
  const ObjectIconKinds::IconPicture picture = ObjectIconKinds::PictureOf(type, id);
  using Kind = ObjectIconKinds::IconPicture::Kind;
  if (picture.kind == Kind::Chara) {
    assets->StartLoadAsset_CharaIcon(requester, picture.id, pose, costume, key);
    if (with_portrait) assets->StartLoadAsset_Chara(requester, picture.id, pose, costume, key);
  } else if (picture.kind == Kind::Item) {
    // The bundles are named by the item's picture id.
    assets->StartLoadAsset_Item(requester, ItemManager::GetImageId_fromItemId(picture.id), key);
  }
}

}  // namespace

void LoadRewardPictures(engine::Component* requester, const RewardNode& reward,
                        const std::string& key) {
  const int32_t icon_type = reward.GetObjIconType();
  // Checked before the cast below, as this value means there is no icon to draw and so no picture
  // to request.
  if (icon_type == RewardNode::ICON_TYPE_NONE) return;
  const std::array<int32_t, 3> ids = reward.CreateIconIdAry();
  // The ids are passed on as character, pose and costume; for an item only the first one is used.
  // The standing picture is requested just for character rewards.
  LoadIconPicture(requester, static_cast<ObjectIconKinds::TYPE>(icon_type), ids[0], ids[1], ids[2],
                  reward.IsType_Chara(), key);
}

void LoadObjectPictures(engine::Component* requester, int32_t object_type, int64_t id,
                        bool with_portrait, const std::string& key) {
  switch (object_type) {
    case ObjectManager::OBJECT_TYPE_CHARA: {
      // A character object packs her id, pose and costume into one 64-bit number, which has to be
      // split before the request.
      const ObjectIconKinds::Appearance look = ObjectIconKinds::SplitAppearanceId(id);
      LoadIconPicture(requester, ObjectIconKinds::TYPE::CHARA_ICON, look.chara_id, look.pose,
                      look.costume, with_portrait, key);
      return;
    }
    case ObjectManager::OBJECT_TYPE_ITEM:
    case ObjectManager::OBJECT_TYPE_G:
    case ObjectManager::OBJECT_TYPE_VC:
      // The other kinds hold a plain id that is narrowed to 32 bits. Pose and costume have no
      // meaning for them and are passed as 0, and no portrait is asked for.
      LoadIconPicture(requester, ObjectIconKinds::ConvertObjectType(object_type),
                      static_cast<int32_t>(id), 0, 0, false, key);
      return;
    default:
      return;
  }
}

// Captains, players (the MVP with her standing picture and lines, one MVP at a time), the skip
// ticket, the rewards, the rental chain's rewards and the event league's heroines and objects.
engine::Routine Main_League2Result::LoadResultPictures() {
  GameLib::GameAssetMgr* assets = GameLib::GameAssetMgr::GetInstance().get();
  const std::string key = ASSET_CTRL_KEY;
  // Captures by reference, which holds because its calls below are all made before the coroutine
  // first waits.
  const auto captain = [&](const League2UserInfoData& owner) {
    assets->StartLoadAsset_CharaIcon(this, owner.GetCaptainCharaId(), owner.GetCaptainCharaPose(),
                                     owner.GetCaptainCharaCostume(), key);
  };
  captain(_my_user_data);
  captain(_target_user_data);
  // The rental owner is optional, so this captain is requested only when there is one.
  if (_rental_owner_data) captain(*_rental_owner_data);
  // A copy: the list may not change under the waits, but the record is the scene's.
  const auto nodes = _league_result_data.GetResultCharaInfoData().GetCharaInfoNodeList();
  for (const auto& node : nodes) {
    // Empty places in the player list have no character to load.
    if (node.IsEmpty()) continue;
    assets->StartLoadAsset_CharaIcon(this, node.GetCharaId(), node.GetPose(), node.GetCostume(),
                                     key);
    if (!node.IsMvp()) continue;
    assets->StartLoadAsset_Chara(this, node.GetCharaId(), node.GetPose(), node.GetCostume(), key);
    NaviChara::CharaLoadData lines;
    lines._charaId = node.GetCharaId();
    lines._pose = node.GetPose();
    lines._costume = node.GetCostume();
    // The lines are requested for this one character and the loop below waits for them, so the
    // next player is not handled until they have arrived.
    NaviChara::LoadSerifData(this, {lines});
    while (NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
  }
  assets->StartLoadAsset_Item(this, ItemManager::ITEM_ID::GAME_SKIP_ITEM, key);
  for (const RewardNode& reward : _league_result_data.GetRewardItemAllList())
    LoadRewardPictures(this, reward, key);
  for (const auto& [reward_id, row] : _rental_reward_data_dic) {
    // A fresh status for each row ties an error to its reward id in the log. A failed row does not
    // stop the rest, and whatever it did yield is still used.
    ReadStatus status;
    const auto objects = GameLib::GameMgr::ConvertObjectDataList(row.GetRewardList(), status);
    if (!status) engine::LogError("League2Result: rental reward " + std::to_string(reward_id) +
                                  ": " + status.error());
    // Only the first object of a row is ever shown.
    if (!objects.empty() && objects.front())
      LoadObjectPictures(this, objects.front()->_type, objects.front()->_id, true, key);
  }
  League2EventLeagueInfoData& event_league = _league_result_data.GetEventLeagueInfoData();
  for (const auto& node : event_league.GetNodeList()) {
    assets->StartLoadAsset_CharaIcon(this, node.GetCharaId(), node.GetCharaPose(),
                                     node.GetCharaCostume(), key);
  }
  // Checked after the loop, so objects that were read before an error are still requested and the
  // error is only logged.
  ReadStatus status;
  for (const ObjectManager::ObjectData& object : event_league.CreateAllObjectDataList(status))
    LoadObjectPictures(this, object._type, object._id, false, key);
  if (!status) engine::LogError("League2Result: event league objects: " + status.error());
}

}  // namespace League2Result
