// The confirm's matching and the match options window: the league opponent is asked once per
// visit and read with only the cards it sent, the options show it, the captain is the
// lowest flagged own starter (else a random one), rental figures ignore taps, the back key
// first reopens the mode panel, the cheer needs the hearts it costs, and the start goes
// through the captain's line to the match with the choices in the request.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaMasters.h"
#include "data/league/settings/LeagueSettingDataLocal.h"
#include "data/line/SerifData.h"
#include "data/master/MasterTables.h"
#include "data/user/UserDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/Drawable.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonScreen.h"
#include "league/select/SelectMenuHooks.h"
#include "league/select/settings/LeagueUniformSettingDialog.h"

#include "data/league/records/League2UserInfoData.h"
#include "display/DisplayServices.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "league/select/lineup/LineupMatching.h"
#include "match/scene/game/League2SelectHolder.h"
#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "story/player/AdvMessage.h"
#include "tests/league/select/lineup/LineupFixture.h"
#include "tests/support/pictures/DrawDepth.h"
#include "tests/support/pictures/Screenshot.h"

namespace selecttest {
namespace {

using Figure = SubWnd_GameStarting::WorkCharaObj;

// Drives the match options window on top of the lineup fixture. Tests give a deck, walk to the
// options with ToLineup and ToOptions, then read the figures back through Captains and FigureOf,
// so they check what the window shows and not the cards they set up.
class MatchOptionsTest : public LineupTest {
 protected:
  // The submit response and the display services are process-wide, so they are reset here for the
  // tests that start a match or install Hearts. Googletest runs this after a failed ASSERT too, so
  // those tests need no cleanup of their own for either.
  void TearDown() override {
    League2Select::League2SelectHolder::ClearSubmitRespons();
    DisplayServices::Install(nullptr);
    LineupTest::TearDown();
  }
  engine::SceneObject* Options() { return OptionsWnd().gameObject(); }
  // The own starters' figures that are captain, by card id.
  std::vector<int32_t> Captains() {
    // All flagged figures are collected instead of stopping at the first, so a test can tell no
    // captain from one and one from two.
    std::vector<int32_t> ids;
    for (Figure* figure : OptionsWnd().GetCharaObjList()) {
      if (figure->IsCaptain()) ids.push_back(figure->GetDeckNode()->GetCharaManId());
    }
    return ids;
  }
  // The semi-automatic mode and the start button, up to the captain's line shown.
  engine::SceneObject* StartToTheCaptainsLine() {
    ToLineup();
    ToOptions();
    // A mode must be chosen first: while the mode panel is up, its mask takes the taps meant for
    // the start button.
    Tap(Options(), "Auto_or_Manual/btn_semiauto");
    Tap(Options(), "gameStartSubmit/btn_gamestart");
    engine::SceneObject* comment = Options()->Find("CaptainComment");
    // The result of the wait is dropped, so on a timeout the comment object comes back still
    // inactive, and it can also be null. Callers have to check both before using it.
    if (comment) StepUntil([comment] { return comment->activeSelf(); });
    return comment;
  }
  // Looks up by the card's id in the deck, not by character id: card 12 belongs to character 3012.
  // Gives null when no figure has the card.
  Figure* FigureOf(int32_t man_id) {
    for (Figure* figure : OptionsWnd().GetCharaObjList()) {
      if (figure->GetDeckNode()->GetCharaManId() == man_id) return figure;
    }
    return nullptr;
  }
};

class Hearts : public DisplayServices {
 public:
  explicit Hearts(int32_t held) : _held(held) {}
  // Item "1" is the heart count the window asks for; other ids count as zero, so reading the wrong
  // item shows up as a lack of hearts.
  int32_t GetItemNum(std::string_view item_id) const override { return item_id == "1" ? _held : 0; }

