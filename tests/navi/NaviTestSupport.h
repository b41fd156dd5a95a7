#pragma once

// What the navigator tests share: a headless engine with the folder's templates, the line
// store reset, portrait sheets put in the asset bank, and lines made in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/PathFormat.h"
#include "core/game/GameMgr.h"
#include "data/line/SerifData.h"
#include "data/master/MasterTables.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/time/TimeManager.h"
#include "navi/CharaNaviComponents.h"
#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "tests/ui/UITestSupport.h"

namespace navitest {

constexpr const char* kPortraitKey = "portraits";

// Every body and face sprite of one look's sheet, each its own sprite so tests can tell them
// apart by name. The body is `height` pixels tall, its pivot at `pivot` (a share of its size).
inline void HoldPortrait(int32_t chara, int32_t pose, int32_t costume,
                         const std::string& key = kPortraitKey, int height = 4,
                         engine::Vec2 pivot = {0.5f, 0.5f}) {
  auto texture = engine::Texture::Create(4, height, engine::Color::White(), "sheet");
  const std::string look = GameLib::PathFormat("%02d%02d", pose, costume);
  std::vector<std::shared_ptr<engine::Sprite>> sprites{engine::Sprite::Create(
      texture, {0.0f, 0.0f, 4.0f, static_cast<float>(height)}, pivot, 100.0f, "base00_" + look + "_00")};
  for (int n = 1; n <= 84; ++n) {
    sprites.push_back(
        engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f,
                               GameLib::PathFormat("face00_%s_01_%02d", look.c_str(), n)));
  }
  GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
      GameLib::GameAssetMgr::ASSET_TYPE_CHARA,
      GameLib::AssetBundle(CharaBase::SheetPath(chara, pose, costume), std::move(sprites)), key);
}

// A line as the stores make them.
inline std::shared_ptr<GameLib::SerifData> Line(int32_t id, int32_t chara, int32_t place,
                                                std::string text, std::string conditions = "",
                                                std::string voice = "", int32_t priority = 0,
                                                int32_t rate = 1, int32_t order = 0) {
  GameLib::SerifMasterRow row;
  row._serif_id = id;
  row._chara_id = chara;
  row._face = 1;
  row._priority = priority;
  row._order_no = order;
  row._rate = rate;
  row._wait_time = 1000;
  row._conditions = std::move(conditions);
  row._place = std::to_string(place);
  row._name = "Speaker";
  row._serif = std::move(text);
  row._mouth_anim = 1;
  row._voice = std::move(voice);
  ReadStatus status;
  auto line = std::make_shared<GameLib::SerifData>(row, status);
  EXPECT_TRUE(status) << status.error();
  return line;
}

// The UI kit's test engine with the folder's templates and a clean line store, navigator
// registry and asset bank around each test.
class NaviTest : public uitest::UITest {
 protected:
  NaviTest() {
    EXPECT_TRUE(engine::Files::MakeDirs(Common::GetLocalInstallFilePath("db")));
    RegisterCharaNaviComponents();
    Common::SetSecretKeyProvider(
        [](std::string_view entry) { return "navi-" + std::string(entry); });
  }
  ~NaviTest() override {
    NaviChara::DisableChara();
    NaviChara::_is_loading = false;
    GameLib::GameAssetMgr::FreeInstance();
    GameLib::MasterTables::Instance().Clear();
  }
  // Sets the game clock to the moment.
  static void At(const std::string& moment) { TimeManager::SetBaseTime(std::string_view(moment)); }
};

}  // namespace navitest
