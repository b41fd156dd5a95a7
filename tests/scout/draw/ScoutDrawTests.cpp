// The scout draw: the shuffle of the production order, the production state's reveals, the
// result's new costumes, and a draw from its request through the production to the result on
// scripted animation ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/charamaster/CharaMasters.h"
#include "data/scout/ScoutPlayData.h"
#include "data/scout/ScoutResultData.h"
#include "display/text/TextUnit.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "scout/draw/ScoutDrawScenes.h"
#include "scout/draw/box/ScoutLumenTown.h"
#include "scout/draw/box/ScoutLuneManager.h"
#include "scout/draw/first/ScoutFirstProduction.h"
#include "scout/draw/production/ScoutPieceKit.h"
#include "scout/draw/production/ScoutPieces.h"
#include "scout/draw/production/ScoutProductionSaveData.h"
#include "scout/draw/production/ScoutProduction_1.h"
#include "scout/draw/result/ScoutResultDetail.h"
#include "scout/draw/result/ScoutResultManager.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/data/GachaVer5DataAokawa.h"
#include "scout/menu/data/GachaVer5DataNormal.h"
#include "scout/menu/oncemore/ScoutOnceMore.h"
#include "tests/data/scout/SamplePlay.h"
#include "tests/home/HomeFixture.h"
#include "tests/scout/draw/ScoutDrawSupport.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/support/servers/LoopbackServer.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

using GameLib::ScoutResultData;
using Save = ScoutProductionSaveData;
using scoutdrawtest::HoldAnimations;
using scoutdrawtest::SampleFile;

constexpr const char* kDraw = "/web/scout/exe_scout.php";

// An order is right when it holds each index from 0 to 11 once. Equal seeds must repeat it, and
// the four seeds here must give four different orders.
TEST(ScoutShuffle, PermutesAndDependsOnTheSeed) {
  std::vector<std::vector<int32_t>> orders;
  for (int32_t seed : {1, 2, 77, 123456}) {
    engine::Random random(seed);
    std::vector<int32_t> order = Save::ShuffleOrder(12, random);
    std::vector<int32_t> sorted = order;
    // Sorting a copy and comparing it with 0 to 11 finds a lost index as well as a doubled one,
    // while `order` keeps the shuffled form for the next check.
    std::sort(sorted.begin(), sorted.end());
    std::vector<int32_t> all(12);
    for (int32_t i = 0; i < 12; ++i) all[static_cast<size_t>(i)] = i;
    EXPECT_EQ(sorted, all) << "seed " << seed;
    // A second generator is needed, since the first has already moved on from its seed by
    // shuffling.
    engine::Random again(seed);
    EXPECT_EQ(Save::ShuffleOrder(12, again), order) << "the same seed, the same order";
    orders.push_back(order);
  }
  // `std::unique` finds equal neighbours only, so the orders are sorted first. It returns the end
  // exactly when no two of them are the same.
  std::sort(orders.begin(), orders.end());
  EXPECT_EQ(std::unique(orders.begin(), orders.end()), orders.end()) << "seeds give new orders";
  engine::Random random(5);
  // The small sizes are edge cases: no slots give an empty order, and a single slot can only stay
  // at index 0.
  EXPECT_TRUE(Save::ShuffleOrder(0, random).empty());
  EXPECT_EQ(Save::ShuffleOrder(1, random), std::vector<int32_t>{0});
}

// An entry of the drawn list that stands for a heroine. Only the kind and the id are filled, which
// is what matching reveals to slots needs.
std::shared_ptr<ScoutResultData::ScoutCharaData> Drawn(int32_t chara_id) {
  auto entry = std::make_shared<ScoutResultData::ScoutCharaData>();
  entry->DataType = 1;
  entry->CharaId = chara_id;
  return entry;
}

class ScoutStateTest : public ::testing::Test {
 protected:
  // Both are single instances that outlive a test, so the slots, the reveal count and the stored
  // result would leak into the next test if they were not freed here.
  void TearDown() override {
    Save::DisposeInstance();
    GameLib::GameMgr::FreeInstance();
  }
};