 private:
  int32_t _held;
};

TEST(LineupMatchingKeys, KeysAndTheTeamBattleBlock) {
  // Both numbers are zero padded and "00" follows: 7 ends at the sixth digit and 2 at the eighth,
  // giving 000007, 02, 00.
  EXPECT_EQ(League2Select::LeagueMatchingCacheKey(7, 2), "0000070200");
  EXPECT_EQ(League2Select::ExhibitionTargetCacheKey(5001, 1, 42), "5001:1:42");
  // Here the id goes in as it is, between "01" and "0000".
  EXPECT_EQ(League2Select::TeamBtlMatchingCacheKey(6001),
            "exe_matching_exhibition_game_0160010000");

  // "b" is put before "a" on purpose: a reader that sorted by key would return owner 71 first and
  // fail the order check below.
  Dict response{{"res_code", 0},
                {"target_user_data_ary",
                 Dict{{"b", Dict{{"owner_user_id", 72}}}, {"a", Dict{{"owner_user_id", 71}}}}}};
  const Dict block = League2Select::TeamBtlCandidatesBlock(response);
  EXPECT_EQ(block.size(), 1u) << "only what was sent, without the envelope";
  const auto candidates = League2Select::ReadTeamBtlCandidates(block);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0]->GetOwnerUserId(), 72) << "the answer's order";
  EXPECT_TRUE(League2Select::ReadTeamBtlCandidates(Dict{}).empty());
}

// The footer kinds and messages the windows set, in order, as the home shell would take them.
class FooterLog : public League2Select::SelectMenuHooks {
 public:
  // The back function is dropped because the tests press the back key through the harness; the
  // message alone is what they compare.
  void SetCustomFooter(std::function<void()> /*back_func*/, const std::string& msg) override {
    steps.push_back("message " + msg);
  }
  void ChangeFooter(int32_t footer_type) override {
    steps.push_back("kind " + std::to_string(footer_type));
  }
  std::vector<std::string> steps;
};

// The options show the footer without a menu button; leaving them by the back key brings the
// common footer back before the lineup's message goes on it, and the rental window behind
// keeps it.
TEST_F(MatchOptionsTest, LeavingTheOptionsBringsBackTheCommonFooter) {
  auto log = std::make_shared<FooterLog>();
  League2Select::SelectMenuHooks::Install(log);
  // A local guard, because a failed ASSERT returns from the test at once and the hooks would
  // otherwise stay installed for the next test. TearDown does not reset them.
  struct Restore {
    ~Restore() { League2Select::SelectMenuHooks::Install(nullptr); }
  } restore;
  GiveDeck(1, {11, 12}, {});
  ToLineup();
  ToOptions();
  ASSERT_FALSE(log->steps.empty());
  EXPECT_EQ(log->steps.back(), "message " + std::string(SubWnd_GameStarting::FOOTER_MESSAGE));
  // Emptied before each key press, so the comparison that follows sees just the steps this press
  // caused.
  log->steps.clear();
  h.PressBack();
  ASSERT_TRUE(Settled(&TeamEditWnd()));
  const std::vector<std::string> back_to_lineup = {
      "kind 0", "message " + std::string(SubWnd_TeamEdit::FOOTER_LEAGUE)};
  // The whole list is compared, so an extra step fails as well as a wrong order. The kind has to
  // come before the message.
  EXPECT_EQ(log->steps, back_to_lineup);
  log->steps.clear();
  h.PressBack();
  ASSERT_TRUE(Settled(&RentalWnd()));
  EXPECT_EQ(std::count(log->steps.begin(), log->steps.end(), "kind 2"), 0)
      << "the rental window keeps the common footer";
}

