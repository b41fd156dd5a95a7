// The hub's tabs: made from the registry on first use and kept, set up on every switch, and
// the one return action that the footer's return button and the back key share.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/detail/CharaDetailComponents.h"
#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/hub/CharaDetailTabs.h"
#include "chara/detail/hub/CharaFavoriteButton.h"
#include "chara/detail/hub/ComponentTab.h"
#include "chara/detail/hub/HubNavi.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaScreenState.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "display/widget/RarityEmblem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "navi/CharaNaviComponents.h"
#include "navi/line/SerifDataManager.h"
#include "tests/navi/NaviTestSupport.h"
#include "tests/support/Harness.h"
#include "ui/control/ButtonAction.h"

namespace {

using Chara::CharaMenu;

// Writes each call as one line into a log shared by every tab of a test, so calls on different
// tabs can be compared as a single ordered list. The log is a raw pointer the tab does not own, so
// it must outlive the tab.
class RecordingTab : public Chara::CharaDetailTab {
 public:
  RecordingTab(std::string name, std::vector<std::string>* log)
      : _name(std::move(name)), _log(log) {}
  void Setup(int32_t man_id, const std::optional<std::string>& param) override {
    // An absent parameter is written as "-", so Setup(101, "8") becomes "present.Setup(101,8)" and
    // a switch without one becomes "present.Setup(101,-)".
    _log->push_back(_name + ".Setup(" + std::to_string(man_id) + "," + param.value_or("-") + ")");
  }
  void Open() override { _log->push_back(_name + ".Open"); }
  void Close() override { _log->push_back(_name + ".Close"); }

 private:
  std::string _name;
  std::vector<std::string>* _log;
};

// A hub without a scene, whose tabs are recorders. Tests switch tabs and then compare the shared
// log with the expected order of making, setting up, opening and closing.
class HubTabs : public ::testing::Test {
 protected:
  void SetUp() override {
    // These statics are process-wide. The 101 set here is the id that turns up in every recorded
    // Setup call.
    StdChara::_man_id = 101;
    StdChara::_select_menu = -1;
    // The registry outlives a test, so makers left in it would change which tabs this hub can
    // open.
    Chara::UnregisterCharaDetailTabs();
    // The names without a maker matter as well: "status" is registered by one test itself, and
    // TRAINING and PLAYERS_BOOK serve as tabs that cannot be opened.
    for (const char* name : {"appearance", "skill", "present", "ability"}) {
      // The maker keeps `this` and a pointer to a string literal. The literal lives for the whole
      // run, but the fixture does not, which is why TearDown unregisters the makers.
      Chara::RegisterCharaDetailTab(name, [this, name](const Chara::CharaDetailTabContext& ctx) {
        EXPECT_EQ(ctx.hub, &hub);
        // Logged from the maker and not from the tab's constructor, so the log shows when the hub
        // asks the registry for a tab and how often it does.
        log.push_back(std::string("make ") + name);
        return std::make_unique<RecordingTab>(name, &log);
      });
    }
    // With a null root the hub has no objects to show, so these tests check the order of tab calls
    // and the return logic alone.
    hub.Init(nullptr, nullptr, nullptr, {});
    hub.SetCloseCallBack([this] { log.push_back("closed"); });
  }
  void TearDown() override {
    // Drops the makers that captured this fixture before the fixture goes away.
    Chara::UnregisterCharaDetailTabs();
    StdChara::_man_id = -1;
  }