// A reveal is found in two steps: its number picks an entry of the drawn list, and that entry's
// heroine picks the first slot that shows her. Slots and reveals therefore have different indices,
// and the checks below keep the two apart.
TEST_F(ScoutStateTest, RevealsFollowTheDrawnListAndLuckCountsOnlyWhenDrawn) {
  auto& save = Save::GetInstance();
  // Slots: 3003 lucky but not drawn, 3001 drawn twice over, 3002 drawn.
  save.AddProductionCharaData(3003, false, 2, false, 0, 0);
  save.AddProductionCharaData(3001, true, 0, false, 1, 2);
  save.AddProductionCharaData(3002, true, 0, false, 0, 0);
  // Drawn and lucky, but not the first slot of 3001, so a lookup by heroine stops at slot 2 and
  // never comes here.
  save.AddProductionCharaData(3001, true, 3, false, 0, 0);
  auto result = std::make_shared<ScoutResultData>();
  result->_getList = {Drawn(3002), Drawn(3001), Drawn(3001), Drawn(4000)};
  GameLib::GameMgr::GetInstance()->ScoutResultData = result;

  // Three slots are marked as drawn, though the result lists four entries: 4000 has no slot.
  EXPECT_EQ(save.GetScoutNum(), 3);
  EXPECT_EQ(save.GetProductionOneData(0)->_charaId, 3002);
  EXPECT_EQ(save.GetProductionOneData(1), &save.GetProductionList()[1])
      << "the first slot of the heroine, also for her second reveal";
  EXPECT_EQ(save.GetProductionOneData(2), &save.GetProductionList()[1]);
  EXPECT_EQ(save.GetProductionOneData(3), nullptr) << "a heroine no slot shows";
  // The drawn list has the indices 0 to 3, so 4 is past its end and gives null rather than a stale
  // slot.
  EXPECT_EQ(save.GetProductionOneData(4), nullptr);
  // Asked by slot index: slot 0 is lucky even though its heroine was not drawn. Index 9 lies
  // outside the four slots and counts as not lucky.
  EXPECT_TRUE(save.GetIsAtari(0));
  EXPECT_FALSE(save.GetIsAtari(9));
  // Lists the indices of the slots whose heroine was not drawn, here only that of 3003.
  EXPECT_EQ(save.GetNotGetProductionIndexList(), std::vector<int32_t>{0});
  // The level looks at all slots, not at the current reveal, and it is not the luck value itself:
  // slot 4 was added with 3 and the level is 1.
  EXPECT_EQ(save.GetNowAtariLv(), 1) << "slot 4 is drawn and lucky";
  // Reveal 0 is 3002, whose slot has no luck, although the draw as a whole has a lucky slot.
  EXPECT_FALSE(save.IsNowCharaAtari());
  save.NextScout();
  EXPECT_FALSE(save.IsNowCharaAtari()) << "reveal 1 shows slot 2, not the lucky slot 4";

  // `save` refers to the instance destroyed here, so the rest must go through `fresh`. The new
  // instance starts at reveal 0, although the old one had moved on.
  Save::DisposeInstance();
  auto& fresh = Save::GetInstance();
  EXPECT_EQ(fresh.GetScoutCnt(), 0);
  EXPECT_TRUE(fresh.GetProductionList().empty());
  fresh.AddProductionCharaData(3003, false, 2, false, 0, 0);
  EXPECT_EQ(fresh.GetNowAtariLv(), 0) << "a lucky heroine not drawn gives no titan chance";
  // The getters must cope with a slot whose pictures are not loaded: the face is null and the
  // uniform list is empty, but the head falls back to a texture that can be drawn.
  EXPECT_EQ(fresh.GetFace(0), nullptr) << "nothing loaded yet";
  EXPECT_TRUE(fresh.GetUniformTextureList(0).empty());
  ASSERT_NE(fresh.GetCalcHeadTex(0), nullptr) << "no head at all: plain black";
  EXPECT_EQ(fresh.GetCalcHeadTex(0)->name(), "black");
  EXPECT_EQ(fresh.GetProductionList()[0].GetUniformId(), Save::kNoUniform)
      << "a heroine without a master row";
}

