// The half-time scene against the loopback game server: the start-up answer on the map with
// the score, a substitution by taps, the line-up sent once and the match loaded, a stamina
// recovery that keeps the entrant, a failed start-up, the back key; and a picture of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/load/CharaAssetLoads.h"
#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "display/DisplayServices.h"
#include "display/text/TextUnit.h"
#include "engine/Engine.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/components/SortingLayers.h"
#include "engine/draw/device/Renderer.h"
#include "engine/io/Files.h"
#include "engine/scene/ObjRef.h"
#include "foundation/common/CommonJson.h"
#include "foundation/common/KstRandom.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/halftime/HalfTimeCardHooks.h"
#include "match/presentation/halftime/LeagueHalfTime2.h"
#include "net/codec/ReadStatus.h"
#include "tests/data/league/TeamBattleRows.h"
#include "tests/match/presentation/halftime/HalfTimeMapFixture.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/SceneSwitchHooks.h"
#include "ui/window/YesNoWindow.h"

namespace LeagueHalfTime2::testing {
namespace {

using Scene = ::LeagueHalfTime2::LeagueHalfTime2;

// The scene's path constants have no leading slash, while the loopback server's answers and
// recorded calls are looked up here by the path with one.
const std::string kStartPath = std::string("/") + Scene::START_PATH;
const std::string kLineupPath = std::string("/") + HalfTimeGotoGame::kRequestPath;
const std::string kRecoveryPath = std::string("/") + Scene::RECOVERY_PATH;
// This path starts at the scene's root object because h.TapOn takes whole paths; the paths given
// to Obj() start below the root. The closing slash lets TapSlot append a slot's name directly.
constexpr const char* kMapPath = "LeagueHalfTime2/Canvas/scale/CharaMemberMap/";

// The card fixture is a member here, since the test class already derives from RoadTest. The
// using-declarations make its SetUp and TearDown callable from outside, so HalfTimeSceneTest can
// run them at the point in its own set-up where the masters are needed.
struct CardMasters : charatest::CharaMasterFixture {
  using CharaMasterFixture::SetUp;
  using CharaMasterFixture::TearDown;
  // The body is pure virtual in ::testing::Test, so an object of this struct could not be created
  // without this empty one.
  void TestBody() override {}
};

// With 120 of item "1" the recovery dialog offers its OK button, as StaminaRecoveryTest shows a
// price of 30. Other items count as 0.
struct Hearts : DisplayServices {
  int32_t GetItemNum(std::string_view id) const override { return id == "1" ? 120 : 0; }
};

std::string Json(const Dict& d) {
  return CommonJson::ConvertObjectToJsonStr(Value(d));
}

// The fixture plays the server's side of half time. cards, charas and ids run parallel, one entry
// per player in deck order, and the answers are serialised from them. The scene builds its own
// players from that text, so a change to charas reaches it only through an answer made afterwards.
// A test therefore changes stamina first, then calls AnswerStart(), then LoadReady().
class HalfTimeSceneTest : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    engine::Files::SetDataDir(data.path());
    masters.SetUp();
    PublishFormation();
    DisplayServices::Install(std::make_shared<Hearts>());
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    LeagueGame2::RegisterMatchComponents();
    // The lambda runs when the scene is loaded, not here, so `scene` stays empty until then and is
    // set again by each load. Both flags are set in the same call that adds the component.
    engine::RegisterScene(Scene::SCENE_NAME, [this] {
      auto* mgr = CreateLeagueHalfTime2SceneRoot()->AddComponent<Scene>();
      // No install and no login: the test's server only answers half time.
      mgr->_install_start = false;
      mgr->_check_login = false;
      scene = mgr;
    });
    // A bare object stands in for the match scene; finding it by name is how the tests know that
    // the match was loaded.
    engine::RegisterScene(Scene::MATCH_SCENE_NAME, [] { engine::CreateObject("MatchMarker"); });
    // Fifteen cards of the user; the answer lists a null between the third and the fourth.
    KstRandom values(31);
    // The generator has a fixed seed, so each run gets the same fifteen cards: eleven for the
    // field (0 to 10) and four for the bench (11 to 14).
    const Dict records = LeagueGame2::testing::DeckRecords(15, 100, values);
    int n = 0;
    for (const auto& [key, deck_record] : records) {
      // The post-increment lets three records go in before the null. If the scene counted the null
      // as a card, the player with ids[3] would land in slot 4, and every later one a slot further
      // on.
      if (n++ == 3) answer_cards.Set("null", Value());
      // The user's own cards, not rental ones.
      const std::string text = deck_record.AsDict()["n"].ToText();
      // The text is cut at its first comma and the user's id takes the place of what stood before
      // it: "9,x,y" becomes "5,x,y" for user 5. The text must contain a comma, or substr throws.
      const Value record(
          Dict{{"n", std::to_string(UserData::GetUserId()) + text.substr(text.find(','))}});
      answer_cards.Set(key, record);
      ReadStatus status;
      // The constructor reports a bad record through status. A failed ASSERT ends SetUp, and gtest
      // then skips the test body but still runs TearDown.
      auto card = std::make_shared<StdChara::CharaDataEx>(record.AsDict(), status);
      ASSERT_TRUE(status.ok()) << status.error();
      auto chara = std::make_shared<LeagueGame2::Chara>(false);
      chara->SetData(card);
      cards.push_back(card);
      chara->SetStaminaMax(100);
      chara->SetStamina(100);
      // The position in ids is the slot a player starts in, so the tests can compare Slot(i) with
      // ids[i] until a swap is made.
      ids.push_back(card->GetGlobalManId());
      charas.push_back(chara);
    }
    // Index 12 is on the bench. His 40 of 100 must not make a recovery available while he sits
    // there, but must do so once he is on the field.
    charas[12]->SetStamina(40);  // a tired bench player
    // The game manager holds the line-up's cards, and this test's icon loads bring none: the
    // scene asks the asset server for no icon.
    GameLib::GameMgr::CharaDataMap held;
    for (const auto& card : cards) held.insert({card->_man_id, card});
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(std::move(held));
    GameLib::CharaAssetLoads::GetInstance()->SetOwnedCards(
        [] { return std::vector<GameLib::CharaAssetLoads::CardLook>{}; });
  }
  // What SetUp installed is global and would carry over into the next test, so it is taken back
  // here. The base fixture is set up first and torn down last, with the card masters just inside
  // it.
  void TearDown() override {
    GameLib::CharaAssetLoads::GetInstance()->SetOwnedCards(nullptr);
    engine::Files::SetDataDir("");
    DisplayServices::Install(nullptr);
    FadeManager::InstanceRelease();
    GameLib::GameMgr::FreeInstance();
    SceneSwitchHooks::Installed() = {};
    masters.TearDown();
    RoadTest::TearDown();
  }

