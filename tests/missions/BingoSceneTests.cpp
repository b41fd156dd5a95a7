// The bingo scene against the sample world: the reward sequence card after card (stamps,
// lines, the full card and their dialogs, with and without skips, on the manual clock), the
// arrows and thumbnails, the goal detail with its jumps, the reward list, and no cards.

#include <gtest/gtest.h>

#include "navi/navi/NaviChara.h"

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/user/UserInfo.h"
#include "display/sound/AudioManager.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"
#include "missions/bingo/BingoDialogs.h"
#include "missions/bingo/BingoManager.h"
#include "missions/bingo/BingoViews.h"
#include "tests/missions/MissionsFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using Bingo::BingoManager;
using Bingo::BingoRewardReceiveDialog;

// Drives the bingo scene through the fixture's served answers and reads the result from the live
// object tree. The tests of the scene load it with Enter, then advance the manual clock with
// StepUntil until a condition holds, so waits are counted in frames and not in real time. The
// reward sequence starts on entry and holds the back key until it has ended, so tests about other
// parts swap in an answer without fresh cells and wait for IsEndRewardAnimation first. A replaced
// answer or an added master has to be in place before Enter.
constexpr const char* kGet = "web/bingo/get_bingo_data.php";

class BingoScene : public missionstest::MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    WriteBingoMasters();
    // Serves the sample answer, in which some cells are freshly cleared. Tests that need another
    // answer replace it after this set-up.
    Serve(kGet);
    // As the app wires it: the sample's items are their own pictures.
    Resource::SetItemImageLookup([](int32_t item_id) { return item_id; });
    HoldPictures({4, 101, 201, 301, 20002, 20003}, {});
    HoldStanding({{BingoManager::NAVI_CHARA_ID, 0, 0}});
    // One gauge picture stands in for all four thumbnails. An unreadable file gives an empty body
    // here instead of stopping the set-up.
    const std::string png =
        engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png")).value_or("");
    for (const char* name : {"season", "season_on", "weekly", "weekly_on"})
      assets.Serve("GET", std::string("/cmn/bingo/thumb_") + name + ".png",
                   testsupport::LoopbackResponse(png));
  }
  void TearDown() override {
    // The lookup is set on Resource itself and not on the fixture, so it would outlive this test
    // if it were not taken back.
    Resource::SetItemImageLookup(nullptr);
    MissionsTest::TearDown();
  }
  // The callback describes the loading state as five flags printed as 0 or 1, for example ": menu
  // 1 assets 0 loader 1 sounds 1 scene 0", which tells which part was still pending. Callers
  // assert the returned pointer before using it.
  BingoManager* Enter() {
    return LoadScene<BingoManager>("the scene", 0, [] {
      return ": menu " + std::to_string(GameLib::GameMgr::GetInstance()->IsFinishInitMenu()) +
             " assets " +
             std::to_string(GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset("Bingo")) +
             " loader " + std::to_string(DataLoaderMgr::GetInstance()->isLoadingEnd()) +
             " sounds " + std::to_string(AudioManager::GetInstance()->IsLoadingEnd()) + " scene " +
             std::to_string(BingoManager::Active() != nullptr);
    });
  }
  static engine::SceneObject* Root() { return engine::FindObject("BingoManager"); }
  // Steps until the receive dialog is open, then reads its kind and row count.
  bool WaitDialog(BingoManager& scene, double seconds = 20.0) {
    // Only the wait happens here; the callers check the heading and the row count themselves. The
    // previous dialog must be closed first, or the wait would be met by that one.
    return StepUntil([&] { return scene.ReceiveDialog()->IsActive(); }, seconds);
  }
  // Waits until the dialog is really inactive, so that the next WaitDialog can only be met by a
  // new opening. A failed ASSERT in here leaves this helper only; the calling test runs on.
  void CloseDialog(BingoManager& scene) {
    ASSERT_TRUE(Press(scene.ReceiveDialog()->gameObject(), "detail/btn_close"));
    ASSERT_TRUE(StepUntil([&] { return !scene.ReceiveDialog()->IsActive(); }));
  }
  static bool HeadingShown(BingoManager& scene, const char* heading) {
    return Shown(scene.ReceiveDialog()->gameObject(), std::string("detail/text/") + heading);
  }
};