  // Members are destroyed in reverse order. The hub goes first, while the log its tabs write to
  // and the harness still exist, so keep the hub last.
  testsupport::Harness h;
  std::vector<std::string> log;
  Chara::CharaDetail hub;
};

TEST_F(HubTabs, TabsAreMadeOnceAndSetUpOnEverySwitch) {
  // The first switch makes the tab and passes "8" on. The later switches give no parameter, and
  // the expected "-" shows that the earlier "8" is not remembered.
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::PRESENT, std::string("8")));
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::PRESENT));  // the same tab again: opened afresh
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::SKILL));
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::PRESENT));
  // Two orders are fixed here. Choosing the shown tab again gives Setup and Open with no Close
  // between them, and a new tab is made before the old one closes: "make skill" comes ahead of
  // "present.Close".
  const std::vector<std::string> expected = {
      "make present", "present.Setup(101,8)", "present.Open",         "present.Setup(101,-)",
      "present.Open", "make skill",           "present.Close",        "skill.Setup(101,-)",
      "skill.Open",   "skill.Close",          "present.Setup(101,-)", "present.Open"};
  EXPECT_EQ(log, expected);
}

TEST_F(HubTabs, TheStatusPageUsesItsMakerOnceOneIsRegistered) {
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::SKILL));
  // This visit to the status page comes before its maker exists. The same hub must still pick the
  // maker up afterwards, so the lack of one must not be remembered.
  ASSERT_TRUE(hub.ChangeTab(-1));  // no maker: the hub's own panel
  Chara::RegisterCharaDetailTab("status", [this](const Chara::CharaDetailTabContext&) {
    return std::make_unique<RecordingTab>("status", &log);
  });
  // Drops the entries of the first two switches. The status page then showing is the hub's own
  // panel, so the next switch logs no Close before "skill.Setup".
  log.clear();
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::SKILL));
  ASSERT_TRUE(hub.ChangeTab(-1));
  // "make skill" is absent because the skill tab was kept from the first visit. This status maker
  // writes no "make" line of its own, so its first trace is the Setup call.
  const std::vector<std::string> expected = {"skill.Setup(101,-)", "skill.Open", "skill.Close",
                                             "status.Setup(101,-)", "status.Open"};
  EXPECT_EQ(log, expected);
}

TEST_F(HubTabs, ATabWithoutItsMakerCannotBeOpened) {
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::SKILL));
  log.clear();
  // A refused switch must have no side effects: it returns false, the menu still reads SKILL, and
  // the skill tab gets no Close. That requires looking for the maker before closing the shown tab.
  EXPECT_FALSE(hub.ChangeTab(CharaMenu::TRAINING));
  EXPECT_EQ(hub.GetFooterMenu(), CharaMenu::SKILL);
  EXPECT_TRUE(log.empty()) << "the shown tab stays open";
  EXPECT_FALSE(hub.ChangeTab(CharaMenu::PLAYERS_BOOK));
  h.ClearErrors();
}

// Each chain is a series of moves: a tab to change to, or "back" (the back key), with the tab
// shown after each move.
TEST_F(HubTabs, ReturnChainsFollowTheWayIn) {
  // One step of a chain together with the menu expected after it, so a failure points at the step
  // that went wrong and not just at the end of the chain.
  struct Move {
    std::optional<int32_t> tab;  // none: the back key
    int32_t shown;
  };
  // Lets the tables below say `back` where a tab would stand; it converts to an empty `tab`.
  constexpr std::nullopt_t back = std::nullopt;
  struct Case {
    const char* name;
    std::vector<Move> moves;
  };
  // The second chain shows that the way back has several levels: from PRESENT it returns to
  // ABILITY, then APPEARANCE, then STATUS. The third opens the same PRESENT tab from APPEARANCE
  // and skips ABILITY, so the return depends on the way in and not on the tab alone.
  const std::vector<Case> cases = {
      {"costume, ability, back, back",
       {{CharaMenu::APPEARANCE, CharaMenu::APPEARANCE},
        {CharaMenu::ABILITY, CharaMenu::ABILITY},
        {back, CharaMenu::APPEARANCE},
        {back, CharaMenu::STATUS}}},
      {"ability, present, back, back, back",
       {{CharaMenu::APPEARANCE, CharaMenu::APPEARANCE},
        {CharaMenu::ABILITY, CharaMenu::ABILITY},
        {CharaMenu::PRESENT, CharaMenu::PRESENT},
        {back, CharaMenu::ABILITY},
        {back, CharaMenu::APPEARANCE},
        {back, CharaMenu::STATUS}}},
      {"costume, present, back",
       {{CharaMenu::APPEARANCE, CharaMenu::APPEARANCE},
        {CharaMenu::PRESENT, CharaMenu::PRESENT},
        {back, CharaMenu::APPEARANCE},
        {back, CharaMenu::STATUS}}},
      {"skill, back", {{CharaMenu::SKILL, CharaMenu::SKILL}, {back, CharaMenu::STATUS}}},
  };
  for (const Case& c : cases) {
    // The cases share one hub. Going to the status page and dropping any return function keeps one
    // chain's way back out of the next.
    hub.ChangeTab(CharaMenu::STATUS);
    hub.SetFooterReturnFunction(std::nullopt);
    int step = 0;
    for (const Move& move : c.moves) {
      if (move.tab) {
        hub.ChangeTab(*move.tab);
      } else {
        // The return value of the move is not used; the menu read below tells where the key led.
        hub.BackButtonFunc();
      }
      EXPECT_EQ(hub.GetFooterMenu(), move.shown) << c.name << ", move " << step;
      ++step;
    }
  }
  // The log is not cleared between cases, so this count covers every back press of every chain,
  // including the ones that ended on the status page.
  EXPECT_EQ(std::count(log.begin(), log.end(), "closed"), 0) << "no chain closed the hub";
  // On the status page the back key closes the hub.
  hub.BackButtonFunc();
  EXPECT_EQ(log.back(), "closed");
}

