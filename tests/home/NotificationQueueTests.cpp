// The home's notification queue: its order and pacing, the kinds' tests (notices once a day,
// finished facilities, the expedition's end, the rental reward, the review flag, the present
// box) and the notices they play.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "core/stores/ManageBuildReleaseData.h"
#include "data/expedition/ExditionUserData.h"
#include "data/flags/LocalFlags.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/Json.h"
#include "home/HomeHooks.h"
#include "home/notification/Notifications.h"
#include "home/notification/OwnerroomVer5Notification.h"
#include "tests/home/HomeFixture.h"
#include "ui/back/BackButtonCtrl.h"

namespace {

using namespace OwnerRoomVer5;

// A kind that records its test and its routine, which lasts `frames` frames.
class Recorder : public NotificationBase {
 public:
  // The log is held by reference, so it must outlive every recorder; the test declares it ahead of
  // the kinds and the queue, so that it is destroyed last.
  Recorder(std::vector<std::string>& log, std::string name, bool start, int frames = 2)
      : _log(log), _name(std::move(name)), _start(start), _frames(frames) {}
  // The test is logged before the answer is given, so a kind that refuses still leaves a trace:
  // "b" gives "test b" and no "begin b".
  bool CanStart() override {
    _log.push_back("test " + _name);
    return _start;
  }
  // "begin" is logged in the stretch before the first wait and "end" only after the wait. If the
  // queue started the next kind too early, its entries would fall between the two.
  engine::Routine NotificationCoroutine() override {
    _log.push_back("begin " + _name);
    co_await engine::WaitFrames{_frames};
    _log.push_back("end " + _name);
  }

 private:
  // Shared by all recorders of a test, so one list shows the order across kinds and not just
  // within one.
  std::vector<std::string>& _log;
  std::string _name;
  bool _start;
  int _frames;
};

// Fixture for running a kind's routine, or a whole queue, on a host component and reading back the
// texts on the screen and the state of the back key.
class NotificationQueueTest : public hometest::HomeTest {
 protected:
  // The base set-up runs first and its tear-down last, so the host and the data below exist only
  // between the two.
  void SetUp() override {
    HomeTest::SetUp();
    host = engine::CreateObject("host")->AddComponent<engine::Component>();
  }
  // The tests write to user info, local flags and user data that outlive a test object. Freeing
  // them here keeps a level, a flag or an expedition from reaching the next test.
  void TearDown() override {
    UserInfo::FreeInstance();
    LocalFlags::Clear();
    GameLib::UserDataManager::FreeInstance();
    HomeTest::TearDown();
  }
  // Gathers at most one text per root object and skips inactive roots. An empty list means no
  // notice is showing, and comparing with a one-element list also proves that no second notice is
  // up.
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (engine::SceneObject* root : engine::RootObjects())
      if (engine::SceneObject* text = root->FindDeep("_dytext_name");
          text && root->activeInHierarchy())
        texts.push_back(text->GetComponent<engine::TextLabel>()->text());
    return texts;
  }
  static bool BackKeyOn() {
    return GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->IsEnableBackButton();
  }

  // The routines are started on this component; it is made anew for each test and never deleted
  // here.
  engine::Component* host = nullptr;
};

TEST_F(NotificationQueueTest, KindsRunOneAfterAnotherThenTheTimedOnesOnceASecond) {
  std::vector<std::string> log;
  // These kinds are gone through once, in order, and a refusal moves on to the next one; the timed
  // kinds further down are asked again and again.
  OwnerroomVer5Notification::Kinds once;
  once.push_back(std::make_unique<Recorder>(log, "a", true));
  once.push_back(std::make_unique<Recorder>(log, "b", false));
  once.push_back(std::make_unique<Recorder>(log, "c", true));
  OwnerroomVer5Notification::Kinds timed;
  timed.push_back(std::make_unique<Recorder>(log, "t", false));
  OwnerroomVer5Notification queue(std::move(once), std::move(timed));
  host->StartRoutine(queue.UpdateCoroutine(), "queue");
  // Ten frames are enough for both two-frame routines and too short for the first timed test, so
  // "test t" must not be in the log yet.
  h.Step(10);
  EXPECT_EQ(log, (std::vector<std::string>{"test a", "begin a", "end a", "test b", "test c",
                                           "begin c", "end c"}));
  // Cleared so that the next comparison counts timed tests only.
  log.clear();
  // The extra half second keeps the count at three: the few frames already run cannot tip it to
  // two or four.
  h.StepSeconds(3.5);
  EXPECT_EQ(log, (std::vector<std::string>{"test t", "test t", "test t"})) << "once a second";
  // The timed part is still running at this point. It has to stop before the queue and the log,
  // both locals, go out of scope while the host lives on.
  host->StopRoutine("queue");
}