TEST_F(MatchOptionsTest, TheLeagueOpponentIsAskedOncePerVisitAndReadWithTheCardsItSent) {
  GiveDeck(1, {11, 12}, {});
  ToLineup();
  ToOptions();
  auto calls = server.Calls(kMatchingPath);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("league_id"), "1");
  EXPECT_EQ(calls[0].Field("division_id"), "2");
  EXPECT_EQ(Text(Options(), "gameStartSubmit/_dytext_team_name"), "Owls");
  EXPECT_EQ(Text(Options(), "gameStartSubmit/_dytext_owner_name"), "Academy");
  EXPECT_EQ(Text(Options(), "gameStartSubmit/_dytext_owner_lv"), "??");
  EXPECT_NE(manager->GetCharaDataEx_Enemy(kEnemy, 1), nullptr);
  EXPECT_NE(manager->GetCharaDataEx_Enemy(kEnemy, 2), nullptr) << "the null entry is skipped";
  // Card 3 is in the opponent's deck but was not among the cards sent, so the lookup finds
  // nothing. The window must cope with such a gap, as the lineup dialog below shows.
  EXPECT_EQ(manager->GetCharaDataEx_Enemy(kEnemy, 3), nullptr);

  // The opponent's lineup: its first member picked, the unsent card's slot without a player.
  Tap(Options(), "gameStartSubmit/btn_enemy_detail");
  engine::SceneObject* dialog = Options()->Find("DialogEnemyMember");
  ASSERT_TRUE(dialog->activeSelf());
  auto* lineup = dialog->Find("Dialog/left")->GetComponent<TeamEditTeam>();
  const auto icons = lineup->GetTeamEditNodeList();
  // The list has one icon per slot, not per card received. The slot of card 3 stays in it as an
  // inactive object, so the indexes of the icons after it do not shift.
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_TRUE(Shown(icons[0]->gameObject(), "icon_cursor"));
  EXPECT_FALSE(icons[1]->gameObject()->activeSelf()) << "card 3 was not sent";
  auto* member = dialog->GetComponent<SubWnd_GameStarting::DialogEnemyMember>();
  // Calls the handler directly with the third icon. The cursor must move, not be added: it leaves
  // icon 0 and appears on icon 2.
  member->OnClick(nullptr, icons[2]);
  EXPECT_FALSE(Shown(icons[0]->gameObject(), "icon_cursor"));
  EXPECT_TRUE(Shown(icons[2]->gameObject(), "icon_cursor"));
  h.PressBack();
  EXPECT_FALSE(dialog->activeSelf());
  // A few frames are run before the check, since a window change wrongly begun by the key might
  // not show in the same frame.
  h.Step(3);
  EXPECT_EQ(manager->ActiveSubWnd(), &OptionsWnd()) << "the key closed the dialog first";

  // The mode chosen, the back key shows the panel again; with the panel shown it leaves.
  Tap(Options(), "Auto_or_Manual/btn_semiauto");
  EXPECT_FALSE(OptionsWnd().IsDispAutoManualObj());
  h.PressBack();
  h.Step(3);
  EXPECT_TRUE(OptionsWnd().IsDispAutoManualObj());
  // Reopening the panel does not reset the choice. The semi-automatic button stores 1, the value
  // the start request later carries as play_mode.
  EXPECT_EQ(manager->GetSelectPlayMode(), 1) << "the mode stays stored";
  h.PressBack();
  ASSERT_TRUE(Settled(&TeamEditWnd()));

  // Out to the rental window and in again: the same opponent, from the visit's cache.
  h.PressBack();
  ASSERT_TRUE(Settled(&RentalWnd()));
  ChooseRental();
  ToOptions();
  // The count covers the whole test, so still 1 means the second confirm sent no request and the
  // opponent's name came from the cache.
  EXPECT_EQ(server.Calls(kMatchingPath).size(), 1u);
  EXPECT_EQ(Text(Options(), "gameStartSubmit/_dytext_team_name"), "Owls");
}

TEST_F(MatchOptionsTest, AFailedMatchingCachesNothingAndTheLineupStays) {
  server.Answer(kMatchingPath, R"({"res_code":1})");
  GiveDeck(1, {11}, {});
  ToLineup();
  // The confirm is called directly because the options are not expected to open here.
  TeamEditWnd().SetSelectOK();
  ASSERT_TRUE(StepUntil([this] { return server.Calls(kMatchingPath).size() == 1u; }));
  // The request has gone out, but its answer still needs handling. Without these frames the checks
  // below could pass merely because nothing had happened yet.
  h.Step(30);
  EXPECT_EQ(manager->ActiveSubWnd(), &TeamEditWnd());
  // The key is built from league 1 and division 2, the pair this fixture's matching request
  // carries, so it is where a successful answer would be kept.
  EXPECT_FALSE(manager->GetCacheData(League2Select::LeagueMatchingCacheKey(1, 2)));
}

