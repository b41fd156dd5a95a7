// The players book through the whole client against the stand-in server: a scene link opens
// "players_book" (which asks for the listed heroines), the grid shows the sample world's
// heroines in reading order and the count of the owned ones, and a tap opens one's detail.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "navi/status/PlayersbookDetail.h"
#include "navi/status/PlayersbookManager.h"
#include "navi/status/PlayersbookUnits.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/scene/FadeManager.h"

namespace {

using sampletest::ArtWorldTest;
using sampletest::ClientStart;

TEST_F(ArtWorldTest, ThePlayersBookListsTheServersHeroinesAndCountsTheOwnedOnes) {
  ClientStart client(data_dir, server->BaseUrl(), std::nullopt, false, "scene://players_book");
  PlayersbookManager* book = nullptr;
  const bool ready = client.OpenLaunchedScene([&] {
    book = engine::FindObjectOfType<PlayersbookManager>();
    return engine::ActiveSceneName() == PlayersbookManager::SCENE_NAME && !FadeManager::isFade() &&
           book && !GameLib::GameMgr::GetInstance()->IsLoadingIndicator() &&
           !book->GetUnits().empty() && book->GetUnits().front()->GetCharaId() != -1;
  });
  ASSERT_TRUE(ready && !ClientStart::Panel()) << client.FirstError() << "\n" << server->Log();
  EXPECT_EQ(server->Count("/web/chara/get_chara_list.php"), 1u);
  engine::SceneObject* count = engine::FindObject("PlayersbookManager/count");
  ASSERT_TRUE(count);
  // 3104 has no master row: neither listed nor counted.
  EXPECT_EQ(count->GetComponent<engine::TextLabel>()->text(), "(Total 3/3)");
  int shown = 0;
  for (const PlayersbookUnit* unit : book->GetUnits()) shown += unit->gameObject()->activeSelf();
  EXPECT_EQ(shown, 3);
  // Every listed heroine is owned here: the next after the third is the first again.
  EXPECT_EQ(book->GetNextChara(book->GetUnits()[2]->GetCharaId()),
            book->GetUnits()[0]->GetCharaId());
  testsupport::Screenshot shot{client.h.engine()};
  client.h.Step(3);
  EXPECT_NE(shot.Save("players_book"), "");
}

TEST_F(ArtWorldTest, ATapOnAnOwnedHeroineOpensHerDetailAndTheBackKeyReturnsToTheGrid) {
  ClientStart client(data_dir, server->BaseUrl(), std::nullopt, false, "scene://players_book");
  PlayersbookManager* book = nullptr;
  const bool ready = client.h.StepUntilRealtime([&] {
    book = engine::FindObjectOfType<PlayersbookManager>();
    return engine::ActiveSceneName() == PlayersbookManager::SCENE_NAME && !FadeManager::isFade() &&
           book && !GameLib::GameMgr::GetInstance()->IsLoadingIndicator() &&
           !book->GetUnits().empty() && book->GetUnits().front()->GetCharaId() != -1;
  });
  ASSERT_TRUE(ready && !ClientStart::Panel()) << client.FirstError() << "\n" << server->Log();
  PlayersbookUnit* first = book->GetUnits().front();
  first->Action();
  PlayersbookDetail* detail = book->GetDetail();
  ASSERT_TRUE(detail);
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    return detail->IsShown() && !detail->IsLoading() &&
           !GameLib::GameMgr::GetInstance()->IsLoadingIndicator();
  })) << client.FirstError();
  EXPECT_FALSE(ClientStart::Panel()) << "a missing figure uniform is no communication error";
  EXPECT_EQ(detail->GetCharaId(), first->GetCharaId());
  // The sample answer lists backgrounds 1 and 2: 1 is not added again.
  EXPECT_EQ(detail->GetBgList(), (std::vector<int32_t>{1, 2}));
  testsupport::Screenshot shot{client.h.engine()};
  client.h.Step(3);
  engine::SceneObject* name =
      engine::FindObject("PlayersbookManager/detail/Dialog/Status/interface/name/text_name");
  ASSERT_TRUE(name);
  EXPECT_FALSE(name->GetComponent<engine::TextLabel>()->text().empty());
  EXPECT_FALSE(engine::FindObject("PlayersbookManager/Panel")) << "the grid is hidden";
  EXPECT_NE(shot.Save("players_book_detail"), "");
  // The view's lower buttons and the footer it brings lie apart: a tap on each one's middle
  // reaches it.
  for (const char* path : {"PlayersbookManager/detail/Dialog/Status/interface/btn_scenario",
                           "PlayersbookManager/detail/Dialog/Status/interface/btn_training",
                           "PlayersbookManager/detail/Dialog/Status/interface/btn_return",
                           "MenuVer5Canvas(Clone)/HiddenFooter_playersbook(Clone)/bar_black/"
                           "footerButton_menu"}) {
    SCOPED_TRACE(path);
    const engine::SceneObject* button = engine::FindObject(path);
    ASSERT_TRUE(button);
    std::string why;
    const std::optional<engine::Vec2> middle = engine::TapPointOf(*button, &why);
    const std::optional<engine::Vec2> reached = engine::TapPointOf(*button, &why, true);
    ASSERT_TRUE(middle && reached) << why;
    EXPECT_EQ(middle->x, reached->x);
    EXPECT_EQ(middle->y, reached->y);
  }
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  client.h.Step(2);
  EXPECT_FALSE(detail->IsShown());
  EXPECT_TRUE(engine::FindObject("PlayersbookManager/Panel"));
}

}  // namespace
