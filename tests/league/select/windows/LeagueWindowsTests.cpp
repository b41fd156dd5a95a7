// The league select and division confirm windows on the scene's layout: the league pages and
// the page opened first, a row leading to the division confirm window and the back key back,
// the address naming a division, and the skip with a ticket ending in the result scene (or,
// refused, at home only).

#include <memory>
#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "data/LocalData.h"
#include "data/item/ItemData.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/reward/RewardNode.h"
#include "data/master/MasterTables.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "league/select/LeagueSelectHooks.h"
#include "league/select/LeagueSelectScene.h"
#include "league/select/windows/League2SymbolOne.h"
#include "league/select/windows/RewardPictures.h"
#include "league/select/windows/SubWnd_LeagueSelect.h"
#include "league/select/windows/division/League2DivisionOne.h"
#include "league/select/windows/division/League2WinPointLine.h"
#include "league/select/windows/division/SubWnd_DivisionConfirm.h"
#include "social_data/gauge/MotivationManager.h"
#include "tests/data/item/ItemRows.h"
#include "tests/league/select/windows/LeagueWindowsFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControl.h"

namespace selecttest {
namespace {

TEST_F(LeagueWindowsTest, PagesLeaveOutEventLeaguesAndOpenOnTheRememberedOrAddressedLeague) {
  Open({});
  // Data is added only after the first window is up, so the window is started again below to take
  // it in.
  ASSERT_EQ(manager->ActiveSubWnd(), &LeagueWnd());
  AddDivision(AddLeague(1), 2, 0, false);
  // The event league sits between the two others on purpose: league 3 is third in the scene's list
  // but has page index 1.
  AddDivision(AddLeague(2, 1), 1, 0, false);
  const auto league3 = AddLeague(3);
  AddDivision(league3, 2, 0, false);
  AddDivision(league3, 1, 0, false);
  struct Case {
    std::vector<std::string> params;
    int32_t remembered;
    int page;
  };
  // A named league beats the remembered one, so league 1 opens page 0 although 3 is remembered. An
  // unknown league, remembered (7) or named (9), falls back to page 0, and a wrong name does not
  // bring the remembered league back. The name "-1" counts as no name, so the remembered league 3
  // opens page 1.
  for (const Case& c : {Case{{}, 3, 1}, Case{{}, 7, 0}, Case{{"0", "1"}, 3, 0},
                        Case{{"0", "9"}, 3, 0}, Case{{"0", "-1"}, 3, 1}}) {
    Mgr()->Loacl_data()._select_league_id = c.remembered;
    manager->SetParamList(c.params);
    // Starting the window again must replace the pages, not add to them: the count of 2 is checked
    // in every round.
    LeagueWnd().StartWnd();
    h.Step(2);
    const auto& pages = LeagueWnd().LeagueSymbolNodeList();
    ASSERT_EQ(pages.size(), 2u) << "the event league has no page";
    EXPECT_EQ(pages[0]->GetLeagueDataM()->_league_id, 1);
    EXPECT_EQ(pages[1]->DivisionList().size(), 2u);
    for (const auto* row : pages[static_cast<size_t>(c.page)]->DivisionList()) {
      EXPECT_TRUE(row->gameObject()->activeInHierarchy()) << "the shown page's rows lie on it";
    }
    EXPECT_EQ(LeagueWnd().Carousel()->GetSelectListIndex(), c.page)
        << c.params.size() << " params, remembered " << c.remembered;
  }
  // League 2 exists but has no page, so the caller's own default comes back. A value as odd as -5
  // cannot be mistaken for a real index.
  EXPECT_EQ(LeagueWnd().GetLeagueIndex_fromLeagueId(2, -5), -5);
  EXPECT_EQ(LeagueWnd().GetLeagueDataM_fromLeagueIndex(1), league3);
}

TEST_F(LeagueWindowsTest, RowOpensTheDivisionConfirmWindowAndTheBackKeyReturns) {
  Open({});
  const auto league = AddLeague(1);
  // Two wins and no play mark: the division has a history but is not yet in play, so opening it
  // must be what sets the mark.
  const auto division = AddDivision(league, 1, 2, false);
  LeagueWnd().StartWnd();
  h.Step();
  League2Select::League2DivisionOne* row = LeagueWnd().LeagueSymbolNodeList()[0]->DivisionList()[0];
  // No other division of the league is in play, so the press goes straight to the confirm window
  // without the change dialog.
  row->OnOkAction();
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  EXPECT_EQ(manager->GetSelectLeagueDivision(), division);
  EXPECT_EQ(Mgr()->Loacl_data()._select_league_id, 1) << "the next visit opens this league";
  EXPECT_TRUE(division->GetDivisionDataI()->IsPrePlaing()) << "it counts as in play now";
  EXPECT_FALSE(LeagueWnd().gameObject()->activeSelf());
  // Game 3 of 5: the graph, and a skip is offered.
  EXPECT_EQ(ConfirmWnd().NextGameType(), League2Select::NEXT_GAME_TYPE::NORMAL);
  EXPECT_TRUE(Shown(ConfirmWnd(), "left/normal"));
  EXPECT_FALSE(Shown(ConfirmWnd(), "left/_if_gradeup_battle"));
  EXPECT_TRUE(Shown(ConfirmWnd(), "right/_case_can_skip"));
  EXPECT_FALSE(Shown(ConfirmWnd(), "right/_case_cannot_skip"));
  // The graph adds up the points: two wins at 3 each fill the second stage up to scale 6, and
  // scale 7 must stay dark. The third stage has no game yet and shows its not-played form.
  EXPECT_TRUE(
      Shown(ConfirmWnd(), "left/normal/graph_base/LeagueDivisionStageOne 2/scales/one_scale_6"));
  EXPECT_FALSE(
      Shown(ConfirmWnd(), "left/normal/graph_base/LeagueDivisionStageOne 2/scales/one_scale_7"));
  EXPECT_TRUE(
      Shown(ConfirmWnd(), "left/normal/graph_base/LeagueDivisionStageOne 3/score/_case_not_play"));
  EXPECT_EQ(ConfirmWnd().FooterMessage(),
            "You will be promoted or demoted depending on the outcome of this match!");

  // The choice is changed only in the window here. It reaches the local data when the window is
  // left, which is why it is checked after the back key.
  ConfirmWnd().SetEnableDobuleTry(true);
  h.PressBack();
  ASSERT_TRUE(Settled(&LeagueWnd()));
  EXPECT_TRUE(LeagueWnd().gameObject()->activeSelf());
  EXPECT_FALSE(ConfirmWnd().gameObject()->activeSelf());
  EXPECT_TRUE(Mgr()->Loacl_data()._league_is_double_try) << "the choice is kept for next time";
}

TEST_F(LeagueWindowsTest, TooLittleAPOffersTheRecoveryAfterWhichTheStartIsOffered) {
  server.Answer("/web/common/exe_cure.php", R"({"res_code":0})");
  // The user has 2 points of action against a cost of 4, so the start button must take its lacking
  // form.
  ASSERT_TRUE(UserData::UpdSetUserData(Dict{{"act", 2}, {"act_max", 100}}));
  Open({});
  const auto division = AddDivision(AddLeague(1), 1, 2, false);  // a game costs 4
  // Selects the division directly, without going through a row of the league window.
  LeagueWnd().SetSelectDivision(division);
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  engine::SceneObject* start = ConfirmWnd().gameObject()->Find("right/game_start");
  ASSERT_TRUE(Shown(ConfirmWnd(), "right/game_start/_case_lack_actionP"));
  // This button sits where the start would be but opens the recovery confirm of the gauge instead.
  start->Find("_case_lack_actionP/btn_game_start")->GetComponent<ButtonAction>()->Action();
  h.Step();
  engine::SceneObject* yaruki = manager->MotivationDispObj();
  engine::SceneObject* confirm = yaruki->Find("confirm_root/window");
  ASSERT_TRUE(confirm && confirm->activeInHierarchy()) << "the gauge's recovery confirm";

  // The server's answer holds only a result code, so the recovered 40 points are written by hand.
  // This has to happen before the request, because the window looks at the user's points again
  // when the recovery is done.
  ASSERT_TRUE(UserData::UpdSetUserData(Dict{{"act", 40}, {"act_max", 100}}));
  yaruki->GetComponent<MotivationManager>()->ExeCure();
  // The answer comes over the test server, so the change of the button takes some frames.
  ASSERT_TRUE(StepUntil([&] { return Shown(ConfirmWnd(), "right/game_start/_case_can_play"); }));
  EXPECT_FALSE(Shown(ConfirmWnd(), "right/game_start/_case_lack_actionP"));
  EXPECT_EQ(server.Calls("/web/common/exe_cure.php").size(), 1u);
}

// The reward window opens as a pop-up: on the dialog layer, over the reward icons it was
// opened from, and closes by its button.
TEST_F(LeagueWindowsTest, TheRewardWindowIsDrawnAboveTheConfirmWindow) {
  Open({});
  AddDivision(AddLeague(1), 1, 2, false);
  LeagueWnd().StartWnd();
  h.Step();
  LeagueWnd().LeagueSymbolNodeList()[0]->DivisionList()[0]->OnOkAction();
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  // One entry of the form type, id, amount makes one node; the size is asserted because the first
  // node is used right after.
  const auto gold = RewardNode::CreateRewardNodeList_fromStr("3,0,200");
  ASSERT_EQ(gold.size(), 1u);
  ConfirmWnd().SetRewardWindow(
      League2Select::WorkRewardData(League2Select::WorkRewardData::TYPE::WIN, gold[0]));
  engine::SceneObject* window = ConfirmWnd().gameObject()->Find("LeagueRewardWindow");
  ASSERT_TRUE(window && window->activeSelf());
  EXPECT_EQ(window->layer(), engine::Layers::NameToLayer("Dialog"));
  // Closing only switches the object off, so the pointer found above can still be read.
  ConfirmWnd().CloseRewardWindow();
  EXPECT_FALSE(window->activeSelf());
}

TEST_F(LeagueWindowsTest, RewardPicturesAreAskedForByTheItemsPictureId) {
  Open({});
  // Item 7 gets the picture id 1007, so the two numbers cannot be confused in the checks.
  ASSERT_TRUE(itemtest::LoadItems({itemtest::PictureRow(7, 1007)}).ok());
  // Premium hearts are drawn under item 0, which has no row: the placeholder picture.
  const int32_t asked[] = {1007, ItemManager::IMAGE_ID_NONE};
  // These are the plain item ids. Their bundles would be asked for if the item id were used in
  // place of the picture id.
  const int32_t not_asked[] = {7, 0};
  // The holder's name is the tool of this test. Bundles for all four ids are loaded under it, the
  // rewards then claim theirs under a second name, and once the first holder lets go only the
  // claimed bundles are still loaded.
  constexpr const char* kHeld = "RewardPicturesTest";
  auto assets = GameLib::GameAssetMgr::GetInstance();
  const auto texture = engine::Texture::Create(2, 2, engine::Color::White(), "item");
  for (const auto& list : {std::vector<int32_t>(std::begin(asked), std::end(asked)),
                           std::vector<int32_t>(std::begin(not_asked), std::end(not_asked))}) {
    for (int32_t image : list) {
      assets->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_ITEM,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_item(image),
                               {engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f})}),
          kHeld);
    }
  }
  // The first reward is item 7 and must claim picture 1007. The second is the premium hearts and
  // must claim the placeholder.
  for (const char* text : {"2,7,1", "5,0,10"}) {
    for (const RewardNode& node : RewardNode::CreateRewardNodeList_fromStr(text))
      League2Select::StartLoadRewardPictures(manager.get(), node, "RewardPicturesShown");
  }
  // From here on a bundle stays loaded only if StartLoadRewardPictures took hold of it.
  assets->ReleaseAsset(kHeld);
  for (int32_t image : asked)
    EXPECT_TRUE(assets->IsLoadAsset(GameLib::GameAssetMgr::GetPath_item(image))) << image;
  for (int32_t image : not_asked)
    EXPECT_FALSE(assets->IsLoadAsset(GameLib::GameAssetMgr::GetPath_item(image))) << image;
  assets->ReleaseAsset("RewardPicturesShown");
  // The item rows live in a shared table that the fixture does not clear, so the test does it
  // itself.
  GameLib::MasterTables::Instance().Clear();
}