TEST_F(NotificationQueueTest, TheNoticeListOpensOnceACalendarDay) {
  // Fixes today as 1 May 2024, so the boot dates below are yesterday and today whatever the real
  // clock says.
  TimeManager::SetBaseTime("2024-05-01 10:00:00");
  NotificationInfomation kind;
  ASSERT_TRUE(UserData::setBootTime("20240430"));
  EXPECT_TRUE(kind.CanStart());
  ASSERT_TRUE(UserData::setBootTime("20240501"));
  EXPECT_FALSE(kind.CanStart()) << "a second visit the same day";
}

TEST_F(NotificationQueueTest, FinishedFacilitiesRaiseTheirLevelsOnceAndPlayBothTexts) {
  // One club feature opens at the present levels, a second one at the levels each plus one.
  ASSERT_TRUE(GameLib::ManageBuildReleaseData::SetManageBuildReleaseData(
      Json::Parse(R"({"1":{"man_id":1,"open_type":1,"company_lv":0,"stadium_lv":1},
                      "2":{"man_id":2,"open_type":2,"company_lv":1,"stadium_lv":2}})")
          ->AsDict()));
  const auto info = UserInfo::GetInstance();
  struct Case {
    const char* rest;
    bool done;
  };
  // The remaining time is text: "1" is still running, while "0" and a negative value both count as
  // finished.
  for (const Case c : {Case{"1", false}, Case{"0", true}, Case{"-3", true}}) {
    SCOPED_TRACE(c.rest);
    // Every pass sets the levels and times again, because a successful CanStart changes them.
    info->ManageStadiumLv = 1;
    info->ManageCompanyLv = 0;
    info->ManageClubhouseLv = 0;
    info->ManageStadiumStartTime = "2024-05-01 09:00:00";
    info->ManageStadiumRestTime = c.rest;
    NotificationManage kind;
    // CanStart does more than answer: when the work is finished, it raises the levels and empties
    // the start time itself. With "0" the stadium goes from 1 to 2 and the company from 0 to 1;
    // with "1" all values stay.
    EXPECT_EQ(kind.CanStart(), c.done);
    EXPECT_EQ(info->ManageStadiumLv, c.done ? 2 : 1);
    EXPECT_EQ(info->ManageCompanyLv, c.done ? 1 : 0) << "the company opens with the stadium";
    EXPECT_EQ(info->ManageStadiumStartTime.empty(), c.done);
    // An unfinished facility has announced nothing, so there is no second announcement to rule
    // out.
    if (!c.done) continue;
    EXPECT_FALSE(kind.CanStart()) << "announced once";
  }
  // The loop has used up its finished facility, so another one is set up for the routine to play.
  NotificationManage kind;
  info->ManageStadiumLv = 1;
  info->ManageCompanyLv = 0;
  info->ManageStadiumStartTime = "2024-05-01 09:00:00";
  info->ManageStadiumRestTime = "0";
  // Asked before the routine starts, in the order the queue uses, since this call is what raises
  // the levels.
  ASSERT_TRUE(kind.CanStart());
  host->StartRoutine(kind.NotificationCoroutine(), "manage");
  h.Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{NotificationManage::kLvUpText}));
  // The back key is off while the notice plays and must be on again once both texts have gone.
  EXPECT_FALSE(BackKeyOn());
  // The list must hold the release text alone, so the level text has to be gone by then: the two
  // follow each other and never overlap.
  ASSERT_TRUE(h.StepUntil(
      [] { return Texts() == std::vector<std::string>{NotificationManage::kReleaseText}; }));
  ASSERT_TRUE(h.StepUntil([] { return Texts().empty(); }));
  EXPECT_TRUE(BackKeyOn());
}

TEST_F(NotificationQueueTest, AnExpeditionIsAnnouncedOnceWhenAWholeSecondPastItsEnd) {
  TimeManager::SetBaseTime("2024-05-01 10:00:00");
  auto expedition = std::make_shared<GameLib::ExpeditionData::ExditionUserData>();
  // The manager shares this object with the test, so later changes through `expedition` reach the
  // kind, and the mark the kind sets can be read back here.
  GameLib::UserDataManager::GetInstance()->SetData(GameLib::UserDataManager::DataType::EXPEDITION,
                                                   expedition);
  NotificationExpedition kind;
  EXPECT_FALSE(kind.CanStart()) << "none under way";
  // The time passed in acts as the expedition's end. Half a second past it is zero whole seconds
  // and is refused; 1.5 seconds past it is one whole second and is accepted.
  expedition->StartExpedition(TimeManager::GetNowDateTime().AddSeconds(-0.5));
  EXPECT_FALSE(kind.CanStart()) << "half a second past its end";
  expedition->StartExpedition(TimeManager::GetNowDateTime().AddSeconds(-1.5));
  ASSERT_TRUE(kind.CanStart());
  host->StartRoutine(kind.NotificationCoroutine(), "expedition");
  // No frame has been stepped since the start, so the mark is set by the time the routine first
  // waits. That keeps the next test from announcing the same expedition again.
  EXPECT_TRUE(expedition->IsNotificationEnd());
  EXPECT_FALSE(kind.CanStart()) << "never a second time";
  ASSERT_TRUE(h.StepUntil([] { return Texts().empty() && BackKeyOn(); }));
}

