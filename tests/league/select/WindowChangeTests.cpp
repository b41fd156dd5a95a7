// The select scene's window base and changes: the first window by the address, the normal
// change waiting on the next window, the quick change back through the back key, the exact
// class lookup, the response cache and the friendly-match list.

#include <memory>

#include "data/league/records/League2UserInfoData.h"
#include "tests/league/select/SelectFixture.h"

namespace selecttest {
namespace {

using WindowChangeTest = SelectTest;

// Each case opens a new scene. No parameter counts as "0" and gives the league window; a leading
// "1" gives the exhibition window, and the "-1" after it changes neither the window nor the back
// link "1".
TEST_F(WindowChangeTest, AddressPicksTheFirstWindow) {
  struct Case {
    std::vector<std::string> params;
    const char* shown;
    const char* back_link;
  };
  for (const Case& c :
       {Case{{}, "League2Select", "0"}, Case{{"0"}, "League2Select", "0"},
        Case{{"1"}, "Exhivition Select", "1"}, Case{{"1", "-1"}, "Exhivition Select", "1"}}) {
    Main_League2Select& scene = Open(c.params);
    ASSERT_NE(scene.ActiveSubWnd(), nullptr);
    EXPECT_EQ(scene.ActiveSubWnd()->gameObject()->name(), c.shown);
    EXPECT_TRUE(scene.ActiveSubWnd()->gameObject()->activeSelf());
    EXPECT_EQ(scene.GetBackLinkSceneParamStr(), c.back_link);
  }
}

// All three probes derive from ProbeWnd, so a lookup that accepted base classes would find one of
// them for ProbeWnd. The list holds three windows because the fixture registers three makers.
TEST_F(WindowChangeTest, ExactClassLookup) {
  Main_League2Select& scene = Open({});
  EXPECT_NE(scene.GetSubWndClass<DivisionProbe>(), nullptr);
  EXPECT_EQ(scene.GetSubWndClass<ProbeWnd>(), nullptr) << "a base class is no match";
  EXPECT_EQ(scene.GetSubWndByName("SubWnd_EventTop"), nullptr) << "no maker, no window";
  EXPECT_EQ(scene.SubWndList().size(), 3u);
}

// Follows one change forward and one back. The division probe refuses to start three times, which
// holds the change open long enough to look at it after two frames; back_to then makes the back
// key's step a quick change to the league window.
TEST_F(WindowChangeTest, ForwardWaitsForTheNextWindowThenBackGoesQuick) {
  Main_League2Select& scene = Open({});
  auto* league = scene.GetSubWndClass<LeagueProbe>();
  auto* division = scene.GetSubWndClass<DivisionProbe>();
  division->wait_frames = 3;
  division->back_to = league;
  division->show_motivation = true;
  // Drops the entries of the first opening, so that the lists below hold this change alone.
  Log().clear();

  scene.SetMoveWnd(division);
  h.Step(2);
  EXPECT_TRUE(league->gameObject()->activeSelf()) << "the old window stays while waiting";
  EXPECT_TRUE(Mgr()->IsLoadingIndicator());
  ASSERT_TRUE(StepUntil([&] { return !scene.IsMovingWnd(); }));
  EXPECT_FALSE(league->gameObject()->activeSelf());
  EXPECT_TRUE(division->gameObject()->activeSelf());
  EXPECT_TRUE(scene.MotivationDispObj()->activeSelf());
  EXPECT_FALSE(Mgr()->IsLoadingIndicator());
  EXPECT_EQ(scene.ActiveSubWnd(), division);
  EXPECT_EQ(scene.PrevSubWnd(), league);
  // The next window's StartupWnd comes before its wait, and the old window ends after it, so the
  // player is not left without a window while loading. StartupMenu and StartWnd follow once the
  // old one has ended.
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "League2DivisionConfirm.StartupWnd", "League2Select.EndWnd",
                       "League2DivisionConfirm.StartupMenu", "League2DivisionConfirm.StartWnd"}));
  // The division probe keeps register_on_start, so its StartWnd went through the base, and the
  // window now takes the back key.
  EXPECT_TRUE(BackKey().CheckAddTarget(*division));

  Log().clear();
  h.PressBack();
  h.Step(2);
  EXPECT_EQ(scene.ActiveSubWnd(), league);
  EXPECT_TRUE(league->gameObject()->activeSelf());
  EXPECT_FALSE(division->gameObject()->activeSelf());
  EXPECT_FALSE(scene.MotivationDispObj()->activeSelf());
  EXPECT_FALSE(BackKey().CheckAddTarget(*division));
  EXPECT_FALSE(BackKey().CheckAddTarget(*league))
      << "shown by the change back after it, so removed with it";
  // The quick change has no StartupWnd and no wait: the old window ends with is_back set, and the
  // next one starts through StartWnd_Quick.
  EXPECT_EQ(Log(), (std::vector<std::string>{"League2DivisionConfirm.EndWnd(back)",
                                             "League2Select.StartupMenu",
                                             "League2Select.StartWnd_Quick"}));
  EXPECT_EQ(scene.PrevSubWnd(), league) << "the quick change keeps the previous window";
}

