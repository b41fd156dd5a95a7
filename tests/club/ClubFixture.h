#pragma once

// The club scene tests' fixture: the sample scene fixture (tests/support) with the club's
// parts, the response step storing the per-user sets of "udres", the facility pictures held as
// loaded, and stand-ins for the scenes the club leaves to.

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "club/ClubComponents.h"
#include "club/manage/records/ManageLog.h"
#include "club/manage/records/ManageUserData.h"
#include "data/expedition/ExditionUserData.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserDataManager.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/Templates.h"
#include "net/request/HttpRequest2.h"
#include "tests/support/SampleSceneFixture.h"
#include "tests/support/pictures/HeldPictures.h"

namespace clubtest {

using testsupport::SampleFile;

class ClubTest : public testsupport::SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    RegisterClubComponents();
    using GameLib::UserDataManager;
    UserDataManager::SetBuilder(UserDataManager::DataType::MANAGE, &Manage::ManageUserData::Build);
    UserDataManager::SetBuilder(UserDataManager::DataType::MANAGE_LOG, &Manage2::ManageLog::Build);
    UserDataManager::SetBuilder(UserDataManager::DataType::EXPEDITION,
                                &GameLib::ExpeditionData::ExditionUserData::Build);
    HttpRequest2Hooks hooks = HttpRequest2::Hooks();
    hooks.update_system_respons = [this](Dict& res) {
      ++system_steps;
      if (const Value* udres = res.Find("udres"))
        UserDataManager::GetInstance()->ApplyUdres(*udres);
      return ReadStatus();
    };
    HttpRequest2::SetHooks(std::move(hooks));
    RegisterStandIns({"ownerroom", "ownerroom_v5", "shop"});
    // The facility bundles held as loaded under a key of the test, so no load reaches the
    // empty picture server and the scene's release keeps them.
    const auto sprite = testsupport::PlainSprite("picture");
    for (int32_t type = 0; type < 3; ++type)
      testsupport::HoldBundle(GameLib::GameAssetMgr::ASSET_TYPE_ETC,
                              GameLib::GameAssetMgr::GetPath_manage_type(type), {sprite},
                              "ClubTests");
  }
  void TearDown() override {
    UserItemHolder::SetCurrencySource({});
    SampleSceneTest::TearDown();
  }
};

}  // namespace clubtest