TEST_F(HubTabs, TheSkillTabTakesOverTheReturnButtonUntilItGivesItBack) {
  hub.ChangeTab(CharaMenu::SKILL);
  int inner_closes = 0;
  // The function holds a reference to the local counter. It is taken out again below, before the
  // counter goes out of scope.
  hub.SetFooterReturnFunction([&] { ++inner_closes; });
  // While a function is set, the back key runs it in place of the hub's own return, so the counter
  // rises to 1 and the skill tab stays shown.
  hub.BackButtonFunc();
  EXPECT_EQ(inner_closes, 1);
  EXPECT_EQ(hub.GetFooterMenu(), CharaMenu::SKILL);
  // An empty optional gives the button back to the hub, whose way back from SKILL leads to the
  // status page.
  hub.SetFooterReturnFunction(std::nullopt);
  hub.BackButtonFunc();
  EXPECT_EQ(hub.GetFooterMenu(), CharaMenu::STATUS);
}

// The hub's navigator goes beside each tab that has a place for her, stays put on one that has
// none, and comes back to the hub's own place, as laid out, on the status page.
TEST(HubNavi, TabsBorrowTheNavigatorAndTheStatusPageTakesHerBack) {
  testsupport::Harness h;
  // Both sets of components are registered before the template is instantiated, so that the
  // objects made from it can get them.
  RegisterCharaNaviComponents();
  RegisterCharaDetailComponents();
  StdChara::_man_id = 101;
  Chara::UnregisterCharaDetailTabs();
  engine::SceneObject* root = engine::Instantiate("Prefabs/Chara/CharaDetail/CharaDetail");
  ASSERT_NE(root, nullptr);
  // Found before the hub is set up, so the pointer names the place as it stands in the template.
  engine::SceneObject* own_place = root->Find("naviCharaParent");
  // A tab with its own place and one without.
  engine::SceneObject* with_place = engine::CreateObject("with_place");
  // The place sits one level down, under "Window", so finding it means searching below the tab's
  // direct children.
  engine::SceneObject* place =
      engine::CreateObject("naviCharaParent", engine::CreateObject("Window", with_place));
  engine::SceneObject* without_place = engine::CreateObject("without_place");
  // The maker's lambda copies the object pointer, so each tab keeps its own object after the loop
  // has ended.
  for (const auto& [name, obj] : {std::pair{"skill", with_place}, {"present", without_place}}) {
    Chara::RegisterCharaDetailTab(name, [obj](const Chara::CharaDetailTabContext& ctx) {
      // A minimal tab that places the navigator in Setup. Since Setup runs on every switch, she is
      // placed again each time and not just when the tab is made.
      struct Tab : Chara::CharaDetailTab {
        engine::SceneObject* obj;
        NaviChara* navi;
        void Setup(int32_t, const std::optional<std::string>&) override {
          Chara::PlaceNaviOnTab(navi, obj);
        }
        void Open() override {}
        void Close() override {}
      };
      auto tab = std::make_unique<Tab>();
      tab->obj = obj;
      tab->navi = ctx.navi;
      return tab;
    });
  }
  Chara::CharaDetail hub;
  hub.Init(root, nullptr, nullptr, {});
  NaviChara* navi = hub.GetNaviChara();
  ASSERT_NE(navi, nullptr);
  EXPECT_FALSE(navi->gameObject()->Find("Window")->activeSelf()) << "no line, no balloon";
  // Taken before the first switch, as the position that the return to the status page has to
  // restore.
  const engine::Vec3 laid_out = navi->gameObject()->localPosition();
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::SKILL));
  EXPECT_EQ(navi->gameObject()->parent(), place);
  // Moving her to a new parent is not enough: she must also take over the tab's layer.
  EXPECT_EQ(navi->gameObject()->layer(), with_place->layer());
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::PRESENT));
  EXPECT_EQ(navi->gameObject()->parent(), place) << "no place of its own: she stays";
  // Puts her somewhere else on purpose. Without this, the position check below could pass even if
  // the status page changed her parent and nothing more.
  navi->gameObject()->SetLocalPosition({9.0f, 9.0f, 0.0f});
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::STATUS));
  // Parent and position are checked apart, because she has to come back to the hub's own place and
  // also to the spot recorded before the first switch.
  EXPECT_EQ(navi->gameObject()->parent(), own_place);
  EXPECT_EQ(navi->gameObject()->localPosition().x, laid_out.x);
  EXPECT_EQ(navi->gameObject()->localPosition().y, laid_out.y);
  Chara::UnregisterCharaDetailTabs();
  StdChara::_man_id = -1;
  h.ClearErrors();
}

