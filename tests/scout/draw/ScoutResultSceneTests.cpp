// The scout result scene as a player meets it: the icons fading in one by one behind a touch
// guard with the footer's buttons covered, a tap that shows them all, the pictures it loads,
// an item's reward detail, a player's detail once her standing picture is there, the zoom's
// sheet turned about the screen's centre, and the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/item/ItemData.h"
#include "data/scout/ScoutResultData.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/record/Json.h"
#include "home/HomeScenes.h"
#include "navi/navi/NaviChara.h"
#include "rewards/dialog/ConfirmRewardDetail.h"
#include "scout/draw/ScoutDrawComponents.h"
#include "scout/draw/ScoutDrawScenes.h"
#include "scout/draw/result/ScoutResultDetail.h"
#include "scout/draw/result/ScoutResultIcon.h"
#include "scout/draw/result/ScoutResultManager.h"
#include "scout/draw/result/ScoutResultNormalList.h"
#include "tests/scout/draw/ScoutDrawSupport.h"
#include "tests/startup/StartupFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/YesNoWindow.h"

namespace {

using Entry = GameLib::ScoutResultData::ScoutCharaData;
using ScoutResult::ScoutResultManager;

// Makes one drawn entry. DataType says what was drawn: the tests use 1 for a player, 2 for an
// item, 3 for gold and 5 for hearts. Gold and hearts need no id, so Drawn(3, 0, 1000) is 1000
// gold. ManId names the card in the account that the draw gave, here 102, and stays 0 for
// everything but players.
std::shared_ptr<Entry> Drawn(int32_t type, int32_t id, int32_t num, int32_t man_id = 0) {
  auto entry = std::make_shared<Entry>();
  entry->DataType = type;
  entry->CharaId = id;
  entry->Num = num;
  entry->ManId = man_id;
  return entry;
}

// Tests prepare what they need, call Open() to bring up the scene with a given draw, then act on
// it through Slot() and the touch guard. Anything served or changed for one test has to be in
// place before Open(), because the scene starts loading there.
class ScoutResultScene : public startuptest::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    RegisterScoutDrawComponents();
    // The scene footers of the home shell.
    RegisterHomeScenes();
    // Registered under the same name that Open() passes to LoadLevel.
    testsupport::RegisterMadeScene(ScoutResultManager::kSceneName, Scout::CreateScoutResultScene);
    // These two scenes hold a single object each, so a way out of the result scene has somewhere
    // to go without building the real screens.
    engine::RegisterScene("scout_ver5", [] { engine::CreateObject("ScoutScreenStandIn"); });
    engine::RegisterScene("ownerroom_v5", [] { engine::CreateObject("HomeStandIn"); });
    std::string error;
    const auto account = Json::Parse(scoutdrawtest::SampleFile("account.json"), &error);
    ASSERT_TRUE(account) << error;
    // The account has to be in GameMgr before a player is drawn, since an entry's ManId refers to
    // one of its cards. A fatal failure in SetUp keeps the test body from running, so no test goes
    // on with half an account.
    ASSERT_TRUE(GameLib::GameMgr::GetInstance()->SetCharaData(
        &account->AsDict().Find("chara_data")->AsDict()));
    const auto items = Json::Parse(scoutdrawtest::SampleFile("masters/item_data_m.json"), &error);
    // The parse result is tested first, so a file that could not be read fails here with its error
    // and is never dereferenced.
    ASSERT_TRUE(items && ItemManager::SetItemData(items->AsDict())) << error;
    // The heroines' icons are held; every other picture comes from the fixture's asset server,
    // and what it lacks is "no picture".
    using Mgr = GameLib::GameAssetMgr;
    // One plain white sprite serves all three heroines: the tests ask whether icons show, not what
    // is on them.
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "icon");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "icon");
    for (const int32_t chara : {3001, 3002, 3003})
      Mgr::GetInstance()->AddLoadedBundle(
          Mgr::ASSET_TYPE_CHARA_ICON,
          GameLib::AssetBundle(Mgr::GetPath_chara_icon(chara, 0, 0), {sprite}),
          "ScoutResultSceneTests");
    // The drawn items' pictures; her standing picture, unless a test holds it.
    for (const int32_t item : {101, 4, 1}) {
      // The path goes through GetImageId_fromItemId, just as in the check of the requests later,
      // because an item's picture is found by its image id and not by its item id.
      scoutdrawtest::ServeAsset(assets, Mgr::GetPath_item(Resource::GetImageId_fromItemId(item)),
                                scoutdrawtest::PictureBundle("item"));
    }
    // Only look 0 of heroine 3002 is served. A test that wants the picture to come late serves
    // this path again before it calls Open().
    scoutdrawtest::ServeAsset(assets, Mgr::GetPath_chara(3002, 0, 0),
                              scoutdrawtest::PictureBundle("chara"));
  }
  // Null while the current manager is missing or belongs to another scene, so a wait that spans
  // the scene change must test the pointer before using it, as Open() does.
  static ScoutResultManager* Result() {
    return dynamic_cast<ScoutResultManager*>(CommonManager::Instance());
  }
  // The sample account's card 102 (Beni), an item, gold and premium hearts.
  bool Open(std::vector<std::shared_ptr<Entry>> drawn) {
    // LoadLevel takes only the scene's name, so the draw is handed over through GameMgr and has to
    // be there before the load begins.
    auto result = std::make_shared<GameLib::ScoutResultData>();
    result->_getList = std::move(drawn);
    GameLib::GameMgr::GetInstance()->ScoutResultData = result;
    FadeManager::GetInstance()->LoadLevel(ScoutResultManager::kSceneName, 0.2f, -0.2f, false);
    // True once the manager exists, has finished its preparation and the fade is over. The icons
    // may still be coming in at that point, which is what the test of the reveal relies on.
    return StepUntil(
        [] { return Result() && Result()->IsPreparationEnd() && !FadeManager::isFade(); });
  }
  // Hidden slots too (a search from the root passes over inactive objects).
  static engine::SceneObject* Slot(int n) {
    // Slots count from 1 and the name has one digit after the zero, so Slot(3) is "icon_03" and n
    // must stay within 1 to 9. The list itself is searched from the root and must be active; from
    // there its own Find reaches the hidden slots. Null when the list is not there.
    engine::SceneObject* list = engine::FindObject("ScoutResultManager/Canvas/icon_list");
    return list ? list->Find("icon_0" + std::to_string(n)) : nullptr;
  }
  // False also when there is no footer or it has no cover, not only when the cover is hidden.
  static bool FooterCovered() {
    auto* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
    engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
    engine::SceneObject* cover = footer ? footer->Find("bar_black/btnCover") : nullptr;
    return cover && cover->activeSelf();
  }
  // Looks at the footer's own active flag, apart from whether its buttons are covered.
  static bool FooterShown() {
    auto* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
    engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
    return footer && footer->activeSelf();
  }
  // Compares only the end of each request, so whatever the server's address puts in front does not
  // matter, and takes the path with or without ".dat". It tells that a picture was asked for, not
  // that it arrived.
  bool Asked(const std::string& path) const {
    const auto requests = assets.Requests();
    return std::any_of(requests.begin(), requests.end(), [&path](const auto& request) {
      return request.path.ends_with(path) || request.path.ends_with(path + ".dat");
    });
  }
  // The four entries shown at once, then the first player's detail once it has opened; none
  // (the test failed) when it does not open.
  ScoutResult::ScoutResultNormalDetail* OpenDetail() {
    // The steps depend on each other: the guard's action ends the reveal, the wait lets the
    // standing picture arrive, and only then is the slot pressed. Pressed earlier, the slot would
    // go through the loading wait that has a test of its own.
    if (!Open(FourEntries())) return nullptr;
    engine::FindObject("ScoutResultManager/Canvas/touch_guard")
        ->GetComponent<ButtonAction>()
        ->Action();
    if (!StepUntil([] { return Result()->IsCharaResourceLoaded(); })) return nullptr;
    Slot(1)->GetComponent<ButtonAction>()->Action();
    ScoutResult::ScoutResultNormalDetail* detail = Result()->GetDetail();
    return StepUntil([detail] { return detail->IsOpen(); }) ? detail : nullptr;
  }
  static std::vector<std::shared_ptr<Entry>> FourEntries() {
    // One entry of each kind, in an order the tests count on: slot 1 is the player with card 102,
    // slot 2 is three of item 101, slot 3 is 1000 gold and slot 4 is 50 hearts.
    return {Drawn(1, 3002, 1, 102), Drawn(2, 101, 3), Drawn(3, 0, 1000), Drawn(5, 0, 50)};
  }
};

