// The scenario selection against the stand-in server and the sample world, reached from the
// home scene's button: the three modes and their arrow labels, the heroine list with its
// badges and only-unread switch, the event banners with their order and marks, the event
// detail's pages, the unlock of a whole category with hearts, a locked row that does not play,
// and scenarios played from a list that come back to the same list at the same place.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/HomeScene.h"
#include "data/chara/CharaDataEx.h"
#include "data/story/AdvCategoryData.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioBackend.h"
#include "engine/text/TextLabel.h"
#include "story/info/AdvMasterDataHolder.h"
#include "story/player/AdvDialogs.h"
#include "story/player/AdvManager.h"
#include "story/player/StdAdv.h"
#include "story/select/CharaScenarioMode.h"
#include "story/select/EventDetailObjectClass.h"
#include "story/select/EventScenarioMode.h"
#include "story/select/NoClassificationMode.h"
#include "story/select/ScenarioSelect2Manager.h"
#include "story/select/WindowUnlockScenario.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

using Scenario2::EventDetailObjectClass;
using Scenario2::EventScenarioModeClass;
using Scenario2::NoClassificationModeClass;
using Scenario2::ScenarioSelect2Manager;
using ListMode = ScenarioSelect2Manager::ListMode;
using Page = EventDetailObjectClass::EventDetailPage;

// Prefix of the paths under which the first test finds the title and the two arrows.
constexpr const char* kRoot = "ScenarioSelect2Manager/Canvas_scenario/scaling";
constexpr const char* kGetData = "/web/scenario/get_data2.php";
constexpr const char* kRelease = "/web/scenario/exe_release.php";