TEST_F(LeagueWindowsTest, AddressNamingADivisionOpensItWithoutTheDivisionChange) {
  // The first game's banner comes from the asset server.
  ServePicture("/cmn/league/banner_first_game/banner_first_game_1_1.png");
  Open({});
  DataLoaderMgr::GetInstance()->setup(manager.get());
  const auto league = AddLeague(1);
  AddDivision(league, 2, 1, true);  // another division of the league is in play
  const auto target = AddDivision(league, 1, 0, false);
  // The second and third parameters are the league and the division, so this address names
  // division 1 of league 1.
  manager->SetParamList({"0", "1", "1"});
  LeagueWnd().StartWnd();
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  EXPECT_EQ(manager->GetSelectLeagueDivision(), target);
  // A press on the row would open this dialog, as division 2 is in play. The address goes past it.
  EXPECT_FALSE(manager->gameObject()->Find("Challenge Dialog")->activeSelf());
  // The target has no played game, so its next one is the first, which has a banner in place of
  // the graph.
  EXPECT_EQ(ConfirmWnd().NextGameType(), League2Select::NEXT_GAME_TYPE::FIRST);
  EXPECT_FALSE(Shown(ConfirmWnd(), "right/_case_can_skip")) << "no skip on a first game";
  EXPECT_TRUE(Shown(ConfirmWnd(), "left/_if_gradeup_battle"));
  EXPECT_FALSE(Shown(ConfirmWnd(), "left/normal"));
  auto* banner = ConfirmWnd()
                     .gameObject()
                     ->Find("left/_if_gradeup_battle/banner_img")
                     ->GetComponent<engine::SpriteRenderer>();
  // Asserted, because the next line reads through the pointer.
  ASSERT_NE(banner, nullptr);
  EXPECT_NE(banner->sprite(), nullptr) << "the banner picture arrived";

  // An address naming a division the scene does not know is ignored.
  manager->SetMoveWnd_Quick(&LeagueWnd());
  ASSERT_TRUE(Settled(&LeagueWnd()));
  // League 1 exists and only division 7 does not, so the league window is still the right place to
  // stay.
  manager->SetParamList({"0", "1", "7"});
  LeagueWnd().StartWnd();
  // A few frames give a wrong move the time to begin before the active window is checked.
  h.Step(3);
  EXPECT_EQ(manager->ActiveSubWnd(), &LeagueWnd());
}