  // Serialises the players as they are at the moment of the call, under the keys "0" to "14". One
  // score is written as a text and the other as a number, so a test that reads both from the
  // screen covers both forms.
  std::string PlayDataText() const {
    Dict players;
    for (std::size_t i = 0; i < charas.size(); ++i)
      players.Set(std::to_string(i), Value(charas[i]->CreateDictionary()));
    return Json(
        Dict{{"player_ary", Value(std::move(players))}, {"score_1p", "2"}, {"score_2p", 1}});
  }
  // play_data_str holds JSON as a string inside the JSON answer, so the play data is encoded
  // twice: once by PlayDataText() and again with the whole answer.
  Dict GameData() const {
    return Dict{{"league_man_id", "0100010101"},
                {"select_formation_id", kFormationId},
                {"play_data_str", PlayDataText()}};
  }
  // The answer is a snapshot. A stamina set on charas after this call is not in it.
  void AnswerStart() {
    server.Answer(kStartPath, Json(Dict{{"res_code", 0},
                                        {"chara_data_ary", Value(answer_cards)},
                                        {"league_game_data", Value(GameData())},
                                        {"is_enable_field_position_change", "0"}}));
  }
  // Returns false if the scene cannot be loaded or does not report the end of its preparation
  // within StepUntil's limit. The test on `scene` comes first because the condition may run before
  // the scene function has set it.
  bool LoadReady() {
    if (!h.LoadScene(Scene::SCENE_NAME)) return false;
    return StepUntil([&] { return scene && scene->IsPreparationEnd(); });
  }
  // Paths are relative to the scene's root. Text() uses the result unchecked, so a mistyped path
  // there crashes instead of giving a failed expectation.
  engine::SceneObject* Obj(const std::string& path) { return scene->gameObject()->Find(path); }
  std::string Text(const std::string& path) { return Obj(path)->GetComponent<TextUnit>()->_text; }
  // Finds a slot by its position, not by its player: after 12 is swapped with 5, Slot(5) holds the
  // player with ids[12].
  CharaObj* Slot(int32_t i) { return scene->GetCharaMemberMap()->GetFindCharaObj_fromIndex(i); }
  // Slot numbers run on from the field to the bench, but the two groups hang under different
  // parents. Index 10 gives FieldCharaObjBase/IconObj10 and index 11 gives
  // BenchCharaObjBase/IconObj11.
  bool TapSlot(int32_t i) {
    const char* base = i < 11 ? "FieldCharaObjBase/IconObj" : "BenchCharaObjBase/IconObj";
    return h.TapOn(kMapPath + std::string(base) + std::to_string(i));
  }
  bool Tap(const std::string& path) { return h.TapOn("LeagueHalfTime2/" + path); }

