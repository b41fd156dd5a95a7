/*
 * Connects the item counts, the navigator's lines and the card portraits with the game manager and
 * the scene switch. InstallItemsAndNavigator sets the callbacks at start-up: item counts flow from
 * the game manager into UserItemHolder, which in turn reads the two currency amounts from the
 * manager's table. The callbacks fetch their singletons when they are called, not when they are
 * installed, so they find the current instance after a system reset has replaced the old one.
 */
#include "app/NavigatorWiring.h"

#include <functional>
#include <string>

#include "club/manage/records/ManageUserData.h"
#include "core/game/GameMgr.h"
#include "core/masters/MasterLoad.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "data/item/UserItemHolder.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "rewards/RewardsComponents.h"
#include "shop/currency/VirtualCurrencyManager.h"
#include "ui/scene/SceneSwitchHooks.h"

namespace app {

namespace {

// Gives 0 both before a game manager exists and when the table has no such entry; callers cannot
// tell the two apart.
int64_t CurrencyEntry(const char* key) {
  if (!GameLib::GameMgr::IsCreated()) return 0;
  const auto& table = GameLib::GameMgr::GetInstance()->GetVirtualCurrancy();
  const auto it = table.find(key);
  return it == table.end() ? 0 : it->second;
}

}  // namespace

namespace {

// The navigator's portrait drawn over the detail pop-up's backing.
constexpr const char* kPortraitTemplate = "Prefabs/Team/CharaDetailPortrait";

}  // namespace

int32_t GameTeamCardHooks::GetCharaManageType(int32_t man_id) {
  // The card widgets take a plain number, so a card without a known job becomes -1.
  return Manage::ManageUserData::HeldCharaManageType(man_id).value_or(-1);
}

void GameTeamCardHooks::SetPortrait(engine::SceneObject* portrait, StdChara::CharaDataEx& card) {
  NaviChara* navi = portrait ? portrait->GetComponentInChildren<NaviChara>(true) : nullptr;
  // The team folder's layouts cannot name the navigator (it is built above them): their
  // portrait place gets the navigator's portrait on first use.
  if (portrait && !navi) {
    // The new portrait becomes a child of the place it fills, so the lookup above finds it on the
    // next call and it is built only once.
    if (engine::SceneObject* made = engine::Instantiate(kPortraitTemplate, portrait)) {
      // The template brings its own layer; taking over that of the place draws the portrait
      // together with the layout around it.
      made->SetLayerRecursively(portrait->layer());
      navi = made->GetComponentInChildren<NaviChara>(true);
    }
  }
  // Reached with a null `portrait`, a template that cannot be built, or one that holds no
  // navigator.
  if (!navi) {
    engine::LogError("card portrait: the portrait object has no navigator");
    return;
  }
  navi->SetChara(card, static_cast<int32_t>(StdChara::FACE::BASIC), false);
}

int32_t UserItemNum(std::string_view item_id) {
  return UserItemHolder::GetInstance()->GetItemNum(item_id);
}

void OpenHeartBreakdown(int32_t dialog_camera_depth) {
  VirtualCurrencyManager::Open(dialog_camera_depth);
}

void InstallItemsAndNavigator() {
  RegisterRewardsComponents();
  UserItemHolder::SetCurrencySource([] {
    return UserItemHolder::Currency{CurrencyEntry("free"), CurrencyEntry("pay")};
  });
  GameLib::GameMgr::SetUserItemSink(
      [](const std::string& item_id, int32_t count, const std::string& time) {
        UserItemHolder::GetInstance()->SetItemNum(item_id, count, time);
      });
  // The reader works in two steps: the outer function picks the line store, and the function it
  // returns reads the file. The captured handle ties that later read to the store picked at the
  // start.
  GameLib::SetFeatureMasterReader("SerifDataManager", [] {
    auto store = SerifDataManager::GetInstance();
    return std::function<void()>([store] { store->LoadFile(); });
  });
  SceneSwitchHooks::Installed().release_invalid_serif_data = [] {
    SerifDataManager::GetInstance()->ReleaseInvalidData();
  };
  SceneSwitchHooks::Installed().disable_navi_chara = [] { NaviChara::DisableChara(); };
}

}  // namespace app