// A costume is new when the card has it now and the card before the draw had not. The base costume
// `0000` never counts, not even on a card that is new as a whole.
TEST(ScoutResultCloth, NewCostumesSkipTheBaseAndThoseOwnedBefore) {
  // Only the costume keys are compared, so the values can stay null.
  auto card = [](std::vector<std::string> keys) {
    StdChara::CharaDataEx c;
    for (const auto& key : keys) c._appearance_data[key] = nullptr;
    return c;
  };
  struct Case {
    std::vector<std::string> now;
    std::optional<std::vector<std::string>> before;
    std::vector<std::string> added;
  };
  const Case cases[] = {
      {{"0000", "0102"}, std::nullopt, {"0102"}},
      {{"0000", "0102", "0201"}, std::vector<std::string>{"0000", "0102"}, {"0201"}},
      {{"0000", "0102"}, std::vector<std::string>{"0000", "0102"}, {}},
      {{"0000"}, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    const StdChara::CharaDataEx now = card(c.now);
    const StdChara::CharaDataEx before = card(c.before.value_or(std::vector<std::string>{}));
    // A null pointer means that no card was owned before, which is a different case from an owned
    // card without costumes. `before` is built either way and outlives the calls that use the
    // pointer.
    const StdChara::CharaDataEx* old = c.before ? &before : nullptr;
    EXPECT_EQ(ScoutResult::ScoutResultManager::getNewClothData(now, old), c.added);
    EXPECT_EQ(ScoutResult::ScoutResultManager::isHaveNewCloth(now, old), !c.added.empty());
  }
}

class ScoutDraw : public hometest::HomeTest {
 protected:
  // `HomeTest::SetUp` comes first, as the rest builds on the server and the managers it prepares.
  // The answers, scenes and assets must all be in place before a test loads the production.
  void SetUp() override {
    HomeTest::SetUp();
    RegisterScoutMenuComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    server.Answer(kDraw, SampleFile("answers/web/scout/exe_scout.php.json"));
    testsupport::RegisterMadeScene(Scout::ScoutProduction_1::kSceneName,
                                   Scout::CreateScoutProductionScene);
    testsupport::RegisterMadeScene(ScoutResult::ScoutResultManager::kSceneName,
                                   Scout::CreateScoutResultScene);
    // The screen that the draw returns to is needed only as a place to arrive at, so one bare
    // object stands for it.
    engine::RegisterScene("scout_ver5", [] { engine::CreateObject("ScoutScreenStandIn"); });
    // The order of the slots comes from a shuffle, and a fixed seed makes each run show the same
    // heroines in the same slots.
    Scout::ScoutProduction_1::SetRandomSeedForTests(42);
    // The result data asks this function for the card a player had before the draw. It reads the
    // cards in GameMgr, so they must be loaded before a draw is answered.
    ScoutResultData::SetCardLookup([](int32_t man_id) {
      return std::shared_ptr<const StdChara::CharaDataEx>(
          GameLib::GameMgr::GetInstance()->GetCharaData(man_id));
    });
    // The cards of the sample account before the draw.
    std::string error;
    // A failed ASSERT in `SetUp` keeps the test body from running, but `TearDown` still runs and
    // restores the settings.
    auto account = Json::Parse(SampleFile("account.json"), &error);
    ASSERT_TRUE(account) << error;
    ASSERT_TRUE(GameLib::GameMgr::GetInstance()->SetCharaData(
        &account->AsDict().Find("chara_data")->AsDict()));
    HoldAssets();
    // The result's other pictures come from an asset server: the drawn items' and heroines'
    // standing pictures; the owned cards' icons it lacks are "no picture".
    Common::set_asset_domain(assets.Url("/"));
    Common::SetAssetFolder("");
    using Mgr = GameLib::GameAssetMgr;
    // An item's picture is stored under its image id, not under its item id, so the path has to go
    // through the same mapping as the scene's.
    for (const int32_t item : {101, 4, 1}) {
      const std::string path = Mgr::GetPath_item(Resource::GetImageId_fromItemId(item));
      scoutdrawtest::ServeAsset(assets, path, scoutdrawtest::PictureBundle("item"));
    }
    for (const int32_t chara : {3001, 3002}) {
      scoutdrawtest::ServeAsset(assets, Mgr::GetPath_chara(chara, 0, 0),
                                scoutdrawtest::PictureBundle("chara"));
    }
  }
  // The asset domain, seed and card lookup are static and would reach into later tests. They are
  // reset before the base fixture is torn down, and the domain must not go on pointing to
  // `assets`, which ends with this fixture.
  void TearDown() override {
    Common::set_asset_domain(std::nullopt);
    Common::SetAssetFolder("/");
    Scout::ScoutProduction_1::SetRandomSeedForTests(std::nullopt);
    ScoutResultData::SetCardLookup(nullptr);
    Save::DisposeInstance();
    HomeTest::TearDown();
  }
  // The production bundle, the heroines' match bundles and icons, held under the test's key
  // so the scenes' loads find them.
  static void HoldAssets() {
    auto mgr = GameLib::GameAssetMgr::GetInstance();
    // Six frames each, so the production runs through its animations in well under a second
    // apiece. Only slots 1 and 12 of the twelve get texture names, which is enough to check the
    // first and the last one dressed.
    HoldAnimations(
        GameLib::GameAssetMgr::GetPath_ScoutSsp("_scout"),
        {"scout_0", "scout_gekiatu", "scout_gekiatu_roop", "scout_gekiatu_roop2",
         "scout_gekiatu_roop2-2", "scout_makasena", "scout_1", "scout_1_bg", "scout_black_fade",
         "scout_titan", "scout_corvo", "scout_3", "scout_4", "scout_5"},
        6, "ScoutDrawTests",
        {"player_01_00", "player_hd_01_00", "player_uf_01_00", "player_uf_01_01", "player_12_00",
         "player_hd_12_00", "player_uf_12_00", "player_uf_12_01"});
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "face");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "face");
    // A sprite of the bundle over its own texture, which the test can tell apart.
    const auto named = [](const std::string& texture_name, const std::string& sprite_name) {
      // The scene finds a sprite by its name in the bundle, which is the same for each heroine.
      // The name on the texture is what tells them apart: 3001's `sd_face_00` lies on `face_3001`.
      auto picture = engine::Texture::Create(4, 4, engine::Color::White(), texture_name);
      return engine::Sprite::Create(picture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, sprite_name);
    };
    for (int32_t chara : {3001, 3002, 3003}) {
      // Each heroine's small face is named after her, for the slots to be told apart.
      auto face = named("face_" + std::to_string(chara), "sd_face_00");
      mgr->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_league(chara), {sprite, face}),
          "ScoutDrawTests");
      // A throwaway entry works out the uniform id from the heroine's master row just as the
      // production's own entries do, so the bundle lies at the path the scene will ask for.
      Save::ProductionOneData entry;
      entry._charaId = chara;
      entry._chara_data_m = GameLib::GameMgr::GetCharaDataM(chara);
      const std::string uniform = entry.GetUniformId();
      std::vector<std::shared_ptr<engine::Sprite>> uniform_parts;
      // Parts 00 and 01 end up on the slot's two `uf` textures and part 02 on its `hd` texture, as
      // the slot test below expects.
      for (const char* part : {"uniform_00", "uniform_01", "uniform_02"}) {
        uniform_parts.push_back(named(uniform + "_" + part, part));
      }
      mgr->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_UNIFORM,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_uniform3(uniform),
                               uniform_parts),
          "ScoutDrawTests");
      mgr->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_icon(chara, 0, 0), {sprite}),
          "ScoutDrawTests");
    }
  }
  // Only builds the play. Each test puts it into GameMgr itself, and keeps its own pointer to the
  // set when it wants to look at the set after the draw.
  static std::shared_ptr<GameLib::ScoutPlayData> Play(
      std::shared_ptr<GameLib::ScoutGachaData> set) {
    auto play = scouttest::SampleTenPlay(std::move(set));
    play->_isDiscount = true;
    return play;
  }
  static Scout::ScoutProduction_1* Production() {
    return dynamic_cast<Scout::ScoutProduction_1*>(CommonManager::Instance());
  }
  static ScoutResult::ScoutResultManager* Result() {
    return dynamic_cast<ScoutResult::ScoutResultManager*>(CommonManager::Instance());
  }
  // Looks at the whole chain of parents, so a button that is itself active under a hidden parent
  // does not count as shown. A button that does not exist yet does not either.
  static bool Shown(ButtonAction* button) {
    return button && button->gameObject()->activeInHierarchy();
  }
  // The scene's name alone is not enough: the name, the manager and its start flag must agree
  // before a test may use `Result()`.
  bool ReachResult() {
    return StepUntil([] {
      return engine::ActiveSceneName() == "scout_result_0505" && Result() &&
             Result()->IsStartSceneOK();
    });
  }
  // A member, so it keeps serving until after `TearDown` has taken the asset domain away from it.
  testsupport::LoopbackServer assets;
};

