// The whole client through half time against the stand-in server with the art set: the first
// half leads to the half-time scene, which shows the line-up with the set's icons, the slots'
// position marks from the installed sheets and the room; the stamina recovery restores the
// players for 30 hearts; a substitution made there is sent with the go-to-game button, the
// second half is continued from the record that holds it and the match reaches its result.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/run/MatchRun.h"
#include "assets/load/GameAssetMgr.h"
#include "data/chara/CharaDataEx.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonJson.h"
#include "match/presentation/halftime/CharaHT.h"
#include "match/presentation/halftime/CharaMemberMapObj.h"
#include "match/presentation/halftime/LeagueHalfTime2.h"
#include "match/presentation/lineup/MemberChangeData.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "net/codec/ReadStatus.h"
#include "tests/match/scene/game/PacedSteps.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"

namespace {

using LeagueHalfTime2::CharaObj;
using Scene = LeagueHalfTime2::LeagueHalfTime2;

constexpr int32_t kSeed = 7;
constexpr double kMatchSeconds = 600.0;
constexpr const char* kMap = "Canvas/scale/CharaMemberMap/";

using HalfTimeRoundTrip = sampletest::ArtWorldTest;

TEST_F(HalfTimeRoundTrip, HalfTimeShowsTheSetsPicturesAndItsLineUpGoesOnIntoTheSecondHalf) {
  sampletest::ClientStart client(data_dir, server->BaseUrl(), kSeed);
  auto run = std::make_shared<app::MatchRun>(nullptr, app::MatchRun::Options{.halftime = true});
  app::InstallMatchRun(run);
  const auto ready = [] {
    Scene* scene = Scene::GetActive();
    return scene && scene->IsPreparationEnd() && !FadeManager::isFade();
  };
  ASSERT_TRUE(testsupport::StepUntilPaced(
      client.h, [&] { return ready() || run->IsFailed() || run->IsOver(); }, kMatchSeconds))
      << server->Log();
  ASSERT_TRUE(ready()) << run->GetFailure() << ": " << client.FirstError() << "\n" << server->Log();
  EXPECT_TRUE(run->IsAtHalfTime());
  Scene* scene = Scene::GetActive();
  LeagueHalfTime2::CharaMemberMapObj* map = scene->GetCharaMemberMap();
  ASSERT_NE(map, nullptr);

  // Each slot shows its player's icon from the set, a field slot its position marks from the
  // installed sheet.
  auto mgr = GameLib::GameAssetMgr::GetInstance();
  int shown = 0;
  for (int32_t i = 0; i < 15; ++i) {
    CharaObj* slot = map->GetFindCharaObj_fromIndex(i);
    ASSERT_NE(slot, nullptr) << i;
    const auto card = slot->GetCharaDataEx();
    if (!card) continue;
    ++shown;
    auto* icon = slot->gameObject()->Find("Icon")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(icon->sprite(), mgr->Load2_chara_icon(card->_chara_id, card->_pose, card->_costume))
        << "slot " << i;
    if (!slot->IsField()) continue;
    auto* num = slot->gameObject()->Find("Position/num")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(num->sprite()) << "slot " << i;
    const auto position =
        static_cast<int32_t>(map->GetFormationNode()->GetPosition_fromPositionIndex(i + 1));
    EXPECT_EQ(num->sprite()->name(), CharaObj::GetPostionIndexSpriteName(i, position));
  }
  EXPECT_EQ(shown, 14) << "the deck's eleven on the field, three on the bench";
  EXPECT_TRUE(
      scene->gameObject()->Find("background")->GetComponent<engine::SpriteRenderer>()->sprite())
      << "the set's room";
  testsupport::Screenshot shot{client.h.engine()};
  client.h.Step();
  EXPECT_FALSE(shot.Save("halftime_art").empty());

  // The stamina recovery: the dialog's OK sends it, the server takes 30 hearts and gives the
  // user's players a quarter of their stamina back, the map shows it.
  const auto stamina = [map] {
    int32_t sum = 0;
    for (int32_t i = 0; i < 11; ++i) {
      const auto& player = map->GetFindCharaObj_fromIndex(i)->GetCharaHT();
      if (player) sum += player->GetStamina();
    }
    return sum;
  };
  const int32_t tired = stamina();
  const int64_t hearts = server->account->Hearts();
  scene->gameObject()
      ->Find("Canvas/scale/StaminaRecButton/Button")
      ->GetComponent<ButtonAction2>()
      ->Action();
  engine::SceneObject* dialog = scene->gameObject()->Find("StaminaRecDlg");
  ASSERT_TRUE(client.h.StepUntilRealtime([&] { return dialog->activeInHierarchy(); }));
  dialog->Find("Dialog0/Dialog/button_cases/ButtonOk")->GetComponent<ButtonAction>()->Action();
  engine::SceneObject* banner = scene->gameObject()->Find("Canvas_banner_Recovery");
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    return banner->activeInHierarchy() || sampletest::ClientStart::Panel();
  })) << server->Log();
  EXPECT_EQ(server->Count(devserver::LeagueMatch::HALFTIME_RECOVERY_PATH), 1u);
  EXPECT_EQ(server->account->Hearts(), hearts - 30);
  EXPECT_EQ(GameLib::GameMgr::GetInstance()->GetVirtualCurrancySum(), hearts - 30)
      << "the answer's balance";
  EXPECT_GT(stamina(), tired) << "the map shows the restored stamina";
  ASSERT_TRUE(client.h.StepUntilRealtime([&] { return !banner->activeInHierarchy(); }));
  ASSERT_EQ(Scene::GetActive(), scene) << "the match stays at half time";

  // The first bench player comes on for field slot 5, and the line-up goes with the button.
  const std::string entrant = map->GetFindCharaObj_fromIndex(11)->GetGlobalManId();
  map->OnClickCharaIcon(*map->GetFindCharaObj_fromIndex(11));
  map->OnClickCharaIcon(*map->GetFindCharaObj_fromIndex(5));
  ASSERT_EQ(map->GetFindCharaObj_fromIndex(5)->GetGlobalManId(), entrant);
  scene->gameObject()->Find("Canvas/scale/GotoGameButton")->GetComponent<ButtonAction2>()->Action();

  // The second half is continued from the record the line-up went into, and plays it: the
  // substitute stands in field slot 5 (member index 10 - 5).
  std::string resumed_from;
  int32_t entrant_member_index = -1;
  ASSERT_TRUE(testsupport::StepUntilPaced(
      client.h,
      [&] {
        if (resumed_from.empty() && server->Count(devserver::LeagueMatch::CONTINUE_PATH) > 0)
          resumed_from = server->league->SavedRecord();
        auto* match = engine::FindObjectOfType<LeagueGame2::LeagueGame2Scene>();
        LeagueGame2::LeagueGame2* game = match ? match->GetGame() : nullptr;
        if (entrant_member_index < 0 && game && game->IsSetup() &&
            game->GetPitch().IsSecondHalf()) {
          if (const auto* chara = game->GetPitch().GetFindPlayerChara_fromGlobalManId(entrant))
            entrant_member_index = chara->member_index();
        }
        return run->IsOver() || run->IsFailed();
      },
      kMatchSeconds))
      << server->Log();
  ASSERT_TRUE(run->IsOver()) << run->GetFailure() << ": " << client.FirstError() << "\n"
                             << server->Log();
  const auto record = CommonJson::JsonData2DictionaryEx(resumed_from);
  ASSERT_TRUE(record && (*record)["member_change_data"].IsDict()) << resumed_from;
  LeagueHalfTime2::MemberChangeData lineup;
  ReadStatus status;
  lineup.SetData_fromMetaObj((*record)["member_change_data"].AsDict(), status);
  EXPECT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(lineup.GetGlobalManIdAryIndex(entrant), 5) << "the substitute in field slot 5";
  EXPECT_EQ(lineup.GetBenchChangeNum(), 1);
  EXPECT_EQ(entrant_member_index, 5) << "the second half plays the half-time line-up";
  EXPECT_EQ(server->Count(devserver::LeagueMatch::HALFTIME_START_PATH), 1u);
  EXPECT_EQ(server->Count(devserver::LeagueMatch::HALFTIME_LINEUP_PATH), 1u);
  EXPECT_EQ(server->Count(devserver::LeagueMatch::CONTINUE_PATH), 1u);
  EXPECT_EQ(server->Count(devserver::LeagueMatch::RESULT_PATH), 1u);
  EXPECT_FALSE(run->GetLog().empty());
}

}  // namespace