  testsupport::TempFolder data;
  CardMasters masters;
  Dict answer_cards;
  std::vector<std::string> ids;
  std::vector<std::shared_ptr<LeagueGame2::Chara>> charas;
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> cards;
  engine::ObjRef<Scene> scene;
};

// Follows one substitution from the two taps to the request. The text that the map would send is
// kept before the button is pressed and compared with what the server received, so the test does
// not depend on the format of that text.
TEST_F(HalfTimeSceneTest, TheLineUpIsChangedByTapsAndSentOnceBeforeTheMatch) {
  AnswerStart();
  server.Answer(kLineupPath, R"({"res_code":0})");
  ASSERT_TRUE(LoadReady());
  EXPECT_EQ(server.Calls(kStartPath).size(), 1u);
  // Swap mode, no undo, the saved score.
  EXPECT_TRUE(Obj("Canvas/scale/ModeButton/PosChange")->activeSelf());
  // Of the two mode buttons only the one for the current mode is shown. The detail test taps
  // PosChange to get into the other mode.
  EXPECT_FALSE(Obj("Canvas/scale/ModeButton/CharDetail")->activeSelf());
  EXPECT_FALSE(Obj("Canvas/scale/UndoButton")->activeSelf());
  EXPECT_EQ(Text("Canvas/scale/score/_dyText_PlayerScore"), "2");
  EXPECT_EQ(Text("Canvas/scale/score/_dyText_EnemyScore"), "1");
  // The null card took no start index.
  for (int32_t i : {2, 3, 4, 14}) EXPECT_EQ(Slot(i)->GetGlobalManId(), ids[i]) << i;
  // The eleven on the field are all at 100 of 100 here, so there is nothing to recover and the
  // cover stays on the button.
  EXPECT_TRUE(Obj("Canvas/scale/StaminaRecButton/notTouch")->activeSelf())
      << "a tired bench player does not lift the cover";

  // The first tap picks the bench player and the second names the field slot he goes to. The steps
  // between them let the scene take in one tap before the next arrives.
  ASSERT_TRUE(TapSlot(12));
  h.Step(2);
  ASSERT_TRUE(TapSlot(5));
  h.Step(2);
  EXPECT_EQ(Slot(5)->GetGlobalManId(), ids[12]);
  EXPECT_TRUE(Slot(5)->IsCharaHTNewBenchToFiledUpdate());
  EXPECT_TRUE(Obj("Canvas/scale/UndoButton")->activeSelf());
  EXPECT_FALSE(Obj("Canvas/scale/StaminaRecButton/notTouch")->activeSelf())
      << "now a field player is below his maximum";

  // The shot is set up before the step so that a frame is drawn while it is in place. Save returns
  // an empty string when it fails.
  testsupport::Screenshot shot(h.engine());
  h.Step(1);
  EXPECT_NE(shot.Save("halftime_scene"), "");

  // Taken before the tap, because the request ends in a change to the match scene and this map
  // must not be needed after that.
  const std::string sent =
      scene->GetCharaMemberMap()->CreateMemberChangeData().CreateHttpParamString();
  ASSERT_TRUE(Tap("Canvas/scale/GotoGameButton"));
  // The second press calls the action directly, so it takes place even if a touch would no longer
  // reach the button.
  scene->gameObject()->Find("Canvas/scale/GotoGameButton")->GetComponent<ButtonAction2>()->Action();
  ASSERT_TRUE(StepUntil([] { return engine::FindObject("MatchMarker") != nullptr; }));
  ASSERT_EQ(server.Calls(kLineupPath).size(), 1u) << "a second tap sends nothing more";
  EXPECT_EQ(server.Calls(kLineupPath)[0].Field("member_change_data"), sent);
}