// The tests drive the scene partly by taps and partly by direct calls on the manager and its
// modes. Pointers into the selection hold until a story is played; `FinishStory` returns the
// manager of the scene that comes after it.
class ScenarioSelect : public sampletest::BootedClientTest {
 protected:
  void SetUp() override {
    BootedClientTest::SetUp();
    // A fatal check in the base's set-up leaves just that function, so it has to be asked for here
    // before going on.
    if (HasFatalFailure()) return;
    // Both scroll places are static and outlive a test. Left over from an earlier test in the same
    // process, they could move a list that should open at its top.
    EventDetailObjectClass::_returnScrollPos.reset();
    Scenario2::NoClassificationAdvListObjectClass::_scrollPos.reset();
  }
  // Waits until the selection scene has set up and its screen stands still.
  ScenarioSelect2Manager* WaitForSelect() {
    ScenarioSelect2Manager* found = nullptr;
    const bool ready = h().StepUntilRealtime([&] {
      ScenarioSelect2Manager* active = ScenarioSelect2Manager::Active();
      // The scene being set up is not enough: the change into its first mode must also have ended
      // and the fade be gone, or taps and label checks would come too early.
      if (active && active->IsInitScene() && active->IsEndModeChange() && !FadeManager::isFade())
        found = active;
      return found != nullptr || sampletest::ClientStart::Panel();
    });
    EXPECT_TRUE(ready && found) << client->FirstError() << "\n" << server->Log();
    // Null when an error panel came first or the time ran out. The failure is recorded without
    // stopping the test, so callers check the pointer.
    return found;
  }
  ScenarioSelect2Manager* OpenFromHome() {
    // A tap that fails is recorded, and the wait then still runs and adds the client's first error
    // and the server's log to the report.
    EXPECT_TRUE(h().TapOn(app::kScenarioButtonPath));
    return WaitForSelect();
  }
  static std::string Text(const engine::SceneObject* obj) {
    const auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    // A missing label fails the test here. Without this check the empty string returned below
    // would pass wherever a test expects an empty label, as the arrow table does in many places.
    EXPECT_NE(label, nullptr) << (obj ? obj->Path() : "no object");
    return label ? label->text() : std::string();
  }
  static std::string Text(const std::string& path) { return Text(engine::FindObject(path)); }
  // The first row a screen's list shows.
  static engine::SceneObject* FirstRow(const engine::SceneObject* screen) {
    engine::SceneObject* content = screen ? screen->Find("ScrollView/Viewport/Content") : nullptr;
    if (!content) return nullptr;
    // Takes the first active child in child order, not by its position on the screen. A screen
    // without a list, or a list without active rows, gives null.
    for (engine::SceneObject* child : content->children())
      if (child->activeSelf()) return child;
    return nullptr;
  }
  static bool Shown(const engine::SceneObject* root, const std::string& path) {
    const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    // The object must exist, so a wrong path can't pass as "not shown". The result also takes the
    // parents into account: an active object under a switched-off parent is not shown.
    EXPECT_NE(obj, nullptr) << path;
    return obj && obj->activeInHierarchy();
  }
  // Steps until the mode change the last press started has ended.
  void Settle(ScenarioSelect2Manager* manager) {
    // When no change is running the condition already holds, so this may also be called with
    // nothing pressed. A failed wait leaves this helper but not the test that called it.
    ASSERT_TRUE(h().StepUntil([&] { return manager->IsEndModeChange(); }));
    h().Step(2);
  }
  // Plays the running scenario to its end, closing its reward list, and waits for the
  // selection scene the story returns to.
  ScenarioSelect2Manager* FinishStory(const std::string& adv_id) {
    // The first wait makes sure that the scenario asked for is the one running, by its id, and
    // that it is far enough along to take the back key.
    EXPECT_TRUE(h().StepUntilRealtime([&] {
      Adv::AdvManager* player = Adv::AdvManager::Active();
      return (player && player->GetAdvId() == adv_id && player->IsStep2End() &&
              !FadeManager::isFade()) ||
             sampletest::ClientStart::Panel();
    })) << client->FirstError();
    Adv::AdvManager* player = Adv::AdvManager::Active();
    // No player means that a panel came up or the time ran out. The caller gets null.
    if (!player) return nullptr;
    // The back key plays the rest at once; then the reward list, when one shows, is closed.
    EXPECT_TRUE(h().StepUntilRealtime([&] {
      // Asked first in each step: once the selection is active again, nothing more is pressed. Its
      // return is the one thing that ends this wait.
      if (ScenarioSelect2Manager::Active()) return true;
      Adv::AdvManager* now = Adv::AdvManager::Active();
      if (now && !now->finish_flg() && !FadeManager::isFade()) h().PressBack();
      ConfirmAdvReward* rewards = now ? now->GetRewardWindow() : nullptr;
      // The player can be finished while its reward list still holds the screen, so the list is
      // closed on its own account, whatever the finish flag says.
      if (rewards && rewards->IsActive())
        h().TapOn(rewards->gameObject()->Find("window/btn_close")->Path());
      return false;
    })) << engine::ActiveSceneName();
    return WaitForSelect();
  }
  // Errors of the selection's own; the placeholder home logs that it has no menu or footer.
  std::string SelectErrors() const {
    std::string out;
    // Errors are picked by the words in them. One about a template counts unless it also names
    // `MenuVer5`. Each error kept ends with a line break, which an exact comparison has to
    // include.
    for (const std::string& e : client->h.errors())
      if (e.find("ScenarioSelect") != std::string::npos ||
          e.find("EventDetail") != std::string::npos ||
          e.find("WindowUnlock") != std::string::npos ||
          (e.find("Template") != std::string::npos && e.find("MenuVer5") == std::string::npos))
        out += e + "\n";
    return out;
  }
  void Shot(const std::string& name) {
    // Two steps first, so that the picture shows what the last press changed.
    h().Step(2);
    const std::string path = shot->Save(name);
    EXPECT_FALSE(path.empty()) << name;
  }

  // Empty until a test creates it. `Shot` uses it without a check, so a test that saves pictures
  // must set it first.
  std::unique_ptr<testsupport::Screenshot> shot;
};

