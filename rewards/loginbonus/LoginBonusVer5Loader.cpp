/*
 * Asks the server which login bonus calendars to show, then gathers what those calendars need
 * before the scene starts. LoadCoroutine drives it: the answer goes into the data manager shared
 * with the controller, ReadMasters copies the matching master rows there and starts the pictures
 * and icons, and RegisterDefaultTitle runs once the wait for the sprite sheets is over. Init has
 * to come first, because the other methods work through the pointer and key it stores. IsAnswered
 * tells the caller whether a response arrived at all, not whether it named any calendar.
 */
#include "rewards/loginbonus/LoginBonusVer5Loader.h"

#include <algorithm>
#include <memory>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "data/user/UserData.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "navi/navi/NaviChara.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"
#include "rewards/loginbonus/LoginBonusData.h"

namespace {

// Counts the frames of one bounded wait.
struct FrameBudget {
  // The failing call to Spend also takes one off, so left is below zero only after a wait has run
  // out. Starting from 2, three calls give true, true, false and leave 1, 0, -1; a load that ends
  // just in time leaves 0 or more.
  int32_t left;
  bool Spend() { return left-- > 0; }
};

void OnEndLoadImg(bool ok, const std::any& loaded, const std::string& key,
                  const std::weak_ptr<bool>& alive, LoginBonusVer5DataManager* data) {
  // The flag is tested before data is touched, because data is a bare pointer that may be dangling
  // once the loader is gone.
  if (!ok || alive.expired()) return;
  const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
  // The pointer form of any_cast gives null for another type instead of throwing, so an unexpected
  // payload is dropped here.
  if (!texture || !*texture) return;
  const engine::Rect whole{0, 0, static_cast<float>((*texture)->width()),
                           static_cast<float>((*texture)->height())};
  data->GetLoginBonusVer5ResourceManager().AddSprite(
      key, engine::Sprite::Create(*texture, whole, {0.5f, 0.5f}, 100.0f, key));
}

}  // namespace

void LoginBonusVer5Loader::Init(LoginBonusVer5DataManager* dataManager, std::string key) {
  _loginBonusVer5DataManager = dataManager;
  _loadKey = std::move(key);
}

void LoginBonusVer5Loader::ReadMasters(engine::Component* runner) {
  LoginBonusVer5DataManager& data = *_loginBonusVer5DataManager;
  const std::vector<int32_t> named = data.GetLoginBonusVer5Response().GetLoginBonusIdList();
  const auto is_named = [&named](int32_t id) {
    return std::find(named.begin(), named.end(), id) != named.end();
  };
  for (const auto& row : LoginBonusDataM::GetDataMList()) {
    if (!is_named(row->_loginBonusId)) continue;
    data.GetLoginBonusDBManager().AddLoginBonusDataM(row);
    // This title comes from the built-in sheet and is added by RegisterDefaultTitle, so there is
    // nothing to download.
    if (row->_imgId == LoginBonusVer5Define::DEFAULT_TITLE_IMAGE_ID) continue;
    const std::string key = row->GetImageUrl();
    // The answer can come many frames later, so the callback owns its copy of the key and holds
    // the flag only weakly; a strong pointer would keep the flag from ever expiring.
    std::weak_ptr<bool> alive = _alive;
    LoginBonusVer5DataManager* held = &data;
    DataLoaderMgr::GetInstance()->requestLoad(
        DataLoaderMgr::IMG, Common::GetDataServerURL(key, "cmn/"), std::any(),
        [key, alive, held](bool ok, int32_t, const std::string&, const std::any& loaded,
                           const std::any&) { OnEndLoadImg(ok, loaded, key, alive, held); });
  }
  auto* assets = GameLib::GameAssetMgr::GetInstance().get();
  for (const auto& row : LoginBonusRewardDataM::GetDataMList()) {
    // A reward row the manager turns down starts no icon load.
    if (!data.GetLoginBonusDBManager().AddLoginBonusRewardDataM(row)) continue;
    switch (row->_objectType) {
      case LoginBonusRewardDataM::kTypeGold:
      case LoginBonusRewardDataM::kTypeItem:
        assets->StartLoadAsset_Item(runner, row->IconItemId(), _loadKey);
        break;
      // A character reward packs character, pose and costume into its one object id, so it is
      // split before the icon can be asked for.
      case LoginBonusRewardDataM::kTypeChara: {
        const auto look = LoginBonusAppearance::Split(row->_objectId);
        assets->StartLoadAsset_CharaIcon(runner, look.chara_id, look.pose, look.costume, _loadKey);
        break;
      }
      default:
        break;
    }
  }
}