TEST(CharaFavoriteButton, PressesCycleTheMarksAndAStoredMarkPastThemShowsAsZero) {
  testsupport::Harness h;
  engine::SceneObject* obj = engine::CreateObject("favorite_rank");
  engine::SceneObject* marks = engine::CreateObject("marks", obj);
  // The number of children under "marks" sets the length of the cycle, here three, so the valid
  // values are 0 to 2.
  for (int i = 0; i < 3; ++i) engine::CreateObject("mark_" + std::to_string(i), marks);
  auto* button = obj->AddComponent<Chara::CharaFavoriteButton>();
  std::vector<int32_t> reported;
  button->Init(1);
  // The callback reads the value back from the button, so the list also proves that the mark has
  // changed by the time the callback runs.
  button->AddActionFunction([&] { reported.push_back(button->GetFavorite()); });
  for (int i = 0; i < 3; ++i) button->Action();
  // Starting from 1 with three marks, the presses give 2, then wrap to 0, then 1.
  EXPECT_EQ(reported, (std::vector<int32_t>{2, 0, 1}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(marks->GetChild(i)->activeSelf(), i == 1) << i;
  // With three marks, 3 is one past the last. The current value falls back to 0, while
  // GetInitFavorite still gives the stored 3, so the two differ before any press.
  button->Init(3);
  EXPECT_EQ(button->GetFavorite(), 0);
  EXPECT_EQ(button->GetInitFavorite(), 3);
  EXPECT_TRUE(marks->GetChild(0)->activeSelf());
}

// The hub's components and tabs registered, and card 101 of heroine 3001 held as the hub's card.
std::shared_ptr<StdChara::CharaDataEx> HoldHubCard() {
  RegisterCharaNaviComponents();
  RegisterCharaDetailComponents();
  // No makers are registered for these tests, so the status page is the hub's own panel.
  Chara::UnregisterCharaDetailTabs();
  StdChara::_man_id = 101;
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = 101;
  card->_chara_id = 3001;
  card->_now_appearance_user_data = std::make_shared<StdChara::AppearanceUserData>();
  GameLib::GameMgr::CharaDataMap cards;
  cards[101] = card;
  GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
  // The caller gets the very object placed in the map, so it can go on adjusting the held card, as
  // the talk test does with `_favor`.
  return card;
}

}  // namespace

// The talk button keeps the card's voiced lines of places up to 99 that hold now, in their
// order, and each press plays the next one, wrapping; the first press plays the second line.
TEST(HubTalk, TheTalkButtonStepsThroughTheVoicedLinesThatHoldNow) {
  testsupport::Harness h;
  HoldHubCard()->_now_appearance_user_data->_favor = 9999;
  engine::SceneObject* root = engine::Instantiate("Prefabs/Chara/CharaDetail/CharaDetail");
  ASSERT_NE(root, nullptr);
  Chara::CharaDetail hub;
  hub.Init(root, nullptr, nullptr, {});
  auto* talk = root->Find("buttons/btn_talk")->GetComponent<ButtonAction>();
  ASSERT_NE(talk, nullptr);
  // A reference to heroine 3001's entry in the manager. The loop below refills it in place, and it
  // must not be used once the manager is released.
  auto& lines = SerifDataManager::GetInstance()->_charaSerifDataManager._serifDataListDic[3001];

  struct Case {
    const char* label;
    std::vector<std::shared_ptr<GameLib::SerifData>> lines;
    std::size_t kept;
    std::vector<int32_t> indexes;  // after each press
  };
  // In "mixed" the silent line, the one for place 101 and the one whose condition fails drop out.
  // Places 5, 99 and 0 stay, so three are kept and the index runs 1, 2, 0, 1. With one line it
  // wraps straight to 0, and with none a press must leave it at 0.
  const Case cases[] = {
      {"none", {}, 0, {0, 0}},
      {"one", {navitest::Line(1, 3001, 5, "a", "", "3001/1")}, 1, {0, 0}},
      {"mixed",
       {navitest::Line(1, 3001, 5, "voiced", "", "3001/1"), navitest::Line(2, 3001, 5, "silent"),
        navitest::Line(3, 3001, 101, "home", "", "3001/2"),
        navitest::Line(4, 3001, 99, "last place", "", "3001/3"),
        navitest::Line(5, 3001, 7, "trust too high", "3,4", "3001/4"),
        navitest::Line(6, 3001, 0, "place zero", "", "3001/5")},
       3,
       {1, 2, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    lines = GameLib::SerifDataList();
    for (const auto& line : c.lines) lines.Add(line);
    // Rebuilds the kept lines from the refilled list and sets the index back to 0, so the presses
    // of the previous case do not count here.
    hub.SetupSerif();
    EXPECT_EQ(hub.GetSerifCount(), c.kept);
    EXPECT_EQ(hub.GetSerifIndex(), 0);
    for (int32_t expected : c.indexes) {
      talk->Action();
      EXPECT_EQ(hub.GetSerifIndex(), expected);
    }
  }
  SerifDataManager::GetInstance()->Release();
  GameLib::GameMgr::FreeInstance();
  StdChara::_man_id = -1;
  h.ClearErrors();
}

// The zoom view turns the scene's background picture with the heroine, and its close turns it
// back.
TEST(HubZoom, TheBackgroundPictureTurnsWithTheHeroineAndBack) {
  testsupport::Harness h;
  HoldHubCard();
  engine::SceneObject* root = engine::Instantiate("Prefabs/Chara/CharaDetail/CharaDetail");
  ASSERT_NE(root, nullptr);
  engine::SceneObject* picture = engine::CreateObject("scene_bg");
  Chara::CharaDetail hub;
  hub.Init(root, picture->AddComponent<BGFromAssetBundle>(), nullptr, {});
  root->Find("buttons/btn_rotation")->GetComponent<ButtonAction>()->Action();
  // The angle must match exactly, while the scale is a computed fraction and is compared within a
  // tolerance.
  EXPECT_EQ(picture->localEulerZ(), 90.0f);
  EXPECT_NEAR(picture->localScale().x, 1.778125f, 1e-5);
  // Looked up after the press, because the zoom view is a clone under the root and not an object
  // of the template's own layout.
  engine::SceneObject* zoom_back = root->Find("CharaZoom(Clone)/btn_rotation");
  ASSERT_NE(zoom_back, nullptr);
  zoom_back->GetComponent<ButtonAction>()->Action();
  // Exact comparisons: the close must restore the plain angle and scale, with no rounding left
  // over from the turn.
  EXPECT_EQ(picture->localEulerZ(), 0.0f);
  EXPECT_EQ(picture->localScale().x, 1.0f);
  GameLib::GameMgr::FreeInstance();
  StdChara::_man_id = -1;
  h.ClearErrors();
}

// A card changed on another tab (a present lifted her rarity and level) shows as it now stands when
// the hub switches back to the status page.
TEST(HubStatus, SwitchingBackToTheStatusPageShowsTheCardAsItNowStands) {
  testsupport::Harness h;
  RegisterCharaNaviComponents();
  RegisterCharaDetailComponents();
  Chara::UnregisterCharaDetailTabs();
  std::vector<std::string> log;
  Chara::RegisterCharaDetailTab("present", [&log](const Chara::CharaDetailTabContext&) {
    return std::make_unique<RecordingTab>("present", &log);
  });
  StdChara::_man_id = 101;
  // Makes a new card object on every call. The later update thus brings in a different object with
  // the same id 101, and a page still reading the first one would show rarity 4.
  const auto card_at = [](int32_t rarity, int32_t level) {
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = 101;
    card->_chara_id = 3001;
    card->_rarity = rarity;
    card->_lv = level;
    card->_now_appearance_user_data = std::make_shared<StdChara::AppearanceUserData>();
    return card;
  };
  GameLib::GameMgr::CharaDataMap cards;
  cards[101] = card_at(4, 30);
  GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
  engine::SceneObject* root = engine::Instantiate("Prefabs/Chara/CharaDetail/CharaDetail");
  ASSERT_NE(root, nullptr);
  Chara::CharaDetail hub;
  hub.Init(root, nullptr, nullptr, {});
  engine::SceneObject* status = root->Find("Scroll/ScrollList/CharaStatusParent");
  ASSERT_NE(status, nullptr);
  // The main page's emblem, once the page has been made (after its pictures' loads).
  const auto shown_rarity = [&h, status] {
    RarityEmblem* emblem = nullptr;
    // The page appears some frames after the switch, so this steps until an emblem is found, for
    // at most 600 frames. If none appears the result is -1, which matches no expected rarity.
    for (int frame = 0; frame < 600 && !emblem; ++frame) {
      h.Step();
      emblem = status->GetComponentInChildren<RarityEmblem>(true);
    }
    return emblem ? emblem->rarity() : -1;
  };
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::STATUS));
  EXPECT_EQ(shown_rarity(), 4);
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::PRESENT));
  // The card is replaced while the present tab is shown, so it is the switch back that has to
  // bring the new values in.
  GameLib::GameMgr::GetInstance()->UpdateCharaData(card_at(5, 33));
  ASSERT_TRUE(hub.ChangeTab(CharaMenu::STATUS));
  // The wait in shown_rarity ends at the first emblem it finds, which could still be the one
  // showing 4. These frames give the page time to be rebuilt first.
  for (int frame = 0; frame < 10; ++frame) h.Step();
  EXPECT_EQ(shown_rarity(), 5);
  // The level label lies outside the status page's parent, so this checks a second place that has
  // to follow the new card.
  auto* level = root->Find("buttons/info/text_level")->GetComponent<engine::TextLabel>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->text(), "Lv 33");
  Chara::UnregisterCharaDetailTabs();
  StdChara::_man_id = -1;
  h.ClearErrors();
}