// Detail mode with the program's card hooks: a tapped slot fills the selected-player panel with
// its player and his match stamina; the panel's detail button opens the detail window on him.
TEST_F(HalfTimeSceneTest, DetailModeShowsTheSelectedPlayersMatchStaminaAndOpensHisWindow) {
  // The hooks are global. TearDown does not reset them, so this test removes them itself at its
  // end.
  Team::TeamCardHooks::Install(std::make_shared<HalfTimeCardHooks>());
  // Set before AnswerStart(), which copies the value into the answer. 37 differs from the 100 of
  // the others and the 40 of player 12, so a panel showing the wrong player would be noticed.
  charas[4]->SetStamina(37);
  AnswerStart();
  ASSERT_TRUE(LoadReady());
  EXPECT_TRUE(Team::TeamCardHooks::Get().IsHalfTimeScene());
  EXPECT_FALSE(Team::TeamCardHooks::Get().IsHalfTimeEventEnable()) << "a plain league match";
  EXPECT_FALSE(Obj("selected_player")->activeSelf());
  // Tapping the button of the swap mode switches to detail mode, where a tap on a slot selects a
  // player and does not start a swap.
  ASSERT_TRUE(Tap("Canvas/scale/ModeButton/PosChange"));
  h.Step(2);
  ASSERT_TRUE(TapSlot(4));
  h.Step(2);
  ASSERT_TRUE(Obj("selected_player")->activeSelf());
  EXPECT_EQ(Text("selected_player/_case_not_empty/stamina/text_stamina"), "37");
  EXPECT_FALSE(Text("selected_player/_case_not_empty/name/text_name").empty());
  // The look-up goes by global id and gives an optional, which is empty for an id that no player
  // has, as the "nobody" check shows.
  const auto stamina = Team::TeamCardHooks::Get().GetHalfTimeStamina(ids[4]);
  ASSERT_TRUE(stamina);
  EXPECT_EQ(stamina->now, 37);
  EXPECT_EQ(stamina->max, 100);
  EXPECT_FALSE(Team::TeamCardHooks::Get().GetHalfTimeStamina("nobody"));
  testsupport::Screenshot shot(h.engine());
  h.Step(1);
  EXPECT_NE(shot.Save("halftime_selected_player"), "");

  // The window fills itself with the player at once; it shows once his portrait has loaded,
  // which this test's asset server does not serve.
  EXPECT_NE(
      Text("PlayerDetailWindow/Confirm/StatusAndOwnerInfo(ステータスを表示)/stamina/text_stamina"),
      "37");
  // The window's stamina text was just checked not to be "37", so the value found after this tap
  // comes from the tap and not from the layout.
  ASSERT_TRUE(Tap("selected_player/_case_not_empty/btn_detail"));
  EXPECT_EQ(
      Text("PlayerDetailWindow/Confirm/StatusAndOwnerInfo(ステータスを表示)/stamina/text_stamina"),
      "37");
  EXPECT_EQ(Text("PlayerDetailWindow/Confirm/name/text_name"),
            Text("selected_player/_case_not_empty/name/text_name"));
  // The window's dimmer lies over every piece of the panel it was opened from.
  const auto* dimmer = Obj("PlayerDetailWindow/mask")->GetComponent<engine::Drawable>();
  // The comparison below needs both the dimmer's Drawable and a renderer, whose sorting layers
  // give the order of the layer names.
  ASSERT_TRUE(dimmer && h.engine().renderer());
  engine::SortingLayers& layers = h.engine().renderer()->sortingLayers();
  // A pair compares its first part first, so the layer decides and the order within the layer
  // counts only when the layers are equal: (1, 500) lies below (2, 0).
  const auto key = [&layers](const engine::Drawable& d) {
    return std::pair(layers.Order(d.sortingLayerName()), d.sortingOrder());
  };
  for (const engine::Drawable* piece :
       Obj("selected_player")->GetComponentsInChildren<engine::Drawable>(true)) {
    // The comparison is strict: a piece with the same key as the dimmer fails too, because the
    // keys alone would not put it underneath.
    EXPECT_LT(key(*piece), key(*dimmer)) << piece->gameObject()->name();
  }
  Team::TeamCardHooks::Install(nullptr);
}

