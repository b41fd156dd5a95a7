// The team edit through the whole client against the stand-in server: from the home menu's
// team button into "team_edit" (which asks for the deck data), a starter moved to the bench by taps
// in position-change mode, a card of the character list chosen for another place, the back key
// saving the deck on leaving, and a second start of the client reading the same deck back
// through its login.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/HomeScene.h"
#include "app/scenes/TeamSelectScene.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/deck/Deck2.h"
#include "display/widget/NumericObj.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioBackend.h"
#include "engine/text/TextLabel.h"
#include "team/edit/board/BenchMember.h"
#include "team/edit/board/TeamCharaUnit.h"
#include "team/edit/board/TeamSelectEdit.h"
#include "team/edit/scene/TeamSelectManager.h"
#include "team/screen/rows/TeamCharaListDetail.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "tools/devserver/routes/DeckRoutes.h"
#include "ui/scene/FadeManager.h"

namespace {

constexpr const char* kDeckData = "/web/deck/get_deck_data.php";
constexpr const char* kSave = "/web/deck/exe_update_deck.php";
constexpr const char* kScreen = "TeamSelectManager/TeamScreen/";

// The card id at a place of a deck record as the server keeps it ("member_list"/"bench_list").
int32_t KeptPlace(const Dict& decks, const char* list, int index) {
  const Value* deck = decks.Find("1");
  const Value* places = deck && deck->IsDict() ? deck->TryGetDict()->Find(list) : nullptr;
  const Value* id =
      places && places->IsDict() ? places->TryGetDict()->Find(std::to_string(index)) : nullptr;
  return id ? id->AsInt32(-2) : -2;
}

int32_t Place(const Deck2::DeckData& deck, bool bench, size_t index) {
  const auto& list = bench ? deck._bench_list : deck._member_list;
  return list && index < list->size() ? (*list)[index] : -2;
}

// The sample world with a fourth card (104, a copy of 103) that no deck holds, so the
// character list has a card to offer, and a level table for the list's level and
// experience lines.
bool BuildWorldWithSpareCard(const std::string& out, std::string* error) {
  const std::string source = std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world";
  const std::string world = out + "-source";
  std::filesystem::copy(source, world, std::filesystem::copy_options::recursive);
  const std::string account_path = world + "/account.json";
  std::string account = engine::Files::ReadText(account_path, error).value_or("");
  const size_t begin = account.find("\"1001,103,");
  const size_t end = begin == std::string::npos ? begin : account.find('"', begin + 1);
  const size_t list = account.find("\"chara_data\": {");
  if (end == std::string::npos || list == std::string::npos) {
    *error = "account.json has no card 103 to copy";
    return false;
  }
  std::string card = account.substr(begin, end + 1 - begin);
  for (size_t at = card.find("103"); at != std::string::npos; at = card.find("103", at))
    card.replace(at, 3, "104");
  account.insert(list + std::string("\"chara_data\": {").size(), "\"4\": {\"_\": " + card + "},");
  if (!engine::Files::WriteFile(account_path, account, error)) return false;
  std::string levels = "{";
  for (int lv = 1; lv <= 100; ++lv)
    levels += (lv > 1 ? "," : "") + std::string("\"") + std::to_string(lv) +
              "\": {\"lv\": " + std::to_string(lv) +
              ", \"exp\": " + std::to_string(10 * (lv - 1) * lv) + "}";
  levels += "}";
  if (!engine::Files::WriteFile(world + "/masters/chara_grow_data_m.json", levels, error))
    return false;
  sampledata::WorldPaths paths;
  paths.world = world;
  paths.base = std::string(PITCH_SOURCE_DIR) + "/tools/devserver/data";
  paths.keys = sampletest::KeysPath();
  paths.out = out;
  return sampledata::BuildWorld(paths, error);
}

// The first shown row of the screen's character list, or null.
Team::TeamCharaListDetail* FirstListedRow() {
  engine::SceneObject* list = engine::FindObject(std::string(kScreen) + "right/chara_list");
  if (!list) return nullptr;
  for (auto* row : list->GetComponentsInChildren<Team::TeamCharaListDetail>())
    if (row->GetCharaData()) return row;
  return nullptr;
}

// The footer the footer manager shows now.
engine::SceneObject* Footer() {
  GameLib::FooterManagerInterface* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  return footers ? footers->GetNowFooter() : nullptr;
}

class TeamEditRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioDevice::Install(std::make_shared<testsupport::RecordingAudioBackend>());
    std::string error;
    ASSERT_TRUE(BuildWorldWithSpareCard(folder / "world", &error)) << error;
    ASSERT_TRUE(sampletest::BuildArtSet(folder / "art", &error)) << error;
    server = std::make_unique<sampletest::SampleServer>(folder / "world", folder / "art");
    ASSERT_TRUE(server->decks);
    data_dir = folder / "data";
    ASSERT_TRUE(engine::Files::MakeDirs(data_dir));
  }
  void TearDown() override { engine::AudioDevice::Install(nullptr); }

  // From the home scene through the menu footer's team button into the team edit, at rest with its
  // decks in.
  static Team::TeamSelectManager* OpenTeamEdit(sampletest::ClientStart& client) {
    if (!client.h.TapOn(app::kTeamButtonPath)) return nullptr;
    if (!client.h.StepUntil([] { return engine::FindObject(app::kTeamEditButtonPath) != nullptr; },
                            30) ||
        !client.h.TapOn(app::kTeamEditButtonPath))
      return nullptr;
    const auto ready = [] {
      Team::TeamSelectManager* manager = Team::TeamSelectManager::Active();
      return engine::ActiveSceneName() == app::kTeamEditScene && !FadeManager::isFade() &&
             manager && manager->IsPreparationEnd();
    };
    if (!client.h.StepUntilRealtime([&] { return ready() || client.Panel(); }) || !ready())
      return nullptr;
    return Team::TeamSelectManager::Active();
  }

  testsupport::TempFolder folder;
  std::unique_ptr<sampletest::SampleServer> server;
  std::string data_dir;
};