TEST_F(MatchOptionsTest, TheCaptainIsTheLowestFlaggedOwnStarterElseARandomOne) {
  struct Case {
    std::vector<int32_t> flagged;
    std::vector<int32_t> captains;  // empty: any one own starter
    const char* what;
  };
  // The first list holds the starters and the second the bench, so 11, 12 and 13 may become
  // captain while 41 may not. The rental player also starts, which is why it has to be ruled out
  // separately below.
  GiveDeck(1, {11, 12, 13}, {41});
  for (const Case& c : {Case{{12, 13}, {12}, "the lower of two"}, Case{{41}, {}, "benched"},
                        Case{{}, {}, "none"}}) {
    // The same cards serve all three cases, so flags from the case before must be cleared or 12
    // would stay captain throughout.
    for (auto& [man_id, card] : cards) card->_captain = 0;
    for (int32_t man_id : c.flagged) cards[man_id]->_captain = 1;
    // On the first pass no window exists yet. Later passes go back to the lineup and confirm
    // again, because the captain is picked when the options open. One back press is enough, as no
    // mode was chosen and the panel is still up.
    if (manager) {
      h.PressBack();
      ASSERT_TRUE(Settled(&TeamEditWnd()));
    } else {
      ToLineup();
    }
    ToOptions();
    const auto captains = Captains();
    ASSERT_EQ(captains.size(), 1u) << c.what;
    if (!c.captains.empty()) {
      EXPECT_EQ(captains, c.captains) << c.what;
    }
    // In the two random cases the result cannot be named, so it is checked by exclusion: neither
    // the rental nor the benched 41, which leaves 11, 12 or 13.
    EXPECT_NE(captains[0], kRentalCard) << c.what;
    EXPECT_NE(captains[0], 41) << c.what;
    EXPECT_EQ(OptionsWnd().GetCaptainCharaObj()->GetDeckNode()->GetCharaManId(), captains[0]);
  }
  // A rental figure ignores the tap and shows its mark; the captain tapped again stays.
  Figure* rental = FigureOf(kRentalCard);
  ASSERT_NE(rental, nullptr);
  EXPECT_TRUE(Shown(rental->gameObject(), "rentaledMark"));
  // The last case had no flag, so the captain is random here, and the taps are compared with
  // whoever it turned out to be.
  const auto before = Captains();
  OptionsWnd().SetCaptainChara(rental);
  EXPECT_EQ(Captains(), before);
  OptionsWnd().SetCaptainChara(OptionsWnd().GetCaptainCharaObj());
  EXPECT_EQ(Captains(), before);
  // Picks an own starter who is not captain: 12 when 11 is captain, and 11 when 12 or 13 is.
  Figure* other = FigureOf(before[0] == 11 ? 12 : 11);
  Tap(other->gameObject(), "");
  EXPECT_EQ(Captains(), (std::vector<int32_t>{other->GetDeckNode()->GetCharaManId()}));
  EXPECT_TRUE(Shown(other->gameObject(), "captain_mark"));
}

TEST_F(MatchOptionsTest, WhileTheModePanelIsUpItsMaskTakesTheTapsMeantForTheWindow) {
  GiveDeck(1, {11, 12}, {});
  ToLineup();
  ToOptions();
  ASSERT_TRUE(OptionsWnd().IsDispAutoManualObj());
  engine::SceneObject* start = Options()->Find("gameStartSubmit/btn_gamestart");
  ASSERT_NE(start, nullptr);
  std::string why;
  // With the last argument set, the call fails when something covers the button, which is what is
  // expected under the panel. Without it, as in the next call, the point is given although
  // covered.
  EXPECT_FALSE(engine::TapPointOf(*start, &why, true)) << "the start is reachable under the panel";
  const std::optional<engine::Vec2> centre = engine::TapPointOf(*start, &why);
  ASSERT_TRUE(centre) << why;
  // A plain tap on that screen point goes to whatever lies on top, so it tests that the mask
  // really swallows it.
  h.TapAtScreen(*centre);
  h.Step(3);
  EXPECT_FALSE(Shown(Options(), "CaptainComment")) << "a tap through the panel started";
  EXPECT_TRUE(OptionsWnd().IsDispAutoManualObj());
  // The opponent's captain dims with the window under the panel's and the dialogs' dimmers:
  // drawn by one camera, below them. Drawn by both the scene's camera and the padding-space
  // one, a dimmer would darken the window twice and a piece drawn afresh between the two once.
  const engine::SceneObject* captain = Options()->Find("gameStartSubmit/btn_enemy_icon/Icon");
  ASSERT_NE(captain, nullptr);
  const auto* icon_piece = captain->GetComponentInChildren<engine::Drawable>();
  const engine::SceneObject* scene_eye = Options()->parent()->Find("Main Camera");
  const engine::Camera* scene_camera =
      scene_eye ? scene_eye->GetComponent<engine::Camera>() : nullptr;
  const engine::Camera* padding_camera = CommonScreen::GetFindCameraPaddingSpaceCamera();
  // Stops here if a piece is missing, since the loop below dereferences all three.
  ASSERT_TRUE(icon_piece && scene_camera && padding_camera);
  for (const char* path : {"Auto_or_Manual/mask", "CaptainComment/mask", "DialogEnemyMember/mask",
                           "DialogCheering/mask"}) {
    const engine::SceneObject* dimmer = Options()->Find(path);
    ASSERT_NE(dimmer, nullptr) << path;
    EXPECT_EQ(dimmer->layer(), captain->layer()) << path;
    EXPECT_EQ(dimmer->layer(), Options()->Find("gameStartSubmit/plate")->layer()) << path;
    EXPECT_GT(dimmer->GetComponent<engine::Drawable>()->sortingOrder(), icon_piece->sortingOrder())
        << path;
    // Two booleans that differ mean exactly one of the cameras sees the layer. Seen by both or by
    // neither, the check fails.
    EXPECT_NE(scene_camera->SeesLayer(dimmer->layer()), padding_camera->SeesLayer(dimmer->layer()))
        << path;
  }

  // Chosen, the panel goes and the start takes taps.
  Tap(Options(), "Auto_or_Manual/btn_semiauto");
  h.Step();
  EXPECT_TRUE(engine::TapPointOf(*start, &why, true)) << why;
}