// Follows one draw through its whole course: request, counting of the use, waiting loop, one
// reveal per heroine, result. The order matters, since the production's state goes with its scene
// and the result empties the slots in GameMgr.
TEST_F(ScoutDraw, ADrawPlaysItsProductionToTheResult) {
  auto set = std::make_shared<GachaVer5Data_Normal>();
  GameLib::GameMgr::GetInstance()->ScoutPlayData = Play(set);
  // Card 102 is noted before the draw at rarity 4. The draw raises it to 5, which lets the later
  // checks tell the old card from the new one.
  const auto before = GameLib::GameMgr::GetInstance()->GetCharaData(102);
  ASSERT_TRUE(before);
  ASSERT_EQ(before->_rarity, 4);
  FadeManager::GetInstance()->LoadLevel("scout_production", 0.2f, -0.2f, false);
  ASSERT_TRUE(StepUntil([] { return Production() && Production()->IsStartSceneOK(); }));

  const auto calls = server.Calls(kDraw);
  // The scene reports its start only after the answer, so the request can be checked here without
  // another wait.
  ASSERT_EQ(calls.size(), 1u);
  for (const auto& [field, value] :
       std::vector<std::pair<std::string, std::string>>{{"scout_id", "1012"},
                                                        {"try_num", "1"},
                                                        {"is_free", "0"},
                                                        {"use_item_id", "2"},
                                                        {"is_discount", "1"}}) {
    EXPECT_EQ(calls[0].Field(field), value) << field;
  }
  ASSERT_TRUE(set->GetResponseData());
  EXPECT_EQ(set->GetResponseData()->_count, 1) << "the set's use is counted";
  ASSERT_TRUE(set->GetGachaDiscountDataI());
  EXPECT_EQ(set->GetGachaDiscountDataI()->_tryNum, 1);
  const auto& save = Save::GetInstance();
  // All twelve slots are filled, whatever the draw brought; two of them are marked as drawn, and
  // those two set the number of reveals.
  ASSERT_EQ(save.GetProductionList().size(), 12u);
  EXPECT_EQ(save.GetScoutNum(), 2);

  // The fall and the cut-in end on their own; the waiting loop waits for the tap.
  ASSERT_TRUE(StepUntil([] { return Production()->UpdateStep() >= 2; }));
  // Extra steps show that the production really stays at step 2 until it is tapped, rather than
  // being caught there on its way.
  h.Step(3);
  EXPECT_EQ(Production()->UpdateStep(), 2);
  ASSERT_TRUE(Shown(Production()->CorvoButton()));
  EXPECT_FALSE(Shown(Production()->NextButton()));
  {
    testsupport::Screenshot shot(h.engine());
    h.Step();
    EXPECT_FALSE(shot.Save("scout_production_corvo").empty());
  }
  // The button must vanish within the call itself, before another step, so that a second tap
  // cannot hit it.
  Production()->CorvoButton()->Action();
  EXPECT_FALSE(Shown(Production()->CorvoButton()));
  // Two drawn heroines: two reveals, each offering the next button.
  ASSERT_TRUE(StepUntil([] { return Shown(Production()->NextButton()); }));
  // The count moves on with the press of the next button and not when a reveal appears: it is 0
  // during the first reveal and 1 right after the press.
  EXPECT_EQ(save.GetScoutCnt(), 0);
  Production()->NextButton()->Action();
  EXPECT_EQ(save.GetScoutCnt(), 1);
  EXPECT_FALSE(Shown(Production()->NextButton()));
  ASSERT_TRUE(StepUntil([] { return Shown(Production()->NextButton()); }));
  // Both heroines have been shown, so this press leads to step 4 and on to the result instead of
  // to a third reveal.
  Production()->NextButton()->Action();
  EXPECT_EQ(Production()->UpdateStep(), 4);
  ASSERT_TRUE(ReachResult());

  const auto game = GameLib::GameMgr::GetInstance();
  EXPECT_FALSE(game->ScoutResultData) << "the result takes and clears both slots";
  EXPECT_FALSE(game->ScoutPlayData);
  // This list holds everything drawn, while the production above counted heroines only: four
  // entries here against two reveals.
  const auto& drawn = Result()->getResultData()->_getList;
  ASSERT_EQ(drawn.size(), 4u) << "two heroines, an item and gold";
  EXPECT_EQ(drawn[0]->ManId, 116) << "the card after the fifteen held";
  EXPECT_FALSE(drawn[0]->PrevCharaData) << "a new card had none before";
  ASSERT_TRUE(drawn[1]->PrevCharaData);
  EXPECT_EQ(drawn[1]->PrevCharaData->_rarity, 4) << "the card as it was before the draw";
  // Runs parallel to the drawn list, with null where an entry has no card. Index 1 is therefore
  // the same heroine in both, at rarity 4 before the draw and 5 after it.
  ASSERT_EQ(Result()->getGetCharaData().size(), 4u);
  EXPECT_EQ(Result()->getGetCharaData()[1]->_rarity, 5);
  EXPECT_FALSE(Result()->getGetCharaData()[2]) << "no card for an item";
  EXPECT_TRUE(Result()->IsOnceMoreOffered());
  EXPECT_TRUE(StepUntil([] { return !Save::HasInstance(); }))
      << "the production's state goes with its scene";
  {
    testsupport::Screenshot shot(h.engine());
    // Past the fade-in of the result.
    h.StepSeconds(1.0);
    EXPECT_FALSE(shot.Save("scout_result").empty());
  }
  engine::SceneObject* icons = engine::FindObject("ScoutResultManager/Canvas/icon_list");
  ASSERT_TRUE(icons);
  // Four entries use up the icons to `icon_04`, and the spare ones after that must be switched
  // off.
  EXPECT_TRUE(icons->Find("icon_04")->activeSelf());
  EXPECT_FALSE(icons->Find("icon_05")->activeSelf()) << "one icon per drawn entry";
  {
    // The draw-again button opens the scout menus' dialog over the result.
    ScoutResult::ScoutResultManager::SetOnceMoreHook(&ScoutOnceMore::OfferOnceMore);
    engine::FindObject("ScoutResultManager/Canvas/btn_once_more")
        ->GetComponent<ButtonAction>()
        ->Action();
    // The hook is static and would outlive the test. The dialog is made within the `Action` call,
    // so the hook can be cleared straight away.
    ScoutResult::ScoutResultManager::SetOnceMoreHook(nullptr);
    auto* again = engine::FindObjectOfType<ScoutOnceMore>();
    ASSERT_TRUE(again);
    EXPECT_TRUE(StepUntil([again] { return again->IsOpen(); }));
    testsupport::Screenshot shot(h.engine());
    h.Step();
    EXPECT_FALSE(shot.Save("scout_result_once_more").empty());
    again->Close();
  }
  engine::FindObject("ScoutResultManager/Canvas/btn_close")->GetComponent<ButtonAction>()->Action();
  // Only the requested scene is checked; the change itself is not played out.
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "scout_ver5");
}