// A team-battle match: every player is heroine 3001 of rarity 7, whose special row on side 1
// gives 30 (the value of rarity 5, the nearest lower one); on side 2 she has none.
TEST_F(HalfTimeSceneTest, InATeamBattleTheSlotsShowTheUsersSideBonus) {
  teambtltest::TeamBattleRows battle;
  battle.Install();
  // The bonus figures below hold only for this heroine and rarity, so the test stops here if the
  // generated deck has others.
  ASSERT_EQ(cards[0]->_chara_id, 3001);
  ASSERT_EQ(cards[0]->_rarity, 7);
  // Each turn gives the start path a new answer and loads the scene afresh, so the second side
  // starts without anything from the first.
  for (const int32_t side : {1, 2}) {
    SCOPED_TRACE(side);
    Dict game = GameData();
    // GameData() builds a new Dict at each call, so the changed id stays within this turn's
    // answer.
    game.Set("league_man_id", "0160010101");
    server.Answer(kStartPath,
                  Json(Dict{{"res_code", 0},
                            {"chara_data_ary", Value(answer_cards)},
                            {"league_game_data", Value(game)},
                            {"team_btl_data_i", teambtltest::TeamBattleRows::RecordI(side)},
                            {"team_btl_data_w", teambtltest::TeamBattleRows::RecordW()},
                            {"is_enable_field_position_change", "0"}}));
    ASSERT_TRUE(LoadReady());
    EXPECT_TRUE(scene->IsTeamBtl());
    const int32_t bonus = side == 1 ? 30 : 0;
    EXPECT_EQ(scene->GetCalcTeamBtlBonusPoint(*Slot(0)->GetCharaHT()), bonus);
    // Only the eleven players on the field count: 11 * 30 = 330 on side 1, not the 450 that
    // fifteen would give, and 0 on side 2.
    EXPECT_EQ(scene->GetCharaMemberMap()->GetTeamBtlBonusPointTotal(), 11 * bonus);
    engine::SceneObject* point = Slot(0)->gameObject()->Find("PointUp");
    ASSERT_NE(point, nullptr);
    // A bonus of 0 hides the whole badge, which is why its parts are checked on side 1 only.
    EXPECT_EQ(point->activeSelf(), side == 1);
    if (side == 1) {
      EXPECT_TRUE(point->Find("type_teamBattle")->activeSelf());
      EXPECT_FALSE(point->Find("type_event")->activeSelf());
      EXPECT_FALSE(point->Find("num/%")->activeSelf()) << "team-battle points are no per cent";
    }
  }
  battle.Remove();
}