TEST_F(MatchOptionsTest, TheCheerNeedsTheHeartsItCosts) {
  GiveDeck(1, {11}, {});
  ToLineup();
  ToOptions();
  const int32_t cost = SubWnd_GameStarting::CheerCost();
  EXPECT_EQ(cost, 30) << "the built-in cost";
  EXPECT_EQ(Text(Options(), "btn_team_cheer/_dytext_need_hearts"), "30");
  engine::SceneObject* dialog = Options()->Find("DialogCheering");
  struct Case {
    int32_t held;
    bool enough;
    const char* after;
  };
  // The figure shown is held minus cost: 1030 - 30 = 1,000 with a thousands separator, 30 - 30 =
  // 0, which still counts as enough, and 29 - 30 = -1, shown as a negative number in the lacking
  // case.
  for (const Case& c : {Case{1030, true, "1,000"}, Case{30, true, "0"}, Case{29, false, "-1"}}) {
    DisplayServices::Install(std::make_shared<Hearts>(c.held));
    OptionsWnd().StartCheeringDialog();
    ASSERT_TRUE(dialog->activeSelf());
    EXPECT_EQ(Shown(dialog, "Dialog/_case_enough_hearts"), c.enough) << c.held;
    EXPECT_EQ(Shown(dialog, "Dialog/_case_lack_hearts"), !c.enough) << c.held;
    EXPECT_EQ(Text(dialog, "Dialog/heart/_dytext_heart_after"), c.after) << c.held;
    h.PressBack();
    EXPECT_FALSE(dialog->activeSelf()) << "the back key closes the dialog " << c.held;
  }
}

TEST_F(MatchOptionsTest, TheUniformButtonOpensTheUniformDialogAndTakesItsEnd) {
  auto block = std::make_shared<LeagueSettingDataLocal>();
  ReadStatus status;
  block->SetData_formAJStr(R"(AJ[1,2000000000,"0","1\t0"])", status);
  ASSERT_TRUE(status.ok());
  GameLib::UserDataManager::GetInstance()->SetData(
      GameLib::UserDataManager::DataType::LEAGUE_SETTING_DATA_LOCAL, block);
  GiveDeck(1, {11}, {});
  ToLineup();
  ToOptions();
  Tap(Options(), "uniform_change");
  League2Select::LeagueUniformSettingDialog* dialog = nullptr;
  // Finding the dialog is not enough; its top object must be active before the back key is
  // pressed, so that the key reaches an open dialog.
  ASSERT_TRUE(StepUntil([&] {
    dialog = engine::FindObjectOfType<League2Select::LeagueUniformSettingDialog>();
    return dialog && dialog->gameObject()->Find("top_obj")->activeSelf();
  }));
  // A tracked reference turns false once the object is destroyed. The raw pointer would stay
  // non-null and dangle, so it must not be used after the key press.
  engine::ObjRef<League2Select::LeagueUniformSettingDialog> alive = dialog;
  h.PressBack();
  ASSERT_TRUE(StepUntil([&] { return !alive; })) << "the window destroys the dialog it kept";
  h.Step(2);
  EXPECT_EQ(manager->ActiveSubWnd(), &OptionsWnd()) << "the key ended the dialog only";
}