// The texture a unit's material of that name shows; null when none.
std::shared_ptr<engine::Texture> MaterialTexture(const SSPUnit& unit, const std::string& name) {
  // A material is named after its texture slot with `_ADD` at the end, so `player_01_00` is looked
  // up as `player_01_00_ADD`. A unit without an animation gives null as well.
  if (!unit._ssspr) return nullptr;
  for (const auto& material : unit._ssspr->MaterialsCopy()) {
    if (material && material->name == name + "_ADD") return material->mainTexture;
  }
  return nullptr;
}

// Turns a missing texture into a readable name, so a comparison fails with a clear message instead
// of reading through null.
std::string NameOf(const std::shared_ptr<engine::Texture>& texture) {
  return texture ? texture->name() : "<none>";
}

// Compares texture names, which `HoldAssets` made different for each heroine, with the entries in
// their shuffled order. If the faces were dressed in another order than the entries, the names
// would not match.
TEST_F(ScoutDraw, EachSlotShowsItsHeroinesFaceHeadAndUniform) {
  GameLib::GameMgr::GetInstance()->ScoutPlayData = Play(std::make_shared<GachaVer5Data_Normal>());
  FadeManager::GetInstance()->LoadLevel("scout_production", 0.2f, -0.2f, false);
  ASSERT_TRUE(StepUntil([] { return Production() && Production()->IsStartSceneOK(); }));
  const auto& save = Save::GetInstance();
  const auto& entries = save.GetProductionList();
  ASSERT_EQ(entries.size(), 12u);
  // The expected names are built from the entry's own uniform id, so the test holds for whichever
  // heroine the seed puts first.
  const std::string uniform = entries[0].GetUniformId();
  const SSPUnit& fall = Production()->GetScout_0()->Falling();
  EXPECT_EQ(NameOf(MaterialTexture(fall, "player_01_00")),
            "face_" + std::to_string(entries[0]._charaId))
      << "slot 1 shows the first entry of the shuffled order";
  EXPECT_EQ(NameOf(MaterialTexture(fall, "player_hd_01_00")), uniform + "_uniform_02")
      << "the uniform's head comes before the heroine's own";
  EXPECT_EQ(NameOf(MaterialTexture(fall, "player_uf_01_00")), uniform + "_uniform_00");
  EXPECT_EQ(NameOf(MaterialTexture(fall, "player_uf_01_01")), uniform + "_uniform_01");
  // The set-up dresses one texture a frame up to the last slot.
  EXPECT_EQ(NameOf(MaterialTexture(fall, "player_12_00")),
            "face_" + std::to_string(entries[11]._charaId));
  EXPECT_EQ(NameOf(MaterialTexture(fall, "player_uf_12_01")),
            entries[11].GetUniformId() + "_uniform_01");

  // The tap catcher lies behind the buttons: a tap on a button reaches it, one beside them
  // the catcher.
  ASSERT_TRUE(StepUntil([] { return Production()->TouchButton() != nullptr; }));
  engine::SceneObject* catcher = Production()->TouchButton();
  EXPECT_TRUE(catcher->activeInHierarchy());
  // Asks the physics for the object a tap at that point would reach, over all layers and at any
  // depth. Null means that nothing lies there.
  const auto top = [](engine::Vec3 at) {
    engine::Collider2D* hit =
        engine::Physics2D::OverlapPoint({at.x, at.y}, ~0u, -INFINITY, INFINITY);
    return hit ? hit->gameObject() : nullptr;
  };
  engine::SceneObject* skip = engine::FindObject("ScoutProduction_1/Canvas/btn_skip");
  ASSERT_TRUE(skip);
  EXPECT_EQ(top(skip->position()), skip);
  EXPECT_EQ(top({-3.0f, 1.0f, 0.0f}), catcher);

  // The same path as in a real draw: the reveal pieces can be looked at only after the waiting
  // loop has been tapped away.
  ASSERT_TRUE(StepUntil([] { return Production()->UpdateStep() >= 2; }));
  h.Step(3);
  ASSERT_TRUE(Shown(Production()->CorvoButton()));
  Production()->CorvoButton()->Action();
  ASSERT_TRUE(StepUntil([] { return Shown(Production()->NextButton()); }));
  ASSERT_NE(Production()->GetScout_2(), nullptr);
  // Gives the slot index of the heroine being revealed, or nothing when no slot shows her, so it
  // is checked before it is used as an index.
  const auto now = save.GetNowIndex();
  ASSERT_TRUE(now);
  // The reveal has a slot 1 of its own. In the fall that name belongs to the first entry, here to
  // the entry of the current reveal, which can be any of the twelve.
  EXPECT_EQ(NameOf(MaterialTexture(Production()->GetScout_2()->Reveal(), "player_01_00")),
            "face_" + std::to_string(entries[*now]._charaId))
      << "the reveal's slot 1 holds the heroine revealed";
}