// Walks the whole sequence of the sample: card 0 opens a dialog for its cells and one for its
// line, card 1 is passed over, card 2 opens three (cells, lines, full card) and the weekly card 3
// opens one. Each dialog is closed before the next is awaited, which makes six in all.
TEST_F(BingoScene, PlaysTheRewardsCardAfterCard) {
  BingoManager* scene = Enter();
  ASSERT_TRUE(scene);
  EXPECT_EQ(UserInfo::GetInstance()->BingoNum, 0);
  const auto* state = scene->State();
  // The four cards lie in two periods: indices 0 to 2 are the season cards and index 3 is the
  // weekly one.
  ASSERT_EQ(state->_bingo_period_data_dic.size(), 2u) << "the starter card has ended";
  EXPECT_EQ(state->CardCount(), 4);
  EXPECT_FALSE(scene->IsEndRewardAnimation());
  EXPECT_EQ(Text(Root(), "main/duration/dytext_day"), "Until: 11/30");
  // Minutes are written without a leading zero, so 23 hours and 0 minutes read "23:0".
  EXPECT_EQ(Text(Root(), "main/duration/dytext_time"), "23:0");

  // Card 0: three new cells are stamped one after another; mid-way the ball is out.
  Bingo::BingoOne* card = scene->NowCard();
  ASSERT_TRUE(StepUntil([&] { return card->Ball()->activeSelf(); }));
  // The new cells are 1104, 1105 and 1106, stamped in that order. While the ball is out for the
  // first of them, 1104 must still be bare, whereas 1101 was drawn stamped from the start.
  EXPECT_FALSE(card->UnitOf(1104)->IsStamped()) << "drawn before its rewards";
  EXPECT_TRUE(card->UnitOf(1101)->IsStamped()) << "cleared earlier";
  testsupport::Screenshot shot(h.engine());
  h.Step(6);
  EXPECT_FALSE(shot.Save("bingo_stamp").empty());
  ASSERT_TRUE(WaitDialog(*scene));
  // 1106 is the last of the three new cells, so its stamp shows that the dialog did not open ahead
  // of the stamping.
  EXPECT_TRUE(card->UnitOf(1106)->IsStamped());
  EXPECT_TRUE(HeadingShown(*scene, "text_panel_reward"));
  EXPECT_FALSE(HeadingShown(*scene, "text_line_reward"));
  EXPECT_EQ(scene->ReceiveDialog()->EntryCount(), 3u);
  h.Step(12);
  EXPECT_FALSE(shot.Save("bingo_receive").empty());
  // The handler is called directly. The same call leaves the scene at the end of this test, so it
  // is the running sequence that holds it back here.
  scene->BackButtonFuncSub();
  EXPECT_TRUE(scene->ReceiveDialog()->IsActive()) << "no back key during the sequence";
  CloseDialog(*scene);

  // Its new line, then the line rewards.
  ASSERT_TRUE(StepUntil([&] { return card->Line(Bingo::BingoOne::CL_TO_CR)->activeSelf(); }));
  ASSERT_TRUE(WaitDialog(*scene));
  EXPECT_TRUE(HeadingShown(*scene, "text_line_reward"));
  EXPECT_EQ(scene->ReceiveDialog()->EntryCount(), 1u);
  CloseDialog(*scene);

  // Card 1 has nothing new: the sequence slides straight to card 2.
  ASSERT_TRUE(StepUntil([&] { return scene->NowIndex() == 2 && !scene->IsSlide(); }));
  // The title lies outside the card's own object, so the path starts two parents up. Titles count
  // from one and NowIndex() from zero: index 2 is "Season Card 3".
  EXPECT_EQ(Text(scene->NowCard()->gameObject()->parent()->parent(),
                 "title_area/BingoSlideObj(Clone)/bingo_title/dytext_bingo_title"),
            "Season Card 3");
  ASSERT_TRUE(WaitDialog(*scene));
  EXPECT_EQ(scene->ReceiveDialog()->EntryCount(), 2u);
  CloseDialog(*scene);
  ASSERT_TRUE(WaitDialog(*scene));
  EXPECT_EQ(scene->ReceiveDialog()->EntryCount(), 3u) << "three new line rewards";
  CloseDialog(*scene);
  // Comp() turns active only after the card's wave animation, so the object is awaited before the
  // dialog that follows it.
  ASSERT_TRUE(StepUntil([&] { return scene->NowCard()->Comp()->activeSelf(); }, 30.0));
  ASSERT_TRUE(WaitDialog(*scene));
  EXPECT_TRUE(HeadingShown(*scene, "text_complete_reward"));
  EXPECT_EQ(scene->ReceiveDialog()->EntryCount(), 1u);
  CloseDialog(*scene);

  // The weekly card is reached by a period slide.
  ASSERT_TRUE(StepUntil([&] { return scene->NowIndex() == 3 && !scene->IsSlide(); }));
  ASSERT_TRUE(WaitDialog(*scene));
  CloseDialog(*scene);
  ASSERT_TRUE(StepUntil([&] { return scene->IsEndRewardAnimation(); }));
  EXPECT_FALSE(Shown(Root(), "main/skip_anim_obj"));
  // With the sequence over, the back key works again and leads to the home scene, known here by
  // its "StandIn" object.
  scene->BackButtonFuncSub();
  EXPECT_TRUE(StepUntil([] { return engine::FindObject("StandIn") != nullptr; }))
      << "home after the sequence";
}

