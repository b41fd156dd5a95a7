// The match scene's half-time skip dialog, by taps and the back key on the scene's layout: OK
// goes to the half-time scene; close, the back key and the end of its countdown play the
// second half in place.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/match/scene/game/SceneDialogsFixture.h"

namespace LeagueGame2 {
namespace {

using testing::kSkip;
using testing::SceneDialogsTest;

TEST_F(SceneDialogsTest, TheHalfTimeSkipDialogGoesToHalfTimeOnlyByOk) {
  struct Case {
    const char* name;
    std::function<void(testsupport::Harness&)> answer;
    bool is_half_time;
  };
  const Case cases[] = {
      {"ok", [](testsupport::Harness& h) { h.TapOn(kSkip + LeagueGameDialogs::SKIP_OK); }, true},
      {"close", [](testsupport::Harness& h) { h.TapOn(kSkip + LeagueGameDialogs::SKIP_CLOSE); },
       false},
      {"back key", [](testsupport::Harness& h) { h.PressBack(); }, false},
      {"countdown", [](testsupport::Harness&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeagueGame2* game = Load();
    ASSERT_NE(game, nullptr);
    // Without a screen the first half plays through at once.
    ASSERT_TRUE(StepUntil([&] { return game->GetHalfTimeSkipDlg() != nullptr; }));
    h.Step();
    ASSERT_TRUE(Shown(kSkip));
    engine::SceneObject* root = engine::FindObject("LeagueGame2");
    auto* text = root->Find(std::string("UIItem/") + LeagueGameDialogs::HALF_TIME_SKIP_DLG + "/" +
                            LeagueGameDialogs::SKIP_TEXT_TIME)
                     ->GetComponent<engine::TextLabel>();
    EXPECT_EQ(text->text(), "Skip In: 5 sec(s)");
    const size_t first_halves = Calls(LeagueRequestPath::END_FIRST_HALF);
    c.answer(h);
    // The countdown of 5 seconds at 30 frames a second, with room to spare.
    ASSERT_TRUE(StepUntil([&] { return game->GetHalfTimeSkipDlg() == nullptr; }, 200));
    h.Step();
    EXPECT_FALSE(Shown(kSkip));
    ASSERT_TRUE(testsupport::StepUntilPaced(
        h, [&] { return Calls(LeagueRequestPath::END_FIRST_HALF) > first_halves; }));
    if (c.is_half_time) {
      ASSERT_TRUE(ReachScene(LeagueGame2::SCENE_HALFTIME));
      EXPECT_EQ(FirstHalfSkipField(), "0");
    } else {
      // The second half follows in place and plays to the result.
      ASSERT_TRUE(ReachScene(LeagueGame2::SCENE_RESULT));
      EXPECT_EQ(FirstHalfSkipField(), "1");
    }
  }
}

}  // namespace
}  // namespace LeagueGame2