// The kit's spare pieces: the cut-in's opening once, its loop four times, one end call; the
// close-up loop runs until hidden.
TEST_F(ScoutDraw, TheKitsSparePiecesPlayTheirLoops) {
  // The parent of the templates is switched off, so nothing below it is active in the scene. The
  // pieces themselves are then shown and hidden through `SetActive`.
  engine::SceneObject* holder = engine::CreateObject("ScoutSSPTemplates");
  holder->SetActive(false);
  const ScoutPieceKit kit(holder, std::string());
  Scout_Atari_2 atari;
  int ends = 0;
  // Counts the end calls, which should come once after the last loop and not once per pass.
  atari.Init(kit, [&ends](engine::SceneObject*) {
    ++ends;
    return true;
  });
  ASSERT_TRUE(atari.Opening()._obj && atari.Loop()._obj);
  atari.SetActive(true);
  EXPECT_TRUE(atari.Opening()._obj->activeSelf());
  EXPECT_FALSE(atari.Loop()._obj->activeSelf());
  ASSERT_TRUE(StepUntil([&atari] { return atari.Loop()._obj->activeSelf(); }));
  EXPECT_FALSE(atari.Opening()._obj->activeSelf());
  // The first pass is already running when counting starts, hence 1. A frame number lower than the
  // one before means that the loop began again, so four passes show as three such falls.
  int passes = 1;
  int last = ScoutPieceKit::CurrentFrame(atari.Loop());
  ASSERT_TRUE(StepUntil([&] {
    const int frame = ScoutPieceKit::CurrentFrame(atari.Loop());
    if (frame < last) ++passes;
    last = frame;
    return ends > 0;
  }));
  // The end has been reported by now; the further steps would bring out a second call.
  h.Step(20);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(passes, Scout_Atari_2::LOOP_TIMES);

  // Unlike the cut-in it takes no end callback, and it stays hidden after `Init` until it is
  // switched on.
  Scout_Gekiatu_loop2 close_up;
  close_up.Init(kit);
  ASSERT_TRUE(close_up.Animation()._obj);
  EXPECT_FALSE(close_up.Animation()._obj->activeSelf());
  close_up.SetActive(true);
  int wraps = 0;
  last = ScoutPieceKit::CurrentFrame(close_up.Animation());
  // One wrap more than the cut-in has passes in all, so a close-up that stopped after the same
  // number of loops would be found out.
  ASSERT_TRUE(StepUntil([&] {
    const int frame = ScoutPieceKit::CurrentFrame(close_up.Animation());
    if (frame < last) ++wraps;
    last = frame;
    return wraps >= Scout_Atari_2::LOOP_TIMES + 1;
  })) << "it loops without end";
  close_up.SetActive(false);
  EXPECT_FALSE(close_up.Animation()._obj->activeSelf());
  // The test made these pieces itself, outside any production scene, and so has to delete them
  // itself.
  atari.Delete();
  close_up.Delete();
}

// Two requests to leave follow each other without a step between them. The scene must still change
// once, to the result, and the draw must not be sent again.
TEST_F(ScoutDraw, TheBackKeyLeavesForTheResultOnce) {
  GameLib::GameMgr::GetInstance()->ScoutPlayData = Play(std::make_shared<GachaVer5Data_Normal>());
  FadeManager::GetInstance()->LoadLevel("scout_production", 0.2f, -0.2f, false);
  ASSERT_TRUE(StepUntil([] { return Production() && Production()->IsStartSceneOK(); }));
  h.Step(2);
  Production()->BackButtonFuncSub();
  Production()->gotoNextScene();
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "scout_result_0505");
  ASSERT_TRUE(ReachResult());
  EXPECT_EQ(server.Calls(kDraw).size(), 1u);
  // Leaving early loses nothing: the result shows all four entries of the answer already received.
  EXPECT_EQ(Result()->getResultData()->_getList.size(), 4u);
  EXPECT_TRUE(StepUntil([] { return !Save::HasInstance(); }));
}