TEST_F(ScoutResultScene, TheIconsFadeInOneByOneBehindTheGuardWhileTheFooterIsCovered) {
  ASSERT_TRUE(Open(FourEntries()));
  ScoutResult::ScoutResultNormalList* list = Result()->GetList();
  ASSERT_NE(list, nullptr);
  // Open() returns when the scene has faded in, while the reveal is still running, so guard and
  // cover must both still be up.
  EXPECT_TRUE(list->IsTouchGuardShown());
  EXPECT_TRUE(FooterCovered());
  EXPECT_FALSE(Slot(5)->activeSelf()) << "four entries, four slots";
  // One after the other: the first shows before the last.
  ASSERT_TRUE(StepUntil([] { return Slot(1)->activeSelf(); }));
  EXPECT_FALSE(Slot(4)->activeSelf());
  ASSERT_TRUE(StepUntil([] { return Slot(4)->activeSelf(); }));
  // The last slot being active is not yet the end of the reveal, so the guard and the cover are
  // checked only after this wait.
  ASSERT_TRUE(StepUntil([list] { return list->IsRevealEnded(); }));
  EXPECT_FALSE(list->IsTouchGuardShown());
  EXPECT_FALSE(FooterCovered());
  // The gauges start once the icons have faded in.
  auto* icon = Slot(1)->GetComponent<ScoutResult::ScoutResultIcon>();
  // Waits for the first icon's animation to run out, so the picture does not catch it halfway.
  ASSERT_TRUE(StepUntil([icon] { return !icon->IsAnimationRunning(); }));
  {
    testsupport::Screenshot shot(h.engine());
    h.Step();
    EXPECT_FALSE(shot.Save("scout_result_list").empty());
  }
  // Gold and hearts show items 4 and 1; the item its own picture.
  for (int32_t item : {101, 4, 1})
    EXPECT_TRUE(Asked(GameLib::GameAssetMgr::GetPath_item(Resource::GetImageId_fromItemId(item))))
        << item;
}

