// The home menu's parts that decide by numbers: the badge, the team button's expedition badge,
// the owner header's gauges and time text, the hidden interface's fade.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/expedition/ExditionUserData.h"
#include "data/user/UserInfo.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "home/HomeHooks.h"
#include "home/menu/MenuFooter.h"
#include "home/menu/MenuNotification.h"
#include "home/menu/MenuOther.h"
#include "home/menu/MenuOwnerInfo.h"
#include "home/menu/data/MenuDataManager.h"
#include "home/widgets/NotificationIcon.h"
#include "tests/home/HomeFixture.h"
#include "ui/control/ButtonAction2.h"

namespace {

using hometest::HomeTest;

// One icon goes through all the numbers, so each SetNum has to undo the state left by the one
// before: after -3 has hidden the badge, 1 must show it again.
TEST_F(HomeTest, TheBadgeHidesBelowOneAndTurnsIntoAnExclamationAboveNineHundredNinetyNine) {
  engine::SceneObject* badge = engine::Instantiate("Prefabs/MenuVer5/Parts/Badge");
  ASSERT_NE(badge, nullptr);
  NotificationIcon icon(badge);
  engine::SceneObject* text = badge->Find("Text_unread");
  engine::SceneObject* mark = badge->Find("exclamation");
  ASSERT_TRUE(text && mark);
  struct Case {
    int32_t num;
    bool shown;
    bool number;
    const char* text;
  };
  for (const Case& c :
       {Case{0, false, false, ""}, Case{-3, false, false, ""}, Case{1, true, true, "1"},
        Case{999, true, true, "999"}, Case{1000, true, false, ""}}) {
    SCOPED_TRACE(c.num);
    icon.SetNum(c.num);
    EXPECT_EQ(badge->activeSelf(), c.shown);
    // What lies inside a hidden badge is not checked, as only a shown one has to choose between
    // number and mark.
    if (!c.shown) continue;
    EXPECT_EQ(text->activeSelf(), c.number);
    EXPECT_EQ(mark->activeSelf(), !c.number);
    // The number and the mark exclude each other, and the text is compared only when the number is
    // the visible one.
    if (c.number) {
      EXPECT_EQ(text->GetComponent<engine::TextLabel>()->text(), c.text);
    }
  }
}

TEST_F(HomeTest, TheHelpBadgeButtonHandsItsPageToTheHelpButtonAndAPressMarksTheNoticesSeen) {
  // Stands in for the real help button: it keeps the page it was given and reports itself open
  // once OpenHelpButton has been called.
  struct Hooks : HomeHooks {
    std::string page;
    int opened = 0;
    void SetHelpButtonPage(ButtonAction2* /*button*/, const std::string& path) override {
      page = path;
    }
    void OpenHelpButton(ButtonAction2* /*button*/) override { ++opened; }
    bool IsHelpButtonOpen(const ButtonAction2* /*button*/) const override { return opened > 0; }
  };
  const auto hooks = std::make_shared<Hooks>();
  // The hooks go in before help.Init, which passes the page on to them.
  HomeHooks::Install(hooks);
  engine::SceneObject* menu = engine::Instantiate("Prefabs/MenuVer5/MenuVer5");
  ASSERT_NE(menu, nullptr);
  engine::SceneObject* button = menu->Find("Other/FooterMenu_bg/button_news");
  ASSERT_NE(button, nullptr);
  engine::SceneObject* badge = button->Find("unread_bg");
  UserInfo::GetInstance()->InformationNum = 4;
  // The earliest possible time makes the change by the press visible.
  UserInfo::GetInstance()->LastSawInformationTime = DateTime::MinValue();

  NotificationHelpBtn help(button);
  help.Init("help/league.html", 4);
  EXPECT_EQ(hooks->page, "help/league.html");
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_FALSE(help.IsOpenHelp());
  button->Find("button_content")->GetComponent<ButtonAction2>()->Action();
  EXPECT_FALSE(badge->activeSelf()) << "the press clears the badge";
  EXPECT_EQ(UserInfo::GetInstance()->InformationNum, 0);
  // The times can be compared for equality because the test does not advance the clock between the
  // press and this line.
  EXPECT_EQ(UserInfo::GetInstance()->LastSawInformationTime, TimeManager::GetNowDateTime());

  // The count is changed after Init was given 4, so the 2 shown below proves that opening reads
  // the user's current number.
  UserInfo::GetInstance()->InformationNum = 2;
  help.OpenHelp();
  EXPECT_EQ(hooks->opened, 1);
  EXPECT_TRUE(help.IsOpenHelp());
  EXPECT_TRUE(badge->activeSelf()) << "opening shows the unread count";
  EXPECT_EQ(badge->Find("Text_unread")->GetComponent<engine::TextLabel>()->text(), "2");
  // The hooks and the user info outlive the test, so both are put back.
  HomeHooks::Install(nullptr);
  UserInfo::GetInstance()->InformationNum = 0;
}

// The badge is hidden in one situation only: an expedition is running, its end has not been
// announced and its end time has not yet passed by a full second.
TEST(MenuFooterBadges, TheTeamBadgeHidesOnlyWhileAnUnannouncedExpeditionRuns) {
  using GameLib::ExpeditionData::ExditionUserData;
  const DateTime now = *DateTime::FromParts(2024, 5, 1, 10, 0, 0);
  struct Case {
    const char* what;
    bool running;
    bool announced;
    double end_from_now;
    bool shown;
  };
  // An end half a second ago still hides the badge, while an end one second ago shows it. An
  // announced expedition shows it even with a minute left.
  const Case cases[] = {
      {"no expedition", false, false, 0, true},
      {"ends in a minute", true, false, 60, false},
      {"ended half a second ago", true, false, -0.5, false},
      {"ended a second ago", true, false, -1, true},
      {"announced", true, true, 60, true},
  };
  EXPECT_TRUE(MenuFooter::IsTeamBadgeShown(nullptr, now)) << "no expedition data";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExditionUserData data;
    data._isNowExpedtion = c.running;
    data._isNotificationEnd = c.announced;
    data._endTime = now.AddSeconds(c.end_from_now);
    EXPECT_EQ(MenuFooter::IsTeamBadgeShown(&data, now), c.shown);
  }
}