TEST_F(ScenarioSelect, TheArrowsCycleTheModesWithTheirTitlesAndLabels) {
  shot = std::make_unique<testsupport::Screenshot>(h().engine());
  ScenarioSelect2Manager* manager = OpenFromHome();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(server->Count(kGetData), 1u);
  // A string, because the path's endings are added with `+`, which two character pointers don't
  // allow.
  const std::string root = kRoot;
  struct Step {
    const char* press;  // arrows pressed in one frame: "", "L", "R", "RR"
    ListMode mode;
    const char* title;
    // Each arrow has a label for one line and one for two. The name of the mode it leads to stands
    // in the one that fits, and the other is empty: "Past\nEvents" uses the second, "Other" the
    // first.
    const char* left1;
    const char* left2;
    const char* right1;
    const char* right2;
    // Empty for a step that saves no picture.
    const char* shot;
  };
  // Each entry starts from the mode the one before it left. To the right the modes go from the
  // heroines to the events, to the others and back to the heroines; the last entry goes left from
  // the heroines and lands on the others. Entries can't be reordered on their own.
  const Step steps[] = {
      {"", ListMode::CharaList, "Player", "Other", "", "", "Past\nEvents", "select_players"},
      // The second press comes while the first change still loads the mode: it is ignored.
      {"RR", ListMode::EvnetScenarioList, "Past Events", "Player", "", "Other", "",
       "select_events"},
      {"R", ListMode::NoClassification, "Other", "", "Past\nEvents", "Player", "", "select_other"},
      {"R", ListMode::CharaList, "Player", "Other", "", "", "Past\nEvents", ""},
      {"L", ListMode::NoClassification, "Other", "", "Past\nEvents", "Player", "", ""},
  };
  for (const Step& s : steps) {
    // The manager is called directly with no step between the presses, which is what puts both
    // presses of "RR" into one frame. The empty entry presses nothing and checks the mode the
    // scene opened in.
    for (const char* p = s.press; *p; ++p) {
      if (*p == 'L') manager->OnChangeModeButton(true);
      if (*p == 'R') manager->OnChangeModeButton(false);
    }
    Settle(manager);
    EXPECT_EQ(manager->GetMode(), s.mode) << s.title;
    EXPECT_EQ(Text(root + "/header/grp_title/_dy_text"), s.title);
    EXPECT_EQ(Text(root + "/btn_arrow_L/_dy_text_1line"), s.left1) << s.title;
    EXPECT_EQ(Text(root + "/btn_arrow_L/_dy_text_2line"), s.left2) << s.title;
    EXPECT_EQ(Text(root + "/btn_arrow_R/_dy_text_1line"), s.right1) << s.title;
    EXPECT_EQ(Text(root + "/btn_arrow_R/_dy_text_2line"), s.right2) << s.title;
    if (*s.shot) Shot(s.shot);
  }
  // The arrow buttons themselves.
  h().TapOn(root + "/btn_arrow_R");
  Settle(manager);
  // The table ended on the others, so one tap to the right wraps round to the heroines.
  EXPECT_EQ(manager->GetMode(), ListMode::CharaList);
  EXPECT_EQ(SelectErrors(), "");
}