// The sample answer with every fresh state turned into an earlier one: nothing to play.
std::string NothingNew() {
  std::string answer = missionstest::SampleFile("answers/web/bingo/get_bingo_data.php.json");
  // The search text and its replacement are both 16 characters long, so the rest of the answer
  // keeps its place. The search resumes at the same position and still moves on, because the
  // replaced text ends in 2 and no longer matches. The pattern includes the single blank after the
  // colon, so the sample file has to keep that spacing.
  for (size_t at = answer.find("\"clear_state\": 1"); at != std::string::npos;
       at = answer.find("\"clear_state\": 1", at))
    answer.replace(at, 16, "\"clear_state\": 2");
  return answer;
}

TEST_F(BingoScene, TheNavigatorSpeaksHerLine) {
  // The spoken line comes from this master, so it is written before the scene loads.
  WriteMaster("navi_serif_data_m");
  BingoManager* scene = Enter();
  ASSERT_TRUE(scene);
  NaviChara* navi = scene->Navigator();
  ASSERT_TRUE(navi);
  EXPECT_EQ(navi->GetChara(), BingoManager::NAVI_CHARA_ID);
  // The line is awaited, as it need not be in the window when the scene is entered, and it is
  // compared by its beginning only.
  ASSERT_TRUE(StepUntil(
      [&] { return Text(navi->gameObject(), "Window/Message").starts_with("Stamp three"); }));
  EXPECT_EQ(Text(navi->gameObject(), "Window/Name"), "Nina");
}