// Old and next window are the same object here. EndWnd has to come before StartWnd: in the other
// order the window would be hidden at the end.
TEST_F(WindowChangeTest, ForwardToTheShownWindowRestartsIt) {
  Main_League2Select& scene = Open({});
  auto* league = scene.GetSubWndClass<LeagueProbe>();
  Log().clear();
  scene.SetMoveWnd(league);
  ASSERT_TRUE(StepUntil([&] { return !scene.IsMovingWnd(); }));
  EXPECT_TRUE(league->gameObject()->activeSelf());
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"League2Select.StartupWnd", "League2Select.EndWnd",
                                      "League2Select.StartupMenu", "League2Select.StartWnd"}));
}

TEST_F(WindowChangeTest, CancelStopsTheChange) {
  Main_League2Select& scene = Open({});
  auto* league = scene.GetSubWndClass<LeagueProbe>();
  auto* division = scene.GetSubWndClass<DivisionProbe>();
  // Far more refusals than the few frames stepped here, so the change is still waiting when it is
  // cancelled.
  division->wait_frames = 1000;
  scene.SetMoveWnd(division);
  h.Step(2);
  // After the cancel the league window is still the active one, the division window was not shown,
  // and the loading indicator is gone again.
  scene.CancelMoveWnd(league);
  h.Step(3);
  EXPECT_FALSE(scene.IsMovingWnd());
  EXPECT_EQ(scene.ActiveSubWnd(), league);
  EXPECT_FALSE(division->gameObject()->activeSelf());
  EXPECT_FALSE(Mgr()->IsLoadingIndicator());
}

TEST_F(WindowChangeTest, ResponseCacheAndFriendMatchList) {
  Main_League2Select& scene = Open({});
  EXPECT_FALSE(scene.GetCacheData("m1").has_value());
  // Removing "m1" must leave "m2" alone, and removing a key that was not stored does nothing. The
  // number 2 reads back as the text "2".
  scene.SetCacheData("m1", Value("answer"));
  scene.SetCacheData("m2", Value(2));
  ASSERT_TRUE(scene.GetCacheData("m1").has_value());
  EXPECT_EQ(scene.GetCacheData("m1")->ToText(), "answer");
  scene.RemoveCacheData("m1");
  scene.RemoveCacheData("absent");
  EXPECT_FALSE(scene.GetCacheData("m1").has_value());
  EXPECT_EQ(scene.GetCacheData("m2")->ToText(), "2");

  scene.AddFriendMatchRegist("add", 12345);
  ASSERT_EQ(scene.friendmatch_regist_list().size(), 1u);
  // Only the start of the record is compared, because more text follows the second comma.
  EXPECT_TRUE(scene.friendmatch_regist_list()[0].starts_with("add,12345,"));

  auto owner = std::make_shared<League2UserInfoData>();
  owner->_owner_user_id = 77;
  scene.SetUserDataCache(owner);
  // The cache is keyed by _owner_user_id. The same shared object comes back, not a copy, and an
  // unknown id gives null.
  EXPECT_EQ(scene.GetUserDataCache(77), owner);
  EXPECT_EQ(scene.GetUserDataCache(78), nullptr);
}

// With an empty list there is nothing to send, so the end is reported without stepping a single
// frame.
TEST_F(WindowChangeTest, NoFriendMatchChangesEndAtOnce) {
  Main_League2Select& scene = Open({});
  scene.StartEndScene();
  EXPECT_TRUE(scene.IsEndSceneOK());
}

// Both changes travel in one request. Each record stands between its own bars, so the two join as
// "|add,5,...||del,6,...|", with a double bar where they meet.
TEST_F(WindowChangeTest, FriendMatchChangesAreSentJoinedAtTheEnd) {
  constexpr const char* kPath = "/web/league2/exe_friendmatch_data.php";
  server.Answer(kPath, R"({"res_code":0})");
  Main_League2Select& scene = Open({});
  scene.AddFriendMatchRegist("add", 5);
  scene.AddFriendMatchRegist("del", 6);
  scene.StartEndScene();
  // The list is emptied as the sending starts, before any frame is stepped for the answer.
  EXPECT_TRUE(scene.friendmatch_regist_list().empty());
  ASSERT_TRUE(StepUntil([&] { return scene.IsEndSceneOK(); }));
  const auto calls = server.Calls(kPath);
  ASSERT_EQ(calls.size(), 1u);
  const std::string sent = calls[0].Field("update_id").value_or("");
  EXPECT_TRUE(sent.starts_with("|add,5,")) << sent;
  EXPECT_NE(sent.find("||del,6,"), std::string::npos) << sent;
  EXPECT_TRUE(sent.ends_with("|")) << sent;
}

}  // namespace
}  // namespace selecttest