// Either reason is enough: votes cast today below the daily maximum of the period kept at set-up,
// or a free mixer turn.
TEST(MenuFooterBadges, TheOtherBadgeShowsForAVoteLeftInTheCachedPeriodOrAFreeMixerTurn) {
  struct Hooks : HomeHooks {
    std::optional<int32_t> cast;
    bool mixer = false;
    std::vector<MenuVotePeriod> VotePeriods() const override {
      const auto at = [](const char* text) { return TimeManager::String2DateTime(text); };
      // The later of two rows in force wins: its daily maximum is 3.
      return {{1, 1, 9, at("2024-05-01 00:00:00"), at("2024-05-31 23:59:59")},
              {1, 2, 3, at("2024-05-10 00:00:00"), at("2024-05-20 23:59:59")}};
    }
    // An empty value means that the number of votes is not known, and then no vote badge is shown.
    std::optional<int32_t> VotesCastToday() const override { return cast; }
    bool HasSkillMixerFreeCount() const override { return mixer; }
  };
  struct Case {
    const char* setup;  // the menu's set-up time
    std::optional<int32_t> cast;
    bool mixer, shown;
  };
  // On 12 May both rows are in force and the second sets the maximum to 3, so 2 votes cast leave
  // one and 3 leave none. On 5 May only the first applies, and 3 of 9 still leaves votes. In June
  // the mixer alone can show the badge.
  const Case cases[] = {
      {"2024-05-12 10:00:00", 2, false, true},
      {"2024-05-12 10:00:00", 3, false, false},
      {"2024-05-12 10:00:00", std::nullopt, false, false},
      {"2024-05-05 10:00:00", 3, false, true},   // only the first row is in force
      {"2024-06-02 10:00:00", 0, false, false},  // no period in force
      {"2024-06-02 10:00:00", std::nullopt, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup);
    auto hooks = std::make_shared<Hooks>();
    hooks->cast = c.cast;
    hooks->mixer = c.mixer;
    // The hooks must be in place before Init, which takes the vote period from them and keeps it.
    HomeHooks::Install(hooks);
    MenuDataManager data;
    data.Init(TimeManager::String2DateTime(c.setup));
    EXPECT_EQ(MenuFooter::IsOtherBadgeShown(data, *hooks), c.shown);
  }
  // Kept with the menu: a later set-up past the period's end drops the row.
  auto hooks = std::make_shared<Hooks>();
  // With no vote cast, a badge that stays hidden later can only be due to the missing period.
  hooks->cast = 0;
  HomeHooks::Install(hooks);
  MenuDataManager data;
  data.Init(TimeManager::String2DateTime("2024-05-12 10:00:00"));
  ASSERT_TRUE(data.GetRankingVoteDataM());
  EXPECT_EQ(data.GetRankingVoteDataM()->_round_id, 2);
  // This is one second after the second row's end. The first row runs until 31 May, yet the
  // manager does not fall back to it: the kept row is dropped and nothing replaces it.
  data.Init(TimeManager::String2DateTime("2024-05-21 00:00:00"));
  EXPECT_FALSE(data.GetRankingVoteDataM());
  EXPECT_FALSE(MenuFooter::IsOtherBadgeShown(data, *hooks));
  HomeHooks::Install(std::make_shared<HomeHooks>());
}