TEST_F(MatchOptionsTest, TheStartGoesThroughTheCaptainsLineToTheMatch) {
  // The scene is registered before the start, so that the load at the end has somewhere to go; a
  // single object is enough for it.
  h.MakeScene("league_game2", [] { engine::CreateObject("Match"); });
  server.Answer(kStartLeaguePath, R"({"res_code":0,"league_man_id":"0000010201"})");
  GiveDeck(1, {11, 12}, {});
  // Flagging 12 makes captain_man_id predictable; without a flag the captain would be random.
  cards[12]->_captain = 1;
  engine::SceneObject* comment = StartToTheCaptainsLine();
  ASSERT_TRUE(comment && comment->activeSelf());
  EXPECT_TRUE(server.Calls(kStartLeaguePath).empty()) << "the line's button starts";
  Tap(comment, "Dialog/Button");
  ASSERT_TRUE(StepUntil([this] { return server.Calls(kStartLeaguePath).size() == 1u; }));
  const auto call = server.Calls(kStartLeaguePath)[0];
  EXPECT_EQ(call.Field("play_mode"), "1");
  EXPECT_EQ(call.Field("cheer_flag"), "0");
  EXPECT_EQ(call.Field("captain_man_id"), "12");
  EXPECT_EQ(call.Field("target_id"), std::to_string(kEnemy));
  EXPECT_EQ(call.Field("target_type"), "1");
  EXPECT_EQ(call.Field("league_id"), "1");
  EXPECT_EQ(call.Field("division_id"), "2");
  // A missing field becomes an empty string, so the search fails the check instead of reading an
  // absent value.
  EXPECT_NE(call.Field("deck_data_json").value_or("").find(std::to_string(kRentalCard)),
            std::string::npos)
      << "the deck with the rental player";
  ASSERT_TRUE(StepUntil([] { return engine::ActiveSceneName() == "league_game2"; }));
  // The start's answer is kept in a static holder, where it is still available after the scene
  // change.
  EXPECT_TRUE(League2Select::League2SelectHolder::IsSubmitRespons());
}

TEST_F(MatchOptionsTest, TheCaptainSpeaksInTheNormalBalloonAtTheCentre) {
  testsupport::Screenshot shot(h.engine());
  GiveDeck(1, {11, 12}, {});
  cards[12]->_captain = 1;
  // Her line has a glad face, whose own balloon would be the fluffy one.
  GameLib::SerifMasterRow row;
  row._serif_id = 1;
  row._chara_id = 3012;
  row._face = static_cast<int32_t>(StdChara::FACE::JOY);
  row._rate = 1;
  row._place = std::to_string(SubWnd_GameStarting::CAPTAIN_LINE_PLACE);
  row._name = "Captain";
  row._serif = "Leave it to me!";
  ReadStatus status;
  // The line goes straight into the manager's list for character 3012, who belongs to card 12. It
  // has to be there before the captain's line is opened.
  SerifDataManager::GetInstance()->_charaSerifDataManager._serifDataListDic[3012].Add(row, status);
  ASSERT_TRUE(status) << status.error();
  engine::SceneObject* comment = StartToTheCaptainsLine();
  ASSERT_TRUE(comment && comment->activeSelf());
  h.Step(60);
  EXPECT_FALSE(shot.Save("league_captain_comment").empty());
  auto* balloon = comment->Find("Dialog/Captain/Message")->GetComponent<Adv::AdvMessage>();
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->GetBalloon(), Adv::StdAdv::BALLOON_TYPE::NORMAL);
  EXPECT_EQ(balloon->GetFuchi(), SubWnd_GameStarting::BALLOON_FRAME);
  engine::SceneObject* pictures = balloon->gameObject()->Find("balloons");
  ASSERT_NE(pictures, nullptr);
  // Each balloon picture is checked, so the fluffy one left active beside the normal one would
  // fail too.
  for (int i = 0; i < pictures->childCount(); ++i) {
    engine::SceneObject* picture = pictures->GetChild(i);
    EXPECT_EQ(picture->activeSelf(), picture->name() == "balloon_normal_center") << picture->name();
  }
  auto* navi = comment->Find("Dialog/Captain/NaviChara")->GetComponent<NaviChara>();
  EXPECT_EQ(navi->GetChara(), 3012);
  EXPECT_EQ(navi->GetMessage()->GetPreparedMessage(), "Leave it to me!");
}