TEST_F(ScenarioSelect, TheHeroineListShowsUnreadBadgesAndItsSwitchKeepsTheOrder) {
  ScenarioSelect2Manager* manager = OpenFromHome();
  ASSERT_NE(manager, nullptr);
  auto* mode = dynamic_cast<Scenario2::CharaScenarioModeClass*>(manager->NowModeClass());
  ASSERT_NE(mode, nullptr);
  Scenario2::CharaList* list = mode->List();
  ASSERT_NE(list, nullptr);
  // Flattens the rows into one list of ids, so the order can be compared without regard to where a
  // row ends.
  const auto ids = [](const std::vector<Scenario2::CharaListRowData>& rows) {
    std::vector<int32_t> out;
    for (const auto& row : rows)
      for (const auto& card : row._charaList) out.push_back(card->_chara_id);
    return out;
  };
  // 3001: one unread (its second unread waits for an unread premise); 3002: one; 3003: none.
  struct Badge {
    int32_t chara;
    int32_t unread;
  };
  for (const Badge b : {Badge{3001, 1}, Badge{3002, 1}, Badge{3003, 0}, Badge{4242, 0}})
    EXPECT_EQ(manager->GetUnreadScenarioNum(b.chara), b.unread) << b.chara;
  // The scenario is known to the user data but not readable yet, which is why 3001 counts one
  // unread and not two.
  EXPECT_FALSE(manager->GetAdvUserData("30010003")->_readable);
  ASSERT_TRUE(list->IsOnlyUnread());
  // The full order before the switch is touched. All later comparisons are made against it.
  const std::vector<int32_t> sorted = [&] {
    std::vector<int32_t> out;
    for (const auto& card : list->Sorted()) out.push_back(card->_chara_id);
    return out;
  }();
  ASSERT_EQ(sorted.size(), 15u) << "a heroine a card";
  // Of the sample's heroines only Aoi and Beni have a story unread.
  std::vector<int32_t> unread_only;
  // The expected list is filtered out of the full order, so the check covers the order too,
  // without fixing which of the two heroines comes first.
  for (int32_t id : sorted)
    if (id == 3001 || id == 3002) unread_only.push_back(id);
  EXPECT_EQ(ids(list->Rows()), unread_only);
  engine::SceneObject* row = FirstRow(list->MainObject());
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(row, "charaIcon1/unread"));
  EXPECT_EQ(row->Find("charaIcon1/unread/_unreadCount")->GetComponent<engine::TextLabel>()->text(),
            "1");
  // A row has three places, and the two unread heroines fill the first two, so the third stays
  // hidden.
  EXPECT_FALSE(Shown(row, "charaIcon3"));

  h().TapOn(list->MainObject()->Find("grp_buttons/btn_unread")->Path());
  EXPECT_FALSE(list->IsOnlyUnread());
  EXPECT_FALSE(Shown(list->MainObject(), "grp_buttons/btn_unread/check"));
  EXPECT_EQ(ids(list->Rows()), sorted) << "the engine's order, all cards";
  h().Step(2);
  row = FirstRow(list->MainObject());  // the list was drawn anew
  ASSERT_NE(row, nullptr);
  // The first row's first heroine with nothing unread.
  const int read = [&] {
    // Icon names count from 1, hence `i + 1`: with 3001 first and a read heroine second, the
    // result is 2. Just two heroines have unread stories, so one of three different cards must be
    // a read one, and 0 means that the search failed.
    for (int i = 0; i < 3; ++i)
      if (sorted[static_cast<size_t>(i)] != 3001 && sorted[static_cast<size_t>(i)] != 3002)
        return i + 1;
    return 0;
  }();
  ASSERT_NE(read, 0);
  EXPECT_TRUE(Shown(row, "charaIcon" + std::to_string(read)));
  EXPECT_FALSE(Shown(row, "charaIcon" + std::to_string(read) + "/unread")) << "no badge at 0";
  h().TapOn(list->MainObject()->Find("grp_buttons/btn_reset")->Path());
  EXPECT_FALSE(list->IsOnlyUnread()) << "the reset keeps the switch";
  EXPECT_EQ(ids(list->Rows()), sorted);
  EXPECT_EQ(SelectErrors(), "");
}

