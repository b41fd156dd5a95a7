// The board scene against the stand-in server and the sample world, where its requests go
// wrong or its answers differ from the sample's: a failed special item shows no success, a
// time-out is told in a panel the player closes, the board's scenarios are read before it
// shows, a board change closes the dialogs and the item panel counts what the record says.

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "board/BoardHooks.h"
#include "board/scene/BoardEntry.h"
#include "board/scene/LumenBoardManager.h"
#include "board/windows/ConfirmLUXPt.h"
#include "board/windows/ConfirmSpecialItem.h"
#include "core/game/GameMgr.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/Json.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/tools/SampleClient.h"
#include "tools/devserver/routes/DeckRoutes.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

using LumenBoard::LumenBoardManager;

class BoardScene : public sampletest::HomeClientTest {
 protected:
  // Replaces the stand-in's answer of a game-server path (from the next request on).
  void Answer(const std::string& path, const std::string& json) {
    std::string error;
    const auto password =
        sampledata::ReadKeyPassword(sampletest::KeysPath(), "s2", &error).value_or("");
    const auto answer = Json::Parse(json);
    ASSERT_TRUE(answer && !password.empty()) << error;
    httplib::Response res;
    devserver::SealTextAnswer(answer->AsDict(), password, res);
    server->AnswerInstead("/" + path, res.body);
  }
  LumenBoardManager* Open(int32_t chara, int32_t board_number) {
    LumenBoard::OpenCharaBoard(chara, board_number);
    LumenBoardManager* board = nullptr;
    EXPECT_TRUE(h().StepUntilRealtime([&] {
      if (LumenBoardManager* active = LumenBoardManager::Active(); active && active->IsLoadEnd())
        board = active;
      return board != nullptr || sampletest::ClientStart::Panel() != nullptr;
    })) << client->FirstError();
    return board;
  }
  LumenBoardManager* OpenAtRest(int32_t chara, int32_t board_number) {
    LumenBoardManager* board = Open(chara, board_number);
    EXPECT_TRUE(board && h().StepUntilRealtime(
                             [&] { return board->IsStartSceneAllOK() && !FadeManager::isFade(); }));
    h().Step(2);
    return board;
  }
  // The panel's way out without the system reset that follows it: the request ends as failed
  // and the scene stays to be looked at.
  static void DeclinePanel() {
    auto panels = GameLib::ErrorPanelCtrl::GetInstance();
    const auto cancel = panels->CancelList();
    panels->EndErrorPanel();
    GameLib::ErrorPanelCtrl::exeCallback(cancel);
  }
  void FailSpecialItem(bool convert);
  static bool BackKeyOn() {
    return GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->IsEnableBackButton();
  }
  static std::string Label(const engine::SceneObject* root, const std::string& path) {
    const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    const auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none: " + path + ">";
  }
};

// A special item's use or convert whose request fails: once its panel is answered nothing
// tells of a success, the dialog is closed and the back key works again.
void BoardScene::FailSpecialItem(bool convert) {
  Answer(convert ? "web/lumenboard/exe_cnv_special_item.php"
                 : "web/lumenboard/exe_use_special_item.php",
         R"({"res_code":9})");
  LumenBoardManager* board = OpenAtRest(3001, 1);
  ASSERT_NE(board, nullptr);
  engine::SceneObject* effect = board->gameObject()->Find("itemUseEffect");
  ASSERT_NE(effect, nullptr);
  if (convert) {
    board->ShowCnvItemWindow(23, 23);
    board->ExeCnvCharaItem(23, 1, 23, 0);
  } else {
    board->ShowUseItemWindow(23);
    board->ExeUseCharaItem(23, 1);
  }
  bool effect_shown = false;
  const auto watch = [&] {
    effect_shown = effect_shown || effect->activeSelf();
    return false;
  };
  ASSERT_TRUE(h().StepUntilRealtime(
      [&] { return watch() || sampletest::ClientStart::Panel() != nullptr; }));
  EXPECT_FALSE(BackKeyOn()) << "the routine holds the back key while the panel shows";
  DeclinePanel();
  ASSERT_TRUE(h().StepUntilRealtime(
      [&] { return watch() || (board->IsEndLoadUseItem() && board->IsEndEffect()); }));
  h().Step(2);
  watch();
  EXPECT_FALSE(effect_shown) << "nothing was used or received";
  EXPECT_FALSE(board->UseItemWindow()->IsActive());
  EXPECT_FALSE(board->CnvItemWindow()->IsActive());
  EXPECT_TRUE(BackKeyOn());
}