TEST_F(BingoScene, NothingNewEndsTheSequenceAndTheArrowsStepWithinThePeriod) {
  // Serve takes the path as kGet holds it, while server.Answer wants it with a leading slash.
  server.Answer("/" + std::string(kGet), NothingNew());
  BingoManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(StepUntil([&] { return scene->IsEndRewardAnimation(); }));
  EXPECT_FALSE(scene->ReceiveDialog()->IsActive());
  EXPECT_EQ(scene->NowIndex(), 0);
  // In the untouched sample 1104 is fresh and starts bare. Turned into an earlier clear it is
  // stamped without any animation, while 1107, which is not cleared, stays bare in both answers.
  EXPECT_TRUE(scene->NowCard()->UnitOf(1104)->IsStamped()) << "cleared earlier";
  EXPECT_FALSE(scene->NowCard()->UnitOf(1107)->IsStamped());
  EXPECT_EQ(Text(scene->NowCard()->UnitOf(1108)->gameObject(), "dytext_item_volume"), "x1000");

  struct Step {
    const char* arrow;
    int32_t index;
  };
  // Previous from the first card wraps to the last of the period, and back.
  const Step steps[] = {
      {"main/Csr/Csr_L/arrow", 2}, {"main/Csr/Csr_R/arrow", 0}, {"main/Csr/Csr_R/arrow", 1}};
  // From card 0 the presses lead to 2, back to 0 and on to 1. Index 3 is not met on the way, since
  // the arrows stay within the season's three cards.
  for (const Step& step : steps) {
    ASSERT_TRUE(Press(Root(), step.arrow)) << step.arrow;
    // Both conditions are needed: the index tells which card was chosen, and the end of the slide
    // tells that the next arrow can be pressed.
    ASSERT_TRUE(StepUntil([&] { return !scene->IsSlide() && scene->NowIndex() == step.index; }))
        << step.arrow << " to " << step.index;
    h.Step(2);
    EXPECT_TRUE(Shown(Root(), "main/Csr/Csr_L/arrow") && Shown(Root(), "main/Csr/Csr_R/arrow"));
    EXPECT_FALSE(Shown(Root(), "main/slide_cover_obj"));
  }
  EXPECT_TRUE(scene->NowCard()->UnitOf(1202)->IsStamped());

  // The weekly period has one card: no arrows; its thumbnail takes no more taps.
  Bingo::BingoThumbnail* weekly = scene->Thumbnail(2);
  // Thumbnails are asked for by period, 1 for the season and 2 for the weekly one, and not by card
  // index: the weekly thumbnail leads to index 3.
  Bingo::BingoThumbnail* season = scene->Thumbnail(1);
  ASSERT_TRUE(weekly && season);
  EXPECT_TRUE(season->IsSelected());
  ASSERT_TRUE(Press(weekly->gameObject(), ""));
  ASSERT_TRUE(StepUntil([&] { return !scene->IsSlide() && scene->NowIndex() == 3; }));
  h.Step(2);
  EXPECT_TRUE(weekly->IsSelected());
  EXPECT_FALSE(season->IsSelected());
  EXPECT_FALSE(Shown(Root(), "main/Csr/Csr_L/arrow"));
  EXPECT_EQ(Text(Root(), "main/duration/dytext_day"), "Until: 5/6");
  EXPECT_EQ(Text(Root(), "main/duration/dytext_time"), "2:59");
  // The selected thumbnail refuses taps by having its own collider switched off. The season's
  // thumbnail is pressable again, as the next press needs.
  EXPECT_FALSE(weekly->gameObject()->GetComponent<engine::BoxCollider2D>()->enabled());
  // The season was left at card 1 but is entered again at card 0, so the last card shown in a
  // period is not remembered.
  ASSERT_TRUE(Press(season->gameObject(), ""));
  ASSERT_TRUE(StepUntil([&] { return !scene->IsSlide() && scene->NowIndex() == 0; }))
      << "a period's thumbnail leads to its first card";
  h.Step(2);
  EXPECT_TRUE(Shown(Root(), "main/Csr/Csr_L/arrow"));

  scene->BackButtonFuncSub();
  EXPECT_TRUE(StepUntil([] { return engine::FindObject("StandIn") != nullptr; }));
}

