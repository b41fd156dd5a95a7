// The community link (the service's application when present, else its landing page) and the
// recording options with their two windows.

#include <gtest/gtest.h>

#include "engine/io/Browser.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "social/screens/SocialScreensComponents.h"
#include "social/screens/community/CommunityBridge.h"
#include "social/screens/community/CommunityRecord.h"
#include "tests/home/HomeFixture.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace Community;
using Type = CommunityRecordData::REC_FLG_TYPE;

class CommunityTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterSocialScreensComponents();
    CommunityRecordData::Held() = CommunityRecordData{};
  }
  void TearDown() override {
    // The launcher set in the link test holds references to variables of a loop pass that has
    // ended by now, so it must not stay behind.
    CommunityBridge::SetAppLauncher({});
    CommunityRecordData::Held() = CommunityRecordData{};
    HomeTest::TearDown();
  }
};

TEST_F(CommunityTest, TheLinkOpensTheApplicationWhenItStartsElseTheLandingPage) {
  const std::string page = "https://forum.example.com/pitchside?backScheme=scene";
  const std::string link = "communityapp://game_community?gameId=pitchside&backScheme=scene";
  struct Case {
    const char* what;
    bool has_launcher;
    bool launches;
    bool opens_page;
  };
  // The landing page is the fallback in two cases: no launcher is set, or the launcher answers
  // false. A launcher that answers true keeps the page closed.
  for (const Case& c :
       {Case{"no launcher", false, false, true}, Case{"application absent", true, false, true},
        Case{"application present", true, true, false}}) {
    // The list of opened addresses is shared and grows, so it is emptied to hold this case's
    // alone.
    engine::ClearOpenedAddresses();
    std::vector<std::pair<std::string, std::string>> launched;
    CommunityBridge::SetAppLauncher(
        c.has_launcher
            ? CommunityBridge::AppLauncher([&](const std::string& package, const std::string& to) {
                launched.emplace_back(package, to);
                return c.launches;
              })
            : CommunityBridge::AppLauncher{});
    CommunityBridge::officialCommunityHandler();
    // A launcher is asked exactly once, also when it then reports that the application did not
    // start.
    EXPECT_EQ(launched.size(), c.has_launcher ? 1u : 0u) << c.what;
    if (!launched.empty()) {
      EXPECT_EQ(launched[0].first, CommunityConfig::APP_PACKAGE);
      EXPECT_EQ(launched[0].second, link);
    }
    EXPECT_EQ(engine::OpenedAddresses(),
              c.opens_page ? std::vector<std::string>{page} : std::vector<std::string>{})
        << c.what;
  }
}

TEST_F(CommunityTest, RecordFlagsByTypeIgnoreTypesOutsideTheRange) {
  CommunityRecordData& record = CommunityRecordData::Held();
  for (int32_t type : {-1, 4}) {
    // The valid types run from 0 to 3; setting one just outside is ignored, and reading it gives
    // false.
    record.SetRecFlg(type, true);
    EXPECT_FALSE(record.GetRecFlg(type)) << type;
  }
  // Pairs each type number with the member it must change, so that a mix-up between two flags
  // shows even if setter and getter agree with each other.
  const std::pair<int32_t, bool CommunityRecordData::*> fields[] = {
      {0, &CommunityRecordData::_recFlg},
      {1, &CommunityRecordData::_recFlgHalfTime},
      {2, &CommunityRecordData::_realConditionFlg},
      {3, &CommunityRecordData::_recFlgResult}};
  for (const auto& [type, field] : fields) {
    record.SetRecFlg(type, true);
    EXPECT_TRUE(record.*field) << type;
    EXPECT_TRUE(record.GetRecFlg(type)) << type;
    record.SetRecFlg(type, false);
  }
  // The simple window's option is not reachable through a type number, so the loop above must not
  // have touched it.
  EXPECT_FALSE(record._recFlgOption);
}