TEST_F(ScoutDraw, ASkippedProductionGoesStraightToTheResult) {
  std::string error;
  auto answer = Json::Parse(SampleFile("answers/web/scout/exe_scout.php.json"), &error);
  ASSERT_TRUE(answer) << error;
  // The flag is a string here and a number in the box tests; both forms must skip the production.
  answer->TryGetDict()->Set("skip_production", Value("1"));
  server.Answer(kDraw, Json::Write(*answer));
  // A Sora or heroine-hosted set is offered no draw again.
  GameLib::GameMgr::GetInstance()->ScoutPlayData = Play(std::make_shared<GachaVer5Data_Aokawa>());
  FadeManager::GetInstance()->LoadLevel("scout_production", 0.2f, -0.2f, false);
  // Waits for the result only. The production scene may be gone before a test could catch it as
  // started.
  ASSERT_TRUE(ReachResult());
  h.Step(2);
  EXPECT_FALSE(Save::HasInstance()) << "no production entries were made";
  EXPECT_EQ(Result()->getResultData()->_getList.size(), 4u);
  EXPECT_FALSE(Result()->IsOnceMoreOffered());
}

// The detail is opened twice, for a new card with a costume and for an owned card without news,
// and closed once by the back key and once by its own header button.
TEST_F(ScoutDraw, APlayersSlotOpensItsDetailWithTheCostumeTheDrawBrought) {
  std::string error;
  const auto costumes = Json::Parse(SampleFile("masters/chara_appearance_data_m.json"), &error);
  ASSERT_TRUE(costumes) << error;
  // The costume's name and its shoot bonus come from this master, so it must be loaded before the
  // detail is opened.
  ASSERT_TRUE(CharaMasters::SetAppearanceData(costumes->AsDict()).ok());
  auto answer = Json::Parse(SampleFile("answers/web/scout/exe_scout.php.json"), &error);
  ASSERT_TRUE(answer) << error;
  // Skipping the production shortens the way to the result, which is all this test needs.
  answer->TryGetDict()->Set("skip_production", Value("1"));
  server.Answer(kDraw, Json::Write(*answer));
  GameLib::GameMgr::GetInstance()->ScoutPlayData = Play(std::make_shared<GachaVer5Data_Normal>());
  FadeManager::GetInstance()->LoadLevel("scout_production", 0.2f, -0.2f, false);
  ASSERT_TRUE(ReachResult());
  // Past the fade-in, when the back key answers.
  h.StepSeconds(1.0);
  ScoutResult::ScoutResultNormalDetail* detail = Result()->GetDetail();
  ASSERT_TRUE(detail);
  EXPECT_FALSE(detail->IsOpen());
  const std::string view = "ScoutResultManager/detail/";
  // Gives false for an object that is missing as well as for one under a hidden parent, so one
  // check covers a whole block that is switched off.
  auto shown = [&view](const std::string& path) {
    engine::SceneObject* obj = engine::FindObject(view + path);
    return obj && obj->activeInHierarchy();
  };
  // Reads without a null check, so use it only for paths that exist.
  auto text = [&view](const std::string& path) {
    return engine::FindObject(view + path)->GetComponent<TextUnit>()->_text;
  };
  auto tap = [](const char* slot) {
    engine::FindObject(std::string("ScoutResultManager/Canvas/icon_list/") + slot)
        ->GetComponent<ButtonAction>()
        ->Action();
  };

  // The new card of Aoi has the club kit and the summer kit: the summer kit is the news.
  // The detail waits for the drawn cards' pictures, which load on a worker.
  tap("icon_01");
  ASSERT_TRUE(h.StepUntilRealtime([detail] { return detail->IsOpen(); }));
  EXPECT_TRUE(shown("new_cloth_skill_obj/text_new_skill"));
  EXPECT_EQ(text("new_cloth_skill_obj/new_cloth/name"), "Summer kit");
  EXPECT_EQ(text("new_cloth_skill_obj/new_cloth/shoot/value"), "+5");
  EXPECT_FALSE(shown("new_cloth_skill_obj/holder_owned")) << "the owned-card holder";
  {
    testsupport::Screenshot shot(h.engine());
    h.Step();
    EXPECT_FALSE(shot.Save("scout_result_detail").empty());
  }
  // Goes through the common back button control, as a real key press does, and must close the
  // detail instead of leaving the scene.
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  EXPECT_FALSE(detail->IsOpen());

  // Beni's card was owned with the same costumes: nothing new to show.
  tap("icon_02");
  // The same detail object is used again, so the costume block shown for the first card must be
  // hidden for this one.
  ASSERT_TRUE(h.StepUntilRealtime([detail] { return detail->IsOpen(); }));
  EXPECT_FALSE(detail->IsNewCloth());
  EXPECT_FALSE(shown("new_cloth_skill_obj"));
  // Closing by the header button must also take the detail's entry out of the back key's control,
  // or the key press further down would go to a closed view.
  engine::FindObject(view + "header_back")->GetComponent<ButtonAction>()->Action();
  EXPECT_FALSE(detail->IsOpen());
  // The status window's page change holds the back key under its mask for a frame.
  h.Step(2);
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  EXPECT_FALSE(detail->IsOpen());
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "ownerroom_v5")
      << "the view's entry left with its back button: the key reaches the scene";
}

