// What a half shows around its play, frame by frame on a recording window whose cut-ins last a
// few frames: the kick-off banner held 1.8 s before the kick-off cut-in at any frame rate and
// game speed, the end-of-half cut-ins with their captions, banner and big score, and the
// shoot-out's finish with its caption, sound and three-second wait.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "match/scene/LeaguePKProc.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/LeagueTurnLoop.h"
#include "match/sim/Def.h"
#include "tests/match/scene/EventRunSupport.h"
#include "tests/match/scene/HeadlessHalf.h"

namespace LeagueGame2 {
namespace {

// One line per thing shown, with the frame it was shown on.
struct Shown {
  int frame;
  std::string what;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "{" << s.frame << ", \"" << s.what << "\"}";
}

// Every cut-in lasts CUT_IN_FRAMES frames; the rest is recorded as it is asked for.
class ShowLog : public testing::DemoLog {
 public:
  static constexpr int CUT_IN_FRAMES = 4;

  void PlayDemo(const std::string& name, bool, int32_t) override {
    Add("demo " + name);
    _demo_end_frame = frame + CUT_IN_FRAMES;
  }
  bool IsDemoEnd() const override { return frame >= _demo_end_frame; }
  void PlayLeagueSe(const std::string& key) override { Add("league se " + key); }
  void ShowSspAnim(const std::string& name, float depth, bool is_loop, float) override {
    Add("show " + name + (is_loop ? " loop" : " once") + (depth == -2.0f ? "" : " off depth"));
  }
  void DeleteSspAnim(const std::string& name) override { Add("delete " + name); }
  void SetScore(bool enable) override { Add(enable ? "big score" : "big score off"); }
  void HideCommentary() override { Add("commentary off"); }
  void Add(const std::string& what) {
    if (!is_recording && what.starts_with("league se end_")) is_recording = true;
    if (is_recording) shown.push_back({frame, what});
  }

  int frame = 0;
  bool is_recording = false;
  std::vector<Shown> shown;

 private:
  int _demo_end_frame = 0;
};

// Two seeded sides on a 4-4-2 with the recording window.
struct ShownPitch {
  explicit ShownPitch(int32_t seed, bool is_second_half = false) : pitch(seed) {
    KstRandom values(seed ^ 0x5a5a);
    pitch.CreateSide(false, testing::SeededCards(11, 100, values));
    pitch.CreateSide(true, testing::SeededCards(11, 200, values));
    pitch.SetupSides(testing::Slots442(!is_second_half), testing::Slots442(is_second_half),
                     !is_second_half);
    pitch.SetSecondHalf(is_second_half);
    pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::SEMI_AUTO);
    pitch.SetEventPresenter(&window);
  }
  ~ShownPitch() { pitch.SetEventPresenter(nullptr); }
  LeagueTurnLoop MakeLoop() {
    const bool right = !pitch.IsSecondHalf();
    return LeagueTurnLoop(pitch, testing::Slots442(right), testing::Slots442(!right),
                          {.save = {}, .on_event_end = {}});
  }
  // Steps `step` frame by frame until `done` or the cap.
  void Frames(const std::function<bool()>& step, int cap = 5000) {
    for (int i = 0; i < cap; ++i) {
      ++window.frame;
      if (step()) return;
    }
    ADD_FAILURE() << "did not end within " << cap << " frames";
  }

  LeaguePitch pitch;
  ShowLog window;
};

TEST(HalfShowTest, TheKickOffBannerHoldsItsSecondsAtAnyFrameRateAndSpeed) {
  struct Case {
    int fps;
    float rate;
    int kick_off_frame;  // 1.8 s / rate at fps, counted from the banner's frame 1
  };
  for (const Case& c : {Case{30, 1.0f, 54}, Case{60, 1.0f, 108}, Case{30, 3.0f, 18}}) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps, rate " + std::to_string(c.rate));
    ShownPitch shown(4);
    shown.pitch.SetGameSpeedRate(c.rate);
    shown.pitch.SetFrameSeconds(1.0f / static_cast<float>(c.fps));
    shown.window.is_recording = true;
    LeagueTurnLoop loop = shown.MakeLoop();
    std::vector<Shown> start;
    shown.Frames([&] {
      loop.Step();
      // What the window shows up to the banner's end, the league sounds aside.
      start.clear();
      for (const Shown& s : shown.window.shown) {
        if (s.what.starts_with("league se")) continue;
        start.push_back(s);
        if (s.what == "delete call00") return true;
      }
      return false;
    });
    EXPECT_EQ(start,
              (std::vector<Shown>{{1, "demo begin_kick_off"},
                                  {1, "show call00 once"},
                                  {c.kick_off_frame, "demo kick_off"},
                                  {c.kick_off_frame + ShowLog::CUT_IN_FRAMES, "delete call00"}}));
  }
}

