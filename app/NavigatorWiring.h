#pragma once

// The start-up wiring of the navigator, the items and the reward dialogs: the counts the
// answers bring, the premium-heart window, the line store's master-load reader and scene-change
// release, the portraits of the card widgets and these folders' template types.

#include <cstdint>
#include <string_view>

#include "match/presentation/halftime/HalfTimeCardHooks.h"

namespace app {

// The card widgets' calls: the half-time ones as the half-time scene answers them, the
// portrait by the navigator on the portrait object.
class GameTeamCardHooks : public LeagueHalfTime2::HalfTimeCardHooks {
 public:
  void SetPortrait(engine::SceneObject* portrait, StdChara::CharaDataEx& card) override;
  // The card's club job from the held club record.
  int32_t GetCharaManageType(int32_t man_id) override;
};

// UserItemHolder's count of the item (id as decimal text).
int32_t UserItemNum(std::string_view item_id);
// The premium-heart breakdown pop-up, created and opened.
void OpenHeartBreakdown(int32_t dialog_camera_depth);

void InstallItemsAndNavigator();

}  // namespace app