// The gauge gives the share of the way from the current level's start to the next level's, held
// between 0 and 1: 150 between 100 and 200 is 0.5, and 250 stays at 1. Equal bounds give a full
// gauge and no division by zero.
TEST(MenuOwnerHeader, GaugeAndTimeToFullMotivation) {
  EXPECT_FLOAT_EQ(MenuOwnerInfo::ExpFill(150, 100, 200), 0.5f);
  EXPECT_FLOAT_EQ(MenuOwnerInfo::ExpFill(100, 100, 200), 0.0f);
  EXPECT_FLOAT_EQ(MenuOwnerInfo::ExpFill(250, 100, 200), 1.0f);
  EXPECT_FLOAT_EQ(MenuOwnerInfo::ExpFill(5, 100, 100), 1.0f) << "no next level";
  struct Case {
    int32_t now, max;
    int64_t to_next;
    int32_t interval;
    const char* text;
  };
  // The rest is the time to the next point, one interval for each further point, and one second.
  // For 0 of 30 that is 179 + 29 * 180 + 1 = 5400 seconds, or 1:30:00. At or above the maximum it
  // is zero, whatever the time to the next point. Hours run past 24, as in 33:10:01.
  for (const Case& c : {Case{9, 10, 100, 180, "0:01:41"}, Case{10, 10, 100, 180, "0:00:00"},
                        Case{12, 10, 0, 180, "0:00:00"}, Case{0, 30, 179, 180, "1:30:00"},
                        Case{0, 200, 0, 600, "33:10:01"}}) {
    SCOPED_TRACE(std::to_string(c.now) + "/" + std::to_string(c.max));
    EXPECT_EQ(MenuOwnerInfo::MotivationRestText(c.now, c.max, TimeSpan::FromSeconds(c.to_next),
                                                c.interval),
              c.text);
  }
}

TEST(MenuOtherPanel, TheShowButtonStaysTwoSecondsThenFadesOverHalfASecond) {
  // The argument counts frames at 60 a second: full alpha up to 120, then a fall over 30 frames.
  // Frame 135 is halfway and gives 0.5; beyond 150 the value stays at 0 and does not turn
  // negative.
  for (const auto& [frames, alpha] :
       {std::pair{0, 1.0f}, {119, 1.0f}, {120, 1.0f}, {135, 0.5f}, {150, 0.0f}, {400, 0.0f}}) {
    SCOPED_TRACE(frames);
    EXPECT_FLOAT_EQ(MenuOther::FadeAlpha(frames), alpha);
  }
}