TEST_F(LeagueWindowsTest, ABannerThatNeverComesDoesNotHoldTheDivisionWindow) {
  Common::set_asset_domain(server.Url("/"));
  // The server takes the request but never completes its answer. Unlike a 404 this gives the
  // loader no end to react to, so the window must open without waiting for one.
  server.loopback().Serve("*", "/cmn/league/banner_first_game/banner_first_game_1_1.png",
                          testsupport::LoopbackResponse("never").Stall());
  Open({});
  DataLoaderMgr::GetInstance()->setup(manager.get());
  const auto league = AddLeague(1);
  AddDivision(league, 1, 0, false);
  manager->SetParamList({"0", "1", "1"});
  LeagueWnd().StartWnd();
  ASSERT_TRUE(Settled(&ConfirmWnd())) << "the window opens without its banner";
  EXPECT_TRUE(Shown(ConfirmWnd(), "left/_if_gradeup_battle"));
  // The banner's object is there but carries no sprite, which shows that the window did not open
  // with some other picture.
  EXPECT_EQ(ConfirmWnd()
                .gameObject()
                ->Find("left/_if_gradeup_battle/banner_img")
                ->GetComponent<engine::SpriteRenderer>()
                ->sprite(),
            nullptr);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(LeagueWindowsTest, ShotsOfTheLeagueAndDivisionWindows) {
  Open({});
  const auto league = AddLeague(1);
  AddDivision(league, 3, 0, false);
  const auto playing = AddDivision(league, 2, 3, true);
  // Turns the second of three wins into a loss with 1 point, so the line climbs unevenly: 3, 4,
  // then 7 points.
  playing->GetDivisionDataI()->GetDivisionPlayDataIList()[1]->_result = RESULT::LOSE;
  playing->GetDivisionDataI()->GetDivisionPlayDataIList()[1]->_win_point_get = 1;
  // AddDivision unlocks its record, so the flag is taken back to get a locked row into the
  // picture.
  AddDivision(league, 1, 0, false)->GetDivisionDataI()->_unlock_flg = 0;
  LeagueWnd().StartWnd();
  testsupport::Screenshot shot{h.engine()};
  h.Step(2);
  EXPECT_NE(shot.Save("league_select_window"), "");
  // The exhibition button (under the league's symbol) and a row's challenge button are drawn.
  EXPECT_TRUE(testsupport::SameColor(shot.Pixel(257, 135), engine::Color{0.416f, 0.106f, 0.604f, 1},
                                     0.05f));

  LeagueWnd().SetSelectDivision(playing);
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  h.Step(30);  // the line is drawn over some frames
  EXPECT_NE(shot.Save("division_confirm_window"), "");
  // A line still being drawn would make the saved picture depend on the frame it was taken in.
  EXPECT_FALSE(ConfirmWnd()
                   .gameObject()
                   ->Find("left/normal/LeagueWinPointLine")
                   ->GetComponent<League2Select::League2WinPointLine>()
                   ->IsDrawing());
}

// The header's heart counter draws above the window's backdrop: its digits leave white pixels
// inside their box on screen (the backdrop is a dark fill over the whole view).
TEST_F(LeagueWindowsTest, TheHeartCounterIsDrawnOverTheWindow) {
  Open({});
  AddDivision(AddLeague(1), 1, 0, false);
  LeagueWnd().StartWnd();
  testsupport::Screenshot shot{h.engine()};
  h.Step(2);
  // The counter is not a child of the window but lies beside it, so it is looked up through the
  // parent.
  engine::SceneObject* heart = LeagueWnd().gameObject()->parent()->Find("heart");
  ASSERT_TRUE(heart && heart->activeInHierarchy());
  auto* digits = heart->Find("num")->GetComponent<TextUnit>();
  ASSERT_EQ(digits->_text, "0");
  const engine::Bounds box = digits->GetTextBounds();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // The text's box is in world units. Its two corners are turned into screen positions, so the
  // loops below can walk the pixels between them, both ends included.
  const engine::Vec3 low = camera->WorldToScreen(box.min());
  const engine::Vec3 high = camera->WorldToScreen(box.max());
  int white = 0;
  for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y)
    for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x)
      white += testsupport::SameColor(shot.Pixel(x, y), engine::Color::White(), 0.1f) ? 1 : 0;
  // A few stray light pixels are not enough; the digit itself has to be visible.
  EXPECT_GT(white, 4) << "the digits are hidden";
}