TEST_F(ScoutResultScene, ATapOnTheGuardShowsEveryIconAtOnce) {
  ASSERT_TRUE(Open(FourEntries()));
  ScoutResult::ScoutResultNormalList* list = Result()->GetList();
  engine::FindObject("ScoutResultManager/Canvas/touch_guard")
      ->GetComponent<ButtonAction>()
      ->Action();
  // Far fewer steps than waiting for the icons one by one: what shows now is due to the tap.
  h.Step(2);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(Slot(n)->activeSelf()) << n;
    // Full size as well as active: a slot cut short in its reveal would not pass.
    EXPECT_FLOAT_EQ(Slot(n)->localScale().x, 1.0f) << n;
  }
  EXPECT_TRUE(list->IsRevealEnded());
  EXPECT_FALSE(list->IsTouchGuardShown());
  EXPECT_FALSE(FooterCovered());
}

TEST_F(ScoutResultScene, AnItemOpensItsRewardDetailAndABonusWindowClosesIt) {
  ASSERT_TRUE(Open(FourEntries()));
  engine::FindObject("ScoutResultManager/Canvas/touch_guard")
      ->GetComponent<ButtonAction>()
      ->Action();
  h.Step(2);
  ConfirmRewardDetail* window = Result()->ItemWindow();
  ASSERT_NE(window, nullptr);
  // The window exists before anything is pressed and is only switched on and off, so the same
  // pointer serves for the whole test.
  EXPECT_FALSE(window->IsActive());
  Slot(2)->GetComponent<ButtonAction>()->Action();
  EXPECT_TRUE(window->IsActive());
  {
    testsupport::Screenshot shot(h.engine());
    h.StepSeconds(0.5);
    EXPECT_FALSE(shot.Save("scout_result_reward_detail").empty());
  }
  // Checked without a step in between: the pop-up has to be gone by the time the call returns.
  Result()->ShowOmakeWindow();
  EXPECT_FALSE(window->IsActive()) << "the bonus window closes the pop-up first";
  // Takes the bonus window away again, so that the pop-up is what the back key meets below.
  Result()->HideOmakeWindow();
  // The back key closes the pop-up before it reaches the scene.
  Slot(3)->GetComponent<ButtonAction>()->Action();
  ASSERT_TRUE(window->IsActive());
  h.Step(2);
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  h.Step(2);
  EXPECT_FALSE(window->IsActive());
  // Had the press gone on to the scene, the list would have left for home, as the last test shows.
  EXPECT_EQ(engine::ActiveSceneName(), ScoutResultManager::kSceneName);
}

