// The club scene in the whole client: its select screen's footer leads to the owner room, the
// facility view's back button returns to the select screen, and the owner-room button comes
// back with it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "club/manage/Manage2Manager.h"
#include "club/manage/Manage2Select.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "tests/tools/SampleClient.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace {

using Manage2::Manage2Manager;
using sampletest::ArtWorldTest;
using sampletest::ClientStart;

TEST_F(ArtWorldTest, TheClubsSelectScreenLeadsToTheOwnerRoomAgainAfterAFacility) {
  ClientStart client(data_dir, server->BaseUrl(), std::nullopt, false, "scene://manage2");
  Manage2Manager* club = nullptr;
  // Waits until the club has settled in the given mode: the scene is active, the fade is over and
  // the mode's setup has ended. Each poll fetches `club` anew through the captured reference, so
  // after a successful wait it points at the active manager; the null check has to stay ahead of
  // the calls on it.
  const auto at_rest = [&](Manage2Manager::Mode mode) {
    return client.h.StepUntilRealtime([&] {
      club = Manage2Manager::Active();
      return engine::ActiveSceneName() == Manage2Manager::SCENE_NAME && !FadeManager::isFade() &&
             club && club->IsPreparationEnd() && club->GetMode() == mode && club->IsEndSetupMode();
    });
  };
  ASSERT_TRUE(client.OpenLaunchedScene([&] {
    club = Manage2Manager::Active();
    return club && club->IsPreparationEnd();
  })) << client.FirstError();
  ASSERT_TRUE(at_rest(Manage2Manager::Mode::Select));
  auto* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  // This one pointer serves the whole test, so the checks after each mode change read the same
  // footer object as the first ones.
  engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
  ASSERT_NE(footer, nullptr) << "the club sets up the common footer";
  // A button counts as shown only if it exists and it and all its parents are active. A false
  // result therefore covers a missing button as well as a hidden one.
  const auto shows = [&](const char* button) {
    const engine::SceneObject* obj = footer->Find(std::string("bar_black/") + button);
    return obj && obj->activeInHierarchy();
  };
  EXPECT_TRUE(shows("footerButton_ownerroom"));
  EXPECT_FALSE(shows("footerButton_back"));

  auto* select =
      dynamic_cast<Manage2::Manage2Select*>(club->GetModeObject(Manage2Manager::Mode::Select));
  // The cast gives null if the mode's object is of another type, and the test stops here before
  // using it.
  ASSERT_TRUE(select);
  // The button's action is called directly, without a tap on the screen, so the test does not
  // depend on where the button is drawn. The mode change takes time, hence the wait that follows.
  select->GetMainObject()->Find("Company")->GetComponent<ButtonAction>()->Action();
  ASSERT_TRUE(at_rest(Manage2Manager::Mode::Facility));
  EXPECT_TRUE(shows("footerButton_back"));
  EXPECT_FALSE(shows("footerButton_ownerroom"));

  footer->Find("bar_black/footerButton_back")->GetComponent<ButtonAction2>()->Action();
  ASSERT_TRUE(at_rest(Manage2Manager::Mode::Select));
  client.h.Step(2);
  // The same two checks as at the start, now with the same results after the round trip Select,
  // Facility, Select.
  EXPECT_TRUE(shows("footerButton_ownerroom")) << "the way out of the scene again";
  EXPECT_FALSE(shows("footerButton_back")) << "no button back to the select screen itself";
}

}  // namespace