namespace layout {

// The slack lets a box that only touches the edge, or passes it by a rounding error, still count
// as inside. It is measured in the units of the bounds, here 0.01.
bool Inside(const engine::Bounds& inner, const engine::Bounds& outer) {
  constexpr float kSlack = 0.01f;
  return inner.min().x >= outer.min().x - kSlack && inner.max().x <= outer.max().x + kSlack &&
         inner.min().y >= outer.min().y - kSlack && inner.max().y <= outer.max().y + kSlack;
}

// The comparisons are strict, so boxes that share an edge do not overlap: one ending at x = 1 and
// another starting there are apart.
bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y &&
         b.min().y < a.max().y;
}

// Only for objects that have a sprite renderer; the component is not checked.
engine::Bounds BoxOf(engine::SceneObject* obj) {
  return obj->GetComponent<engine::SpriteRenderer>()->bounds();
}

// Every shown text whose parent draws a box (a button, a panel) stays inside that box.
void ExpectTextsInsideTheirBoxes(engine::SceneObject* root) {
  // Counts the texts that were really compared. Without it, a layout where no text has a box
  // around it would pass with nothing checked.
  int checked = 0;
  for (TextUnit* text : root->GetComponentsInChildren<TextUnit>()) {
    engine::SceneObject* parent = text->gameObject()->parent();
    auto* box = parent ? parent->GetComponent<engine::SpriteRenderer>() : nullptr;
    // A text without a box has no border to keep to, and an empty one draws nothing that could
    // leave it.
    if (!box || text->_text.empty()) continue;
    ++checked;
    EXPECT_TRUE(Inside(text->GetTextBounds(), box->bounds()))
        << '"' << text->_text << "\" leaves its box " << parent->name();
  }
  EXPECT_GT(checked, 0);
}

}  // namespace layout