TEST_F(ScoutResultScene, APlayerWaitsForHerStandingPictureThenOpensTheDetailAside) {
  // Her standing picture is on its way: the server holds it.
  scoutdrawtest::ServeAsset(
      assets, GameLib::GameAssetMgr::GetPath_chara(3002, 0, 0),
      testsupport::LoopbackResponse(scoutdrawtest::PictureBundle("chara")).HoldAfter(1));
  ASSERT_TRUE(Open(FourEntries()));
  engine::FindObject("ScoutResultManager/Canvas/touch_guard")
      ->GetComponent<ButtonAction>()
      ->Action();
  h.Step(2);
  // Open() succeeded although the picture is still held, so the scene's preparation does not wait
  // for standing pictures. This also makes sure that the press below really has something to wait
  // for.
  ASSERT_FALSE(Result()->IsCharaResourceLoaded());
  auto mgr = GameLib::GameMgr::GetInstance();
  Slot(1)->GetComponent<ButtonAction>()->Action();
  h.Step();
  ScoutResult::ScoutResultNormalDetail* detail = Result()->GetDetail();
  EXPECT_FALSE(detail->IsOpen());
  EXPECT_TRUE(mgr->IsLoadingIndicator());
  // While the picture loads the back key is off, so the player cannot leave between the press and
  // the detail's opening.
  EXPECT_FALSE(mgr->GetBackButtonCtrl()->IsEnableBackButton());
  assets.ReleaseHeld();
  // The slot is not pressed again: the first press is kept and opens the detail once the picture
  // arrives.
  ASSERT_TRUE(StepUntil([detail] { return detail->IsOpen(); }));
  // Waited for separately, as the indicator need not go in the same step in which the detail
  // opens.
  EXPECT_TRUE(StepUntil([&mgr] { return !mgr->IsLoadingIndicator(); }));
  EXPECT_TRUE(mgr->GetBackButtonCtrl()->IsEnableBackButton());
  engine::SceneObject* canvas = Result()->GetList()->gameObject();
  // The list moves as a whole, by its own object, along x to minus kDetailListShift, and closing
  // the detail must bring it back to exactly 0.
  EXPECT_FLOAT_EQ(canvas->localPosition().x, -ScoutResultManager::kDetailListShift);
  EXPECT_FALSE(FooterShown());
  // The back key closes the detail: the list in place, the footer back.
  h.Step(2);
  mgr->GetBackButtonCtrl()->OnPressBackButton();
  // No step before these checks: closing the detail, moving the list and showing the footer all
  // happen within the key press.
  EXPECT_FALSE(detail->IsOpen());
  EXPECT_FLOAT_EQ(canvas->localPosition().x, 0.0f);
  EXPECT_TRUE(FooterShown());
}

// Every renderer drawn under the object, on the layer of `layer`.
std::vector<engine::SpriteRenderer*> DrawnOn(engine::SceneObject* obj, const std::string& layer) {
  std::vector<engine::SpriteRenderer*> drawn;
  // Inactive children are left out. Sorting orders can be compared only within one layer, so
  // renderers on other layers are dropped.
  for (auto* sprite : obj->GetComponentsInChildren<engine::SpriteRenderer>(false))
    if (sprite->sortingLayerName() == layer) drawn.push_back(sprite);
  return drawn;
}