TEST_F(HalfTimeSceneTest, AStaminaRecoveryShowsTheNewValuesAndKeepsTheEntrant) {
  // Slot 0 is on the field, so his 30 of 100 makes the recovery available from the start, without
  // a substitution.
  charas[0]->SetStamina(30);
  AnswerStart();
  ASSERT_TRUE(LoadReady());
  EXPECT_FALSE(Obj("Canvas/scale/StaminaRecButton/notTouch")->activeSelf());
  ASSERT_TRUE(TapSlot(12));
  h.Step(2);
  ASSERT_TRUE(TapSlot(5));
  h.Step(2);

  // This raises the values on the server's side only; the scene keeps the old ones until the
  // recovery answer arrives. It must come before the answer below, which serialises them. That
  // answer still lists player 12 under key "12", so a scene that rebuilt its line-up from it would
  // send the entrant back to the bench.
  for (auto& chara : charas) chara->SetStamina(100);
  server.Answer(kRecoveryPath,
                Json(Dict{{"res_code", 0}, {"league_game_data", Value(GameData())}}));
  ASSERT_TRUE(Tap("Canvas/scale/StaminaRecButton/Button"));
  ASSERT_TRUE(StepUntil([&] { return Obj("StaminaRecDlg")->activeSelf(); }));
  ASSERT_TRUE(Tap("StaminaRecDlg/Dialog0/Dialog/button_cases/ButtonOk"));
  // Slot 0 is the one to wait for, since his value visibly changes from 30 to 100 when the answer
  // is applied.
  ASSERT_TRUE(StepUntil([&] { return Slot(0)->GetCharaHT()->GetStamina() == 100; }));
  EXPECT_EQ(server.Calls(kRecoveryPath).size(), 1u);
  EXPECT_EQ(Slot(5)->GetGlobalManId(), ids[12]);
  EXPECT_TRUE(Slot(5)->IsCharaHTNewBenchToFiledUpdate()) << "the entrant keeps his mark";
  EXPECT_EQ(Slot(12)->GetCharaHT()->GetStamina(), 100);
  // With every field player at his maximum again, the cover comes back over the button.
  EXPECT_TRUE(Obj("Canvas/scale/StaminaRecButton/notTouch")->activeSelf());
}

TEST_F(HalfTimeSceneTest, AFailedStartUpNeverReportsReady) {
  server.Answer(kStartPath, R"({"res_code":4})");
  ASSERT_TRUE(h.LoadScene(Scene::SCENE_NAME));
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  // The extra frames give a wrongly late "ready" time to show itself before the checks.
  h.Step(5);
  ASSERT_TRUE(scene);
  EXPECT_FALSE(scene->IsStartSceneOK());
  EXPECT_TRUE(server.Calls(kLineupPath).empty());
}

// The result code reports success here but league_game_data is absent, so the code alone must not
// be enough for the scene to start.
TEST_F(HalfTimeSceneTest, AnAnswerWithoutTheMatchShowsTheErrorPanel) {
  server.Answer(kStartPath, Json(Dict{{"res_code", 0}, {"chara_data_ary", Value(answer_cards)}}));
  ASSERT_TRUE(h.LoadScene(Scene::SCENE_NAME));
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  ASSERT_TRUE(scene);
  EXPECT_FALSE(scene->IsStartSceneOK());
}

TEST_F(HalfTimeSceneTest, TheBackKeyOpensTheBackToTitleWindow) {
  AnswerStart();
  ASSERT_TRUE(LoadReady());
  // Calls the scene's back handler itself and sends no key press, so only the scene's reaction is
  // tested.
  scene->BackButtonFuncSub();
  EXPECT_TRUE(WindowBackToTitle::IsVisibleWindow());
  // Gives the window a frame to come up, because the tap that follows goes to a fixed point, (709,
  // 250), and not to an object found by path.
  h.Step();
  // The window's "no" button, at its layout point.
  h.TapAt({569 + 140, 320 - 70});
  ASSERT_TRUE(StepUntil([] { return !WindowBackToTitle::IsVisibleWindow(); }));
  EXPECT_FALSE(engine::FindObject("MatchMarker")) << "never leaves for anywhere by itself";
}

}  // namespace
}  // namespace LeagueHalfTime2::testing