TEST_F(LeagueWindowsTest, LabelsSitInsideTheirBoxesAndRowsDoNotOverlap) {
  Open({});
  const auto league = AddLeague(1);
  // Three rows for three layouts: one locked with its lock line, one in play with the joining
  // mark, and one that is only unlocked.
  const auto locked = AddDivision(league, 3, 0, false);
  const auto playing = AddDivision(league, 2, 3, true);
  AddDivision(league, 1, 0, false);
  locked->GetDivisionDataI()->_unlock_flg = 0;
  locked->_unlock_type = 3;  // unlocked by clearing division 2
  locked->_unlock_val = 2;
  playing->_name = "Division 2";
  LeagueWnd().StartWnd();
  h.Step(2);
  layout::ExpectTextsInsideTheirBoxes(LeagueWnd().gameObject());
  // Makes sure that the check inside the branch really ran: just the one locked division has a
  // lock line, so the count must end at 1.
  int lock_rows = 0;
  for (League2Select::League2DivisionOne* row :
       LeagueWnd().LeagueSymbolNodeList()[0]->DivisionList()) {
    engine::SceneObject* obj = row->gameObject();
    const engine::Bounds bg = layout::BoxOf(obj->Find("bg"));
    engine::SceneObject* lock_text = obj->Find("lock_info/_text");
    if (lock_text->activeInHierarchy() && !lock_text->GetComponent<TextUnit>()->_text.empty()) {
      ++lock_rows;
      EXPECT_TRUE(layout::Inside(lock_text->GetComponent<TextUnit>()->GetTextBounds(), bg));
    }
    engine::SceneObject* joining = obj->Find("_case_challenge/icon_joining");
    if (joining->activeInHierarchy()) {
      // The mark is a text, so its own bounds are used and not those of a sprite. It has to stay
      // on the row and clear of the challenge button next to it.
      const engine::Bounds mark = joining->GetComponent<TextUnit>()->GetTextBounds();
      EXPECT_TRUE(layout::Inside(mark, bg));
      EXPECT_FALSE(
          layout::Overlap(mark, layout::BoxOf(obj->Find("_case_challenge/btn_challenge"))));
    }
  }
  EXPECT_EQ(lock_rows, 1);

  LeagueWnd().SetSelectDivision(playing);
  ASSERT_TRUE(Settled(&ConfirmWnd()));
  h.Step(2);
  engine::SceneObject* confirm = ConfirmWnd().gameObject();
  layout::ExpectTextsInsideTheirBoxes(confirm);
  // Both buttons are on offer at this point, as three games are played and the next is not the
  // first, so they have to fit side by side.
  EXPECT_FALSE(layout::Overlap(
      layout::BoxOf(confirm->Find("right/_case_can_skip/btn_gameskip")),
      layout::BoxOf(confirm->Find("right/game_start/_case_can_play/btn_game_start"))));
}