TEST_F(ScenarioSelect, EventBannersUnlockAndALockedRowDoesNotPlay) {
  shot = std::make_unique<testsupport::Screenshot>(h().engine());
  ScenarioSelect2Manager* manager = OpenFromHome();
  ASSERT_NE(manager, nullptr);
  manager->ModeChange(ListMode::EvnetScenarioList);
  Settle(manager);
  // The event mode is there once the change has settled, so it is asked for after `Settle`.
  auto* events = manager->EventMode();
  ASSERT_NE(events, nullptr);
  Scenario2::EventListObjectClass* list = events->List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Rows().size(), 1u);
  struct Banner {
    const char* name;
    bool unread;
    bool locked;
  };
  // By sort, largest first; Spring Fair shares Summer Cup's picture number.
  const Banner banners[] = {
      {"Winter Derby", false, false}, {"Spring Fair", false, true}, {"Summer Cup", true, true}};
  const auto& entries = list->Rows()[0]._dataList;
  ASSERT_EQ(entries.size(), 3u);
  engine::SceneObject* row = FirstRow(list->MainObject());
  ASSERT_NE(row, nullptr);
  // Banner `i` belongs to entry `i` and to the object `elem` with the number `i + 1`, so this loop
  // checks the sort order along with the marks.
  for (size_t i = 0; i < 3; ++i) {
    const Banner& b = banners[i];
    EXPECT_EQ(entries[i]._advCategoryData->_categoryName.value_or(""), b.name);
    const std::string elem = "elem" + std::to_string(i + 1);
    // The two marks are independent: Summer Cup has both, Spring Fair has a locked scenario but
    // nothing unread, and Winter Derby has neither.
    EXPECT_EQ(Shown(row, elem + "/grp_caution/unread"), b.unread) << b.name;
    EXPECT_EQ(Shown(row, elem + "/grp_caution/notOpen"), b.locked) << b.name;
    EXPECT_NE(entries[i]._advCategoryData->banner_sprite, nullptr) << b.name;
    EXPECT_NE(row->Find(elem + "/_eventIcon")->GetComponent<engine::UIImage>()->sprite(), nullptr)
        << b.name;
  }
  Shot("select_event_banners");

  // The Summer Cup's detail: summary lines, then its scenarios.
  h().TapOn(row->Find("elem3/btn_decide")->Path());
  Settle(manager);
  // The detail opens inside the event mode, which tracks a change of its own. The manager's
  // change, waited for by `Settle`, says nothing about it.
  ASSERT_TRUE(h().StepUntil([&] { return events->IsEndModeChange(); }));
  EventDetailObjectClass* detail = events->Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->Page(), Page::Summary);
  EXPECT_EQ(Text(detail->MainObject()->Path() + "/tgl_summary/ScrollView/Viewport/_dyText_summary"),
            "Three days of football in the heat.\nA trophy nobody expected\nand a promise on the "
            "last night.");
  // In the detail the back button is shown and the header with the mode's title is hidden.
  EXPECT_TRUE(Shown(manager->GetMainObject(), "btn_back"));
  EXPECT_FALSE(Shown(manager->GetMainObject(), "header"));
  h().TapOn(detail->MainObject()->Find("grp_button/btn_cast")->Path());
  ASSERT_TRUE(h().StepUntil([&] { return detail->IsEndChangePage(); }));
  ASSERT_EQ(detail->CastRows().size(), 1u);
  // Three entries still fit in one row, so the repeated heroine adds an icon and not a row.
  EXPECT_EQ(detail->CastRows()[0]._dataList.size(), 3u) << "a repeated heroine shows twice";
  Shot("select_event_cast");
  // A cast icon opens the heroine window on her profile page.
  h().TapOn(FirstRow(detail->MainObject()->Find("tgl_cast"))->Find("charaIcon1")->Path());
  // The window and its object may not exist yet when the icon is tapped, so each is tested before
  // the next is used.
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    return detail->InfoWindow() && detail->InfoWindow()->MainObject() &&
           detail->InfoWindow()->MainObject()->activeSelf();
  }));
  engine::SceneObject* dialog =
      detail->InfoWindow()->MainObject()->Find("Canvas_content/scaler/window_dialog");
  EXPECT_EQ(Text(dialog->Find("title/_dyText_charaName")), "Aoi");
  // The window starts with `grp_CharaDetail` shown; the button tapped below brings up
  // `grp_Profile`.
  EXPECT_TRUE(Shown(dialog, "grp_CharaDetail"));
  EXPECT_FALSE(Shown(dialog, "grp_Profile"));
  Shot("select_chara_window");
  h().TapOn(dialog->Find("grp_button/btn_charaProfile")->Path());
  EXPECT_TRUE(Shown(dialog, "grp_Profile"));
  h().TapOn(dialog->Find("window_close/btn_close")->Path());
  // Closing hides the window's object and keeps it, so it can still be asked here.
  EXPECT_FALSE(detail->InfoWindow()->MainObject()->activeSelf());
  h().TapOn(detail->MainObject()->Find("grp_button/btn_scenarios")->Path());
  ASSERT_TRUE(h().StepUntil([&] { return detail->IsEndChangePage(); }));
  h().Step(2);
  ASSERT_EQ(detail->AdvRows().size(), 4u);
  engine::SceneObject* content =
      detail->MainObject()->Find("tgl_scenarios/ScrollView/Viewport/Content");
  ASSERT_NE(content, nullptr);
  // In the rows below, a scenario can either be played or bought, and the lock goes with buying.
  // The unread mark appears on a playable row.
  struct RowState {
    bool play, buy, lock, unread;
  };
  // Read; unread; locked, on sale; hidden by the server, so locked too.
  const RowState states[] = {{true, false, false, false},
                             {true, false, false, true},
                             {false, true, true, false},
                             {false, true, true, false}};
  // Collects the rows anew on each call, because the list changes after the unlock and earlier row
  // pointers might no longer be the ones shown.
  const auto rows_of = [&] {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* child : content->children())
      if (child->activeSelf()) out.push_back(child);
    return out;
  };
  const auto check_rows = [&](const RowState* expected, size_t n) {
    // A wrong number of rows leaves just this lambda, before any index goes past the end. The
    // trace below adds the row's index to a failure.
    const auto rows = rows_of();
    ASSERT_EQ(rows.size(), n);
    for (size_t i = 0; i < n; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Shown(rows[i], "btn_playScenario"), expected[i].play);
      EXPECT_EQ(Shown(rows[i], "btn_buyScenario"), expected[i].buy);
      EXPECT_EQ(Shown(rows[i], "lock"), expected[i].lock);
      EXPECT_EQ(Shown(rows[i], "unread"), expected[i].unread);
    }
  };
  check_rows(states, 4);
  EXPECT_EQ(Text(rows_of()[2]->Find("btn_buyScenario/_dy_text")), "20");
  EXPECT_TRUE(Shown(detail->MainObject(), "btn_buyAllEventScenarios"));
  Shot("select_event_scenarios");

  // A locked row is never played from here.
  detail->OnClickPlay("20010004");
  // A few steps give a scene change started by mistake the time to show, as a fade or as another
  // active scene.
  h().Step(3);
  EXPECT_EQ(engine::ActiveSceneName(), ScenarioSelect2Manager::SCENE_NAME);
  EXPECT_FALSE(FadeManager::isFade());

  // Unlock all: two locked at 20 each under a limit of 50 costs 40; the hand is 1,550.
  EXPECT_EQ(manager->CalcUnlockCategoryCost(20), 40);
  h().TapOn(detail->MainObject()->Find("btn_buyAllEventScenarios")->Path());
  ASSERT_TRUE(h().StepUntil([&] {
    return detail->UnlockWindow() && detail->UnlockWindow()->MainObject() &&
           detail->UnlockWindow()->MainObject()->activeSelf();
  }));
  Scenario2::WindowUnlockScenario* window = detail->UnlockWindow();
  engine::SceneObject* buy = window->MainObject()->Find("scaler/window_dialog/buy/contents");
  EXPECT_EQ(window->NeedNum(), 40);
  EXPECT_EQ(Text(buy->Find("useHeart/count/_dyText_needNum")), "40");
  EXPECT_EQ(Text(buy->Find("restHeart/count/_dyText_before")), "1,550");
  EXPECT_EQ(Text(buy->Find("restHeart/count/_dyText_after")), "1,510");
  // The hand covers the cost, so the buttons to confirm are shown and the notice of a lack is not.
  EXPECT_TRUE(Shown(buy, "btn_set"));
  EXPECT_FALSE(Shown(buy, "lack"));
  EXPECT_TRUE(Shown(buy, "description/scenarioTitle/titles/_if_multiple_Text"));
  Shot("select_unlock_window");
  h().TapOn(buy->Find("btn_set/btn_yes")->Path());
  EXPECT_FALSE(window->MainObject()->activeSelf()) << "yes closes the window";
  // A locked scenario has no user data, so the pointer turns from null to a record once the
  // server's answer has been taken in. That is the sign that the unlock is through.
  ASSERT_TRUE(
      h().StepUntilRealtime([&] { return manager->GetAdvUserData("20010003") != nullptr; }));
  // The whole category goes out in a single request, not one for each scenario.
  EXPECT_EQ(server->Count(kRelease), 1u);
  h().Step(2);
  // The third row has turned from locked to playable and unread. The fourth stays as it was, since
  // the server hides it and the unlock didn't open it.
  const RowState after[] = {states[0], states[1], {true, false, false, true}, states[3]};
  check_rows(after, 4);
  EXPECT_TRUE(Shown(detail->MainObject(), "btn_buyAllEventScenarios")) << "one is still locked";
  // One locked row at 20 is left.
  EXPECT_EQ(manager->CalcUnlockCategoryCost(20), 20);
  // The one error allowed is the refusal of the direct play call above. The line break at its end
  // comes from `SelectErrors`.
  EXPECT_EQ(SelectErrors(), "EventDetail: scenario 20010004 is locked, not played\n");
}