// Follows one side bar through a full slide out, a slide in that is interrupted by hiding the bar,
// and its replay. The steps build on each other, so their order matters.
TEST_F(HomeTest, TheSideBarCountsItsShortcutsAndReplaysAnAnimationCutShortByHiding) {
  engine::SceneObject* menu = engine::Instantiate("Prefabs/MenuVer5/MenuVer5");
  ASSERT_NE(menu, nullptr);
  engine::SceneObject* bar = menu->Find("MenuNotification");
  auto* side = bar->GetComponent<MenuNotification>();
  ASSERT_NE(side, nullptr);
  UserInfo& info = *UserInfo::GetInstance();
  const auto badge = [bar](const char* button) {
    return bar->Find(std::string("FooterMenu_bg/") + button + "/unread_bg");
  };
  // The total sits on the button that opens the bar, so it can be seen only while the bar is out
  // of view.
  const auto total = [bar] { return bar->Find("FooterMenu_bg/Button_show/unread_bg"); };
  side->Init(nullptr);
  // The slide runs on the game manager's persistent behaviour.
  ASSERT_NE(GameLib::GameMgr::GetInstance()->CreateSysObj("SideBarTest"), nullptr);
  // No count has been set yet, so every shortcut must start without a badge.
  for (const auto& shortcut : MenuNotification::kShortcuts) {
    SCOPED_TRACE(shortcut.path);
    EXPECT_FALSE(bar->Find(std::string(shortcut.path) + "/unread_bg")->activeSelf());
  }
  info.PresentNum = 1000;
  info.FriendOffsetNum = 2;
  // Changing the counts in the user info does nothing by itself; the badges follow on this call.
  side->UpdateNotification();
  EXPECT_TRUE(badge("button_box")->Find("exclamation")->activeSelf());
  EXPECT_EQ(badge("button_friend")->Find("Text_unread")->GetComponent<engine::TextLabel>()->text(),
            "2");
  EXPECT_FALSE(badge("button_bingo")->activeSelf());
  EXPECT_FALSE(total()->activeSelf()) << "the bar is in";
  EXPECT_FALSE(bar->Find("FooterMenu_bg/button_event")->activeSelf()) << "no event results";

  // Slid out: the open button carries the total, past 999 as the mark.
  bar->Find("FooterMenu_bg/Button_hide")->GetComponent<ButtonAction2>()->Action();
  EXPECT_TRUE(side->IsAnimating());
  // Thirty frames are enough for the slide to finish; the two frames used further down stop it
  // midway.
  h.Step(30);
  EXPECT_FALSE(side->IsAnimating());
  EXPECT_TRUE(bar->Find("FooterMenu_bg/Button_show")->activeSelf());
  EXPECT_TRUE(total()->activeSelf());
  // The total is 1000 + 2 = 1002, above the 999 that can be shown as a number.
  EXPECT_TRUE(total()->Find("exclamation")->activeSelf());

  // Hidden halfway through sliding in: the animation ends without its end action, and plays
  // again from its start when the bar shows.
  bar->Find("FooterMenu_bg/Button_show")->GetComponent<ButtonAction2>()->Action();
  h.Step(2);
  // Hiding the object in the middle of the slide is the point of this part; the frames after it
  // give the running animation the chance to end.
  bar->SetActive(false);
  h.Step(3);
  EXPECT_FALSE(side->IsAnimating());
  auto* animator = bar->GetComponent<engine::Animator>();
  bar->SetActive(true);
  EXPECT_TRUE(animator->enabled());
  // Showing the bar is enough to start the animation again, with no second press.
  EXPECT_TRUE(side->IsAnimating());
  h.Step(30);
  EXPECT_FALSE(side->IsAnimating());
  // The hide button returns only through the end action that was skipped before, so this proves
  // that the replay ran to its end; the position 0 below shows that the bar is fully in.
  EXPECT_TRUE(bar->Find("FooterMenu_bg/Button_hide")->activeSelf());
  EXPECT_FLOAT_EQ(bar->Find("FooterMenu_bg")->localPosition().x, 0.0f);
  // The counts belong to the shared user info and would otherwise light badges in later tests.
  info.PresentNum = 0;
  info.FriendOffsetNum = 0;
}

}  // namespace