// The last costume that is new wins. Without one, a new card shows its base as not new, while an
// owned card shows nothing at all.
TEST(ScoutResultDetailCloth, TheBlockShowsTheLastCostumeTheDrawBrought) {
  auto card = [](std::vector<std::string> keys) {
    StdChara::CharaDataEx c;
    for (const std::string& key : keys) {
      c._appearance_data[key] = std::make_shared<StdChara::AppearanceUserData>();
    }
    return c;
  };
  using Detail = ScoutResult::ScoutResultNormalDetail;
  // An unset `before` means a new card, and an unset `key` means that no block is expected. In the
  // second case 0101 and 0102 are both new against 0000, and the later one, 0102, is chosen.
  struct Case {
    const char* name;
    std::vector<std::string> now;
    std::optional<std::vector<std::string>> before;
    std::optional<std::string> key;
    bool is_new;
  } const cases[] = {
      {"owned, nothing new", {"0000", "0102"}, std::vector<std::string>{"0000", "0102"}, {}, false},
      {"owned, two new: the last",
       {"0000", "0101", "0102"},
       std::vector<std::string>{"0000"},
       "0102",
       true},
      {"new card, base only", {"0000"}, std::nullopt, "0000", false},
      {"new card, no costume", {}, std::nullopt, "0000", false},
      {"new card, a second costume", {"0000", "0101"}, std::nullopt, "0101", true},
      {"new card, base last", {"0103", "0000"}, std::nullopt, "0103", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StdChara::CharaDataEx now = card(c.now);
    // Kept in a variable of its own, because `ChooseCloth` gets a pointer to it, or null when no
    // card was owned.
    const std::optional<StdChara::CharaDataEx> before =
        c.before ? std::optional(card(*c.before)) : std::nullopt;
    const auto choice = Detail::ChooseCloth(now, before ? &*before : nullptr);
    // Stops the test when only one side has a choice, so both can be read after the check for the
    // cases where neither has.
    ASSERT_EQ(choice.has_value(), c.key.has_value());
    if (!choice) continue;
    EXPECT_EQ(choice->key, *c.key);
    EXPECT_EQ(choice->is_new, c.is_new);
  }
}

// A refused draw must leave no trace: no use counted on the set, no result stored, and the
// production still short of its load end.
TEST_F(ScoutDraw, AFailedDrawCountsNothing) {
  server.Answer(kDraw, R"({"res_code":1003,"error_message":"stop"})");
  auto set = std::make_shared<GachaVer5Data_Normal>();
  GameLib::GameMgr::GetInstance()->ScoutPlayData = Play(set);
  FadeManager::GetInstance()->LoadLevel("scout_production", 0.2f, -0.2f, false);
  // Waits for the request rather than for the start of the scene, which does not come after a
  // failure. The steps that follow give the answer time to be handled.
  ASSERT_TRUE(StepUntil([this] { return server.Calls(kDraw).size() == 1u; }));
  h.Step(30);
  EXPECT_FALSE(set->GetResponseData());
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->ScoutResultData);
  ASSERT_TRUE(Production());
  EXPECT_FALSE(Production()->IsLoadEnd());
}

// Each of the four draw scenes is loaded without a play and has to find its own way back, without
// asking the server and without leaving a result behind.
TEST_F(ScoutDraw, ADrawSceneReachedWithoutAPlayGoesBackToTheScoutScreen) {
  using Create = CommonManager* (*)();
  // The lambdas bring creators with different return types to one function type, so a single table
  // can hold them.
  const struct {
    const char* scene;
    Create create;
  } cases[] = {
      {Scout::ScoutProduction_1::kSceneName,
       []() -> CommonManager* { return Scout::CreateScoutProductionScene(); }},
      {Scout::ScoutFirstProduction::kSceneName,
       []() -> CommonManager* { return Scout::CreateScoutFirstScene(); }},
      {Scout::ScoutLuneManager::kSceneName,
       []() -> CommonManager* { return Scout::CreateScoutLuneScene(); }},
      {Scout::ScoutLumenTown::kSceneName,
       []() -> CommonManager* { return Scout::CreateScoutLumenTownScene(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    const Create create = c.create;
    // Registers each scene anew with its start-up flags cleared. The creator is copied into the
    // closure, which is kept beyond this turn of the loop.
    engine::RegisterScene(c.scene, [create] {
      CommonManager* mgr = create();
      mgr->_install_start = false;
      mgr->_check_login = false;
    });
    // Each case starts from the scout screen with the fade over, so the scene change under test
    // does not run into the one before it.
    FadeManager::GetInstance()->LoadLevel("scout_ver5", 0.2f, -0.2f, false);
    ASSERT_TRUE(StepUntil(
        [] { return engine::ActiveSceneName() == "scout_ver5" && !FadeManager::isFade(); }));
    GameLib::GameMgr::GetInstance()->ScoutPlayData = nullptr;
    FadeManager::GetInstance()->LoadLevel(c.scene, 0.2f, -0.2f, false);
    // The scout screen is already active when the wait begins, so without this flag the wait would
    // end at once and prove nothing. The draw scene must have been active in between.
    bool visited = false;
    const std::string scene = c.scene;
    ASSERT_TRUE(StepUntil([&visited, &scene] {
      visited = visited || engine::ActiveSceneName() == scene;
      return visited && engine::ActiveSceneName() == "scout_ver5" && !FadeManager::isFade();
    })) << engine::ActiveSceneName();
  }
  // Asks for the calls to any path, so this covers the requests of all four scenes.
  EXPECT_TRUE(server.Calls().empty()) << "nothing is asked of the server";
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->ScoutResultData);
}

}  // namespace