TEST_F(ScoutResultScene, TheDetailDrawsHerPortraitOverItsPaperAndTheZoomOverBoth) {
  // Her card wears another look than the one drawn; only the drawn one's picture is loaded.
  GameLib::GameMgr::GetInstance()->GetCharaData(102)->_costume = 2;
  ScoutResult::ScoutResultNormalDetail* detail = OpenDetail();
  ASSERT_NE(detail, nullptr);
  engine::SceneObject* view = detail->gameObject();
  auto* paper = view->Find("paper")->GetComponent<engine::SpriteRenderer>();
  auto* mask = view->Find("mask")->GetComponent<engine::SpriteRenderer>();
  const std::string& layer = paper->sortingLayerName();
  engine::SceneObject* navi = view->Find("naviCharaParent/NaviChara");
  ASSERT_NE(navi, nullptr);
  const auto portrait = DrawnOn(navi, layer);
  // Without this an empty portrait would pass the loops below without a single comparison.
  ASSERT_FALSE(portrait.empty());
  for (auto* sprite : portrait) EXPECT_GT(sprite->sortingOrder(), paper->sortingOrder());
  view->Find("btn_rotation")->GetComponent<ButtonAction>()->Action();
  h.Step(2);
  // The zoom is made from a template and keeps the "(Clone)" in its name. It hangs under the
  // detail's own object.
  engine::SceneObject* zoom = view->Find("CharaZoom(Clone)");
  ASSERT_TRUE(zoom && zoom->activeSelf());
  EXPECT_EQ(navi->GetComponent<NaviChara>()->GetCostume(), 0) << "the drawn look";
  // The zoom has to lie over the paper and also over the mask, so each of its parts is compared
  // with both.
  for (auto* sprite : DrawnOn(zoom, layer)) {
    EXPECT_GT(sprite->sortingOrder(), paper->sortingOrder()) << sprite->gameObject()->Path();
    EXPECT_GT(sprite->sortingOrder(), mask->sortingOrder()) << sprite->gameObject()->Path();
  }
  for (const char* button : {"btn_rotation", "btn_cloth_change"}) {
    auto* sprite = zoom->Find(button)->GetComponent<engine::SpriteRenderer>();
    // Each button is compared with every part of the portrait, since a single part with a higher
    // order would be drawn over it.
    for (auto* part : portrait) EXPECT_GT(sprite->sortingOrder(), part->sortingOrder()) << button;
  }
  // The back key closes the zoom, then the detail.
  auto* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
  // One press closes one layer. The zoom must be gone before the second press, which then reaches
  // the detail.
  back->OnPressBackButton();
  h.Step(2);
  EXPECT_FALSE(zoom->activeSelf());
  back->OnPressBackButton();
  h.Step(2);
  EXPECT_FALSE(detail->IsOpen());
}

TEST_F(ScoutResultScene, TheZoomTurnsThePaperAboutTheScreensCentreAndCoversTheScreen) {
  ScoutResult::ScoutResultNormalDetail* detail = OpenDetail();
  ASSERT_NE(detail, nullptr);
  engine::SceneObject* view = detail->gameObject();
  view->Find("btn_rotation")->GetComponent<ButtonAction>()->Action();
  h.Step(2);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // The camera's position is the middle of the view and viewHalfSize() the distance from there to
  // its edges, so the screen runs from centre - half to centre + half on both axes.
  const engine::Vec3 centre = camera->gameObject()->position();
  const engine::Vec2 half = camera->viewHalfSize();
  engine::SceneObject* paper = view->Find("paper");
  // With the paper's own position at the centre, turning it leaves that point where it is.
  EXPECT_NEAR(paper->position().x, centre.x, 1e-3f) << "turns about the screen's centre";
  EXPECT_NEAR(paper->position().y, centre.y, 1e-3f) << "turns about the screen's centre";
  const engine::Bounds sheet = paper->GetComponent<engine::SpriteRenderer>()->bounds();
  // The sheet must reach each edge or go past it. With centre.x 0 and half.x 5, its left side may
  // be at -5 or further left and its right side at 5 or further right, with 0.001 allowed for
  // rounding.
  EXPECT_LE(sheet.min().x, centre.x - half.x + 1e-3f);
  EXPECT_GE(sheet.max().x, centre.x + half.x - 1e-3f);
  EXPECT_LE(sheet.min().y, centre.y - half.y + 1e-3f);
  EXPECT_GE(sheet.max().y, centre.y + half.y - 1e-3f);
  // Closed, the sheet lies unturned where it was.
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  h.Step(2);
  // Angle and scale are both checked, because a sheet left turned or enlarged would spoil the
  // detail, which is what shows again once the zoom is closed.
  EXPECT_FLOAT_EQ(paper->localEulerZ(), 0.0f);
  EXPECT_FLOAT_EQ(paper->localScale().x, 1.0f);
  EXPECT_NEAR(paper->position().x, centre.x, 1e-3f);
}

TEST_F(ScoutResultScene, TheBackKeyInTheListGoesHome) {
  // A single item is enough here: what the back key does in the list does not depend on a player's
  // detail.
  ASSERT_TRUE(Open({Drawn(2, 101, 1)}));
  engine::FindObject("ScoutResultManager/Canvas/touch_guard")
      ->GetComponent<ButtonAction>()
      ->Action();
  h.Step(2);
  // Calls the scene's own back handler directly, without the key's controller in between.
  Result()->BackButtonFuncSub();
  EXPECT_FALSE(WindowBackToTitle::IsVisibleWindow());
  // The next scene's name is read right after the call, so the test need not wait for the fade or
  // the load.
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "ownerroom_v5");
}

}  // namespace