TEST_F(CommunityTest, EachToggleFlipsOneFlagAndItsMarkAndReopeningShowsThem) {
  engine::SceneObject* obj = engine::Instantiate(DialogCommunityLeagueRecWindow::TEMPLATE);
  ASSERT_NE(obj, nullptr);
  auto* manager = obj->AddComponent<CommunityLeagueRecManager>();
  auto* window = obj->GetComponent<DialogCommunityLeagueRecWindow>();
  // The manager is added by hand, so its window has to be linked before Init uses it.
  manager->_confirm = window;
  manager->Init(false);
  h.Step(2);
  ASSERT_TRUE(obj->activeSelf());
  // The order here must match that of the types below, since both are read with the same index.
  const std::pair<ButtonAction*, engine::SceneObject*> pairs[] = {
      {window->_recBtn.get(), window->_checkMarkRec.get()},
      {window->_recBtnHalfTime.get(), window->_checkMarkRecHalfTime.get()},
      {window->_recConditionBtn.get(), window->_checkMarkRecCondition.get()},
      {window->_recResultBtn.get(), window->_checkMarkRecResult.get()}};
  const Type types[] = {Type::REC, Type::REC_HALFTIME, Type::REC_CONDITION, Type::REC_RESULT};
  // A reference, not a copy, so it shows what the buttons write.
  const CommunityRecordData& record = CommunityRecordData::Held();
  for (size_t i = 0; i < 4; ++i) {
    auto& [button, mark] = pairs[i];
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(mark->activeSelf());
    button->Action();
    // The buttons stay pressed from one pass to the next, so after pass i the flags 0 to i are on
    // and the later ones off: after the second press, the first two. This also shows that a press
    // changes no other flag.
    for (size_t j = 0; j < 4; ++j) {
      EXPECT_EQ(record.GetRecFlg(static_cast<int32_t>(types[j])), j <= i) << i << " " << j;
      EXPECT_EQ(pairs[j].second->activeSelf(), j <= i) << i << " " << j;
    }
  }
  pairs[1].first->Action();  // off again
  manager->Init(true);       // closed
  h.Step(2);
  manager->OpenConfirm();
  h.Step(2);
  // These are the window's own fields, filled again from the shared record on opening; half time
  // was switched off just before closing and must come back off.
  EXPECT_TRUE(window->_recFlg);
  EXPECT_FALSE(window->_recFlgHalfTime);
  EXPECT_TRUE(window->_recConditionFlg);
  EXPECT_FALSE(pairs[1].second->activeSelf());
  EXPECT_TRUE(pairs[3].second->activeSelf());

  engine::SceneObject* simple = engine::Instantiate(DialogCommunityRecWindow::TEMPLATE);
  ASSERT_NE(simple, nullptr);
  auto* single = simple->GetComponent<DialogCommunityRecWindow>();
  // The main recording flag is still on from the first window, yet this mark starts off because it
  // follows the separate option.
  single->Init();
  EXPECT_FALSE(single->_checkMark->activeSelf());
  for (bool expected : {true, false}) {
    single->_recBtn->Action();
    EXPECT_EQ(record.GetRecFlgOption(), expected);
    EXPECT_EQ(single->_checkMark->activeSelf(), expected);
  }
  EXPECT_TRUE(record.GetRecFlg(0)) << "the simple option is a flag of its own";
}

TEST_F(CommunityTest, WithRecordingOffTheOperationsChangeNothingButHideTheIndicator) {
  CommunityRecordData& record = CommunityRecordData::Held();
  // Both flags are switched on first, so that a call that cleared them would be noticed.
  record.SetRecFlg(static_cast<int32_t>(Type::REC), true);
  record.SetRecFlgOption(true);
  record.StartRecording();
  record.PauseRecording();
  record.ResumeRecording();
  record.OpenPresentMovieWindow();
  record.PresentCommunityPost("Match", "A goal", 3, "league");
  record.ClosePresentMovieWindow();
  record.StopRecording();
  EXPECT_TRUE(record.GetRecFlg(static_cast<int32_t>(Type::REC)));
  EXPECT_TRUE(record.GetRecFlgOption());
  EXPECT_FALSE(record.IsErrorStopRecording());

  engine::SceneObject* indicator = engine::CreateObject("rec_indicator");
  for (bool second_half : {false, true}) {
    // Shown again before each call, so that the second half's check does not pass on what the
    // first call hid.
    indicator->SetActive(true);
    CommunityRecordData::SetupLeagueRecording(second_half, indicator);
    EXPECT_FALSE(indicator->activeSelf()) << second_half;
  }
  CommunityRecordData::SetupLeagueRecording(true, nullptr);  // no indicator: nothing to hide
}

}  // namespace