// Takes the place of the real hooks and records what the skip hands over. The counter tells "not
// called" apart from "called with an empty result".
class ResultCapture : public League2Select::LeagueSelectHooks {
 public:
  void SetLeagueResultDBData(const Dict& result) override {
    ++handed;
    last = result;
  }
  int handed = 0;
  Dict last;
};

TEST_F(LeagueWindowsTest, SkipStartsInSkipModeAndHandsTheResultToTheResultScene) {
  struct Case {
    const char* result_json;
    const char* scene;
    int handed;
  };
  // Both answers have result code 0; the success flag alone decides. With 1 the result is handed
  // over and the result scene loads, with 0 nothing is handed over and the user goes home.
  for (const Case& c :
       {Case{R"({"res_code":0,"result_success_flg":1,"get_point":3})", "league2_result", 1},
        // Refused: home, and no stop at the result scene.
        Case{R"({"res_code":0,"result_success_flg":0})", "ownerroom_v5", 0}}) {
    auto capture = std::make_shared<ResultCapture>();
    // Installed before the scene opens. The fixture's TearDown takes the hooks out again.
    League2Select::LeagueSelectHooks::Install(capture);
    std::vector<std::string> loaded;
    // Both scenes are registered in both cases, so a change to the wrong one is recorded too. The
    // name is captured by value, because the loop variable changes, and the list by reference,
    // which is why the scenes are registered anew for each case's own list.
    for (const char* name : {"league2_result", "ownerroom_v5"}) {
      engine::RegisterScene(name, [&loaded, name] {
        loaded.emplace_back(name);
        engine::CreateObject("Marker");
      });
    }
    // Requests of the first case would otherwise be counted in the second, where exactly one start
    // is expected.
    server.loopback().ClearRequests();
    server.Answer("/web/league2/exe_start_league.php", R"({"res_code":0})");
    server.Answer("/web/league2/exe_result_league_game.php", c.result_json);
    Open({});
    const auto league = AddLeague(4);
    // Two games are already played, so this is not a first game, for which no skip is offered.
    const auto division = AddDivision(league, 2, 2, true);
    LeagueWnd().SetSelectDivision(division);
    ASSERT_TRUE(Settled(&ConfirmWnd()));
    ConfirmWnd().ExeSkip(division);
    // Checked without a step in between: the mask must be up as soon as the skip begins, before
    // any answer has come.
    EXPECT_TRUE(manager->gameObject()->Find("Mask")->activeSelf()) << "input blocked";
    ASSERT_TRUE(StepUntil([&] { return engine::ActiveSceneName() == c.scene; })) << c.scene;
    // Further frames after the arrival give a second scene change the chance to show up in the
    // list.
    h.Step(5);
    EXPECT_EQ(loaded, std::vector<std::string>{c.scene}) << "one scene change only";
    EXPECT_EQ(capture->handed, c.handed);

    const auto starts = server.Calls("/web/league2/exe_start_league.php");
    // The size is asserted before the first request is read. One skip must send one start and,
    // below, one result.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Field("league_type"), "0");
    EXPECT_EQ(starts[0].Field("league_id"), "4");
    EXPECT_EQ(starts[0].Field("division_id"), "2");
    // The mode sent for a skip; league and division must be those of the selected division, 4 and
    // 2.
    EXPECT_EQ(starts[0].Field("play_mode"), "2");
    EXPECT_FALSE(starts[0].Field("deck_data_json")) << "no deck for a skip";
    EXPECT_EQ(server.Calls("/web/league2/exe_result_league_game.php").size(), 1u);
  }
}

}  // namespace
}  // namespace selecttest
