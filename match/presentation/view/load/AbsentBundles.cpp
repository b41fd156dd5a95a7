// Reading a bundle's answer off the asset bank.

#include "match/presentation/view/load/AbsentBundles.h"

#include "assets/load/AssetBank.h"
#include "assets/load/GameAssetMgr.h"

namespace LeagueGame2 {

void AbsentBundles::Settle(const std::string& bundle) {
  using GameLib::AssetBank;
  const AssetBank& bank = GameLib::GameAssetMgr::GetInstance()->GetAssetBank();
  const AssetBank::NodePtr node =
      bank.GetNode(GameLib::GameAssetMgr::GetAssetType(bundle), bundle);
  // A bundle not there leaves the bank; one that never read stays ended and empty.
  if (node == nullptr || (node->status == AssetBank::NODE_STATUS::CMP && !node->asset))
    _absent.insert(bundle);
}

}  // namespace LeagueGame2