// A skip covers only the phase being played. The rest of the new cells are stamped at once and
// their dialog opens early, but the line animation after it plays as usual.
TEST_F(BingoScene, ASkipStampsTheRestAtOnceAndTheLinesStillPlay) {
  BingoManager* scene = Enter();
  ASSERT_TRUE(scene);
  Bingo::BingoOne* card = scene->NowCard();
  // The second of the three new cells is being stamped.
  ASSERT_TRUE(
      StepUntil([&] { return card->UnitOf(1104)->IsStamped() && card->Ball()->activeSelf(); }));
  EXPECT_FALSE(card->UnitOf(1106)->IsStamped());
  ASSERT_TRUE(Press(Root(), "main/skip_anim_obj"));
  // Checked right after the press with no wait in between: the ball is gone and both remaining new
  // cells, 1105 and 1106, are stamped.
  EXPECT_FALSE(card->Ball()->activeSelf());
  EXPECT_TRUE(card->UnitOf(1105)->IsStamped() && card->UnitOf(1106)->IsStamped());
  EXPECT_FALSE(card->UnitOf(1107)->IsStamped()) << "not cleared";
  int frames = 0;
  // The condition doubles as a frame counter. At 30 frames a second the normal wait of one second
  // would take about 30 frames, so a limit of 10 tells the two apart.
  ASSERT_TRUE(StepUntil([&] {
    ++frames;
    return scene->ReceiveDialog()->IsActive();
  }));
  EXPECT_LT(frames, 10) << "no second's wait after a skip";
  CloseDialog(*scene);
  ASSERT_TRUE(StepUntil([&] { return card->Line(Bingo::BingoOne::CL_TO_CR)->activeSelf(); }))
      << "the next phase plays";
}

TEST_F(BingoScene, TheCompletionWaitsUnlessSkipped) {
  // With nothing new, the scene's own sequence ends first, so the completion routine started by
  // hand below does not run beside it.
  server.Answer("/" + std::string(kGet), NothingNew());
  BingoManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(StepUntil([&] { return scene->IsEndRewardAnimation(); }));
  Bingo::BingoOne* card = scene->NowCard();
  // Runs the completion routine once and returns the frames it took and whether Comp() was seen at
  // all. The limit of 300 frames, ten seconds, keeps a routine that never ends from hanging the
  // test.
  const auto run = [&](bool skip) {
    const engine::RoutineHandle handle = card->StartRoutine(card->RewardAnimationCoroutine_Comp());
    int frames = 0;
    bool shown = false;
    while (handle.IsRunning() && frames < 300) {
      // Frame 30 is one second in, well inside the wave of 2.6 seconds or 78 frames, so the skip
      // arrives before the completion would show.
      if (skip && frames == 30) card->SkipAnim_Comp();
      h.Step(1);
      ++frames;
      // Comp() is switched off again before the routine ends, so it has to be sampled on every
      // frame and remembered.
      shown = shown || card->Comp()->activeSelf();
    }
    return std::make_pair(frames, shown);
  };
  const auto [full, shown] = run(false);
  // 2.6 s of wave, the 0.8 s completion, then 1 s more, at 30 frames a second.
  EXPECT_GE(full, 78 + 24 + 30);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(card->Comp()->activeSelf());
  const auto [skipped, shown_skipped] = run(true);
  // The skip comes at frame 30, which leaves the routine at most three more frames to finish,
  // against at least 132 without a skip.
  EXPECT_LE(skipped, 33);
  EXPECT_FALSE(shown_skipped) << "skipped during the wave: the completion never shows";
  // The skip also has to bring each cell's own animation to its end, not just the routine that
  // started them.
  for (const auto& unit : card->Units()) EXPECT_TRUE(unit->IsEndCompAnim());
}