TEST(HalfShowTest, EachEndOfHalfShowsItsCutInCaptionAndBigScore) {
  struct Case {
    const char* name;
    bool is_second_half;
    int32_t score_1p, score_2p;
    std::vector<std::string> se_keys;
    std::vector<std::string> shown;  // after the league sound
  };
  const Case cases[] = {
      {"first half", false, 2, 0, {"end_1st_00"}, {"demo game_first_end", "show call03 once"}},
      {"ahead",
       true,
       2,
       1,
       {"end_2nd_00", "end_2nd_01", "end_2nd_02"},
       {"demo game_end", "show display_kmfbk loop", "show call01 once"}},
      {"behind",
       true,
       0,
       1,
       {"end_2nd_04"},
       {"demo game_end", "show display_kmfbk loop", "show call02 once"}},
      {"level", true, 1, 1, {"end_2nd_03"}, {"demo game_end_pk", "show call04 once"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShownPitch shown(6, c.is_second_half);
    shown.pitch.GetScore().SetScore1P(c.score_1p);
    shown.pitch.GetScore().SetScore2P(c.score_2p);
    // The last opening run of a half ends it.
    shown.pitch.SetTurnCnt(Def::TURN_LIMIT);
    shown.pitch.SetTurnPhaseNo(1);
    LeagueTurnLoop loop = shown.MakeLoop();
    shown.Frames([&] { return loop.Step(); });
    const std::vector<Shown>& log = shown.window.shown;
    ASSERT_FALSE(log.empty());
    const int f = log.front().frame;
    const std::string se = log.front().what.substr(std::string("league se ").size());
    EXPECT_NE(std::find(c.se_keys.begin(), c.se_keys.end(), se), c.se_keys.end()) << se;
    std::vector<Shown> want;
    for (const std::string& what : c.shown) want.push_back({f, what});
    want.push_back({f, "big score"});
    // Once the cut-in has ended its animations go; the big score stays.
    for (size_t i = 1; i < c.shown.size(); ++i) {
      want.push_back({f + ShowLog::CUT_IN_FRAMES,
                      "delete " + c.shown[i].substr(5, c.shown[i].rfind(' ') - 5)});
    }
    EXPECT_EQ(std::vector<Shown>(log.begin() + 1, log.end()), want);
  }
}

TEST(HalfShowTest, TheShootOutEndsOnItsCaptionAndSoundForThreeSeconds) {
  for (const int fps : {30, 60}) {
    for (const bool want_user_win : {true, false}) {
      SCOPED_TRACE(std::to_string(fps) + " fps, " + (want_user_win ? "won" : "lost"));
      // The first seed whose shoot-out ends the way the case asks.
      bool found = false;
      for (int32_t seed = 1; seed <= 60 && !found; ++seed) {
        ShownPitch shown(seed, true);
        shown.pitch.SetFrameSeconds(1.0f / static_cast<float>(fps));
        std::vector<std::string> sounds;
        std::vector<int> clears;
        LeaguePKProc pk(shown.pitch, {.save = {}, .on_event_end = {}}, nullptr,
                        {.play_se =
                             [&](const std::string& name) {
                               sounds.push_back(name);
                               shown.window.Add("se " + name);
                             },
                         .clear_now_demo = [&] { shown.window.Add("clear cut-in"); }});
        shown.window.is_recording = false;
        bool finishing = false;
        shown.Frames([&] {
          const bool end = pk.Step();
          const PKManager& m = pk.GetPKManager();
          if (!finishing && !m.GetResultData().empty() &&
              pk.GetShownCount() == static_cast<int32_t>(m.GetResultData().size())) {
            finishing = true;
            shown.window.is_recording = true;
          }
          return end;
        });
        const PKManager& m = pk.GetPKManager();
        const bool is_user_win = m.first_player() ? m.result() == 0 : m.result() == 1;
        if (is_user_win != want_user_win) continue;
        const std::string call = is_user_win ? "pk_call01" : "pk_call02";
        const std::string se = is_user_win ? "se_5046" : "se_5047";
        const std::vector<Shown>& log = shown.window.shown;
        // From the frame the caption shows: the banner and caption, the sound, the commentary
        // hidden; three seconds later both go and the cut-in ends.
        auto first = std::find_if(log.begin(), log.end(),
                                  [](const Shown& s) { return s.what.starts_with("show "); });
        ASSERT_NE(first, log.end());
        const int f = first->frame;
        const int wait = 3 * fps;
        EXPECT_EQ(std::vector<Shown>(first, log.end()),
                  (std::vector<Shown>{{f, "show display_kmfbk loop"},
                                      {f, "show " + call + " once"},
                                      {f, "se " + se},
                                      {f, "commentary off"},
                                      {f + wait - 1, "delete " + call},
                                      {f + wait - 1, "delete display_kmfbk"},
                                      {f + wait - 1, "clear cut-in"}}));
        EXPECT_EQ(sounds, std::vector<std::string>{se});
        found = true;
      }
      EXPECT_TRUE(found);
    }
  }
}

}  // namespace
}  // namespace LeagueGame2