TEST_F(MatchOptionsTest, ADeckWithNoCaptainKeepsTheStartOffAndTheBackKeyOn) {
  // The rental is the only starter, and a rental is never captain.
  GiveDeck(1, {}, {12});
  ToLineup();
  ToOptions();
  // The panel is closed first, so that the tap does reach the start button and the refusal comes
  // from the missing captain, not from the mask.
  Tap(Options(), "Auto_or_Manual/btn_semiauto");
  Tap(Options(), "gameStartSubmit/btn_gamestart");
  h.Step(10);
  EXPECT_FALSE(Shown(Options(), "CaptainComment"));
  EXPECT_TRUE(server.Calls(kStartLeaguePath).empty());
  // The refused start must leave the back key working, or the player would be stuck in this
  // window.
  EXPECT_TRUE(Mgr()->GetBackButtonCtrl()->IsEnableBackButton());
  h.ClearErrors();
}

TEST_F(MatchOptionsTest, FiguresWearTheirUniformAndJumpThenRunAfterTheCheer) {
  // Heroines 3011 to 3021 have skin 1; the keeper (deck index 10) wears the keeper variant.
  Dict rows;
  for (int32_t id = 3011; id <= 3021; ++id) {
    Dict row = charatest::HeroineRow(id, 100, 10, 0);
    row.Set("skin_type", Value(1));
    rows.Set(std::to_string(id), Value(row));
  }
  ASSERT_TRUE(CharaMasters::SetCharaDataM(rows).ok());
  const std::string field = "00_000_00100";
  const std::string keeper = "00_000_10100";
  HoldUniform(field);
  HoldUniform(keeper);
  faceless = {3013};  // no league face: no figure
  // Eleven own starters, so card 21 lands at deck index 10, the keeper's place.
  GiveDeck(1, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, {});
  cards[11]->_captain = 1;
  ToLineup();
  ToOptions();
  Tap(Options(), "Auto_or_Manual/btn_manual");
  struct Case {
    int32_t man_id;
    const char* uniform;
    const char* animation;  // "" : the figure stays empty
  };
  // The captain gets the higher jump and the others the lower. Card 13 has no face, so it stays
  // without an animation yet still has its uniform data. Card 21 differs from the field players in
  // the uniform alone.
  const Case cases[] = {{11, "00_000_00100", "player_jump2"},
                        {12, "00_000_00100", "player_jump1"},
                        {13, "00_000_00100", ""},
                        {21, "00_000_10100", "player_jump1"}};
  for (const Case& c : cases) {
    Figure* figure = FigureOf(c.man_id);
    ASSERT_NE(figure, nullptr) << c.man_id;
    ASSERT_NE(figure->GetUniformData(), nullptr) << c.man_id;
    EXPECT_EQ(figure->GetUniformData()->GetUniformId(), c.uniform) << c.man_id;
    EXPECT_EQ(figure->GetSSPName(), c.animation) << c.man_id;
    EXPECT_EQ(figure->GetSSP() != nullptr, *c.animation != '\0') << c.man_id;
  }

  // A new captain jumps higher; the old one drops back.
  Tap(FigureOf(12)->gameObject(), "");
  EXPECT_EQ(FigureOf(12)->GetSSPName(), "player_jump2");
  EXPECT_EQ(FigureOf(11)->GetSSPName(), "player_jump1");

  // 100 hearts cover the cost of 30, so the dialog shows the case with the button tapped below.
  DisplayServices::Install(std::make_shared<Hearts>(100));
  OptionsWnd().StartCheeringDialog();
  Tap(Options(), "DialogCheering/Dialog/_case_enough_hearts/btn_reselect");
  auto* animator = Options()->Find("players")->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->enabled());
  // Order matters from here: the cheer state plays while the figures still jump, and once it has
  // played through they run and the captain's line appears.
  EXPECT_TRUE(animator->IsInState(SubWnd_GameStarting::CHEER_STATE));
  EXPECT_EQ(FigureOf(12)->GetSSPName(), "player_jump2") << "the figures run once it has played";
  engine::SceneObject* comment = Options()->Find("CaptainComment");
  ASSERT_TRUE(StepUntil([comment] { return comment->activeSelf(); }));
  EXPECT_GE(animator->normalizedTime(), 1.0f);
  // After the cheer the captain runs like the others, and card 13 still has no animation.
  for (const Case& c : cases)
    EXPECT_EQ(FigureOf(c.man_id)->GetSSPName(), *c.animation ? "player_run1" : "") << c.man_id;
  GameLib::MasterTables::Instance().Clear();
}