TEST_F(BingoScene, TheGoalDetailShowsTheCellAndJumps) {
  server.Answer("/" + std::string(kGet), NothingNew());
  BingoManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(StepUntil([&] { return scene->IsEndRewardAnimation(); }));
  engine::SceneObject* dialog = scene->DetailDialog()->gameObject();
  // A null label means that the button must be hidden. The status gives the value reached before
  // the goal and does not cap it, so 10 wins towards a goal of 2 read "10/2".
  struct Case {
    int32_t unit;
    const char* title;
    const char* status;
    const char* first;
    const char* second;
  };
  // Skill mixing is closed for the sample user.
  const Case cases[] = {
      {1102, "Win 2 matches", "Completion Status 10/2", "League", "Team edit"},
      {1105, "Log in 7 days", "Completion Status 10/7", nullptr, nullptr},
      {1101, "Play 3 league matches", "Completion Status 10/3", "League", nullptr},
      {1104, "Mix skills 1 time", "Completion Status 10/1", "Sales", nullptr},
  };
  for (const Case& c : cases) {
    // The tap goes to the unit's parent, not to the unit itself.
    engine::SceneObject* holder = scene->NowCard()->UnitOf(c.unit)->gameObject()->parent();
    ASSERT_TRUE(Press(holder, "")) << c.unit;
    h.Step(2);
    ASSERT_TRUE(scene->DetailDialog()->IsActive()) << c.unit;
    EXPECT_EQ(Text(dialog, "detail/text/dytext_challenge_title"), c.title);
    EXPECT_EQ(Text(dialog, "detail/text/text_challenge_now"), c.status);
    const std::string buttons = "detail/Canvas/grp_button/";
    EXPECT_EQ(Shown(dialog, buttons + "button_gotoTargetScene"), c.first != nullptr) << c.unit;
    EXPECT_EQ(Shown(dialog, buttons + "button_gotoTargetScene2"), c.second != nullptr) << c.unit;
    if (c.first) {
      EXPECT_EQ(Text(dialog, buttons + "button_gotoTargetScene/Text"), c.first);
    }
    if (c.second) {
      EXPECT_EQ(Text(dialog, buttons + "button_gotoTargetScene2/Text"), c.second);
    }
    // The last case leaves the dialog open, because the picture and the jump at the end of the
    // test use it. 1104 therefore has to stay last in the table.
    if (c.unit == 1104) break;
    ASSERT_TRUE(Press(dialog, "detail/btn_close"));
    ASSERT_TRUE(StepUntil([&] { return !scene->DetailDialog()->IsActive(); }));
  }
  testsupport::Screenshot shot(h.engine());
  h.Step(12);
  EXPECT_FALSE(shot.Save("bingo_detail").empty());
  // The closed skill mixer leads to the club; other names open as they are, unknown ones not.
  // Every "@" of a goal's message is a blank of its own: a run keeps its width.
  const std::pair<const char*, const char*> messages[] = {
      {"Play 3@league matches", "Play 3 league matches"},
      {"Win@@@2", "Win   2"},
      {"@edge@", " edge "},
      {"", ""}};
  for (const auto& [message, shown] : messages)
    EXPECT_EQ(Bingo::BingoDetailDialog::MessageText(message), shown) << message;
  EXPECT_EQ(Bingo::BingoDetailDialog::JumpTarget("scene://skill_mixer"), "manage2");
  // Whatever follows the scene name, here "%1", is kept in the target. An empty optional means
  // that there is nothing to jump to.
  EXPECT_EQ(Bingo::BingoDetailDialog::JumpTarget("scene://league%1"), "league%1");
  EXPECT_EQ(Bingo::BingoDetailDialog::JumpTarget("scene://no_such_scene"), std::nullopt);
  EXPECT_EQ(Bingo::BingoDetailDialog::JumpTarget(""), std::nullopt);
  ASSERT_TRUE(Press(dialog, "detail/Canvas/grp_button/button_gotoTargetScene"));
  EXPECT_TRUE(StepUntil([] { return engine::ActiveSceneName() == "manage2"; }))
      << "the club instead of the closed skill mixer";
}