TEST_F(TeamEditRoundTrip, TappedChangesAreSavedOnLeavingAndReadBackByTheNextLogin) {
  int32_t picked = -1;
  {
    sampletest::ClientStart client(data_dir, server->BaseUrl());
    ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\n" << server->Log();
    Team::TeamSelectManager* manager = OpenTeamEdit(client);
    ASSERT_NE(manager, nullptr) << client.FirstError() << "\n" << server->Log();
    EXPECT_EQ(server->Count(kDeckData), 1u) << "the per-user blocks are missing: asked once";
    // The menu and the common footer with the screen's line.
    ASSERT_NE(GameLib::GameMgr::GetInstance()->GetMenu(), nullptr);
    ASSERT_NE(Footer(), nullptr);
    EXPECT_EQ(Footer()->Find("bar_black/Text")->GetComponent<engine::TextLabel>()->text(),
              "Build your team and conquer the Leagues!");

    Team::TeamSelectEdit* board = manager->GetBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->GetStarter(0), nullptr);
    EXPECT_EQ(board->GetStarter(0)->GetManId(), 101);
    // Position-change mode, then the first starter and the first bench place.
    ASSERT_TRUE(client.h.TapOn(std::string(kScreen) + "main/btn_pos_change"));
    ASSERT_TRUE(manager->IsPositionChgMode());
    ASSERT_TRUE(
        client.h.TapOn("TeamSelectManager/team_selector/board/formation_pos_root/TeamCharaUnit0"));
    ASSERT_TRUE(client.h.TapOn("TeamSelectManager/team_selector/bench/member1"));
    const Deck2::DeckData* deck = manager->Editor().GetSelectDeck();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(Place(*deck, false, 0), -1);
    EXPECT_EQ(Place(*deck, true, 0), 101);
    // Board and deck agree.
    EXPECT_EQ(board->GetStarter(0)->GetManId(), -1);
    ASSERT_NE(board->GetBench(), nullptr);
    EXPECT_EQ(board->GetBench()->GetUnit(0)->GetManId(), 101);
    EXPECT_EQ(server->Count(kSave), 0u) << "nothing is sent before the scene ends";
    // Out of position-change mode a tap selects: the detail panel shows the card.
    ASSERT_TRUE(client.h.TapOn(std::string(kScreen) + "main/btn_pos_change_end"));
    EXPECT_FALSE(manager->IsPositionChgMode());
    ASSERT_TRUE(
        client.h.TapOn("TeamSelectManager/team_selector/board/formation_pos_root/TeamCharaUnit1"));
    EXPECT_EQ(manager->Editor().GetSelectMemberNum(), 1);
    engine::SceneObject* detail =
        engine::FindObject(std::string(kScreen) + "selected_chara/_case_not_empty");
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->activeInHierarchy());
    // Card 102 is a special heroine of the user's side in the sample's team battle: her icon
    // and the deck's total show her bonus.
    EXPECT_EQ(manager->Editor().GetSelectedCharaManId(), 102);
    engine::SceneObject* mark = detail->Find("icon_chara/teambtl_pointUp");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(mark->GetComponent<NumericObj>()->val(), "25");
    engine::SceneObject* unit_mark = board->GetStarter(1)->gameObject()->Find("icon/teambtl_pointUp");
    ASSERT_NE(unit_mark, nullptr);
    EXPECT_TRUE(unit_mark->activeSelf()) << "her place on the board carries it too";
    EXPECT_EQ(unit_mark->GetComponent<NumericObj>()->val(), "25");
    EXPECT_FALSE(board->GetStarter(2)->gameObject()->Find("icon/teambtl_pointUp")->activeSelf());
    engine::SceneObject* total = engine::FindObject(std::string(kScreen) + "teamBtlPointUp");
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->activeSelf());
    EXPECT_EQ(total->Find("btn_eventPointUp/event_pointUp")->GetComponent<NumericObj>()->val(),
              "25");

    // The screen's mode buttons go through the scene: deck copy shows the scene's panel.
    ASSERT_TRUE(client.h.TapOn(std::string(kScreen) + "main/btn_copy_deck"));
    EXPECT_EQ(manager->GetEditMode(), Team::Mode::DECK_COPY);
    EXPECT_TRUE(manager->IsDeckCopyMode());
    {
      testsupport::Screenshot shot{client.h.engine()};
      client.h.Step();
      EXPECT_FALSE(shot.Save("team_edit_deck_copy").empty());
    }
    // Line-up editing by its button; a card of the list goes into the selected place.
    ASSERT_TRUE(client.h.TapOn(std::string(kScreen) + "main/btn_team_edit"));
    EXPECT_EQ(manager->GetEditMode(), Team::Mode::TEAMEDIT);
    EXPECT_FALSE(manager->IsDeckCopyMode());
    client.h.Step();
    Team::TeamCharaListDetail* row = FirstListedRow();
    ASSERT_NE(row, nullptr) << "the character list shows the cards off the deck";
    picked = row->GetCharaData()->_man_id;
    EXPECT_EQ(picked, 104);
    ASSERT_TRUE(client.h.TapOn(row->gameObject()->Path() + "/btn_change"));
    client.h.Step();
    EXPECT_EQ(Place(*deck, false, 1), picked);
    EXPECT_EQ(board->GetStarter(1)->GetManId(), picked);
    EXPECT_NE(FirstListedRow(), nullptr);
    EXPECT_NE(FirstListedRow()->GetCharaData()->_man_id, picked) << "a placed card leaves the list";
    {
      testsupport::Screenshot shot{client.h.engine()};
      client.h.Step();
      EXPECT_FALSE(shot.Save("team_edit_wired").empty());
    }

    // The footer's back button leads back to the auto-edit list; the home button returns.
    engine::SceneObject* footer = Footer();
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->Find("bar_black/footerButton_back")->activeSelf());
    EXPECT_FALSE(footer->Find("bar_black/footerButton_ownerroom")->activeSelf());
    ASSERT_TRUE(client.h.TapOn(footer->Path() + "/bar_black/footerButton_back"));
    EXPECT_EQ(manager->GetEditMode(), Team::Mode::AUTO_DECK);
    EXPECT_EQ(engine::ActiveSceneName(), app::kTeamEditScene);
    EXPECT_FALSE(footer->Find("bar_black/footerButton_back")->activeSelf());
    EXPECT_TRUE(footer->Find("bar_black/footerButton_ownerroom")->activeSelf());

    // The back key in line-up editing only returns to the auto-edit list, slot 0 selected.
    ASSERT_TRUE(client.h.TapOn(std::string(kScreen) + "main/btn_team_edit"));
    EXPECT_EQ(manager->GetEditMode(), Team::Mode::TEAMEDIT);
    client.h.PressBack();
    EXPECT_EQ(manager->GetEditMode(), Team::Mode::AUTO_DECK);
    EXPECT_EQ(manager->Editor().GetSelectMemberNum(), 0);
    EXPECT_EQ(engine::ActiveSceneName(), app::kTeamEditScene);

    client.h.PressBack();
    const auto at_home = [] {
      return engine::ActiveSceneName() == app::kHomeSceneV5 && !FadeManager::isFade();
    };
    ASSERT_TRUE(client.h.StepUntilRealtime([&] { return at_home() || client.Panel(); }) &&
                at_home())
        << client.FirstError() << "\n"
        << server->Log();
    EXPECT_EQ(server->Count(kSave), 1u);
    const Dict kept = server->decks->Decks();
    EXPECT_EQ(KeptPlace(kept, "member_list", 0), -1);
    EXPECT_EQ(KeptPlace(kept, "bench_list", 0), 101);
    EXPECT_EQ(KeptPlace(kept, "member_list", 1), picked);
    const Deck2::DeckData* held = GameLib::GameMgr::GetInstance()->GetDeckData(1);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Place(*held, true, 0), 101) << "the answer's decks are the game manager's";
    const auto errors = client.h.errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
  {
    sampletest::ClientStart client(data_dir, server->BaseUrl());
    ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\n" << server->Log();
    const Deck2::DeckData* held = GameLib::GameMgr::GetInstance()->GetDeckData(1);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Place(*held, false, 0), -1);
    EXPECT_EQ(Place(*held, true, 0), 101);
    EXPECT_EQ(Place(*held, false, 1), picked);
    Team::TeamSelectManager* manager = OpenTeamEdit(client);
    ASSERT_NE(manager, nullptr) << client.FirstError();
    EXPECT_EQ(manager->GetBoard()->GetBench()->GetUnit(0)->GetManId(), 101);
    client.h.PressBack();
    ASSERT_TRUE(client.h.StepUntilRealtime(
        [] { return engine::ActiveSceneName() == app::kHomeSceneV5 && !FadeManager::isFade(); }));
    EXPECT_EQ(server->Count(kSave), 1u) << "an unchanged deck is not sent";
    const auto errors = client.h.errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

}  // namespace