TEST_F(BoardScene, AFailedUseShowsNoSuccess) {
  FailSpecialItem(false);
}

TEST_F(BoardScene, AFailedConvertShowsNoSuccess) {
  FailSpecialItem(true);
}

TEST_F(BoardScene, ATimeOutIsToldInAPanelThePlayerClosesBeforeTheListOpens) {
  Answer("web/lumenboard/exe_node_release.php", R"({"res_code":0,"is_expired":1})");
  LumenBoardManager* board = OpenAtRest(3001, 1);
  ASSERT_NE(board, nullptr);
  // Node 2 needs 30 more: the charge completes it and asks for the release.
  board->StartExeReleaseNode(2, 30);
  engine::SceneObject* panel = nullptr;
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    panel = engine::FindObject("/ErrorPanelGeneral-purpose(Clone)");
    return panel && panel->activeSelf();
  }));
  EXPECT_NE(Label(panel, "Window/Message").find(LumenBoardManager::ERROR_EXPIRED),
            std::string::npos);
  EXPECT_FALSE(shot->Save("board_time_out").empty());
  // It waits for the player however long she takes.
  h().Step(300);
  EXPECT_EQ(LumenBoardManager::Active(), board);
  ASSERT_TRUE(h().TapOn("/ErrorPanelGeneral-purpose(Clone)/Window/CloseButton"));
  ASSERT_TRUE(h().StepUntilRealtime([] {
    return engine::ActiveSceneName() == LumenBoardManager::LIST_SCENE_NAME &&
           !FadeManager::isFade();
  }));
  EXPECT_TRUE(BackKeyOn());
}

TEST_F(BoardScene, TheBoardsScenariosAreReadBeforeItShows) {
  ASSERT_TRUE(LumenBoard::BoardHooks::Get().scenario_head_title);
  EXPECT_FALSE(LumenBoard::BoardHooks::Get().scenario_head_title("30010001"));
  ASSERT_NE(Open(3001, 1), nullptr);
  EXPECT_TRUE(LumenBoard::BoardHooks::Get().scenario_head_title("30010001"))
      << "the header's scenario list is read and waited for";
}

TEST_F(BoardScene, TheItemPanelCountsTheRecordsItemsAndABoardChangeClosesTheDialogs) {
  Answer("web/lumenboard/get_chara_data.php",
         R"({"res_code":0,"board_data":"1\t00000000000000000000000000000002\t2\t\t2,20",)"
         R"("udres":{"11":"1\t\t0,00000000000000000008000000000000","12":"1\t0,240"}})");
  LumenBoardManager* board = OpenAtRest(3001, 1);
  ASSERT_NE(board, nullptr);
  engine::SceneObject* root = board->gameObject();
  EXPECT_EQ(Label(root, "itemInfo/chara/items"),
            "2/" + std::to_string(board->MasterData()->_specialItemNum));
  board->ShowConvertPointWindow();
  board->ShowUseItemWindow(23);
  h().Step(2);
  ASSERT_TRUE(board->ConvertWindow()->IsActive());
  ASSERT_TRUE(board->UseItemWindow()->IsActive());
  board->ChangeBoard(2);
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    return (board->IsLoadEnd() && board->BoardNumber() == 2) ||
           sampletest::ClientStart::Panel() != nullptr;
  }));
  h().Step(2);
  EXPECT_EQ(board->BoardNumber(), 2);
  EXPECT_FALSE(board->ConvertWindow()->IsActive());
  EXPECT_FALSE(board->UseItemWindow()->IsActive());
  EXPECT_TRUE(BackKeyOn());
}

}  // namespace
