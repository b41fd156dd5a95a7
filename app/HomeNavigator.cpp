/*
 * Loads the home's navigator and puts her on the screen. ShowHomeNavigator is a coroutine that
 * takes the favourite card, starts loading its picture and the lines, waits for both, and then
 * builds her from the template and sets her place, picture and lines. Every way out of it sets
 * `done` first, so a missing card, picture or template does not keep the home closed.
 * ReleaseHomeNavigator is the counterpart for the scene's end.
 */
#include "app/HomeNavigator.h"

#include <memory>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "chara/navi/navi/NaviChara.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace app {

namespace {

constexpr auto kHome = NaviChara::PLACE_ID::OWNER_ROOM;

// Both keys change together: on before the first load starts, off once the loads have been
// released.
void SetOptional(bool optional) {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->SetOptionalLoadKey(kHomeLoadKey, optional);
  assets->SetOptionalLoadKey(NaviChara::bundle_loead_key, optional);
}

}  // namespace

// `manager` and `done` are used after the waits, so both must outlive the routine. The home passes
// itself and one of its own members.
engine::Routine ShowHomeNavigator(CommonManager* manager, bool* done) {
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromFavoriteDesc();
  if (!card) {
    *done = true;
    co_return;
  }
  SetOptional(true);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->StartLoadAsset_Chara(manager, card->_chara_id, card->_pose, card->_costume, kHomeLoadKey);
  // Two sets of lines are asked for, both for the home: the navigator's general ones, which name
  // no card, and those of the favourite card's character.
  NaviChara::CharaLoadData master;
  master._isNaviChara = true;
  master._placeId = static_cast<int32_t>(kHome);
  NaviChara::CharaLoadData heroine;
  heroine._charaId = card->_chara_id;
  heroine._pose = card->_pose;
  heroine._costume = card->_costume;
  heroine._placeId = static_cast<int32_t>(kHome);
  NaviChara::LoadSerifData(manager, {master, heroine});
  // Both loads are already under way here, so waiting for one after the other takes only as long
  // as the slower of the two.
  co_await engine::WaitWhile{[] { return NaviChara::IsLoadingSerifData(); }};
  engine::WaitUntil loaded{[assets] { return assets->IsEndLoadAsset(kHomeLoadKey); }};
  co_await loaded;
  *done = true;
  // The end of an optional load does not mean that the picture arrived, so its path is checked
  // before anything is built. `done` is already set, and the home opens without her.
  if (!assets->IsLoadAsset(
          GameLib::GameAssetMgr::GetPath_chara(card->_chara_id, card->_pose, card->_costume))) {
    engine::LogWarning("home: the navigator's picture is not installed; she stays away");
    co_return;
  }
  engine::SceneObject* obj = engine::Instantiate(kHomeNaviTemplate, manager->gameObject());
  NaviChara* navi = obj ? obj->GetComponent<NaviChara>() : nullptr;
  if (!navi) {
    engine::LogError(std::string("home: \"") + kHomeNaviTemplate + "\" gives no navigator");
    co_return;
  }
  obj->SetName(kHomeNaviObject);
  // On the left of the home, the window beside her.
  NaviChara::TransformSetup place;
  place.SetupByNaviChara(*navi);
  place._localPosition = engine::Vec3{-3.7f, -0.55f, -1.0f};
  place._charaLoaclScale = engine::Vec2{1.0f, 1.0f};
  place.Execution(*navi);
  navi->SetChara(*card, static_cast<int32_t>(StdChara::FACE::BASIC), false);
  navi->SetSerifForList(static_cast<int32_t>(kHome), card->_chara_id, nullptr);
  navi->HideWindow();
  navi->ShowChara();
  // Speaking: the placeholder's stand-in for the menu banner's lines.
  navi->ShowWindow();
  navi->UpdateComment(-1);
}

// The home calls this whether or not she appeared, so it also has to work after a routine that
// stopped early.
void ReleaseHomeNavigator() {
  NaviChara::ReleaseAssetSerifData();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->ReleaseAsset(kHomeLoadKey);
  SetOptional(false);
}

}  // namespace app