// The label and the target change together: unless the flag is set and the scene is registered,
// both fall back to the sales button and the club. No scene is entered, as both functions are
// static.
TEST_F(BingoScene, TheSkillMixerJumpNeedsTheFlagAndItsScene) {
  struct Case {
    bool open;
    bool registered;
    const char* label;
    const char* target;
  };
  // A registered scene stays registered for the rest of the test, so the two cases without it have
  // to come first.
  const Case cases[] = {{false, false, "Sales", "manage2"},
                        {true, false, "Sales", "manage2"},
                        {false, true, "Sales", "manage2"},
                        {true, true, "Mix", "skill_mixer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.open ? "open" : "closed") + (c.registered ? ", scene" : ""));
    // The flag lives in the shared user record, so each case sets it anew, whether open or closed.
    UserInfo::GetInstance()->OpenSkillMixerFlg = c.open;
    if (c.registered) engine::RegisterScene("skill_mixer", [] { engine::CreateObject("StandIn"); });
    EXPECT_EQ(Bingo::BingoDetailDialog::JumpLabel("scene://skill_mixer", "Mix"), c.label);
    EXPECT_EQ(Bingo::BingoDetailDialog::JumpTarget("scene://skill_mixer"), c.target);
  }
}

TEST_F(BingoScene, TheRewardListMarksEachReward) {
  server.Answer("/" + std::string(kGet), NothingNew());
  BingoManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(StepUntil([&] { return scene->IsEndRewardAnimation(); }));
  // Takes a card index, unlike Thumbnail: 2 is the third season card here, not the weekly period.
  scene->SelectThumbnail(2);
  ASSERT_TRUE(StepUntil([&] { return !scene->IsSlide() && scene->NowIndex() == 2; }));
  ASSERT_TRUE(Press(Root(), "main/btn_comfirm_reward"));
  h.Step(12);
  Bingo::BingoRewardListDialog* list = scene->RewardDialog();
  ASSERT_TRUE(list->IsActive());
  engine::SceneObject* dialog = list->gameObject();
  EXPECT_TRUE(Shown(dialog, "detail/complete_list/display_complete")) << "card 3 is full";
  EXPECT_FALSE(Shown(dialog, "detail/complete_list/display_noncomplete"));
  EXPECT_EQ(Text(dialog, "detail/complete_list/dytext_requirement"), "Completed!");
  EXPECT_TRUE(Text(dialog, "detail/complete_list/dytext_item").ends_with(" x5"));
  // Collects the active rows only, as pairs of text and completed mark. The size check that
  // follows guards the reads of rows 0 and 2.
  std::vector<std::pair<std::string, bool>> rows;
  for (const engine::SceneObject* row :
       dialog->Find("detail/Scroll/ScrollList/Tab1/Window/List/List")->children())
    if (row->activeSelf())
      rows.emplace_back(Text(row, "dytext_requirement"), Shown(row, "display_complete"));
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], std::make_pair(std::string("1 line reward"), true));
  EXPECT_EQ(rows[2], std::make_pair(std::string("3 line reward"), true));
  // Entries() is the list's own data and must be exactly eight, whereas the rows on screen only
  // have to be three or more.
  EXPECT_EQ(list->Entries().size(), 8u);
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("bingo_reward_list").empty());
  // The close button is known only once the dialog has woken. Before its first opening
  // GetButtonClose() returns null, so callers have to allow for that.
  EXPECT_EQ(scene->ReceiveDialog()->GetButtonClose(), nullptr) << "the receive dialog never woke";
}

// An answer without cards still has to end the reward sequence, or the back key would stay blocked
// and the scene could not be left.
TEST_F(BingoScene, WithoutCardsTheCardAreaIsHidden) {
  server.Answer("/" + std::string(kGet), R"({"res_code": 0, "bingo_response_data_ary": {}})");
  BingoManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(StepUntil([&] { return scene->IsEndRewardAnimation(); }));
  EXPECT_FALSE(Shown(Root(), "main/card_area"));
  EXPECT_FALSE(Shown(Root(), "main/Csr"));
  EXPECT_TRUE(Shown(Root(), "main/no_card"));
  scene->BackButtonFuncSub();
  EXPECT_TRUE(StepUntil([] { return engine::FindObject("StandIn") != nullptr; }));
}

}  // namespace