TEST_F(ScenarioSelect, ScenariosPlayedFromAListComeBackToTheSameListAndPlace) {
  ScenarioSelect2Manager* manager = OpenFromHome();
  ASSERT_NE(manager, nullptr);
  manager->ModeChange(ListMode::EvnetScenarioList);
  Settle(manager);
  EventScenarioModeClass* events = manager->EventMode();
  auto* summer = Scenario2::FindCategory(*Scenario2::AdvMasterDataHolder::GetInstance(), 20);
  ASSERT_NE(summer, nullptr);
  // Hands the category to the mode's click handler directly, in place of a tap on its banner.
  events->ClickCallback(summer);
  ASSERT_TRUE(h().StepUntil([&] { return events->IsEndModeChange(); }));
  EventDetailObjectClass* detail = events->Detail();
  detail->ChangePage(Page::AdvList);
  ASSERT_TRUE(h().StepUntil([&] { return detail->IsEndChangePage(); }));
  h().Step(2);
  // A place other than the top, so that a list which merely opens afresh would fail the check
  // after the story.
  detail->AdvScroll()->SetScrollPos({60});
  h().Step(2);
  detail->OnClickPlay("20010002");
  // The story replaces the selection scene, so everything below is reached from the new manager
  // and not through `events` or `detail`.
  ScenarioSelect2Manager* back = FinishStory("20010002");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetMode(), ListMode::EvnetScenarioList);
  EventScenarioModeClass* again = back->EventMode();
  ASSERT_NE(again, nullptr);
  // The whole way back is checked from the outside in: the mode, the detail inside it, the
  // detail's page, its category and at last the scroll place.
  EXPECT_EQ(again->Mode(), EventScenarioModeClass::EventScenarioMode::Detail);
  ASSERT_NE(again->Detail(), nullptr);
  EXPECT_EQ(again->Detail()->Page(), Page::AdvList);
  EXPECT_EQ(again->Detail()->Category()->_mainCategory, 20);
  EXPECT_EQ(again->Detail()->AdvScroll()->GetScrollPos()._posY, 60);
  EXPECT_FALSE(EventDetailObjectClass::_returnScrollPos) << "used once";
  // One request for the visit from the home and one for the return from the story.
  EXPECT_EQ(server->Count(kGetData), 2u) << "a fresh visit asks again";

  // The unclassified mode lists only the categories the user has a scenario of.
  back->ModeChange(ListMode::NoClassification);
  Settle(back);
  auto* other = dynamic_cast<NoClassificationModeClass*>(back->NowModeClass());
  ASSERT_NE(other, nullptr);
  std::vector<int32_t> listed;
  // Entries are gathered across the rows, so the check is on the order of the categories and not
  // on how they are split into rows.
  for (const auto& row : other->List()->Rows())
    for (const auto& entry : row._dataList) listed.push_back(entry._advCategoryData->_mainCategory);
  EXPECT_EQ(listed, (std::vector<int32_t>{9, 10})) << "by sort; Old notes has no user state";
  other->ClickCallback(Scenario2::FindCategory(*Scenario2::AdvMasterDataHolder::GetInstance(), 10));
  ASSERT_TRUE(h().StepUntil([&] { return other->IsEndModeChange(); }));
  ASSERT_EQ(other->AdvList()->Rows().size(), 1u) << "only scenarios with a user state";
  // The scenario is started from the list's own handler, so the return has to lead to this list
  // and not to the event detail used before.
  other->AdvList()->OnClickPlay("10010001");
  ScenarioSelect2Manager* third = FinishStory("10010001");
  ASSERT_NE(third, nullptr);
  // The cast gives null for another mode, so this also checks that the selection came back in the
  // unclassified mode.
  auto* returned = dynamic_cast<NoClassificationModeClass*>(third->NowModeClass());
  ASSERT_NE(returned, nullptr);
  EXPECT_EQ(returned->Mode(), NoClassificationModeClass::ScenarioMode::AdvList);
  // The open list alone would not show which category it belongs to, so the selected one is
  // compared as well.
  EXPECT_EQ(returned->GetSelectedData()->_mainCategory, 10);
  // Covers both round trips: neither leaving for a story nor coming back may log an error of the
  // selection.
  EXPECT_EQ(SelectErrors(), "");
}

}  // namespace