TEST_F(NotificationQueueTest, TheRentalRewardShowsItsLastEntry) {
  NotificationRentalReward::Reward reward;
  // Entries are split by bars and fields by commas. The empty piece after the last bar is ignored,
  // so "2,5,3" is the last entry and gives type 2, id 5 and count 3.
  ASSERT_TRUE(NotificationRentalReward::ReadReward("1,3001,1|2,5,3|", reward));
  EXPECT_EQ(reward.type, 2);
  EXPECT_EQ(reward.id, 5);
  EXPECT_EQ(reward.count, 3);
  // No entry at all, an entry one field short and an id that is not a number are all refused.
  for (const char* bad : {"", "|", "2,5", "2,x,3"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(NotificationRentalReward::ReadReward(bad, reward));
  }
  const auto info = UserInfo::GetInstance();
  info->rental_reward_data = "2,5,3";
  NotificationRentalReward kind;
  EXPECT_TRUE(kind.CanStart());
  host->StartRoutine(kind.NotificationCoroutine(), "rental");
  // The reward is marked as read before the first frame passes, which is why the kind refuses
  // straight afterwards although the reward text is still there.
  EXPECT_EQ(info->rental_reward_read_flg, 1);
  EXPECT_FALSE(kind.CanStart());
  h.Step();
  ASSERT_EQ(Texts().size(), 1u);
  // Only the ending is compared: the count of 3 shows as "x3", and the reward's name in front may
  // be anything.
  EXPECT_TRUE(Texts()[0].ends_with("x3"));
}

TEST_F(NotificationQueueTest, TheReviewFlagScenarioFlagAndPresentBoxGateTheirKinds) {
  const auto info = UserInfo::GetInstance();
  NotificationReview review;
  // Being non-zero is not enough: 2 is refused just like 0, and 1 is accepted.
  for (int32_t flag : {0, 2}) {
    info->ReviewFlg = flag;
    EXPECT_FALSE(review.CanStart()) << flag;
  }
  info->ReviewFlg = 1;
  EXPECT_TRUE(review.CanStart());

  NotificationScenario scenario;
  EXPECT_FALSE(scenario.CanStart());
  LocalFlags::SetFlag(LocalFlags::FlagType::OWNERROOM_INFO_SCENARIO_RELEASE, true);
  ASSERT_TRUE(scenario.CanStart());
  host->StartRoutine(scenario.NotificationCoroutine(), "scenario");
  // The flag is cleared before the routine first waits, so a notice that is still showing cannot
  // be started twice.
  EXPECT_FALSE(scenario.CanStart()) << "the flag clears";
  h.Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{NotificationScenario::kText}));

  // The present box's warning is asked with the general presents waiting; the routine ends
  // when it calls back.
  struct Warning : HomeHooks {
    // Minus one stands for "not asked yet", which no real number of presents can be mistaken for.
    int32_t count = -1;
    std::function<void()> done;
    // Keeps the callback instead of calling it, so the test decides when the warning closes and
    // can watch the routine wait.
    void OpenPresentBoxWarning(int32_t n, std::function<void()> cb) override {
      count = n;
      done = std::move(cb);
    }
  };
  auto warning = std::make_shared<Warning>();
  // Must be installed before the routine starts, because the routine asks for the warning in its
  // first stretch, before any frame is stepped.
  HomeHooks::Install(warning);
  info->PresentGeneralNum = 185;
  NotificationPresentBox box;
  auto handle = host->StartRoutine(box.NotificationCoroutine(), "box");
  EXPECT_EQ(warning->count, 185);
  // Nobody has called back yet, so the routine must still be running however many frames pass.
  h.Step(3);
  EXPECT_TRUE(handle.IsRunning());
  warning->done();
  h.Step(2);
  EXPECT_FALSE(handle.IsRunning());
  // Takes the test's hook out again, so that later tests do not reach it.
  HomeHooks::Install(nullptr);
}

}  // namespace