// Needs the first sprite sheet in memory. If that sheet did not load in time, only a warning is
// logged and the default title stays unregistered.
void LoginBonusVer5Loader::RegisterDefaultTitle() {
  auto sprite =
      DelaySprite::GetSprite(LoginBonusVer5Define::DELAY_SPRITE_NAME, kDefaultTitleSprite);
  if (!sprite) {
    engine::LogWarning("login bonus: no built-in title picture");
    return;
  }
  _loginBonusVer5DataManager->GetLoginBonusVer5ResourceManager().AddSprite(
      LoginBonusVer5Define::TitleImageKey(LoginBonusVer5Define::DEFAULT_TITLE_IMAGE_ID),
      std::move(sprite));
}

engine::Routine LoginBonusVer5Loader::LoadCoroutine(engine::Component* runner) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("login_bonus", Common::GetWebServerURL(URL));
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData("login_bonus");
  if (!response) {
    engine::LogError("login bonus: no answer");
    co_return;
  }
  const Value* text = response->Find(RESPONSE_KEY);
  ReadStatus status;
  LoginBonusVer5Response& answer = _loginBonusVer5DataManager->GetLoginBonusVer5Response();
  // A missing text is passed on as an empty view. A read error is logged but does not stop the
  // routine; the id list decides below whether there is anything to load.
  answer.Init(text ? text->AsText() : std::string_view(), status);
  if (!status) engine::LogError("login bonus: " + status.error());
  // Stored before the early exit, so the next bonus time is kept even when no calendar is named
  // today.
  if (answer.GetNextLoginBonusTime())
    UserData::SetNextLoginBonusDate(*answer.GetNextLoginBonusTime());
  _answered = true;
  if (answer.GetLoginBonusIdList().empty()) co_return;

  ReadMasters(runner);
  for (const char* sheet :
       {LoginBonusVer5Define::DELAY_SPRITE_NAME, LoginBonusVer5Define::DELAY_SPRITE_NAME_2,
        LoginBonusVer5Define::DELAY_SPRITE_NAME_3})
    DelaySprite::RequestLoadImg(sheet);
  NaviChara::CharaLoadData navi;
  navi._isNaviChara = true;
  navi._placeId = static_cast<int32_t>(NaviChara::PLACE_ID::LOGIN_BONUS);
  NaviChara::LoadSerifData(runner, {navi});
  for (const char* se : {LoginBonusVer5Define::RECEIVE_SE, LoginBonusVer5Define::STAMP_SE,
                         LoginBonusVer5Define::SLIDE_SE})
    AudioManager::LoadSe(se);

  // Each of the four waits below gets a fresh budget, so together they can take up to 4 x 900 =
  // 3600 frames.
  FrameBudget budget{kLoadWaitFrames};
  while (NaviChara::IsLoadingSerifData() && budget.Spend()) co_await engine::NextFrame{};
  budget = {kLoadWaitFrames};
  while (!DataLoaderMgr::GetInstance()->isLoadingEnd() && budget.Spend())
    co_await engine::NextFrame{};
  budget = {kLoadWaitFrames};
  auto* assets = GameLib::GameAssetMgr::GetInstance().get();
  while (!assets->IsEndLoadAsset(_loadKey) && budget.Spend()) co_await engine::NextFrame{};
  if (budget.left < 0) engine::LogWarning("login bonus: loads still running; going on");
  budget = {kLoadWaitFrames};
  while (DelaySprite::isNowLoading() && budget.Spend()) co_await engine::NextFrame{};
  if (budget.left < 0) engine::LogWarning("login bonus: sprite sheets still loading; going on");
  RegisterDefaultTitle();

  // Sends one report a frame, so the routine lasts one more frame for each calendar. A calendar
  // without a record reports a count of 0.
  for (const int32_t id : answer.GetLoginBonusIdList()) {
    const auto record = answer.GetLoginResponseDataByLoginBonusId(id);
    AnalyticsHelper::Send_user_login_bonus(std::to_string(id),
                                           std::to_string(record ? record->_loginNumCount : 0));
    co_await engine::NextFrame{};
  }
}