TEST_F(MatchOptionsTest, AChangedColourDressesTheFiguresAgain) {
  ASSERT_TRUE(
      CharaMasters::SetCharaDataM(charatest::Table({charatest::HeroineRow(3011, 100, 10, 0)}))
          .ok());
  HoldUniform("01_000_00000");
  HoldUniform("03_000_00000");
  const auto settings = [](const char* aj) {
    auto block = std::make_shared<LeagueSettingDataLocal>();
    ReadStatus status;
    block->SetData_formAJStr(aj, status);
    // EXPECT and not ASSERT, because a fatal assertion returns nothing and cannot be used in a
    // lambda that returns the block.
    EXPECT_TRUE(status.ok()) << aj;
    return block;
  };
  GameLib::UserDataManager::GetInstance()->SetData(
      GameLib::UserDataManager::DataType::LEAGUE_SETTING_DATA_LOCAL,
      settings(R"(AJ[1,2000000000,"0","1\t1"])"));
  GiveDeck(1, {11}, {});
  ToLineup();
  ToOptions();
  ASSERT_EQ(FigureOf(11)->GetUniformData()->GetUniformId(), "01_000_00000");
  // The colour as the uniform dialog's answer leaves it: now type 3.
  const auto block = settings(R"(AJ[1,2000000000,"0","1\t3"])");
  Tap(Options(), "uniform_change");
  League2Select::LeagueUniformSettingDialog* dialog = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    dialog = engine::FindObjectOfType<League2Select::LeagueUniformSettingDialog>();
    return dialog != nullptr;
  }));
  // Replaced while the dialog is open, as a saved change would be. The window has to notice the
  // new colour when the dialog ends.
  GameLib::UserDataManager::GetInstance()->SetData(
      GameLib::UserDataManager::DataType::LEAGUE_SETTING_DATA_LOCAL, block);
  engine::ObjRef<League2Select::LeagueUniformSettingDialog> alive = dialog;
  h.PressBack();
  // The figure is looked up again every step and its uniform may be null for a while, so both are
  // checked before the id is read.
  ASSERT_TRUE(StepUntil([&] {
    return !alive && FigureOf(11)->GetUniformData() &&
           FigureOf(11)->GetUniformData()->GetUniformId() == "03_000_00000";
  }));
  EXPECT_TRUE(Options()->Find("players")->activeSelf());
  // Dressing again must not lose the captaincy: 11 is the sole own starter and so the captain,
  // with the higher jump.
  EXPECT_EQ(FigureOf(11)->GetSSPName(), "player_jump2");
  GameLib::MasterTables::Instance().Clear();
}

TEST_F(MatchOptionsTest, ShotsOfTheLineupTheOptionsAndTheOpponentsLineup) {
  GiveDeck(1, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {41, 42});
  cards[11]->_captain = 1;
  ToLineup();
  testsupport::Screenshot shot{h.engine()};
  h.Step(2);
  // Save returns an empty string on failure. The test checks only that each picture was written,
  // not what it looks like.
  EXPECT_NE(shot.Save("lineup_deck_window"), "");
  ToOptions();
  h.Step(2);
  EXPECT_NE(shot.Save("match_options_mode_panel"), "");
  // Choosing a mode takes the panel away, so the next picture shows the window itself, and the
  // opponent's button can be tapped.
  Tap(Options(), "Auto_or_Manual/btn_manual");
  h.Step(2);
  EXPECT_NE(shot.Save("match_options_window"), "");
  Tap(Options(), "gameStartSubmit/btn_enemy_detail");
  h.Step(2);
  EXPECT_NE(shot.Save("match_options_opponent_lineup"), "");
}

}  // namespace
}  // namespace selecttest
